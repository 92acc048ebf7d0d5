<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Súbory zip (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Nič nebolo zálohované.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Zálohovať</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Denník bol zálohovaný do %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Texty záznamov v zálohe: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Tieto texty chýbajú, a preto ich záloha neobsahuje:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Záznamy, ktorých predmet alebo dátum nemôže tvoriť názov súboru, a ktoré preto nemajú text: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Záloha obsahuje denník tak, ako je uložený na disku, a tento denník ešte nebol uložený. Uložiť ho teraz?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Denník obsahuje zmeny, ktoré ešte nie sú uložené. Najprv ich uložiť, alebo zálohovať denník tak, ako je na disku?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>Najprv &amp;uložiť</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Zálohovať ako na &amp;disku</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>záloha</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Záloha nemôže nahradiť súbor denníka.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 už existuje. Nahradiť?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Prepísať?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Obnoviť zo zálohy</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Nič nebolo obnovené.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Denník bol obnovený do %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Texty vložené do priečinka záznamov: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Texty, ktoré tam už boli: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Texty ponechané bez zmeny, bez textov zo zálohy: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Texty nahradené textami zo zálohy: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Texty zo zálohy uložené vedľa existujúcich:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Otvoriť teraz obnovený denník?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Priečinok záznamov už obsahuje „%1“ s iným textom, než je v zálohe.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Ponechať existujúci text, nahradiť ho textom zo zálohy, alebo ponechať oba, text zo zálohy ako „%1“?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Ponechať</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Nahradiť</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Ponechať &amp;oba</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>&amp;Rovnako naložiť s ostatnými odlišnými textami</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Obnoviť súbor denníka ako</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>a %n ďalší</numerusform>
            <numerusform>a %n ďalšie</numerusform>
            <numerusform>a %n ďalších</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Záloha sa obnovuje...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Texty zo zálohy, na ktoré neodkazuje žiadny záznam jej denníka, vynechané:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Priečinok sa nedá vytvoriť.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Je to súkromný denník, ktorý sa otvára svojím heslom.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Jej súbory by po rozbalení zabrali viac ako %1 MB, viac, než záloha denníka pojme.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Súbor zip sa počas obnovy zmenil.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Nie je dosť miesta: obnova tu potrebuje %1 MB a na disku je voľných %2 MB.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Počas obnovy zálohy sa objavil súbor s týmto názvom.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Už to nie je obyčajný súbor.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Tieto súbory sa nepodarilo vrátiť do pôvodného stavu:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Denník pre pracovnú plochu: píšte záznam na každý deň a uchovávajte ich v súboroch denníka (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Zobrazí pomocníka k voľbám príkazového riadka.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informácie o verzii.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Súbor denníka, ktorý sa má otvoriť.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Naraz sa dá otvoriť len jeden súbor denníka.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Predmet</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>Záloha obsahuje %1, názov, ktorý by viedol mimo jej priečinka.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Toto nie je záloha denníka: obsahuje %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Toto nie je záloha denníka: neobsahuje práve jeden súbor denníka.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(obnovené)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(obnovené %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Záloha denníka</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Tento súbor zip je zálohou denníka %1, vytvorenou %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Obsahuje súbor denníka %1 s dátumom, časom a predmetom každého záznamu a v priečinku %2 text každého záznamu, jeden súbor na záznam.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Ak chcete zálohu vrátiť späť, vyberte v denníku Súbor, Obnoviť zo zálohy... a otvorte tento súbor. Denník sa opýta, kam súbor denníka uložiť, vloží texty do svojho priečinka záznamov a opýta sa, skôr než nahradí text, ktorý tam už je.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Ručne: uložte %1 tam, kde uchovávate svoje denníky, a súbory z priečinka %2 do priečinka záznamov (v čase vytvorenia tejto zálohy %3).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Znak, ktorý niektoré systémy v názvoch súborov odmietajú, je zapísaný ako %XX, kód znaku (%7C pre |); Obnoviť zo zálohy ho vráti späť.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Záloha obsahuje %1 viac než raz, je teda poškodená.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Predmet:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Text tohto záznamu sa nedá prečítať: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Je väčší ako %1 MB, viac, než tento program zvládne.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Denník sa nedá otvoriť.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Nie je to súbor.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Je to súkromný denník, ktorý sa otvára svojím heslom.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Denník sa nedá uložiť.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Obsahuje viac ako milión záznamov, viac, než tento program dokáže znova otvoriť.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Súbory osôb (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Tu skrátené: zvyšok tohto textu je dlhší, než záznam pojme.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>S hviezdičkou</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Neimportované: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Štítky: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importované</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Nemá názov ani text.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Denník tento záznam už obsahuje; preskočí sa.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Nenašiel sa preň voľný predmet.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Jeho predmet bol skrátený na %1 znakov.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Znaky, ktoré predmet nemôže obsahovať, boli nahradené znakom „_“ (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Iný záznam importu má rovnaký deň a predmet; bolo pridané číslo.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Denník obsahuje záznam s týmto dňom a predmetom, ale s iným textom; tento je označený ako importovaný.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Jeho text bol skrátený na %1 MB, ktoré záznam pojme.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Tento text záznamu sa objavil až po naplánovaní importu; nič nebolo importované.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Neuložené zmeny už po páde programu nebude možné obnoviť: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Priečinok sa nedá vytvoriť.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Nedá sa doň zapisovať.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Nie je to súbor obnovy tohto programu.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Súbor obnovy sa nedá odstrániť, takže pri ďalšom spustení sa jeho záznamy ponúknu znova: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Jeho zmeny patria k súkromnému denníku, ktorý nie je otvorený.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Záznam „%1“ zo dňa %2 bol zmenený tu aj inde.

Tu bol začatý o %3, inde o %4.

Ponechať oba záznamy, alebo ktorý?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zlúčenie</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>zmenený na disku: pri uložení sa zlúči so zmenami tu</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>zmenený na disku a nedá sa prečítať ako tento denník</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>znova načítaný z disku o %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Synchronizačný nástroj zanechal kópie súborov tohto denníka, ktoré vznikli, keď sa zmenili na dvoch počítačoch naraz:

%1

Zlúčiť ich teraz do denníka? Každá kópia po zlúčení pôjde do koša; kópia, ktorá sa nezlúči, zostane, kde je.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zlúčenie</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Kópiu %1 sa nedá prečítať ako verziu tohto denníka. Zostáva, kde je.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Text záznamu „%1“ zo dňa %2 bol zmenený tu aj inde naraz.

Ponechať obe verzie v jednom texte, alebo ktorú?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Kópia sa zlúčila, ale nedala sa presunúť do koša:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Text tohto záznamu sa nedá prečítať, a preto záznam nebol otvorený. Jeho súbor zostáva bez zmeny.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Denník</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Tento predmet a dátum už v tomto súbore denníka existujú. Prepísať existujúci záznam?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Prepísať?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Na zmazanie musí byť v tabuľke vybraný záznam denníka.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Zmazať existujúci záznam denníka?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Zmazať</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Záznam bol zmazaný, ale jeho textový súbor sa nedá odstrániť:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Text tohto záznamu sa nedá presunúť do koša:
%1

Zmazať ho natrvalo?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Je potrebné zadať predmet.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Predmet nesmie obsahovať žiadny z týchto znakov: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Záznam sa nedá uložiť: v ceste jeho textovému súboru stojí priečinok s rovnakým názvom.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Už existuje pre iný denník</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Už existuje</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Text tohto záznamu sa od otvorenia tu zmenil na disku, iným počítačom alebo inou kópiou programu.

Ponechať obe verzie v jednom texte, alebo ktorú?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Záznamy denníka</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Je to odkaz na súbor, ktorý neexistuje.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Je to odkaz na súbor mimo priečinka záznamov.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Jeho zašifrovaný text sa nepodarilo znova otvoriť, a preto bol súbor ponechaný bez zmeny.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Nie je to súbor.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Druhá verzia tohto textu, napísaná inde</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Text tohto záznamu sa nedá otvoriť: jeho predmet alebo dátum nemôže tvoriť názov súboru.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Súbory Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Webové stránky (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové súbory (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Denník neobsahuje žiadne záznamy na export.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Na vybrané dni nepripadá žiadny záznam.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nič nebolo exportované.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Denník bez názvu</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Denník sa exportuje...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 už existuje. Nahradiť?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Prepísať?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Export nemôže nahradiť súbor denníka.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Priečinok záznamov uchováva texty záznamov; export doň uložiť nemožno.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Denník bol exportovaný do %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Záznamy: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Texty, ktoré sa nepodarilo prečítať: %1 (súbor to pri každom uvádza)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Vynechané, pretože ich dátum sa nedá prečítať: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Tento denník je chránený heslom, ale súbor, ktorý zapisuje príkaz Exportovať, chránený nie je: ktokoľvek, kto ho získa, môže čítať jeho záznamy. Zapísať ich nezašifrované?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Tento súbor denníka už existuje. Nahradiť existujúci denník jeho prepísaním?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Prepísať?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Ako denník sa otvorí len súbor, ktorého názov končí na dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Taký súbor neexistuje.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Denník %1 sa nedá otvoriť.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Uložiť súbor pred ukončením?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Uložiť súbor?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Súbor denníka sa od otvorenia na disku zmenil. Nahradiť ho záznamami, ktoré sú zobrazené tu?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Denník</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nič nebolo importované.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Importované záznamy: %1. Ak ich chcete zachovať, uložte denník.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Záznamy sa importujú...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>Súbor CSV je chybný na riadku %1: pole v úvodzovkách, ktoré tam začína, nie je nikdy uzavreté.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>Súbor CSV je chybný na riadku %1: pole v úvodzovkách pokračuje aj za svojimi uzatváracími úvodzovkami.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Jeho prvý riadok nepomenúva stĺpce pre dátum a text (napríklad Date, Subject a Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>Súbor CSV je chybný na riadku %1: počet polí je %2 a hlavička ich uvádza %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>riadok %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Nie je to textový súbor a záznam denníka obsahuje len text.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, záznam %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Nie je to export z Day One: neobsahuje denník vo formáte JSON Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Nie je to súbor zip, alebo je poškodený.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Obsahuje názov, ktorý vedie mimo zip, %1, a nenačíta sa.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Jeho súčasť %1 je väčšia ako %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Jeho súčasť %1 sa nedá prečítať: súbor zip je poškodený.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Nie je to text v UTF-8: bajt %1 (riadok %2) nie je znak UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON je chybný na bajte %1 (riadok %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Dátum „%1“ nie je dňom kalendára.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (denník v obyčajnom texte)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (export JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (denník v priečinkoch)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (export JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (priečinok s údajmi)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (export JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Súbory s dátumom (jeden záznam na súbor)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (tabuľka)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: jeho denník v obyčajnom texte, export JSON alebo denník v priečinkoch (RRRR/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: jeho export JSON, zbalený alebo rozbalený</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: jeho priečinok s údajmi (súbor RRRR-MM.txt pre každý mesiac)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: jeho export JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Priečinok súborov s dátumom v názve alebo ceste (2024-03-19.txt, 2024/03/19.md, denník poznámkového bloku Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: riadok hlavičky pomenúvajúci stĺpce s dátumom a textom</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Nie je v žiadnom z formátov, ktoré tento program importuje. Sú to:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Taký súbor ani priečinok neexistuje.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, riadok %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Text pred dátumom prvého záznamu nepatrí k žiadnemu záznamu.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Nie je to export z jrnl: neobsahuje zoznam záznamov.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>záznam %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Nie je to export z Mini Diary: neobsahuje záznamy podľa dní.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML je chybný na riadku %1, v stĺpci %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Nie je to mesiac z RedNotebook: nepriraďuje dňom ich texty.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, deň %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Ponechať &amp;moju verziu</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Ponechať &amp;druhú verziu</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Ponechať &amp;obe</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalendár</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mesiac</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedeľa</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondelok</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Utorok</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Streda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Štvrtok</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piatok</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Obsahuje záznamy</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, dnes</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Tlačiareň nemohla začať dokument.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Tlačiareň nemohla začať novú stranu.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Tlačiareň nemohla dokončiť dokument.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Tlačiareň ohlásila chybu.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Toto heslo nie je správne. Skúste to znova alebo použite kľúč na obnovenie.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Tento kľúč na obnovenie patrí k inému denníku.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Toto nie je kľúč na obnovenie: niektorý znak je chybne napísaný alebo chýba.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Najprv zadajte heslo.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Denník</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Otvoriť súkromný denník</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Denník „%1“ je chránený heslom. Zadajte jeho heslo, aby ste ho otvorili.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Denník v stave pred posledným uložením je uložený vedľa neho:
%2

Otvoriť túto kópiu? Príkazom Uložiť ako ju potom umiestnite na miesto poškodeného denníka.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Uložiť súbor?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Pred ochranou heslom sa denník uloží. Uložiť ho teraz?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Chrániť heslom</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Denník nebol chránený a zostáva bez zmeny.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Denník sa najprv uloží. Uložiť ho teraz?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Zadajte súčasné heslo denníka „%1“.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmeniť heslo</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Heslo nebolo zmenené: denník stále otvára staré heslo.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Odstrániť heslo</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Denník a texty jeho záznamov bude môcť čítať ktokoľvek, kto získa jeho súbory. Odstrániť heslo?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Heslo nebolo odstránené a denník zostáva súkromný.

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
        <translation>Na tlač musí byť vybraný záznam denníka. Vyberte záznam denníka v tabuľke.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Tlač</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Nič nebolo vytlačené.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Denník</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Textový súbor záznamu sa nedá prečítať:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Predmet</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Heslo nie je správne.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Tento kľúč na obnovenie patrí k inému denníku.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Toto nie je kľúč na obnovenie. Skontrolujte, či niektorý znak nie je chybne napísaný alebo nechýba.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Súbor je poškodený a nedá sa otvoriť.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Súbor bol zapísaný novšou verziou denníka. Otvorte ho touto verziou.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Súbor nie je chránený heslom.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Nie je dostatok pamäte na ochranu alebo otvorenie súkromného denníka.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Šifrovaciu knižnicu sa nepodarilo spustiť, a preto sa nedá otvoriť žiadny súkromný denník.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Denník sa nedá otvoriť.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Denník sa nedá uložiť.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Jeho zašifrovaný obsah sa nepodarilo znova otvoriť, a preto bol súbor ponechaný bez zmeny.</translation>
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
        <translation>Denník</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Našli sa neuložené záznamy denníka %1 z %2. Obnoviť ich?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Žiadne návrhy</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Pridať do slovníka</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovať</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Nie je nainštalovaný žiadny slovník na kontrolu pravopisu</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Pre jazyk %1 nie je nainštalovaný žiadny slovník na kontrolu pravopisu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Kôš sa tam nedá vytvoriť.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Kôš obsahuje príliš veľa súborov s týmto názvom.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Váš priečinok s údajmi nie je známy: HOME („%1“) nie je absolútna cesta.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Váš priečinok s údajmi nie je známy.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Je väčší ako %1 MB, viac, než tento program zvládne.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Nie je to súbor.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Taký súbor neexistuje.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Nie je to súbor zip, alebo je poškodený.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Jeho súčasť %1 sa nedá prečítať: súbor zip je poškodený.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Jeho súčasť %1 je väčšia ako %2 MB, viac, než tento program zvládne.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Súbor zip sa nedal zapísať (chyba %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Obsahuje viac ako %1 súborov, viac, než záloha denníka pojme.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Denník Tallowmere Information Technology pre pracovnú plochu</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Verzia 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Slobodný softvér pod licenciou MIT: môžete ho používať, kopírovať, meniť a zdieľať. Poskytuje sa bez akejkoľvek záruky.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Denník Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Denník</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Uložiť &amp;ako</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportovať...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>&amp;Zálohovať...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>O&amp;bnoviť zo zálohy...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tlačiť</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>U&amp;končiť</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Záznam denníka</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Z&amp;mazať</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Hľadať</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Nájsť v &amp;textoch...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikácii</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Chrániť &amp;heslom...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Z&amp;meniť heslo...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Odst&amp;rániť heslo...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nový záznam</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Upraviť záznam</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Zmazať</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Zmazať záznam</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (súkromný)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovať...</translation>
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
        <translation>Denník</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Predmet</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Predmet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Pri&amp;dať</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology – export</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Všetky záznamy</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;Dni od</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Prvý deň</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Posledný deň</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), pre programy na poznámky a webové stránky</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Webová stránka (.html), na čítanie a tlač v ľubovoľnom prehliadači</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Obyčajný &amp;text (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology – hľadanie v textoch</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Hľadať &amp;slová:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Nájdené záznamy</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Tieto slová neobsahuje žiadny záznam.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>Nájdený 1 záznam.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>Vynechaný 1 text záznamu</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>Nájdený %n záznam.</numerusform>
            <numerusform>Nájdené %n záznamy.</numerusform>
            <numerusform>Nájdených %n záznamov.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n chýba</numerusform>
            <numerusform>%n chýbajú</numerusform>
            <numerusform>%n chýba</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n sa nedá prečítať</numerusform>
            <numerusform>%n sa nedajú prečítať</numerusform>
            <numerusform>%n sa nedá prečítať</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>Vynechaný %n text záznamu</numerusform>
            <numerusform>Vynechané %n texty záznamov</numerusform>
            <numerusform>Vynechaných %n textov záznamov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Predmet</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Prvý riadok textu</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Čo sa stane a prečo</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology – import</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Vyberte súbor alebo priečinok denníka iného programu.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>Záznamy na pri&amp;danie:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Záznamy na pridanie</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>Zmeny počas importu a &amp;vynechané záznamy:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Zmeny počas importu a vynechané záznamy</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importovať</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>Zd&amp;roj:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Vybrať &amp;súbor...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Vybrať &amp;priečinok...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Denníky iných programov (*.json *.zip *.txt *.csv *.md);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Prečítané ako: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Prečítané ako: %1. Nedá sa z neho nič importovať:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Na pridanie: %1. Už v denníku, preskočené: %2. Zmenené počas importu: %3. Vynechané: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Denník „%1“ a texty jeho záznamov bude možné prečítať len s týmto heslom alebo s kľúčom na obnovenie, ktorý sa zobrazí vzápätí. Bez oboch už denník nikto neotvorí, ani tvorcovia tohto programu.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Heslo:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Potvrdenie hesla:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Zadajte heslo: niekoľko slov sa ľahko pamätá a ťažko uhádne.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Obe heslá ešte nie sú rovnaké.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Sila hesla: veľmi slabá. Uhádlo by sa okamžite; dlhšie heslo alebo niekoľko slov sa uhádne oveľa ťažšie.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Sila hesla: slabá. Dlhšie heslo alebo niekoľko slov sa uhádne oveľa ťažšie.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Sila hesla: prijateľná.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Sila hesla: silná.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology – tlač</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Tlačiť &amp;výber</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Tlačiť vš&amp;etko</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Kľúč na obnovenie</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Tento kľúč na obnovenie otvorí denník „%1“, keď zabudnete jeho heslo. Skopírujte si ho alebo ho teraz vytlačte a uložte na bezpečnom mieste, mimo tohto počítača: zobrazí sa len tentoraz. Bez hesla a kľúča na obnovenie nemôže denník otvoriť nikto, ani tvorcovia tohto programu.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Kľúč na obnovenie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tlačiť...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Kľúč na obnovenie denníka „%1“</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology – hľadanie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Predmet</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Predmet</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Hľadanie nič nenašlo.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Denník</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Použiť &amp;kľúč na obnovenie...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Zadajte kľúč na obnovenie, ktorý sa zobrazil pri ochrane denníka heslom. Na medzerách a pomlčkách nezáleží.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Kľúč na obnovenie</translation>
    </message>
</context>
</TS>
