<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-bestanden (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Er is geen reservekopie gemaakt.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Reservekopie maken</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Er is een reservekopie van het dagboek gemaakt in %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Notitieteksten in de reservekopie: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Deze teksten ontbreken, dus de reservekopie bevat ze niet:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Notities waarvan het onderwerp of de datum geen bestandsnaam kan vormen, en die daarom geen tekst hebben: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Een reservekopie bevat het dagboek zoals het op schijf is opgeslagen, en dit dagboek is nog niet opgeslagen. Nu opslaan?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Het dagboek bevat wijzigingen die nog niet zijn opgeslagen. Deze eerst opslaan, of een reservekopie maken van het dagboek zoals het op schijf staat?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Eerst opslaan</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Reservekopie zoals op &amp;schijf</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>reservekopie</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Een reservekopie kan niet de plaats van het dagboekbestand innemen.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Overschrijven?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Herstellen uit reservekopie</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Er is niets hersteld.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Het dagboek is hersteld naar %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Teksten in de notitiemap gezet: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Teksten die er al waren: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Teksten gelaten zoals ze waren, zonder die van de reservekopie: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Teksten vervangen door die van de reservekopie: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Teksten van de reservekopie naast de bestaande gezet:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Het herstelde dagboek nu openen?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>De notitiemap bevat al ‘%1’, met een andere tekst dan die van de reservekopie.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>De bestaande tekst behouden, deze vervangen door die van de reservekopie, of beide behouden, die van de reservekopie als ‘%1’?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behouden</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Beide b&amp;ehouden</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>&amp;Hetzelfde doen voor de andere afwijkende teksten</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Dagboekbestand herstellen als</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>De reservekopie wordt hersteld...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Weggelaten teksten uit de reservekopie, die geen enkele notitie van het dagboek noemt:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>De map kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Het is een privédagboek, dat met zijn wachtwoord opent.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Uitgepakt zouden de bestanden meer dan %1 MB beslaan, meer dan de reservekopie van een dagboek kan bevatten.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Het zip-bestand is gewijzigd terwijl het werd hersteld.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Er is niet genoeg ruimte: het herstel heeft hier %1 MB nodig en de schijf heeft %2 MB vrij.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Er is een bestand met deze naam verschenen terwijl de reservekopie werd hersteld.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Het is geen gewoon bestand meer.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Deze bestanden konden niet in hun oude staat worden teruggezet:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Een dagboek voor de desktop: schrijf voor elke dag een notitie en bewaar ze in dagboekbestanden (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Toont hulp bij de opdrachtregelopties.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont versie-informatie.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Het dagboekbestand dat moet worden geopend.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Er kan maar één dagboekbestand tegelijk worden geopend.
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
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>De reservekopie bevat %1, een naam die buiten de eigen map zou leiden.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Dit is geen reservekopie van een dagboek: het bevat %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Dit is geen reservekopie van een dagboek: het bevat niet precies één dagboekbestand.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(hersteld)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(hersteld %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Reservekopie van dagboek</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Dit zip-bestand is een reservekopie van het dagboek %1, gemaakt op %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Het bevat het dagboekbestand %1, met de datum, de tijd en het onderwerp van elke notitie, en in de map %2 de tekst van elke notitie, één bestand per notitie.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Om het terug te zetten, kiest u in het dagboek Bestand, Herstellen uit reservekopie... en opent u dit bestand. Het dagboek vraagt waar het dagboekbestand moet komen, zet de teksten in de notitiemap en vraagt het eerst voordat het een tekst vervangt die er al staat.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Met de hand: zet %1 waar u uw dagboeken bewaart, en de bestanden uit de map %2 in de notitiemap (%3 toen deze reservekopie werd gemaakt).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Een teken dat sommige systemen in bestandsnamen weigeren, is geschreven als %XX, de code van het teken (%7C voor |); Herstellen uit reservekopie zet het terug.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>De reservekopie bevat %1 meer dan eens, dus de reservekopie is beschadigd.</translation>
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
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Onderwerp:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>De tekst van deze notitie kon niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Het is groter dan %1 MB, meer dan dit programma aankan.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Het dagboek kon niet worden geopend.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Het is geen bestand.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Het is een privédagboek, dat met zijn wachtwoord opent.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Het dagboek kon niet worden opgeslagen.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Het bevat meer dan een miljoen notities, meer dan dit programma opnieuw kan openen.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Personenbestanden (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Hier afgebroken: de rest van deze tekst is langer dan een notitie kan bevatten.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Met ster</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Niet geïmporteerd: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Labels: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>geïmporteerd</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Het heeft geen titel en geen tekst.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Het dagboek bevat deze notitie al; ze wordt overgeslagen.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Er is geen vrij onderwerp voor gevonden.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Het onderwerp is ingekort tot %1 tekens.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Tekens die een onderwerp niet kan bevatten, zijn vervangen door ‘_’ (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Een andere notitie van de import heeft dezelfde dag en hetzelfde onderwerp; er is een nummer toegevoegd.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Het dagboek bevat een notitie met dezelfde dag en hetzelfde onderwerp maar een andere tekst; deze wordt als geïmporteerd gemarkeerd.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>De tekst is ingekort tot de %1 MB die een notitie kan bevatten.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Deze notitietekst is verschenen nadat de import werd voorbereid; er is niets geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Niet-opgeslagen wijzigingen kunnen na een crash niet meer worden hersteld: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>De map kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Het kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Het is geen herstellogboek van dit programma.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Het herstellogboek kon niet worden verwijderd, dus bij de volgende start worden de notities ervan opnieuw aangeboden: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>De wijzigingen ervan horen bij een privédagboek dat niet geopend is.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>De notitie ‘%1’ van %2 is hier en elders gewijzigd.

Hier is ze begonnen om %3, elders om %4.

Beide notities behouden, of welke?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>gewijzigd op schijf: wordt bij opslaan samengevoegd met de wijzigingen hier</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>gewijzigd op schijf, en niet te lezen als dit dagboek</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>om %1 opnieuw van schijf gelezen</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Een synchronisatieprogramma heeft kopieën van de bestanden van dit dagboek achtergelaten, gemaakt toen ze op twee computers tegelijk werden gewijzigd:

%1

Ze nu in het dagboek samenvoegen? Elke kopie gaat naar de prullenbak zodra ze is samengevoegd; een kopie die niet is samengevoegd, blijft waar ze is.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>De kopie %1 kan niet worden gelezen als een versie van dit dagboek. Ze blijft waar ze is.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>De tekst van de notitie ‘%1’ van %2 is tegelijk hier en elders gewijzigd.

Beide versies in één tekst behouden, of welke?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>De kopie is samengevoegd, maar kon niet naar de prullenbak:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>De tekst van deze notitie kon niet worden gelezen, dus de notitie is niet geopend. Het bestand blijft zoals het is.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagboek</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Dit onderwerp en deze datum bestaan al in dit dagboekbestand. De bestaande notitie overschrijven?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Overschrijven?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Om te verwijderen moet een dagboeknotitie in de tabel geselecteerd zijn.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>De bestaande dagboeknotitie verwijderen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>De notitie is verwijderd, maar het tekstbestand ervan kon niet worden verwijderd:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>De tekst van deze notitie kon niet naar de prullenbak:
%1

Definitief verwijderen?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Er moet een onderwerp worden ingevoerd.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Het onderwerp mag geen van deze tekens bevatten: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>De notitie kan niet worden opgeslagen: een map met dezelfde naam staat het tekstbestand in de weg.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Bestaat al voor een ander dagboek</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Bestaat al</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>De tekst van deze notitie is op schijf gewijzigd sinds ze hier werd geopend, door een andere computer of een ander exemplaar van het programma.

Beide versies in één tekst behouden, of welke?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Dagboeknotities</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Het is een koppeling naar een bestand dat er niet is.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Het is een koppeling naar een bestand buiten de notitiemap.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>De versleutelde tekst kon niet opnieuw worden geopend, dus het bestand is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Het is geen bestand.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>De andere versie van deze tekst, elders geschreven</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>De tekst van deze notitie kan niet worden geopend: het onderwerp of de datum kan geen bestandsnaam vormen.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-bestanden (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Webpagina&apos;s (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Het dagboek bevat geen notities om te exporteren.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Er valt geen notitie op de gekozen dagen.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Er is niets geëxporteerd.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Naamloos dagboek</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Het dagboek wordt geëxporteerd...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Overschrijven?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Een export kan niet de plaats van het dagboekbestand innemen.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>De notitiemap bewaart de teksten van de notities; een export kan daar niet heen.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Het dagboek is geëxporteerd naar %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Notities: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Teksten die niet konden worden gelezen: %1 (het bestand vermeldt dit telkens)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Weggelaten, omdat hun datum niet kan worden gelezen: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Dit dagboek is beveiligd met een wachtwoord, maar het bestand dat Exporteren schrijft niet: iedereen die het in handen krijgt, kan de notities lezen. Ze onversleuteld schrijven?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Dit dagboekbestand bestaat al. Het bestaande dagboek vervangen door het te overschrijven?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Overschrijven?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Alleen een bestand waarvan de naam op dry eindigt, wordt als dagboek geopend.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Dat bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Het dagboek %1 kon niet worden geopend.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Bestand opslaan voor het afsluiten?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Bestand opslaan?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Het dagboekbestand is op schijf gewijzigd sinds het werd geopend. Het vervangen door de notities die hier worden getoond?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagboek</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Geïmporteerde notities: %1. Sla het dagboek op om ze te bewaren.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>De notities worden geïmporteerd...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>De CSV is ongeldig op regel %1: een veld tussen aanhalingstekens dat daar begint, wordt nooit gesloten.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>De CSV is ongeldig op regel %1: een veld tussen aanhalingstekens gaat verder na het afsluitende aanhalingsteken.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>De eerste regel noemt geen kolommen voor de datum en de tekst (zoals Date, Subject en Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>De CSV is ongeldig op regel %1: die heeft %2 velden, en de kopregel noemt er %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Het is geen tekstbestand, en een dagboeknotitie bevat alleen tekst.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, notitie %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Het is geen export van Day One: het bevat geen dagboek in de JSON van Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Het is geen zip-bestand, of het is beschadigd.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Het bevat een naam die buiten het zip-bestand leidt, %1, en wordt niet gelezen.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Het onderdeel %1 is groter dan %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Het onderdeel %1 kan niet worden gelezen: het zip-bestand is beschadigd.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Het is geen UTF-8-tekst: byte %1 (regel %2) is geen teken van UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>De JSON is ongeldig bij byte %1 (regel %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>De datum ‘%1’ is geen dag van de kalender.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (dagboek als platte tekst)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON-export)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (dagboek als map)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (JSON-export)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (gegevensmap)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (JSON-export)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Gedateerde bestanden (één notitie per bestand)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (spreadsheet)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: het dagboek als platte tekst, de JSON-export of het dagboek als map (JJJJ/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: de JSON-export, gezipt of uitgepakt</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: de gegevensmap (een bestand JJJJ-MM.txt voor elke maand)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: de JSON-export</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Een map met bestanden met een datum in hun naam of pad (2024-03-19.txt, 2024/03/19.md, het dagboek van een Zim-notitieboek)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: een kopregel die de kolommen voor de datum en de tekst noemt</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Het heeft geen van de formaten die dit programma importeert. Dat zijn:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Dat bestand of die map bestaat niet.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, regel %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Tekst vóór de datum van de eerste notitie hoort bij geen enkele notitie.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Het is geen export van jrnl: het bevat geen lijst met notities.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>notitie %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Het is geen export van Mini Diary: het bevat geen notities per dag.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>De YAML is ongeldig op regel %1, kolom %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Het is geen maand van RedNotebook: het koppelt geen dagen aan hun teksten.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, dag %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>&amp;Mijne behouden</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>&amp;Andere behouden</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Beide b&amp;ehouden</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Bevat notities</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, vandaag</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>De printer kon het document niet starten.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>De printer kon geen nieuwe pagina beginnen.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>De printer kon het document niet voltooien.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>De printer heeft een fout gemeld.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Dat wachtwoord is niet juist. Probeer het opnieuw of gebruik de herstelsleutel.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Die herstelsleutel hoort bij een ander dagboek.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Dat is geen herstelsleutel: er is een teken verkeerd getypt of er ontbreekt er een.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Typ eerst het wachtwoord.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagboek</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Een privédagboek openen</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Het dagboek ‘%1’ is beveiligd met een wachtwoord. Typ het wachtwoord om het te openen.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Het dagboek zoals het was vóór de laatste keer opslaan staat ernaast:
%2

Die kopie openen? Met Opslaan als zet u het daarna op de plaats van het beschadigde dagboek.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Bestand opslaan?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Het dagboek wordt opgeslagen voordat het met een wachtwoord wordt beveiligd. Nu opslaan?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Met wachtwoord beveiligen</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Het dagboek is niet beveiligd en blijft zoals het was.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Het dagboek wordt eerst opgeslagen. Nu opslaan?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Typ het huidige wachtwoord van het dagboek ‘%1’.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Het wachtwoord is niet gewijzigd: het oude opent het dagboek nog steeds.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Wachtwoord verwijderen</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Het dagboek en de teksten van de notities worden leesbaar voor iedereen die de bestanden in handen krijgt. Het wachtwoord verwijderen?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Het wachtwoord is niet verwijderd en het dagboek blijft privé.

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
        <translation>Om af te drukken moet een dagboeknotitie geselecteerd zijn. Selecteer een dagboeknotitie in de tabel.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Er is niets afgedrukt.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagboek</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Het tekstbestand van een notitie kon niet worden gelezen:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Het wachtwoord is niet juist.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Deze herstelsleutel hoort bij een ander dagboek.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Dit is geen herstelsleutel. Controleer of er een teken verkeerd getypt is of ontbreekt.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Het bestand is beschadigd en kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Het bestand is geschreven door een nieuwere versie van het dagboek. Open het met die versie.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Het bestand is niet met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Er is niet genoeg geheugen om een privédagboek te beveiligen of te openen.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>De versleutelingsbibliotheek kon niet starten, dus er kan geen privédagboek worden geopend.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Het dagboek kon niet worden geopend.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Het dagboek kon niet worden opgeslagen.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>De versleutelde inhoud kon niet opnieuw worden geopend, dus het bestand is gelaten zoals het was.</translation>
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
        <translation>Dagboek</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Er zijn niet-opgeslagen notities van %1 van %2 gevonden. Deze herstellen?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Geen suggesties</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Aan woordenboek toevoegen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Er is geen spellingwoordenboek geïnstalleerd</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Er is geen spellingwoordenboek geïnstalleerd voor %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>De prullenbak kan daar niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>De prullenbak bevat te veel bestanden met deze naam.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Uw gegevensmap is niet bekend: HOME (‘%1’) is geen absoluut pad.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Uw gegevensmap is niet bekend.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Het is groter dan %1 MB, meer dan dit programma aankan.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Het is geen bestand.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Dat bestand bestaat niet.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Het is geen zip-bestand, of het is beschadigd.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Het onderdeel %1 kan niet worden gelezen: het zip-bestand is beschadigd.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Het onderdeel %1 is groter dan %2 MB, meer dan dit programma aankan.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Het zip-bestand kon niet worden geschreven (fout %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Het bevat meer dan %1 bestanden, meer dan de reservekopie van een dagboek kan bevatten.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology Dagboek voor de desktop</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versie 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Vrije software onder de MIT-licentie: u mag het gebruiken, kopiëren, wijzigen en delen. Het wordt geleverd zonder enige garantie.</translation>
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
        <translation>Tallowmere Information Technology Dagboek - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagboek</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Opslaan &amp;als</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Reservekopie &amp;maken...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Herstellen uit reservekopie...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Dagboeknotitie</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Zoeken in &amp;teksten...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Met &amp;wachtwoord beveiligen...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Wachtwoord wij&amp;zigen...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Wachtwoord ve&amp;rwijderen...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nieuwe notitie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Notitie bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Notitie verwijderen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (privé)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importeren...</translation>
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
        <translation>Dagboek</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>T&amp;itel</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Exporteren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>Alle &amp;notities</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>De &amp;dagen van</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Eerste dag</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot en met</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Laatste dag</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), voor notitieprogramma&apos;s en websites</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Webpagina (.html), om in elke browser te lezen en af te drukken</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>&amp;Platte tekst (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Zoeken in teksten</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>&amp;Woorden zoeken:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Gevonden notities</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Geen enkele notitie bevat deze woorden.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 notitie gevonden.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 notitietekst overgeslagen</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n notitie gevonden.</numerusform>
            <numerusform>%n notities gevonden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n ontbreekt</numerusform>
            <numerusform>%n ontbreken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n kan niet worden gelezen</numerusform>
            <numerusform>%n kunnen niet worden gelezen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n notitietekst overgeslagen</numerusform>
            <numerusform>%n notitieteksten overgeslagen</numerusform>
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
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Eerste regel van de tekst</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Wat er gebeurt, en waarom</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Importeren</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Kies het bestand of de map van het dagboek van een ander programma.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Toe te voegen notities:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Toe te voegen notities</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>&amp;Wijzigingen onderweg en weggelaten notities:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Wijzigingen onderweg en weggelaten notities</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Bron:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Be&amp;stand kiezen...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>&amp;Map kiezen...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Dagboeken van andere programma&apos;s (*.json *.zip *.txt *.csv *.md);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Gelezen als: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Gelezen als: %1. Er kan niets uit worden geïmporteerd:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Toe te voegen: %1. Al in het dagboek, overgeslagen: %2. Onderweg gewijzigd: %3. Weggelaten: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Het dagboek ‘%1’ en de teksten van de notities zijn alleen leesbaar met dit wachtwoord of met de herstelsleutel die hierna wordt getoond. Zonder beide kan niemand het dagboek nog openen, zelfs de makers van dit programma niet.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Nogmaals typen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Typ een wachtwoord: een paar woorden zijn makkelijk te onthouden en moeilijk te raden.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>De twee wachtwoorden zijn nog niet gelijk.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Sterkte: zeer zwak. Het zou meteen geraden worden; een langer wachtwoord, of een paar woorden, is veel moeilijker te raden.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Sterkte: zwak. Een langer wachtwoord, of een paar woorden, is veel moeilijker te raden.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Sterkte: redelijk.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Sterkte: sterk.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Afdrukken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>&amp;Selectie afdrukken</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>A&amp;lles afdrukken</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Herstelsleutel</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Deze herstelsleutel opent het dagboek ‘%1’ als het wachtwoord vergeten is. Kopieer of druk hem nu af en bewaar hem op een veilige plek, niet bij deze computer: hij wordt alleen deze ene keer getoond. Zonder het wachtwoord en de herstelsleutel kan niemand het dagboek openen, zelfs de makers van dit programma niet.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Herstelsleutel</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Herstelsleutel van het dagboek ‘%1’</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Zoeken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Zoeken leverde niets op.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagboek</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>&amp;Herstelsleutel gebruiken...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Typ de herstelsleutel die werd getoond toen het dagboek werd beveiligd. Spaties en streepjes maken niet uit.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Herstelsleutel</translation>
    </message>
</context>
</TS>
