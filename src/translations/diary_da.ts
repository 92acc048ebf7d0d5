<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-filer (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Der blev ikke sikkerhedskopieret noget.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sikkerhedskopiér</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Dagbogen blev sikkerhedskopieret til %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Indlægstekster i sikkerhedskopien: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Disse tekster mangler, så sikkerhedskopien indeholder dem ikke:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Indlæg, hvis emne eller dato ikke kan være navn på en fil, og som derfor ikke har nogen tekst: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>En sikkerhedskopi indeholder dagbogen, som den er gemt på disken, og denne dagbog er ikke gemt endnu. Vil du gemme den nu?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Dagbogen har ændringer, der ikke er gemt endnu. Vil du gemme dem først eller sikkerhedskopiere dagbogen, som den er på disken?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Gem først</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Sikkerhedskopiér som på &amp;disken</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>sikkerhedskopi</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>En sikkerhedskopi kan ikke træde i stedet for dagbogsfilen.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 findes allerede. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Overskriv?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Gendan fra sikkerhedskopi</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Intet blev gendannet.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Dagbogen blev gendannet til %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Tekster lagt i indlægsmappen: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Tekster, der allerede var der: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Tekster, der blev ladt være, uden sikkerhedskopiens: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Tekster erstattet af sikkerhedskopiens: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Tekster fra sikkerhedskopien lagt ved siden af dem, der var der:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Vil du åbne den gendannede dagbog nu?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Indlægsmappen indeholder allerede »%1« med en anden tekst end sikkerhedskopiens.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Vil du beholde teksten, der er der, erstatte den med sikkerhedskopiens eller beholde begge, sikkerhedskopiens som »%1«?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>Be&amp;hold</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Erstat</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Behold &amp;begge</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Gør det &amp;samme for de andre tekster, der afviger</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Gendan dagbogsfilen som</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n mere</numerusform>
            <numerusform>og %n mere</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Gendanner sikkerhedskopien...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Tekster i sikkerhedskopien, som intet indlæg i dens dagbog nævner, er udeladt:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Mappen kan ikke oprettes.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Det er en privat dagbog, som åbnes med sin adgangskode.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Dens filer ville fylde mere end %1 MB udpakket, mere end en dagbogs sikkerhedskopi kan rumme.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Zip-filen blev ændret, mens den blev gendannet.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Der er ikke plads nok: gendannelsen kræver %1 MB her, og disken har %2 MB ledigt.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Der opstod en fil med dette navn, mens sikkerhedskopien blev gendannet.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Det er ikke længere en almindelig fil.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Disse filer kunne ikke sættes tilbage, som de var:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>En dagbog til skrivebordet: skriv et indlæg for hver dag, og gem dem i dagbogsfiler (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Viser hjælp til kommandolinjetilvalg.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Viser versionsoplysninger.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Dagbogsfilen, der skal åbnes.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Der kan kun åbnes én dagbogsfil ad gangen.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Klokkeslæt</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>Sikkerhedskopien indeholder %1, et navn, der ville føre ud af dens mappe.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Dette er ikke en sikkerhedskopi af en dagbog: den indeholder %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Dette er ikke en sikkerhedskopi af en dagbog: den indeholder ikke præcis én dagbogsfil.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(gendannet)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(gendannet %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Sikkerhedskopi af dagbog</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Denne zip-fil er en sikkerhedskopi af dagbogen %1, taget den %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Den indeholder dagbogsfilen %1 med dato, klokkeslæt og emne for hvert indlæg og i mappen %2 teksten til hvert indlæg, én fil pr. indlæg.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Du lægger den tilbage ved at vælge Filer, Gendan fra sikkerhedskopi... i dagbogen og åbne denne fil. Dagbogen spørger, hvor dagbogsfilen skal ligge, lægger teksterne i sin indlægsmappe og spørger, før den erstatter en tekst, der allerede er der.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>I hånden: læg %1, hvor du opbevarer dine dagbøger, og filerne i mappen %2 i indlægsmappen (%3, da denne sikkerhedskopi blev taget).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Et tegn, som nogle systemer ikke tillader i filnavne, skrives som %XX, tegnets kode (%7C for |); Gendan fra sikkerhedskopi sætter det tilbage.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Sikkerhedskopien indeholder %1 mere end én gang, så den er beskadiget.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Klokkeslæt:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Emne:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Teksten til dette indlæg kunne ikke læses: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Den er større end %1 MB, mere end dette program kan rumme.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Dagbogen kunne ikke åbnes.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det er ikke en fil.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Det er en privat dagbog, som åbnes med sin adgangskode.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Dagbogen kunne ikke gemmes.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Den indeholder mere end en million indlæg, flere end dette program kan åbne igen.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Personfiler (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Afkortet her: resten af denne tekst er længere, end et indlæg kan rumme.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Stjernemarkeret</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Ikke importeret: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Mærker: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importeret</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Det har hverken en titel eller en tekst.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Dagbogen indeholder allerede dette indlæg; det springes over.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Der blev ikke fundet et ledigt emne til det.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Dets emne blev afkortet til %1 tegn.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Tegn, som et emne ikke kan indeholde, blev erstattet af »_« (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Et andet indlæg i importen har samme dag og emne; der blev tilføjet et nummer.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Dagbogen indeholder et indlæg med samme dag og emne, men med en anden tekst; dette indlæg markeres som importeret.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Dets tekst blev afkortet til de %1 MB, et indlæg kan rumme.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Denne indlægstekst er dukket op, siden importen blev planlagt; intet blev importeret.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Ændringer, der ikke er gemt, kan ikke længere gendannes efter et nedbrud: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Mappen kan ikke oprettes.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Der kan ikke skrives til den.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Det er ikke en gendannelseslog fra dette program.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Gendannelsesloggen kunne ikke fjernes, så dens indlæg bliver tilbudt igen ved næste start: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Dens ændringer hører til en privat dagbog, som ikke er åben.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Indlægget »%1« fra %2 er ændret både her og et andet sted.

Her blev det påbegyndt kl. %3, det andet sted kl. %4.

Vil du beholde begge indlæg, eller hvilket?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Flet</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>ændret på disken: flettes med ændringerne her, når der gemmes</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>ændret på disken og kan ikke læses som denne dagbog</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>læst igen fra disken kl. %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Et synkroniseringsprogram har efterladt kopier af denne dagbogs filer, lavet da de blev ændret på to computere på samme tid:

%1

Vil du flette dem ind i dagbogen nu? Hver kopi flyttes til papirkurven, når den er flettet; en kopi, der ikke flettes, bliver, hvor den er.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Flet</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Kopien %1 kan ikke læses som en version af denne dagbog. Den bliver, hvor den er.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Teksten til indlægget »%1« fra %2 er ændret både her og et andet sted på samme tid.

Vil du beholde begge versioner i én tekst, eller hvilken?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Kopien blev flettet, men kunne ikke flyttes til papirkurven:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Teksten til dette indlæg kunne ikke læses, så indlægget blev ikke åbnet. Dets fil er ladt, som den er.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbog</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Dette emne og denne dato findes allerede i denne dagbogsfil. Vil du ændre det eksisterende indlæg ved at overskrive det?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Overskriv?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Der skal være valgt et dagbogsindlæg i tabellen for at slette.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Vil du slette det eksisterende dagbogsindlæg?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Indlægget blev slettet, men dets tekstfil kunne ikke fjernes:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Teksten til dette indlæg kunne ikke flyttes til papirkurven:
%1

Vil du slette den permanent?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Der skal angives et emne.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Emnet må ikke indeholde nogen af disse tegn: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Indlægget kan ikke gemmes: en mappe med dets navn står i vejen for dets tekstfil.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Findes allerede for en anden dagbog</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Findes allerede</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Teksten til dette indlæg er ændret på disken, siden det blev åbnet her, af en anden computer eller en anden kopi af programmet.

Vil du beholde begge versioner i én tekst, eller hvilken?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Dagbogsindlæg</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Det er et link til en fil, der ikke findes.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Det er et link til en fil uden for indlægsmappen.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Den krypterede tekst kunne ikke åbnes igen, så filen blev ladt, som den var.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det er ikke en fil.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Den anden version af denne tekst, skrevet et andet sted</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Teksten til dette indlæg kan ikke åbnes: dets emne eller dato kan ikke være navn på en fil.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-filer (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Websider (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Dagbogen har ingen indlæg at eksportere.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Ingen indlæg falder på de valgte dage.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Intet blev eksporteret.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Unavngivet dagbog</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Eksporterer dagbogen...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 findes allerede. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Overskriv?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>En eksport kan ikke træde i stedet for dagbogsfilen.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Indlægsmappen opbevarer indlæggenes tekster; en eksport kan ikke lægges der.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Dagbogen blev eksporteret til %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Indlæg: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Tekster, der ikke kunne læses: %1 (filen oplyser det ved hver enkelt)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Udeladt, da deres datoer ikke kan læses: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Denne dagbog er beskyttet med en adgangskode, men den fil, som Eksportér skriver, er det ikke: alle, der får fat i den, kan læse indlæggene. Vil du skrive dem ukrypteret?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Denne dagbogsfil findes allerede. Vil du erstatte den eksisterende dagbog ved at overskrive den?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Overskriv?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Kun en fil, hvis navn ender på dry, åbnes som dagbog.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Filen findes ikke.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Dagbogen %1 kunne ikke åbnes.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Vil du gemme filen, før du afslutter?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Gem fil?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Dagbogsfilen er ændret på disken, siden den blev åbnet. Vil du erstatte den med de indlæg, der vises her?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbog</translation>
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
        <translation>Intet blev importeret.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Importerede indlæg: %1. Gem dagbogen for at beholde dem.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importerer indlæggene...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>Fejl i CSV-filen i linje %1: et felt i anførselstegn, der begynder der, bliver aldrig afsluttet.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>Fejl i CSV-filen i linje %1: et felt i anførselstegn fortsætter efter sit afsluttende anførselstegn.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Dens første linje navngiver ingen kolonner til dato og tekst (såsom Date, Subject og Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>Fejl i CSV-filen i linje %1: den har %2 felter, og overskriftslinjen navngiver %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>linje %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Det er ikke en tekstfil, og et dagbogsindlæg indeholder kun tekst.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, indlæg %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Det er ikke en eksport fra Day One: den indeholder ingen journal i Day Ones JSON (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Det er ikke en zip-fil, eller den er beskadiget.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Den indeholder et navn, der fører ud af zip-filen, %1, og læses derfor ikke.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Dens del %1 er større end %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Dens del %1 kan ikke læses: zip-filen er beskadiget.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Det er ikke UTF-8-tekst: byte %1 (linje %2) er ikke et tegn i UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>Fejl i JSON ved byte %1 (linje %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Dets dato »%1« er ikke en dag i kalenderen.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (journal i ren tekst)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON-eksport)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (journal som mappe)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (JSON-eksport)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (datamappe)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (JSON-eksport)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Daterede filer (ét indlæg pr. fil)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (regneark)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: dens journal i ren tekst, dens JSON-eksport eller dens journal som mappe (ÅÅÅÅ/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: dens JSON-eksport, pakket eller udpakket</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: dens datamappe (en fil ÅÅÅÅ-MM.txt for hver måned)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: dens JSON-eksport</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- En mappe med filer, der har en dato i navnet eller stien (2024-03-19.txt, 2024/03/19.md, journalen i en Zim-notesbog)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: en overskriftslinje, der navngiver kolonnerne til dato og tekst</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Det er ikke i nogen af de formater, som dette program importerer. De er:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Filen eller mappen findes ikke.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, linje %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Tekst før det første indlægs dato hører ikke til noget indlæg.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Det er ikke en eksport fra jrnl: den indeholder ingen liste over indlæg.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>indlæg %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Det er ikke en eksport fra Mini Diary: den indeholder ingen indlæg ordnet efter dag.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>Fejl i YAML i linje %1, kolonne %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Det er ikke en måned fra RedNotebook: den knytter ingen dage til deres tekster.</translation>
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
        <translation>Behold &amp;min</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Behold &amp;den anden</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Behold &amp;begge</translation>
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
        <translation>I dag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Har indlæg</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, i dag</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Printeren kunne ikke starte dokumentet.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Printeren kunne ikke starte en ny side.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Printeren kunne ikke afslutte dokumentet.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Printeren meldte en fejl.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Adgangskoden er forkert. Prøv igen, eller brug gendannelsesnøglen.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Den gendannelsesnøgle hører til en anden dagbog.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Det er ikke en gendannelsesnøgle: et tegn er skrevet forkert eller mangler.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Skriv adgangskoden først.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbog</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Åbn en privat dagbog</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Dagbogen »%1« er beskyttet med en adgangskode. Skriv dens adgangskode for at åbne den.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Dagbogen, som den var før sidste gem, ligger ved siden af:
%2

Vil du åbne den kopi? Gem som lægger den så på den beskadigede dagbogs plads.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Gem fil?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Dagbogen gemmes, før den beskyttes med en adgangskode. Vil du gemme den nu?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Beskyt med adgangskode</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Dagbogen blev ikke beskyttet og forbliver, som den var.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Dagbogen gemmes først. Vil du gemme den nu?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Skriv den nuværende adgangskode til dagbogen »%1«.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Skift adgangskode</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Adgangskoden blev ikke skiftet: den gamle åbner stadig dagbogen.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Fjern adgangskode</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Dagbogen og teksterne i dens indlæg vil kunne læses af alle, der får fat i filerne. Vil du fjerne adgangskoden?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Adgangskoden blev ikke fjernet, og dagbogen forbliver privat.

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
        <translation>Der skal være valgt et dagbogsindlæg for at udskrive. Vælg et dagbogsindlæg i tabellen.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Udskrivning</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Intet blev udskrevet.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbog</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Tekstfilen til et indlæg kunne ikke læses:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Klokkeslæt</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Denne gendannelsesnøgle hører til en anden dagbog.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Dette er ikke en gendannelsesnøgle. Tjek den for et tegn, der er skrevet forkert eller mangler.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Adgangskoden må ikke være tom.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Filen er beskadiget og kan ikke åbnes.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Filen er skrevet af en nyere version af dagbogen. Åbn den med den version.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Filen er ikke beskyttet med en adgangskode.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Der er ikke nok hukommelse til at beskytte eller åbne en privat dagbog.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Krypteringsbiblioteket kunne ikke starte, så ingen private dagbøger kan åbnes.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Dagbogen kunne ikke åbnes.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Dagbogen kunne ikke gemmes.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Det krypterede indhold kunne ikke åbnes igen, så filen blev ladt, som den var.</translation>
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
        <translation>Dagbog</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unavngivet</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Der blev fundet indlæg i %1 fra %2, som ikke er gemt. Vil du gendanne dem?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Ingen forslag</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Føj til ordbog</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Der er ikke installeret nogen stavekontrolordbog</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Der er ikke installeret nogen stavekontrolordbog til %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Papirkurven kan ikke oprettes der.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Papirkurven indeholder for mange filer med dette navn.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Din datamappe er ukendt: HOME (»%1«) er ikke en absolut sti.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Din datamappe er ukendt.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Den er større end %1 MB, mere end dette program kan rumme.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det er ikke en fil.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Filen findes ikke.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Det er ikke en zip-fil, eller den er beskadiget.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Dens del %1 kan ikke læses: zip-filen er beskadiget.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Dens del %1 er større end %2 MB, mere end dette program kan rumme.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Zip-filen kunne ikke skrives (fejl %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Den indeholder mere end %1 filer, mere end en dagbogs sikkerhedskopi kan rumme.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology Dagbog til skrivebordet</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Version 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Fri software under MIT-licensen: du må bruge, kopiere, ændre og dele den. Den leveres uden nogen form for garanti.</translation>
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
        <translation>Tallowmere Information Technology Dagbog - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unavngivet</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbog</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åbn</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Gem &amp;som</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportér...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Sikker&amp;hedskopiér...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>Gen&amp;dan fra sikkerhedskopi...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Indlæg</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigér</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Sø&amp;g</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Find i &amp;tekster...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Beskyt med adgangsk&amp;ode...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>S&amp;kift adgangskode...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Fje&amp;rn adgangskode...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nyt indlæg</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Redigér indlæg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Slet indlæg</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (privat)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importér...</translation>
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
        <translation>Dagbog</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Emne</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Tilføj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Eksportér</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Indlæg</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>A&amp;lle indlæg</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;Dagene fra</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Første dag</translation>
    </message>
    <message>
        <source>to</source>
        <translation>til</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Sidste dag</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), til noteprogrammer og websteder</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Webside (.html), til at læse og udskrive i enhver browser</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Ren &amp;tekst (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Find i tekster</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Find &amp;ord:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Fundne indlæg</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Intet indlæg indeholder disse ord.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 indlæg fundet.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 indlægstekst sprunget over</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n indlæg fundet.</numerusform>
            <numerusform>%n indlæg fundet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n mangler</numerusform>
            <numerusform>%n mangler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n kan ikke læses</numerusform>
            <numerusform>%n kan ikke læses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n indlægstekst sprunget over</numerusform>
            <numerusform>%n indlægstekster sprunget over</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Klokkeslæt</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Tekstens første linje</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Indlæg</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Hvad der sker, og hvorfor</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Importér</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Vælg filen eller mappen med et andet programs dagbog.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>Indlæg, der &amp;tilføjes:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Indlæg, der tilføjes</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>Æ&amp;ndringer undervejs og udeladte indlæg:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Ændringer undervejs og udeladte indlæg</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importér</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Kilde:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Vælg &amp;fil...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Vælg &amp;mappe...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Dagbøger fra andre programmer (*.json *.zip *.txt *.csv *.md);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Læst som: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Læst som: %1. Intet kan importeres derfra:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Tilføjes: %1. Allerede i dagbogen, sprunget over: %2. Ændret undervejs: %3. Udeladt: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Dagbogen »%1« og teksterne i dens indlæg vil kun kunne læses med denne adgangskode eller med gendannelsesnøglen, der vises om lidt. Uden begge kan ingen åbne dagbogen igen, heller ikke dem, der har lavet dette program.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Ad&amp;gangskode:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Skriv den igen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Skriv en adgangskode: flere ord er lette at huske og svære at gætte.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>De to adgangskoder er ikke ens endnu.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Styrke: meget svag. Den ville blive gættet med det samme; en længere adgangskode eller nogle få ord er meget sværere at gætte.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Styrke: svag. En længere adgangskode eller nogle få ord er meget sværere at gætte.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Styrke: rimelig.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Styrke: stærk.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Udskriv</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Udskriv &amp;valgte</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Udskriv al&amp;t</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Gendannelsesnøgle</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Denne gendannelsesnøgle åbner dagbogen »%1«, hvis adgangskoden bliver glemt. Kopiér eller udskriv den nu, og opbevar den et sikkert sted, væk fra denne computer: den vises kun denne ene gang. Uden adgangskoden og gendannelsesnøglen kan ingen, heller ikke dem, der har lavet dette program, åbne dagbogen.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Gendannelsesnøgle</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Udskriv...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Gendannelsesnøgle til dagbogen »%1«</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Søg</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Emne</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Søgningen fandt intet.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbog</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Brug &amp;gendannelsesnøgle...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Skriv den gendannelsesnøgle, der blev vist, da dagbogen blev beskyttet. Mellemrum og bindestreger er ligegyldige.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Gendannelsesnøgle</translation>
    </message>
</context>
</TS>
