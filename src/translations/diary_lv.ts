<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip datnes (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Nekas netika saglabāts rezerves kopijā.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Izveidot rezerves kopiju</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Dienasgrāmatas rezerves kopija tika saglabāta šeit: %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Ierakstu teksti rezerves kopijā: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Šo tekstu trūkst, tāpēc rezerves kopijā to nav:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Ieraksti, kuru temats vai datums nevar būt datnes nosaukums un kuriem tāpēc nav teksta: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Rezerves kopijā ir dienasgrāmata tāda, kāda tā saglabāta diskā, bet šī dienasgrāmata vēl nav saglabāta. Saglabāt to tagad?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Dienasgrāmatā ir vēl nesaglabātas izmaiņas. Vispirms tās saglabāt vai izveidot dienasgrāmatas rezerves kopiju tādu, kāda tā ir diskā?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Vispirms saglabāt</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Kopēt tādu, kāda ir &amp;diskā</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>rezerves kopija</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Rezerves kopija nevar aizstāt dienasgrāmatas datni.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 jau pastāv. Aizstāt to?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Pārrakstīt?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Atjaunot no rezerves kopijas</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Nekas netika atjaunots.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Dienasgrāmata tika atjaunota šeit: %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Teksti, kas ievietoti ierakstu mapē: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Teksti, kas tur jau bija: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Teksti, kas atstāti, kā bija, bez rezerves kopijas tekstiem: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Teksti, kas aizstāti ar rezerves kopijas tekstiem: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Rezerves kopijas teksti, kas novietoti blakus esošajiem:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Atvērt atjaunoto dienasgrāmatu tagad?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Ierakstu mapē jau ir “%1” ar citu tekstu, nekā ir rezerves kopijā.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Paturēt esošo tekstu, aizstāt to ar rezerves kopijas tekstu vai paturēt abus, rezerves kopijas tekstu kā “%1”?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Paturēt</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Aizstāt</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Paturēt a&amp;bus</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Darīt &amp;tāpat ar pārējiem atšķirīgajiem tekstiem</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Atjaunot dienasgrāmatas datni kā</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>un vēl %n</numerusform>
            <numerusform>un vēl %n</numerusform>
            <numerusform>un vēl %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Atjauno rezerves kopiju...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>At&amp;celt</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Neiekļauti rezerves kopijas teksti, kurus nenosauc neviens tās dienasgrāmatas ieraksts:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Mapi nevar izveidot.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Tā ir privāta dienasgrāmata, kas atveras ar savu paroli.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Atpakotas tās datnes aizņemtu vairāk nekā %1 MB — vairāk, nekā dienasgrāmatas rezerves kopija spēj ietvert.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Zip datne mainījās atjaunošanas laikā.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Nepietiek vietas: atjaunošanai šeit vajag %1 MB, bet diskā ir brīvi %2 MB.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Rezerves kopijas atjaunošanas laikā parādījās datne ar šādu nosaukumu.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Tā vairs nav parasta datne.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Šīs datnes nevarēja atjaunot iepriekšējā stāvoklī:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Darbvirsmas dienasgrāmata: rakstiet ierakstu par katru dienu un glabājiet tos dienasgrāmatas datnēs (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Parāda palīdzību par komandrindas opcijām.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Parāda versijas informāciju.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Dienasgrāmatas datne, ko atvērt.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Vienlaikus var atvērt tikai vienu dienasgrāmatas datni.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laiks</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temats</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>Rezerves kopijā ir %1 — nosaukums, kas vestu ārpus tās mapes.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Šī nav dienasgrāmatas rezerves kopija: tajā ir %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Šī nav dienasgrāmatas rezerves kopija: tajā nav tieši vienas dienasgrāmatas datnes.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(atjaunots)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(atjaunots %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Dienasgrāmatas rezerves kopija</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Šī zip datne ir dienasgrāmatas %1 rezerves kopija, izveidota %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Tajā ir dienasgrāmatas datne %1 ar katra ieraksta datumu, laiku un tematu, un mapē %2 katra ieraksta teksts, pa vienai datnei katram ierakstam.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Lai to atjaunotu, dienasgrāmatā izvēlieties Datne, Atjaunot no rezerves kopijas... un atveriet šo datni. Dienasgrāmata vaicā, kur novietot dienasgrāmatas datni, ievieto tekstus savā ierakstu mapē un vaicā, pirms aizstāj tekstu, kas tur jau ir.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Ar roku: novietojiet %1 tur, kur glabājat savas dienasgrāmatas, un mapes %2 datnes ierakstu mapē (%3, kad šī rezerves kopija tika izveidota).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Rakstzīme, ko dažas sistēmas datņu nosaukumos neatļauj, ir rakstīta kā %XX — rakstzīmes kods (%7C nozīmē |); Atjaunot no rezerves kopijas to atjauno.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Rezerves kopijā %1 ir vairāk nekā vienu reizi, tātad tā ir bojāta.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Datums:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Laiks:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Temats:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Šī ieraksta tekstu nevarēja nolasīt: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Tā ir lielāka par %1 MB — vairāk, nekā šī programma spēj apstrādāt.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Dienasgrāmatu nevarēja atvērt.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Tā nav datne.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Tā ir privāta dienasgrāmata, kas atveras ar savu paroli.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Dienasgrāmatu nevarēja saglabāt.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Tajā ir vairāk nekā miljons ierakstu — vairāk, nekā šī programma spēj atkal atvērt.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Cilvēku datnes (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Šeit apgriezts: pārējais teksts ir garāks, nekā ieraksts spēj ietvert.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Atzīmēts ar zvaigznīti</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Nav importēts: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Birkas: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importēts</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Tam nav ne virsraksta, ne teksta.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Dienasgrāmatā šis ieraksts jau ir; tas tiek izlaists.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Tam neatradās brīvs temats.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Tā temats tika saīsināts līdz %1 rakstzīmēm.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Rakstzīmes, kuras temats nevar saturēt, tika aizstātas ar “_” (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Citam importa ierakstam ir tāda pati diena un temats; tika pievienots numurs.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Dienasgrāmatā ir ieraksts ar tādu pašu dienu un tematu, bet citu tekstu; šis tiek atzīmēts kā importēts.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Tā teksts tika saīsināts līdz %1 MB, ko ieraksts spēj ietvert.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Šis ieraksta teksts ir parādījies pēc importa sagatavošanas; nekas netika importēts.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Nesaglabātās izmaiņas pēc avārijas vairs nevarēs atgūt: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Mapi nevar izveidot.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>To nevar ierakstīt.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Tas nav šīs programmas atkopšanas žurnāls.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Atkopšanas žurnālu nevarēja noņemt, tāpēc nākamajā palaišanas reizē tā ieraksti tiks piedāvāti vēlreiz: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Tā izmaiņas pieder privātai dienasgrāmatai, kas nav atvērta.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Datuma %2 ieraksts “%1” ir mainīts gan šeit, gan citur.

Šeit tas tika sākts plkst. %3, citur plkst. %4.

Paturēt abus ierakstus vai kuru?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Sapludināt</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>mainīta diskā: saglabājot tiks sapludināta ar šeit veiktajām izmaiņām</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>mainīta diskā, un to nevar nolasīt kā šo dienasgrāmatu</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>no jauna nolasīta no diska plkst. %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Sinhronizācijas rīks ir atstājis šīs dienasgrāmatas datņu kopijas, kas radās, kad tās tika mainītas divos datoros vienlaikus:

%1

Sapludināt tās ar dienasgrāmatu tagad? Katra kopija pēc sapludināšanas tiek pārvietota uz miskasti; nesapludināta kopija paliek savā vietā.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Sapludināt</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Kopiju %1 nevar nolasīt kā šīs dienasgrāmatas versiju. Tā paliek savā vietā.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Datuma %2 ieraksta “%1” teksts ir mainīts vienlaikus gan šeit, gan citur.

Paturēt abas versijas vienā tekstā vai kuru?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Kopija tika sapludināta, bet to nevarēja pārvietot uz miskasti:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Šī ieraksta tekstu nevarēja nolasīt, tāpēc ieraksts netika atvērts. Tā datne ir atstāta, kāda bija.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dienasgrāmata</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Šāds temats un datums šajā dienasgrāmatas datnē jau pastāv. Pārrakstīt esošo ierakstu?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Pārrakstīt?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Lai dzēstu, tabulā jāatlasa dienasgrāmatas ieraksts.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Dzēst esošo dienasgrāmatas ierakstu?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Ieraksts tika izdzēsts, bet tā teksta datni nevarēja noņemt:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Šī ieraksta tekstu nevarēja pārvietot uz miskasti:
%1

Dzēst to neatgriezeniski?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Jāievada temats.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Temats nedrīkst saturēt nevienu no šīm rakstzīmēm: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Ierakstu nevar saglabāt: tā teksta datnes vietā ir mape ar tādu pašu nosaukumu.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Jau pastāv citā dienasgrāmatā</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Jau pastāv</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Šī ieraksta teksts diskā ir mainīts kopš tā atvēršanas šeit — citā datorā vai citā programmas kopijā.

Paturēt abas versijas vienā tekstā vai kuru?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Dienasgrāmatas ieraksti</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Tā ir saite uz datni, kuras nav.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Tā ir saite uz datni ārpus ierakstu mapes.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Tās šifrēto tekstu nevarēja atkal atvērt, tāpēc datne tika atstāta, kāda bija.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Tā nav datne.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Šī teksta otra versija, rakstīta citur</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Šī ieraksta tekstu nevar atvērt: tā temats vai datums nevar būt datnes nosaukums.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown datnes (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Tīmekļa lapas (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Teksta datnes (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Dienasgrāmatā nav ierakstu, ko eksportēt.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Izvēlētajās dienās nav neviena ieraksta.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nekas netika eksportēts.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Nenosaukta dienasgrāmata</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Eksportē dienasgrāmatu...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>At&amp;celt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportēt</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 jau pastāv. Aizstāt to?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Pārrakstīt?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Eksports nevar aizstāt dienasgrāmatas datni.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Ierakstu mapē glabājas ierakstu teksti; eksportu tur saglabāt nevar.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Dienasgrāmata tika eksportēta šeit: %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Ieraksti: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Teksti, ko nevarēja nolasīt: %1 (datnē tas norādīts pie katra)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Izlaisti, jo to datumus nevar nolasīt: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Šī dienasgrāmata ir aizsargāta ar paroli, bet datne, ko raksta Eksportēt, nav: ikviens, kas to iegūst, var lasīt ierakstus. Rakstīt tos nešifrētus?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Šī dienasgrāmatas datne jau pastāv. Aizstāt esošo dienasgrāmatu, to pārrakstot?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Pārrakstīt?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Kā dienasgrāmata tiek atvērta tikai datne, kuras nosaukums beidzas ar dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Šādas datnes nav.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Dienasgrāmatu %1 nevarēja atvērt.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Saglabāt datni pirms iziešanas?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Saglabāt datni?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Dienasgrāmatas datne diskā ir mainīta kopš tās atvēršanas. Aizstāt to ar šeit redzamajiem ierakstiem?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dienasgrāmata</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nekas netika importēts.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Importētie ieraksti: %1. Saglabājiet dienasgrāmatu, lai tos paturētu.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importē ierakstus...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>At&amp;celt</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importēt</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>CSV ir bojāts %1. rindā: tur sākts lauks pēdiņās netiek aizvērts.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>CSV ir bojāts %1. rindā: lauks pēdiņās turpinās pēc noslēdzošās pēdiņas.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Tā pirmajā rindā nav nosaukta neviena kolonna datumam un tekstam (piemēram, Date, Subject un Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>CSV ir bojāts %1. rindā: tajā ir %2 lauki, bet galvene nosauc %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1. rinda</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Tā nav teksta datne, bet dienasgrāmatas ieraksts satur tikai tekstu.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, %2. ieraksts</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Tas nav Day One eksports: tajā nav žurnāla Day One JSON formātā (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Tā nav zip datne, vai arī tā ir bojāta.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Tajā ir nosaukums, kas ved ārpus zip datnes, %1, un tas netiek lasīts.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Tās daļa %1 ir lielāka par %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Tās daļu %1 nevar nolasīt: zip datne ir bojāta.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Tas nav UTF-8 teksts: %1. baits (%2. rinda) nav UTF-8 rakstzīme.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON ir bojāts pie %1. baita (%2. rinda): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Tā datums “%1” nav neviena kalendāra diena.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (vienkārša teksta žurnāls)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON eksports)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (mapes žurnāls)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (JSON eksports)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (datu mape)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (JSON eksports)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Datētas datnes (viens ieraksts katrā datnē)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (izklājlapa)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: tā vienkārša teksta žurnāls, JSON eksports vai mapes žurnāls (GGGG/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: tā JSON eksports, saspiests vai atpakots</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: tā datu mape (GGGG-MM.txt datne katram mēnesim)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: tā JSON eksports</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Mape ar datnēm, kuru nosaukumos vai ceļos ir datumi (2024-03-19.txt, 2024/03/19.md, Zim piezīmju grāmatas žurnāls)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: galvenes rinda, kas nosauc datuma un teksta kolonnas</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Tas nav nevienā no formātiem, ko šī programma importē. Tie ir:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Šādas datnes vai mapes nav.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, %2. rinda</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Teksts pirms pirmā ieraksta datuma nepieder nevienam ierakstam.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Tas nav jrnl eksports: tajā nav ierakstu saraksta.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>%1. ieraksts</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Tas nav Mini Diary eksports: tajā nav ierakstu pa dienām.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML ir bojāts %1. rindas %2. kolonnā: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Tas nav RedNotebook mēnesis: tas nepiesaista dienām to tekstus.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, %2. diena</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Paturēt &amp;manu</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Paturēt &amp;otru</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Paturēt a&amp;bas</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalendārs</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šodien</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mēnesis</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Gads</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Svētdiena</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pirmdiena</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Otrdiena</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Trešdiena</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Ceturtdiena</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piektdiena</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sestdiena</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Ir ieraksti</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, šodien</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Printeris nevarēja sākt dokumentu.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Printeris nevarēja sākt jaunu lappusi.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Printeris nevarēja pabeigt dokumentu.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Printeris ziņoja par kļūdu.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Šī parole nav pareiza. Mēģiniet vēlreiz vai izmantojiet atkopšanas atslēgu.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Šī atkopšanas atslēga pieder citai dienasgrāmatai.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Tā nav atkopšanas atslēga: kāda rakstzīme ir ievadīta kļūdaini vai trūkst.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Vispirms ievadiet paroli.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dienasgrāmata</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Atvērt privātu dienasgrāmatu</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Dienasgrāmata “%1” ir aizsargāta ar paroli. Ievadiet tās paroli, lai to atvērtu.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Dienasgrāmata tāda, kāda tā bija pirms pēdējās saglabāšanas, ir glabāta blakus:
%2

Atvērt šo kopiju? Pēc tam ar Saglabāt kā to var novietot bojātās dienasgrāmatas vietā.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Saglabāt datni?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Pirms aizsargāšanas ar paroli dienasgrāmata tiek saglabāta. Saglabāt to tagad?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Aizsargāt ar paroli</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Dienasgrāmata netika aizsargāta un paliek tāda, kāda bija.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Vispirms dienasgrāmata tiek saglabāta. Saglabāt to tagad?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Ievadiet dienasgrāmatas “%1” pašreizējo paroli.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Mainīt paroli</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Parole netika mainīta: vecā parole joprojām atver dienasgrāmatu.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Noņemt paroli</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Dienasgrāmatu un tās ierakstu tekstus varēs lasīt ikviens, kas iegūs datnes. Noņemt paroli?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Parole netika noņemta, un dienasgrāmata paliek privāta.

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
        <translation>Lai drukātu, jāatlasa dienasgrāmatas ieraksts. Atlasiet dienasgrāmatas ierakstu tabulā.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Drukāšana</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Nekas netika izdrukāts.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dienasgrāmata</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Ieraksta teksta datni nevarēja nolasīt:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laiks</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temats</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Parole nav pareiza.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Šī atkopšanas atslēga pieder citai dienasgrāmatai.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Šī nav atkopšanas atslēga. Pārbaudiet, vai kāda rakstzīme nav ievadīta kļūdaini vai netrūkst.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Parole nedrīkst būt tukša.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Datne ir bojāta, un to nevar atvērt.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Datni ir ierakstījusi jaunāka dienasgrāmatas versija. Atveriet to ar šo versiju.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Datne nav aizsargāta ar paroli.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Nepietiek atmiņas, lai aizsargātu vai atvērtu privātu dienasgrāmatu.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Šifrēšanas bibliotēku nevarēja palaist, tāpēc nevienu privātu dienasgrāmatu nevar atvērt.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Dienasgrāmatu nevarēja atvērt.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Dienasgrāmatu nevarēja saglabāt.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Tās šifrēto saturu nevarēja atkal atvērt, tāpēc datne tika atstāta, kāda bija.</translation>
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
        <translation>Dienasgrāmata</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Nenosaukts</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Atrasti nesaglabāti dienasgrāmatas %1 ieraksti no %2. Atjaunot tos?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Nav ieteikumu</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Pievienot vārdnīcai</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorēt</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Nav instalēta pareizrakstības vārdnīca</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Valodai %1 nav instalēta pareizrakstības vārdnīca</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Tur nevar izveidot miskasti.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Miskastē ir pārāk daudz datņu ar šo nosaukumu.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Jūsu datu mape nav zināma: HOME (“%1”) nav absolūts ceļš.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Jūsu datu mape nav zināma.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Tā ir lielāka par %1 MB — vairāk, nekā šī programma spēj apstrādāt.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Tā nav datne.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Šādas datnes nav.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Tā nav zip datne, vai arī tā ir bojāta.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Tās daļu %1 nevar nolasīt: zip datne ir bojāta.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Tās daļa %1 ir lielāka par %2 MB — vairāk, nekā šī programma spēj apstrādāt.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Zip datni nevarēja ierakstīt (kļūda %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Tajā ir vairāk nekā %1 datņu — vairāk, nekā dienasgrāmatas rezerves kopija spēj ietvert.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology dienasgrāmata darbvirsmai</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versija 1</translation>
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
        <translation>Autortiesības © 2026 Tallowmere Information Technology. Brīva programmatūra ar MIT licenci: jūs drīkstat to lietot, kopēt, mainīt un izplatīt. Tā tiek piedāvāta bez jebkādas garantijas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Tallowmere Information Technology dienasgrāmata - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Nenosaukts</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dienasgrāmata</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datne</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Jauns</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atvērt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Saglabāt</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Saglabāt &amp;kā</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportēt...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Izveidot &amp;rezerves kopiju...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>A&amp;tjaunot no rezerves kopijas...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukāt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>Dienasgrāmatas &amp;ieraksts</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediģēt</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Dzēst</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Meklēt</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Meklēt &amp;tekstos...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Par</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Aizsargāt ar &amp;paroli...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>&amp;Mainīt paroli...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>&amp;Noņemt paroli...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Jauns</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Jauns ieraksts</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Rediģēt ierakstu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Dzēst ierakstu</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (privāta)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>Imp&amp;ortēt...</translation>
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
        <translation>Dienasgrāmata</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laiks</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Temats</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temats</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Pievienot</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>At&amp;celt</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology eksports</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>At&amp;celt</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Ieraksti</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Visi ieraksti</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;Dienas no</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Pirmā diena</translation>
    </message>
    <message>
        <source>to</source>
        <translation>līdz</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Pēdējā diena</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formāts</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md) piezīmju programmām un tīmekļa vietnēm</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Tīmekļa lapa (.html) lasīšanai un drukāšanai jebkurā pārlūkā</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Vienkārš&amp;s teksts (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology meklēšana tekstos</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Meklēt &amp;vārdus:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Atrastie ieraksti</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Neviens ieraksts nesatur šos vārdus.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>Atrasts 1 ieraksts.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>Izlaists 1 ieraksta teksts</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>Atrasts %n ieraksts.</numerusform>
            <numerusform>Atrasti %n ieraksti.</numerusform>
            <numerusform>Atrasti %n ieraksti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n trūkst</numerusform>
            <numerusform>%n trūkst</numerusform>
            <numerusform>%n trūkst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n nav nolasāms</numerusform>
            <numerusform>%n nav nolasāmi</numerusform>
            <numerusform>%n nav nolasāmi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>Izlaists %n ieraksta teksts</numerusform>
            <numerusform>Izlaisti %n ierakstu teksti</numerusform>
            <numerusform>Izlaisti %n ierakstu teksti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laiks</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temats</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Teksta pirmā rinda</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Ieraksts</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Kas notiek un kāpēc</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology imports</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Izvēlieties citas programmas dienasgrāmatas datni vai mapi.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Pievienojamie ieraksti:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Pievienojamie ieraksti</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>Izmaiņas importēšanas laikā un &amp;neiekļautie ieraksti:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Izmaiņas importēšanas laikā un neiekļautie ieraksti</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importēt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>At&amp;celt</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Avots:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Avots</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Izvēlēties &amp;datni...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Izvēlēties &amp;mapi...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importēt</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Citu programmu dienasgrāmatas (*.json *.zip *.txt *.csv *.md);;Visas datnes (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Nolasīts kā: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Nolasīts kā: %1. No tā neko nevar importēt:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Pievienos: %1. Jau ir dienasgrāmatā, izlaisti: %2. Mainīti importējot: %3. Neiekļauti: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Dienasgrāmatu “%1” un tās ierakstu tekstus varēs lasīt tikai ar šo paroli vai ar atkopšanas atslēgu, kas tiks parādīta pēc tam. Bez abām neviens vairs nevarēs atvērt dienasgrāmatu, pat ne šīs programmas veidotāji.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Parole:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Ievadiet vēlreiz:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>At&amp;celt</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Ievadiet paroli: vairākus vārdus ir viegli atcerēties un grūti uzminēt.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Abas paroles vēl nesakrīt.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Stiprums: ļoti vāja. To uzminētu uzreiz; garāku paroli vai dažus vārdus ir daudz grūtāk uzminēt.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Stiprums: vāja. Garāku paroli vai dažus vārdus ir daudz grūtāk uzminēt.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Stiprums: pieņemama.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Stiprums: stipra.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology drukāšana</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>At&amp;celt</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Drukāt &amp;atlasi</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Drukāt &amp;visu</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Atkopšanas atslēga</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Šī atkopšanas atslēga atver dienasgrāmatu “%1”, ja tās parole ir aizmirsta. Nokopējiet vai izdrukājiet to tagad un glabājiet drošā vietā, prom no šī datora: tā tiek parādīta tikai šo vienu reizi. Bez paroles un atkopšanas atslēgas neviens, pat ne šīs programmas veidotāji, nevar atvērt dienasgrāmatu.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Atkopšanas atslēga</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukāt...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Dienasgrāmatas “%1” atkopšanas atslēga</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology meklēšana</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>At&amp;celt</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Temats</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temats</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Meklēšana neko neatrada.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dienasgrāmata</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Izmantot &amp;atkopšanas atslēgu...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>At&amp;celt</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Ievadiet atkopšanas atslēgu, kas tika parādīta, kad dienasgrāmata tika aizsargāta. Atstarpēm un defisēm nav nozīmes.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Atkopšanas atslēga</translation>
    </message>
</context>
</TS>
