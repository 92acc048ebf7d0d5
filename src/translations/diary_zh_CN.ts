<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip 文件 (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>未备份任何内容。</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>日记已备份到 %1。</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>备份中的条目正文：%1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>以下正文缺失，因此备份中不包含它们：</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>因主题或日期无法用作文件名而没有正文的条目：%1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>备份包含日记在磁盘上保存的状态，而此日记尚未保存。现在保存吗？</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>日记有尚未保存的更改。先保存更改，还是按磁盘上的状态备份日记？</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>先保存(&amp;S)</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>按磁盘上的状态备份(&amp;D)</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>不能将日记文件本身用作备份位置。</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>覆盖吗？</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>从备份恢复</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>未恢复任何内容。</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>日记已恢复到 %1。</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>放入条目文件夹的正文：%1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>已经存在的正文：%1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>保持原样、未采用备份中版本的正文：%1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>被备份中版本替换的正文：%1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>放在现有正文旁边的备份正文：</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>现在打开恢复的日记吗？</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>条目文件夹中已有“%1”，其正文与备份中的不同。</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>保留现有正文，用备份中的正文替换它，还是两者都保留并将备份中的正文保存为“%1”？</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>保留(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>两者都保留(&amp;B)</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>对其余不同的正文执行相同操作(&amp;S)</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>将日记文件恢复为</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>正在恢复备份...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>备份中没有被其日记的任何条目引用、因而被略去的正文：</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>无法创建文件夹。</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>这是私密日记，需用其密码打开。</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>其中的文件解压后会超过 %1 MB，超出了日记备份所能容纳的大小。</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>恢复期间 zip 文件发生了变化。</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>空间不足：恢复需要在此处占用 %1 MB，而磁盘只有 %2 MB 可用空间。</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>恢复备份期间出现了同名文件。</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>它已不再是普通文件。</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>以下文件无法恢复到原来的状态：</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>桌面日记：每天写一篇条目，并将它们保存在日记文件 (.dry) 中。</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>要打开的日记文件。</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>一次只能打开一个日记文件。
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
        <translation>时间</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>备份中包含 %1，这个名称会指向其文件夹之外。</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>这不是日记的备份：其中包含 %1。</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>这不是日记的备份：其中不是恰好包含一个日记文件。</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(已恢复)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(已恢复 %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>日记备份</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>此 zip 文件是日记 %1 的备份，创建于 %2。</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>其中包含日记文件 %1（含每个条目的日期、时间和主题），以及文件夹 %2 中每个条目的正文，每个条目一个文件。</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>要将其恢复，请在日记中选择“文件”&gt;“从备份恢复...”，然后打开此文件。日记会询问日记文件放在哪里，将正文放入其条目文件夹，并在替换已有的正文前先询问。</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>手动恢复：将 %1 放到您保存日记的位置，并将文件夹 %2 中的文件放入条目文件夹（创建此备份时为 %3）。</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>某些系统不允许在文件名中使用的字符写作 %XX，即该字符的代码（| 写作 %7C）；“从备份恢复”会将其还原。</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>备份中多次包含 %1，因此已损坏。</translation>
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
        <translation>时间：</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>主题：</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>无法读取此条目的正文：%1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>它大于 %1 MB，超出了本程序能处理的大小。</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>无法打开日记。

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>它不是文件。</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>这是私密日记，需用其密码打开。</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>无法保存日记。

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>它包含超过一百万个条目，超出了本程序能再次打开的数量。</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>人员文件 (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[在此截断：此正文的其余部分超出了一个条目所能容纳的长度。]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>已加星标</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>未导入：%1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>标签：%1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>已导入</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>它既没有标题也没有正文。</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>日记中已有此条目；将跳过它。</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>找不到可用的主题。</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>其主题已截断为 %1 个字符。</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>主题不能包含的字符已替换为“_”（%1）。</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>导入中的另一个条目具有相同的日期和主题；已添加编号。</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>日记中已有一个日期和主题相同但正文不同的条目；此条目被标记为已导入。</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>其正文已截断为一个条目所能容纳的 %1 MB。</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>规划导入之后出现了此条目的正文；未导入任何内容。</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>程序崩溃后将无法再恢复未保存的更改：%1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>无法创建文件夹。</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>无法写入。</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>它不是本程序的恢复日志。</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>无法删除恢复日志，因此下次启动时将再次提供其中的条目：%1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>其中的更改属于一个未打开的私密日记。</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>%2 的条目“%1”在此处和其他地方都被更改了。

在此处它开始于 %3，在其他地方开始于 %4。

两个条目都保留，还是保留哪一个？</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>已在磁盘上更改：保存时将与此处的更改合并</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>已在磁盘上更改，且无法作为此日记读取</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>已于 %1 从磁盘重新读取</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>同步工具留下了此日记文件的副本，它们是在两台计算机上同时更改这些文件时产生的：

%1

现在将它们合并到日记中吗？每个副本合并后都会移到回收站；未合并的副本将留在原处。</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>无法将副本 %1 作为此日记的一个版本读取。它将留在原处。</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>%2 的条目“%1”的正文在此处和其他地方同时被更改了。

将两个版本都保留在同一正文中，还是保留哪一个？</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>副本已合并，但无法移到回收站：
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>无法读取此条目的正文，因此未打开该条目。其文件保持原样。
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日记</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>此日记文件中已存在相同主题和日期的条目。要覆盖现有条目吗？</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>覆盖吗？</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>要删除，必须先在列表中选择一个日记条目。</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>删除现有的日记条目吗？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>条目已删除，但无法移除其正文文件：
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>无法将此条目的正文移到回收站：
%1

要永久删除吗？</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>必须输入主题。</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>主题不能包含以下任何字符：&quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>无法保存条目：一个同名文件夹占据了其正文文件的位置。
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>已存在于另一个日记中</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>此条目的正文在此处打开后，已被另一台计算机或本程序的另一个副本在磁盘上更改。

将两个版本都保留在同一正文中，还是保留哪一个？</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>日记条目</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>它是指向不存在的文件的链接。</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>它是指向条目文件夹之外的文件的链接。</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>无法再次打开其加密的正文，因此文件保持原样。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>它不是文件。</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>此正文的另一个版本，写于其他地方</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>无法打开此条目的正文：其主题或日期无法用作文件名。</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown 文件 (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>网页 (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>日记中没有可导出的条目。</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>所选日期内没有条目。</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>未导出任何内容。</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>无标题日记</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>正在导出日记...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>覆盖吗？</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>不能将日记文件本身用作导出位置。</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>条目文件夹用于保存条目的正文，不能将导出文件放在那里。</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>日记已导出到 %1。</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>条目：%1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>无法读取的正文：%1（文件中在每处都有注明）</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>因日期无法读取而略去：%1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>此日记受密码保护，但“导出”写入的文件不受保护：任何获得该文件的人都能读取其中的条目。要以未加密形式写入吗？</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>此日记文件已存在。要覆盖并替换现有日记吗？</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>覆盖吗？</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>只有名称以 dry 结尾的文件才会作为日记打开。</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>没有这个文件。</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>无法打开日记 %1。

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>退出前保存文件吗？</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>保存文件吗？</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>日记文件自打开后已在磁盘上被更改。要用此处显示的条目替换它吗？</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日记</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>正文</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>未导入任何内容。</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>已导入的条目：%1。请保存日记以保留它们。</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>正在导入条目...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>CSV 在第 %1 行出错：从该处开始的带引号字段始终没有闭合。</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>CSV 在第 %1 行出错：带引号的字段在其闭合引号之后仍在继续。</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>其第一行没有命名日期列和正文列（例如 Date、Subject 和 Text）。</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>CSV 在第 %1 行出错：该行有 %2 个字段，而标题行命名了 %3 个。</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>它不是文本文件，而日记条目只能包含文本。</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1，第 %2 个条目</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>它不是 Day One 的导出：其中没有 Day One JSON 格式的日志（Journal.json）。</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>它不是 zip 文件，或者已损坏。</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>其中包含一个指向 zip 之外的名称 %1，因此不读取。</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>其中的 %1 大于 %2 MB。</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>无法读取其中的 %1：zip 文件已损坏。</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>它不是 UTF-8 文本：字节 %1（第 %2 行）不是 UTF-8 字符。</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON 在字节 %1（第 %2 行）处出错：%3。</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>其日期“%1”不是日历中的日子。</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (纯文本日志)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON 导出)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (文件夹日志)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (JSON 导出)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (数据文件夹)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (JSON 导出)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>带日期的文件 (每个文件一个条目)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (电子表格)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl：其纯文本日志、JSON 导出或文件夹日志（YYYY/MM/DD.txt）</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One：其 JSON 导出，压缩或解压均可</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook：其数据文件夹（每月一个 YYYY-MM.txt 文件）</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary：其 JSON 导出</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- 名称或路径中带有日期的文件所在的文件夹（2024-03-19.txt、2024/03/19.md、Zim 笔记本的日志）</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV：命名日期列和正文列的标题行</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>它不属于本程序可导入的任何格式，这些格式是：
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>没有这个文件或文件夹。</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1，第 %2 行</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>第一个条目的日期之前的文本不属于任何条目。</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>它不是 jrnl 的导出：其中没有条目列表。</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>第 %1 个条目</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>它不是 Mini Diary 的导出：其中没有按日期排列的条目。</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML 在第 %1 行第 %2 列出错：%3。</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>它不是 RedNotebook 的月份文件：其中没有把日期对应到正文。</translation>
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
        <translation>两者都保留(&amp;B)</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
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
        <translation>包含条目</translation>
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
        <translation>打印机无法开始文档。</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>打印机无法开始新页。</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>打印机无法完成文档。</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>打印机报告了错误。</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>密码不正确。请重试，或使用恢复密钥。</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>该恢复密钥属于另一个日记。</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>这不是恢复密钥：有字符输错或缺失。</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>请先输入密码。</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日记</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>打开私密日记</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>日记“%1”受密码保护。请输入其密码以打开。</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

上次保存之前的日记保存在它旁边：
%2

要打开该副本吗？之后可用“另存为”将其放到损坏日记的位置。</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>保存文件吗？</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>使用密码保护之前会先保存日记。现在保存吗？</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>使用密码保护</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>日记未受保护，保持原样。

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>会先保存日记。现在保存吗？</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>请输入日记“%1”的当前密码。</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>密码未更改：旧密码仍可打开日记。

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>移除密码</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>任何获得这些文件的人都将能够读取日记及其条目的正文。要移除密码吗？</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>密码未移除，日记仍为私密。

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
        <translation>必须选择一个日记条目才能打印。请在列表中选择一个日记条目。</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>未打印任何内容。

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日记</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>无法读取条目的正文文件：
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>密码不正确。</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>此恢复密钥属于另一个日记。</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>这不是恢复密钥。请检查是否有字符输错或缺失。</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>文件已损坏，无法打开。</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>此文件由更新版本的日记写入。请用该版本打开。</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>文件未受密码保护。</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>内存不足，无法保护或打开私密日记。</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>无法启动加密库，因此无法打开任何私密日记。</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>无法打开日记。

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>无法保存日记。

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>无法再次打开其加密的内容，因此文件保持原样。</translation>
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
        <translation>日记</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>找到了 %1 中未保存的条目（%2）。要恢复它们吗？</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>无建议</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>添加到词典</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>未安装拼写检查词典</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>未安装 %1 的拼写检查词典</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>无法在那里创建回收站。</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>回收站中同名文件过多。</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>您的数据文件夹未知：HOME（“%1”）不是绝对路径。</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>您的数据文件夹未知。</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>它大于 %1 MB，超出了本程序能处理的大小。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>它不是文件。</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>没有这个文件。</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>它不是 zip 文件，或者已损坏。</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>无法读取其中的 %1：zip 文件已损坏。</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>其中的 %1 大于 %2 MB，超出了本程序能处理的大小。</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>无法写入 zip 文件（错误 %1）。</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>其中包含超过 %1 个文件，超出了日记备份所能容纳的数量。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology 桌面日记</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology。MIT 许可证下的自由软件：您可以使用、复制、修改和分享它。本软件不提供任何形式的担保。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Tallowmere Information Technology 日记 - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日记</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>备份(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>从备份恢复(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>日记条目(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>在正文中查找(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>使用密码保护(&amp;W)...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>更改密码(&amp;H)...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>移除密码(&amp;M)...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>新建条目</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>编辑条目</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>删除条目</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (私密)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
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
        <translation>日记</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>主题(&amp;U)</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>正文</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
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
        <translation>Tallowmere Information Technology 导出</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>所有条目(&amp;A)</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>日期范围(&amp;D)</translation>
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
        <translation>最后一天</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>Markdown (.md)，用于笔记程序和网站(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>网页 (.html)，可在任何浏览器中阅读和打印(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>纯文本 (.txt)(&amp;P)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology 在正文中查找</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>查找词语(&amp;W)：</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>找到的条目</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>没有条目包含这些词语。</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>找到 1 个条目。</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>跳过了 1 个条目正文</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>找到 %n 个条目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n 个缺失</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n 个无法读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>跳过了 %n 个条目正文</numerusform>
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
        <translation>时间</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>正文第一行</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>发生了什么，以及原因</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology 导入</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>请选择其他程序的日记文件或文件夹。</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>要添加的条目(&amp;E)：</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>要添加的条目</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>导入过程中的更改和略去的条目(&amp;H)：</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>导入过程中的更改和略去的条目</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>来源(&amp;S)：</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>选择文件(&amp;F)...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>选择文件夹(&amp;O)...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>其他程序的日记 (*.json *.zip *.txt *.csv *.md);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>读取为：%1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>读取为：%1。无法从中导入任何内容：
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>要添加：%1。已在日记中，跳过：%2。导入过程中有更改：%3。略去：%4。</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>日记“%1”及其条目的正文将只能用此密码或接下来显示的恢复密钥读取。如果两者都没有，任何人都无法再打开此日记，即使是本程序的开发者也不能。</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>再次输入(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>请输入密码：由几个词组成的密码容易记住，又难以猜到。</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>两次输入的密码尚不一致。</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>强度：非常弱。它会被立刻猜到；更长的密码或几个词语要难猜得多。</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>强度：弱。更长的密码或几个词语要难猜得多。</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>强度：一般。</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>强度：强。</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology 打印</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>打印所选条目(&amp;S)</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>全部打印(&amp;A)</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>恢复密钥</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>忘记密码时，此恢复密钥可以打开日记“%1”。请现在复制或打印它，并保存在远离这台计算机的安全位置：它只显示这一次。没有密码和恢复密钥，任何人都无法打开此日记，即使是本程序的开发者也不能。</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>恢复密钥</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>日记“%1”的恢复密钥</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology 搜索</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>主题(&amp;S)</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>未找到。</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日记</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>使用恢复密钥(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>请输入保护日记时显示的恢复密钥。空格和短横线会被忽略。</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>恢复密钥</translation>
    </message>
</context>
</TS>
