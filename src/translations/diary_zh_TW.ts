<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip 檔案 (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>未備份任何內容。</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>日記已備份至 %1。</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>備份中的項目內文：%1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>下列內文已遺失，因此備份中不包含它們：</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>因主旨或日期無法作為檔名而沒有內文的項目：%1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>備份包含日記在磁碟上儲存的狀態，而此日記尚未儲存。要立即儲存嗎？</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>日記有尚未儲存的變更。要先儲存變更，還是依磁碟上的狀態備份日記？</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>先儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>依磁碟上的狀態備份(&amp;D)</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>不能將日記檔案本身作為備份位置。</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要取代它嗎？</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>要覆寫嗎？</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>從備份還原</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>未還原任何內容。</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>日記已還原至 %1。</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>放入項目資料夾的內文：%1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>原本就在的內文：%1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>維持原狀、未採用備份版本的內文：%1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>由備份版本取代的內文：%1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>放在現有內文旁邊的備份內文：</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>要立即開啟還原的日記嗎？</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>項目資料夾中已有「%1」，其內文與備份中的不同。</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>要保留現有內文、以備份中的內文取代，還是兩者都保留，並將備份中的內文存為「%1」？</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>保留(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>取代(&amp;R)</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>兩者都保留(&amp;B)</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>對其餘不同的內文執行相同動作(&amp;S)</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>將日記檔案還原為</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>正在還原備份...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>備份中沒有被其日記的任何項目參照、因而被略去的內文：</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>無法建立資料夾。</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>這是私人日記，需以其密碼開啟。</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>其中的檔案解壓縮後會超過 %1 MB，超出日記備份所能容納的大小。</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>還原期間 zip 檔案有所變更。</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>空間不足：還原需要在此處使用 %1 MB，而磁碟只剩 %2 MB 可用空間。</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>還原備份期間出現了同名的檔案。</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>它已不再是一般檔案。</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>以下檔案無法回復到原本的狀態：</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>桌面日記：每天寫一則項目，並將它們保存在日記檔案 (.dry) 中。</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>顯示命令列選項的說明。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>顯示版本資訊。</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>要開啟的日記檔案。</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>一次只能開啟一個日記檔案。
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>備份中包含 %1，這個名稱會指向其資料夾之外。</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>這不是日記的備份：其中包含 %1。</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>這不是日記的備份：其中並非剛好包含一個日記檔案。</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(已還原)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(已還原 %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>日記備份</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>此 zip 檔案是日記 %1 的備份，建立於 %2。</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>其中包含日記檔案 %1（含每個項目的日期、時間和主旨），以及資料夾 %2 中每個項目的內文，每個項目一個檔案。</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>若要還原，請在日記中選擇「檔案」&gt;「從備份還原...」，然後開啟此檔案。日記會詢問日記檔案要放在哪裡，將內文放入其項目資料夾，並在取代已有的內文之前先詢問。</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>手動還原：將 %1 放到您保存日記的位置，並將資料夾 %2 中的檔案放入項目資料夾（建立此備份時為 %3）。</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>某些系統不允許在檔名中使用的字元會寫成 %XX，即該字元的代碼（| 寫成 %7C）；「從備份還原」會將其復原。</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>備份中多次包含 %1，因此已損毀。</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>主旨：</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>無法讀取此項目的內文：%1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>它大於 %1 MB，超出本程式能處理的大小。</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>無法開啟日記。

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>它不是檔案。</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>這是私人日記，需以其密碼開啟。</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>無法儲存日記。

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>它包含超過一百萬個項目，超出本程式能再次開啟的數量。</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>人員檔案 (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[在此截斷：此內文的其餘部分超出一個項目所能容納的長度。]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>已加星號</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>未匯入：%1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>標籤：%1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>已匯入</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>它既沒有標題也沒有內文。</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>日記中已有此項目；將略過它。</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>找不到可用的主旨。</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>其主旨已截斷為 %1 個字元。</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>主旨不能包含的字元已取代為「_」（%1）。</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>匯入中的另一個項目具有相同的日期和主旨；已加上編號。</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>日記中已有一個日期和主旨相同但內文不同的項目；此項目被標示為已匯入。</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>其內文已截斷為一個項目所能容納的 %1 MB。</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>規劃匯入之後出現了此項目的內文；未匯入任何內容。</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>程式當機後將無法再復原未儲存的變更：%1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>無法建立資料夾。</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>無法寫入。</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>它不是本程式的復原記錄。</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>無法移除復原記錄，因此下次啟動時會再次提供其中的項目：%1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>其中的變更屬於一個未開啟的私人日記。</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>%2 的項目「%1」在此處和其他地方都已變更。

在此處它開始於 %3，在其他地方開始於 %4。

要兩個項目都保留，還是保留哪一個？</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>已於磁碟上變更：儲存時將與此處的變更合併</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>已於磁碟上變更，且無法作為此日記讀取</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>已於 %1 從磁碟重新讀取</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>同步工具留下了此日記檔案的副本，它們是在兩台電腦上同時變更這些檔案時產生的：

%1

要立即將它們合併到日記中嗎？每個副本合併後都會移至垃圾桶；未合併的副本會留在原處。</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>無法將副本 %1 作為此日記的一個版本讀取。它會留在原處。</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>%2 的項目「%1」的內文在此處和其他地方同時變更。

要將兩個版本都保留在同一內文中，還是保留哪一個？</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>副本已合併，但無法移至垃圾桶：
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>無法讀取此項目的內文，因此未開啟此項目。其檔案維持原狀。
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>此日記檔案中已有相同主旨和日期的項目。要覆寫現有項目嗎？</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>要覆寫嗎？</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>若要刪除，必須先在清單中選取一個日記項目。</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>要刪除現有的日記項目嗎？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>項目已刪除，但無法移除其內文檔案：
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>無法將此項目的內文移至垃圾桶：
%1

要永久刪除嗎？</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>必須輸入主旨。</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>主旨不能包含下列任何字元：&quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>無法儲存項目：一個同名資料夾佔據了其內文檔案的位置。
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>已存在於另一個日記中</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>此項目的內文在此處開啟後，已被另一台電腦或本程式的另一個副本於磁碟上變更。

要將兩個版本都保留在同一內文中，還是保留哪一個？</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>日記項目</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>它是指向不存在之檔案的連結。</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>它是指向項目資料夾以外之檔案的連結。</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>無法再次開啟其加密的內文，因此檔案維持原狀。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>它不是檔案。</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>此內文的另一個版本，寫於其他地方</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>無法開啟此項目的內文：其主旨或日期無法作為檔名。</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown 檔案 (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>網頁 (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>日記中沒有可匯出的項目。</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>所選的日期中沒有任何項目。</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>未匯出任何內容。</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>未命名日記</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>正在匯出日記...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要取代它嗎？</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>要覆寫嗎？</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>不能將日記檔案本身作為匯出位置。</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>項目資料夾用來保存項目的內文，不能將匯出檔案放在那裡。</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>日記已匯出至 %1。</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>項目：%1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>無法讀取的內文：%1（檔案中於每處皆有註明）</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>因日期無法讀取而略過：%1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>此日記受密碼保護，但「匯出」寫入的檔案不受保護：任何取得該檔案的人都能讀取其中的項目。要以未加密形式寫入嗎？</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>此日記檔案已存在。要覆寫並取代現有的日記嗎？</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>要覆寫嗎？</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>只有名稱以 dry 結尾的檔案才會當作日記開啟。</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>沒有這個檔案。</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>無法開啟日記 %1。

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>離開前要儲存檔案嗎？</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>要儲存檔案嗎？</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>日記檔案在開啟後已於磁碟上變更。要以此處顯示的項目取代它嗎？</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>內文</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>未匯入任何內容。</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>已匯入的項目：%1。請儲存日記以保留它們。</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>正在匯入項目...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>CSV 在第 %1 行出錯：從該處開始的加引號欄位始終沒有結束。</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>CSV 在第 %1 行出錯：加引號的欄位在其結束引號之後仍繼續。</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>其第一行沒有命名日期欄和內文欄（例如 Date、Subject 和 Text）。</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>CSV 在第 %1 行出錯：該行有 %2 個欄位，而標頭列命名了 %3 個。</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>它不是文字檔，而日記項目只能包含文字。</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1，第 %2 個項目</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>它不是 Day One 的匯出：其中沒有 Day One JSON 格式的日誌（Journal.json）。</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>它不是 zip 檔案，或已損毀。</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>其中包含一個指向 zip 之外的名稱 %1，因此不讀取。</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>其中的 %1 大於 %2 MB。</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>無法讀取其中的 %1：zip 檔案已損毀。</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>它不是 UTF-8 文字：位元組 %1（第 %2 行）不是 UTF-8 字元。</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON 在位元組 %1（第 %2 行）處出錯：%3。</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>其日期「%1」不是日曆上的日子。</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (純文字日誌)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON 匯出)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (資料夾日誌)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (JSON 匯出)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (資料存放資料夾)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (JSON 匯出)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>附日期的檔案 (每個檔案一個項目)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (試算表)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl：其純文字日誌、JSON 匯出或資料夾日誌（YYYY/MM/DD.txt）</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One：其 JSON 匯出，壓縮或解壓縮皆可</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook：其資料存放資料夾（每月一個 YYYY-MM.txt 檔案）</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary：其 JSON 匯出</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- 名稱或路徑中含有日期的檔案所在的資料夾（2024-03-19.txt、2024/03/19.md、Zim 筆記本的日誌）</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV：命名日期欄與內文欄的標頭列</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>它不屬於本程式可匯入的任何格式，這些格式是：
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>沒有這個檔案或資料夾。</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1，第 %2 行</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>第一個項目的日期之前的文字不屬於任何項目。</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>它不是 jrnl 的匯出：其中沒有項目清單。</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>第 %1 個項目</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>它不是 Mini Diary 的匯出：其中沒有按日期排列的項目。</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML 在第 %1 行第 %2 欄出錯：%3。</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>它不是 RedNotebook 的月份檔案：其中沒有將日期對應到內文。</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1，%2 日</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>保留我的(&amp;M)</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>保留另一方的(&amp;T)</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>兩者都保留(&amp;B)</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>日曆</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>含有項目</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1，今天</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>印表機無法開始文件。</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>印表機無法開始新的頁面。</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>印表機無法完成文件。</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>印表機回報了錯誤。</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>密碼不正確。請再試一次，或使用復原金鑰。</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>該復原金鑰屬於另一個日記。</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>這不是復原金鑰：有字元打錯或缺漏。</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>請先輸入密碼。</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>開啟私人日記</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>日記「%1」受密碼保護。請輸入其密碼以開啟。</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

上次儲存之前的日記保存在它旁邊：
%2

要開啟該副本嗎？之後可用「另存新檔」將其放到損毀日記的位置。</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>要儲存檔案嗎？</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>以密碼保護之前會先儲存日記。要立即儲存嗎？</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>以密碼保護</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>日記未受保護，維持原狀。

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>會先儲存日記。要立即儲存嗎？</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>請輸入日記「%1」目前的密碼。</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>密碼未變更：舊密碼仍可開啟日記。

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>移除密碼</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>任何取得這些檔案的人都將能讀取日記及其項目的內文。要移除密碼嗎？</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>密碼未移除，日記仍為私人日記。

%1</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Tallowmere Information Technology</source>
        <translation>Tallowmere Information Technology</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>A Diary Entry must be selected to print. Select a Diary Entry from the grid.</source>
        <translation>必須選取一個日記項目才能列印。請在清單中選取一個日記項目。</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>未列印任何內容。

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>無法讀取項目的內文檔案：
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>密碼不正確。</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>此復原金鑰屬於另一個日記。</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>這不是復原金鑰。請檢查是否有字元打錯或缺漏。</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>密碼不能空白。</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>檔案已損毀，無法開啟。</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>此檔案是由較新版本的日記寫入。請以該版本開啟。</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>檔案未受密碼保護。</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>記憶體不足，無法保護或開啟私人日記。</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>無法啟動加密函式庫，因此無法開啟任何私人日記。</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>無法開啟日記。

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>無法儲存日記。

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>無法再次開啟其加密的內容，因此檔案維持原狀。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>找到 %1 中未儲存的項目（%2）。要還原它們嗎？</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>沒有建議</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>加入字典</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>未安裝拼字檢查字典</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>未安裝 %1 的拼字檢查字典</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>無法在該處建立垃圾桶。</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>垃圾桶中同名的檔案過多。</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>無法確定您的資料存放位置：HOME（「%1」）不是絕對路徑。</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>無法確定您的資料存放位置。</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>它大於 %1 MB，超出本程式能處理的大小。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>它不是檔案。</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>沒有這個檔案。</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>它不是 zip 檔案，或已損毀。</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>無法讀取其中的 %1：zip 檔案已損毀。</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>其中的 %1 大於 %2 MB，超出本程式能處理的大小。</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>無法寫入 zip 檔案（錯誤 %1）。</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>其中包含超過 %1 個檔案，超出日記備份所能容納的數量。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology 桌面日記</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>版本 1</translation>
    </message>
    <message>
        <source>4 Mill Lane, Tallowmere
diary@tallowmere.example
www.tallowmere.example</source>
        <translation>4 Mill Lane, Tallowmere
diary@tallowmere.example
www.tallowmere.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 Tallowmere Information Technology. Free software under the MIT License: you may use, copy, change and share it. It comes without warranty of any kind.</source>
        <translation>Copyright © 2026 Tallowmere Information Technology。MIT 授權條款下的自由軟體：您可以使用、複製、修改和分享它。本軟體不提供任何形式的擔保。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Tallowmere Information Technology 日記 - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>另存新檔(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>匯出(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>備份(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>從備份還原(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>離開(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>日記項目(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜尋(&amp;S)</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>在內文中尋找(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>以密碼保護(&amp;W)...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>變更密碼(&amp;H)...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>移除密碼(&amp;M)...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>新增項目</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>編輯項目</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>刪除項目</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (私人)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>匯入(&amp;I)...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>frmDiaryDetails</name>
    <message>
        <source>Dairy</source>
        <translation>日記</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>主旨(&amp;U)</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>內文</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology 匯出</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>所有項目(&amp;A)</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>日期範圍(&amp;D)</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>第一天</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>最後一天</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>Markdown (.md)，適用於筆記程式和網站(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>網頁 (.html)，可在任何瀏覽器中閱讀和列印(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>純文字 (.txt)(&amp;P)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology 在內文中尋找</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>尋找字詞(&amp;W)：</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>找到的項目</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>沒有項目包含這些字詞。</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>找到 1 個項目。</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>略過了 1 個項目內文</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>找到 %n 個項目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n 個遺失</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n 個無法讀取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>略過了 %n 個項目內文</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>內文第一行</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>發生了什麼，以及原因</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology 匯入</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>請選擇其他程式的日記檔案或資料夾。</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>要加入的項目(&amp;E)：</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>要加入的項目</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>匯入過程中的變更和略去的項目(&amp;H)：</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>匯入過程中的變更和略去的項目</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>匯入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>來源(&amp;S)：</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>選擇檔案(&amp;F)...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>選擇資料夾(&amp;O)...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>其他程式的日記 (*.json *.zip *.txt *.csv *.md);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>讀取為：%1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>讀取為：%1。無法從中匯入任何內容：
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>要加入：%1。已在日記中，略過：%2。匯入過程中有變更：%3。略去：%4。</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>日記「%1」及其項目的內文將只能以此密碼或接下來顯示的復原金鑰讀取。如果兩者都沒有，任何人都無法再開啟此日記，即使是本程式的開發者也不行。</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密碼(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>再次輸入(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>請輸入密碼：由幾個字詞組成的密碼容易記住，又難以猜到。</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>兩次輸入的密碼尚不相同。</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>強度：非常弱。它會立刻被猜到；較長的密碼或幾個字詞要難猜得多。</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>強度：弱。較長的密碼或幾個字詞要難猜得多。</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>強度：普通。</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>強度：強。</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology 列印</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>列印所選項目(&amp;S)</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>全部列印(&amp;A)</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>復原金鑰</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>忘記密碼時，此復原金鑰可以開啟日記「%1」。請立即複製或列印它，並保存在遠離這台電腦的安全位置：它只會顯示這一次。沒有密碼和復原金鑰，任何人都無法開啟此日記，即使是本程式的開發者也不行。</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>復原金鑰</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>列印(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>日記「%1」的復原金鑰</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology 搜尋</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>主旨(&amp;S)</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>找不到。</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>使用復原金鑰(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>請輸入保護日記時顯示的復原金鑰。空格和連字號會被忽略。</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>復原金鑰</translation>
    </message>
</context>
</TS>
