<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Soubory zip (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Nic nebylo zálohováno.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Zálohovat</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Deník byl zálohován do %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Texty záznamů v záloze: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Tyto texty chybí, a proto je záloha neobsahuje:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Záznamy, jejichž předmět nebo datum nemůže tvořit název souboru, a které proto nemají text: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Záloha obsahuje deník tak, jak je uložen na disku, a tento deník ještě nebyl uložen. Uložit jej nyní?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Deník obsahuje změny, které ještě nejsou uloženy. Nejprve je uložit, nebo zálohovat deník tak, jak je na disku?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>Nejprve &amp;uložit</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Zálohovat jako na &amp;disku</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>záloha</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Záloha nemůže nahradit soubor deníku.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 již existuje. Nahradit?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Přepsat?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Obnovit ze zálohy</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Nic nebylo obnoveno.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Deník byl obnoven do %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Texty vložené do složky záznamů: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Texty, které tam již byly: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Texty ponechané beze změny, bez textů ze zálohy: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Texty nahrazené texty ze zálohy: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Texty ze zálohy uložené vedle stávajících:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Otevřít nyní obnovený deník?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Složka záznamů již obsahuje „%1“ s jiným textem, než je v záloze.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Ponechat stávající text, nahradit jej textem ze zálohy, nebo ponechat oba, text ze zálohy jako „%1“?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Ponechat</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Nahradit</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Ponechat &amp;oba</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>&amp;Stejně naložit s ostatními odlišnými texty</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Obnovit soubor deníku jako</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>a %n další</numerusform>
            <numerusform>a %n další</numerusform>
            <numerusform>a %n dalších</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Obnovuje se záloha...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Texty ze zálohy, na které neodkazuje žádný záznam jejího deníku, vynechány:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Složku nelze vytvořit.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Je to soukromý deník, který se otevírá svým heslem.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Její soubory by po rozbalení zabraly více než %1 MB, více, než záloha deníku pojme.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Soubor zip se během obnovy změnil.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Není dost místa: obnova tu potřebuje %1 MB a na disku je volných %2 MB.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Během obnovy zálohy se objevil soubor tohoto názvu.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Už to není obyčejný soubor.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Tyto soubory se nepodařilo vrátit do původního stavu:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Deník pro pracovní plochu: pište záznam pro každý den a uchovávejte je v souborech deníku (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Zobrazí nápovědu k volbám příkazového řádku.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informace o verzi.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Soubor deníku, který se má otevřít.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Najednou lze otevřít jen jeden soubor deníku.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Předmět</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>Záloha obsahuje %1, název, který by vedl mimo její složku.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Toto není záloha deníku: obsahuje %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Toto není záloha deníku: neobsahuje právě jeden soubor deníku.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(obnoveno)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(obnoveno %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Záloha deníku</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Tento soubor zip je zálohou deníku %1, pořízenou %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Obsahuje soubor deníku %1 s datem, časem a předmětem každého záznamu a ve složce %2 text každého záznamu, jeden soubor na záznam.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Chcete-li zálohu vrátit zpět, zvolte v deníku Soubor, Obnovit ze zálohy... a otevřete tento soubor. Deník se zeptá, kam soubor deníku uložit, vloží texty do své složky záznamů a zeptá se, než nahradí text, který tam již je.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Ručně: uložte %1 tam, kde uchováváte své deníky, a soubory ze složky %2 do složky záznamů (v době pořízení této zálohy %3).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Znak, který některé systémy v názvech souborů odmítají, je zapsán jako %XX, kód znaku (%7C pro |); Obnovit ze zálohy jej vrátí zpět.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Záloha obsahuje %1 více než jednou, je tedy poškozená.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Předmět:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Text tohoto záznamu nelze přečíst: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Je větší než %1 MB, více, než tento program zvládne.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Deník nelze otevřít.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Není to soubor.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Je to soukromý deník, který se otevírá svým heslem.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Deník nelze uložit.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Obsahuje více než milion záznamů, více, než tento program dokáže znovu otevřít.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Soubory osob (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Zde zkráceno: zbytek tohoto textu je delší, než záznam pojme.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>S hvězdičkou</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Neimportováno: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Štítky: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importováno</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Nemá název ani text.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Deník tento záznam už obsahuje; přeskočí se.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Nenašel se pro něj volný předmět.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Jeho předmět byl zkrácen na %1 znaků.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Znaky, které předmět nemůže obsahovat, byly nahrazeny znakem „_“ (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Jiný záznam importu má stejný den a předmět; bylo přidáno číslo.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Deník obsahuje záznam s tímto dnem a předmětem, ale s jiným textem; tento je označen jako importovaný.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Jeho text byl zkrácen na %1 MB, které záznam pojme.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Tento text záznamu se objevil až po naplánování importu; nic nebylo importováno.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Neuložené změny již po pádu programu nepůjde obnovit: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Složku nelze vytvořit.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Nelze do něj zapisovat.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Není to soubor obnovy tohoto programu.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Soubor obnovy nelze odstranit, takže příští spuštění jeho záznamy nabídne znovu: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Jeho změny patří k soukromému deníku, který není otevřen.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Záznam „%1“ ze dne %2 byl změněn zde i jinde.

Zde byl začat v %3, jinde v %4.

Ponechat oba záznamy, nebo který?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Sloučení</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>změněn na disku: při uložení bude sloučen se změnami zde</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>změněn na disku a nelze jej přečíst jako tento deník</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>znovu načten z disku v %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Synchronizační nástroj zanechal kopie souborů tohoto deníku, vzniklé, když byly změněny na dvou počítačích současně:

%1

Sloučit je nyní do deníku? Každá kopie po sloučení půjde do koše; kopie, která sloučena nebude, zůstane, kde je.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Sloučení</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Kopii %1 nelze přečíst jako verzi tohoto deníku. Zůstává, kde je.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Text záznamu „%1“ ze dne %2 byl změněn současně zde i jinde.

Ponechat obě verze v jednom textu, nebo kterou?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Kopie byla sloučena, ale nešlo ji přesunout do koše:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Text tohoto záznamu nelze přečíst, a proto záznam nebyl otevřen. Jeho soubor zůstává beze změny.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Deník</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Tento předmět a datum již v tomto souboru deníku existují. Přepsat stávající záznam?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Přepsat?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Pro smazání musí být v tabulce vybrán záznam deníku.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Smazat stávající záznam deníku?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Záznam byl smazán, ale jeho textový soubor nelze odstranit:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Text tohoto záznamu nelze přesunout do koše:
%1

Smazat jej natrvalo?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Je třeba zadat předmět.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Předmět nesmí obsahovat žádný z těchto znaků: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Záznam nelze uložit: v cestě jeho textovému souboru stojí složka stejného názvu.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Již existuje pro jiný deník</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Již existuje</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Text tohoto záznamu byl od otevření zde změněn na disku, jiným počítačem nebo jinou kopií programu.

Ponechat obě verze v jednom textu, nebo kterou?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Záznamy deníku</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Je to odkaz na soubor, který neexistuje.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Je to odkaz na soubor mimo složku záznamů.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Jeho zašifrovaný text nešel znovu otevřít, a proto byl soubor ponechán beze změny.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Není to soubor.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Druhá verze tohoto textu, napsaná jinde</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Text tohoto záznamu nelze otevřít: jeho předmět nebo datum nemůže tvořit název souboru.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Soubory Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Webové stránky (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Deník neobsahuje žádné záznamy k exportu.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Na zvolené dny nepřipadá žádný záznam.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nic nebylo exportováno.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Deník bez názvu</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Exportuje se deník...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 již existuje. Nahradit?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Přepsat?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Export nemůže nahradit soubor deníku.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Složka záznamů uchovává texty záznamů; export do ní uložit nelze.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Deník byl exportován do %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Záznamy: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Texty, které nešlo přečíst: %1 (soubor to u každého uvádí)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Vynechané, protože jejich datum nelze přečíst: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Tento deník je chráněn heslem, ale soubor, který zapisuje příkaz Exportovat, chráněn není: kdokoli, kdo jej získá, může číst jeho záznamy. Zapsat je nezašifrované?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Tento soubor deníku již existuje. Nahradit stávající deník jeho přepsáním?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Přepsat?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Jako deník se otevře pouze soubor, jehož název končí na dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Takový soubor neexistuje.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Deník %1 nelze otevřít.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Uložit soubor před ukončením?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Uložit soubor?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Soubor deníku se od otevření na disku změnil. Nahradit jej záznamy, které jsou zobrazeny zde?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Deník</translation>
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
        <translation>Nic nebylo importováno.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Importované záznamy: %1. Chcete-li je zachovat, uložte deník.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importují se záznamy...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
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
        <translation>Soubor CSV je chybný na řádku %1: pole v uvozovkách, které tam začíná, není nikdy uzavřeno.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>Soubor CSV je chybný na řádku %1: pole v uvozovkách pokračuje i za svými uzavíracími uvozovkami.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Jeho první řádek nepojmenovává sloupce pro datum a text (například Date, Subject a Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>Soubor CSV je chybný na řádku %1: počet polí je %2 a záhlaví jich uvádí %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Není to textový soubor a záznam deníku obsahuje jen text.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, záznam %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Není to export z Day One: neobsahuje deník ve formátu JSON Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Není to soubor zip, nebo je poškozený.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Obsahuje název, který vede mimo zip, %1, a nenačte se.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Jeho součást %1 je větší než %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Jeho součást %1 nelze přečíst: soubor zip je poškozený.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Není to text v UTF-8: bajt %1 (řádek %2) není znak UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON je chybný na bajtu %1 (řádek %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Datum „%1“ není dnem kalendáře.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (deník v prostém textu)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (export JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (deník ve složkách)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (export JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (datová složka)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (export JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Soubory s datem (jeden záznam na soubor)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (tabulka)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: jeho deník v prostém textu, export JSON nebo deník ve složkách (RRRR/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: jeho export JSON, zabalený nebo rozbalený</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: jeho datová složka (soubor RRRR-MM.txt pro každý měsíc)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: jeho export JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Složka souborů s datem v názvu nebo cestě (2024-03-19.txt, 2024/03/19.md, deník poznámkového bloku Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: řádek záhlaví pojmenovávající sloupce s datem a textem</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Není v žádném z formátů, které tento program importuje. Jsou to:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Takový soubor ani složka neexistuje.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, řádek %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Text před datem prvního záznamu nepatří k žádnému záznamu.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Není to export z jrnl: neobsahuje seznam záznamů.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>záznam %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Není to export z Mini Diary: neobsahuje záznamy podle dnů.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML je chybný na řádku %1, ve sloupci %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Není to měsíc z RedNotebook: nepřiřazuje dnům jejich texty.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, den %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Ponechat &amp;moji verzi</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Ponechat &amp;druhou verzi</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Ponechat &amp;obě</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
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
        <translation>Tiskárna nemohla zahájit dokument.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Tiskárna nemohla zahájit novou stránku.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Tiskárna nemohla dokončit dokument.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Tiskárna ohlásila chybu.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Toto heslo není správné. Zkuste to znovu, nebo použijte klíč pro obnovení.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Tento klíč pro obnovení patří k jinému deníku.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Toto není klíč pro obnovení: některý znak je chybně napsaný nebo chybí.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Nejprve zadejte heslo.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Deník</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Otevřít soukromý deník</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Deník „%1“ je chráněn heslem. Zadejte jeho heslo, abyste jej otevřeli.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Deník ve stavu před posledním uložením je uložen vedle něj:
%2

Otevřít tuto kopii? Příkazem Uložit jako ji pak umístíte na místo poškozeného deníku.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Uložit soubor?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Před ochranou heslem se deník uloží. Uložit jej nyní?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Chránit heslem</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Deník nebyl chráněn a zůstává beze změny.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Deník se nejprve uloží. Uložit jej nyní?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Zadejte současné heslo deníku „%1“.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Změnit heslo</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Heslo nebylo změněno: deník stále otevírá staré heslo.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Odstranit heslo</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Deník a texty jeho záznamů bude moci číst kdokoli, kdo získá jeho soubory. Odstranit heslo?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Heslo nebylo odstraněno a deník zůstává soukromý.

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
        <translation>Pro tisk musí být vybrán záznam deníku. Vyberte záznam deníku v tabulce.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Nic nebylo vytištěno.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Deník</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Textový soubor záznamu nelze přečíst:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Předmět</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Heslo není správné.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Tento klíč pro obnovení patří k jinému deníku.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Toto není klíč pro obnovení. Zkontrolujte, zda některý znak není chybně napsaný nebo nechybí.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Soubor je poškozený a nelze jej otevřít.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Soubor byl zapsán novější verzí deníku. Otevřete jej touto verzí.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Soubor není chráněn heslem.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Není dostatek paměti pro ochranu nebo otevření soukromého deníku.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Šifrovací knihovnu nelze spustit, a proto nelze otevřít žádný soukromý deník.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Deník nelze otevřít.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Deník nelze uložit.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Jeho zašifrovaný obsah nešel znovu otevřít, a proto byl soubor ponechán beze změny.</translation>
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
        <translation>Deník</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Byly nalezeny neuložené záznamy deníku %1 z %2. Obnovit je?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Žádné návrhy</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Přidat do slovníku</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Není nainstalován žádný slovník pro kontrolu pravopisu</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Pro jazyk %1 není nainstalován žádný slovník pro kontrolu pravopisu</translation>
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
        <translation>Koš tam nelze vytvořit.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Koš obsahuje příliš mnoho souborů tohoto názvu.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Vaše datová složka není známa: HOME („%1“) není absolutní cesta.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Vaše datová složka není známa.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Je větší než %1 MB, více, než tento program zvládne.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Není to soubor.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Takový soubor neexistuje.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Není to soubor zip, nebo je poškozený.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Jeho součást %1 nelze přečíst: soubor zip je poškozený.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Jeho součást %1 je větší než %2 MB, více, než tento program zvládne.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Soubor zip nelze zapsat (chyba %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Obsahuje více než %1 souborů, více, než záloha deníku pojme.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Deník Tallowmere Information Technology pro pracovní plochu</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Verze 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Svobodný software pod licencí MIT: smíte jej používat, kopírovat, měnit a sdílet. Je poskytován bez jakékoli záruky.</translation>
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
        <translation>Deník Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Deník</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Uložit j&amp;ako</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportovat...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>&amp;Zálohovat...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>O&amp;bnovit ze zálohy...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>U&amp;končit</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Záznam deníku</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Hledat</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Najít v &amp;textech...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikaci</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Chránit &amp;heslem...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Z&amp;měnit heslo...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Odst&amp;ranit heslo...</translation>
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
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Upravit záznam</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Smazat záznam</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (soukromý)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovat...</translation>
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
        <translation>Deník</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Předmět</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Předmět</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Při&amp;dat</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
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
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Všechny záznamy</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;Dny od</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>První den</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Poslední den</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), pro programy na poznámky a webové stránky</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Webová stránka (.html), ke čtení a tisku v libovolném prohlížeči</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>&amp;Prostý text (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology – hledání v textech</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Hledat &amp;slova:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Nalezené záznamy</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Tato slova neobsahuje žádný záznam.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>Nalezen 1 záznam.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>Vynechán 1 text záznamu</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>Nalezen %n záznam.</numerusform>
            <numerusform>Nalezeny %n záznamy.</numerusform>
            <numerusform>Nalezeno %n záznamů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n chybí</numerusform>
            <numerusform>%n chybí</numerusform>
            <numerusform>%n chybí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n nelze přečíst</numerusform>
            <numerusform>%n nelze přečíst</numerusform>
            <numerusform>%n nelze přečíst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>Vynechán %n text záznamu</numerusform>
            <numerusform>Vynechány %n texty záznamů</numerusform>
            <numerusform>Vynecháno %n textů záznamů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Předmět</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>První řádek textu</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Co se stane a proč</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology – import</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Vyberte soubor nebo složku deníku jiného programu.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>Záznamy k &amp;přidání:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Záznamy k přidání</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>Změny během importu a &amp;vynechané záznamy:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Změny během importu a vynechané záznamy</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importovat</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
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
        <translation>Vybrat &amp;soubor...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Vybrat s&amp;ložku...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Deníky jiných programů (*.json *.zip *.txt *.csv *.md);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Přečteno jako: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Přečteno jako: %1. Nelze z něj nic importovat:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>K přidání: %1. Už v deníku, přeskočeno: %2. Změněno během importu: %3. Vynecháno: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Deník „%1“ a texty jeho záznamů bude možné přečíst jen s tímto heslem nebo s klíčem pro obnovení, který se zobrazí vzápětí. Bez obou už deník nikdo neotevře, ani tvůrci tohoto programu.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Heslo:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Potvrzení hesla:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Zadejte heslo: několik slov se snadno pamatuje a těžko uhádne.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Obě hesla ještě nejsou stejná.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Síla hesla: velmi slabá. Uhádlo by se okamžitě; delší heslo nebo několik slov se uhádne mnohem hůř.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Síla hesla: slabá. Delší heslo nebo několik slov se uhádne mnohem hůř.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Síla hesla: přijatelná.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Síla hesla: silná.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology – tisk</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Tisknout &amp;výběr</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Tisknout vš&amp;e</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Klíč pro obnovení</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Tento klíč pro obnovení otevře deník „%1“, když zapomenete jeho heslo. Zkopírujte si jej nebo jej nyní vytiskněte a uložte na bezpečném místě, mimo tento počítač: zobrazí se jen tentokrát. Bez hesla a klíče pro obnovení nemůže deník otevřít nikdo, ani tvůrci tohoto programu.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Klíč pro obnovení</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tisk...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Klíč pro obnovení deníku „%1“</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology – hledání</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Předmět</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Předmět</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Hledání nic nenašlo.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Deník</translation>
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
        <translation>Použít &amp;klíč pro obnovení...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Zadejte klíč pro obnovení, který se zobrazil při ochraně deníku heslem. Na mezerách a pomlčkách nezáleží.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Klíč pro obnovení</translation>
    </message>
</context>
</TS>
