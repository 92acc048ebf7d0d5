<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-filer (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Ingenting vart kopiert.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Ta tryggingskopi</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Dagboka vart kopiert til %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Innleggstekstar i tryggingskopien: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Desse tekstane manglar, så tryggingskopien har dei ikkje:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Innlegg der emnet eller datoen ikkje kan gje namn til ei fil, og som difor ikkje har tekst: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Ein tryggingskopi inneheld dagboka slik ho er lagra på disken, og denne dagboka er ikkje lagra enno. Vil du lagra ho no?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Dagboka har endringar som ikkje er lagra enno. Vil du lagra dei først, eller ta tryggingskopi av dagboka slik ho er på disken?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Lagra først</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Kopi slik ho er på &amp;disken</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>tryggingskopi</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Ein tryggingskopi kan ikkje ta plassen til dagbokfila.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 finst allereie. Vil du erstatta ho?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Skriva over?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Gjenopprett frå tryggingskopi</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Ingenting vart gjenoppretta.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Dagboka vart gjenoppretta til %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Tekstar lagde i innleggsmappa: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Tekstar som var der frå før: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Tekstar som vart verande som dei var, utan dei frå tryggingskopien: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Tekstar erstatta med dei frå tryggingskopien: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Tekstar frå tryggingskopien lagde ved sida av dei som var der:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Vil du opna den gjenoppretta dagboka no?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Innleggsmappa inneheld allereie «%1», med ein annan tekst enn den i tryggingskopien.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Vil du behalda teksten som er der, erstatta han med den frå tryggingskopien, eller behalda begge, den frå tryggingskopien som «%1»?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behald</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>E&amp;rstatt</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Behald b&amp;egge</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>&amp;Gjer det same for dei andre tekstane som er ulike</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Gjenopprett dagbokfila som</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n til</numerusform>
            <numerusform>og %n til</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Gjenopprettar tryggingskopien...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Tekstar i tryggingskopien som ikkje noko innlegg i dagboka viser til, utelatne:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Mappa kan ikkje lagast.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Det er ei privat dagbok, som vert opna med passordet sitt.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Filene i ho ville bli meir enn %1 MB utpakka, meir enn ein tryggingskopi av ei dagbok kan romma.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Zip-fila vart endra medan ho vart gjenoppretta.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Det er ikkje nok plass: gjenopprettinga treng %1 MB her, og disken har %2 MB ledig.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Ei fil med dette namnet dukka opp medan tryggingskopien vart gjenoppretta.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Det er ikkje lenger ei vanleg fil.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Desse filene kunne ikkje setjast tilbake slik dei var:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Ei dagbok for skrivebordet: skriv eit innlegg for kvar dag og ta vare på dei i dagbokfiler (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Viser hjelp om kommandolinjevala.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Viser versjonsinformasjon.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Dagbokfila som skal opnast.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Berre éi dagbokfil kan opnast om gongen.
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
        <translation>Tid</translation>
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
        <translation>Tryggingskopien inneheld %1, eit namn som ville leia ut av mappa si.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Dette er ikkje ein tryggingskopi av ei dagbok: han inneheld %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Dette er ikkje ein tryggingskopi av ei dagbok: han inneheld ikkje nøyaktig éi dagbokfil.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(gjenoppretta)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(gjenoppretta %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Tryggingskopi av dagbok</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Denne zip-fila er ein tryggingskopi av dagboka %1, teken %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Ho inneheld dagbokfila %1, med dato, klokkeslett og emne for kvart innlegg, og i mappa %2 teksten til kvart innlegg, éi fil per innlegg.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>For å leggja ho tilbake vel du Fil, Gjenopprett frå tryggingskopi... i dagboka og opnar denne fila. Dagboka spør kvar dagbokfila skal liggja, legg tekstane i innleggsmappa si og spør før ho erstattar ein tekst som alt er der.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>For hand: legg %1 der du tek vare på dagbøkene dine, og filene i mappa %2 i innleggsmappa (%3 då denne tryggingskopien vart teken).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Eit teikn som somme system ikkje godtek i filnamn, er skrive som %XX, koden til teiknet (%7C for |); Gjenopprett frå tryggingskopi set det tilbake.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Tryggingskopien inneheld %1 meir enn éin gong, så han er skadd.</translation>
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
        <translation>Tid:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Emne:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Teksten til dette innlegget kunne ikkje lesast: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Ho er større enn %1 MB, meir enn dette programmet kan halda.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Dagboka kunne ikkje opnast.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det er ikkje ei fil.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Det er ei privat dagbok, som vert opna med passordet sitt.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Dagboka kunne ikkje lagrast.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Ho inneheld meir enn ein million innlegg, meir enn dette programmet kan opna igjen.</translation>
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
        <translation>[Kutta her: resten av denne teksten er lengre enn eit innlegg kan romma.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Stjernemerkt</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Ikkje importert: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Stikkord: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importert</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Det har verken tittel eller tekst.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Dagboka har dette innlegget allereie; det vert hoppa over.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Det vart ikkje funne noko ledig emne for det.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Emnet vart kutta til %1 teikn.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Teikn som eit emne ikkje kan innehalda, vart bytte ut med «_» (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Eit anna innlegg i importen har same dag og emne; eit nummer vart lagt til.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Dagboka har eit innlegg med same dag og emne, men med ein annan tekst; dette vert merkt som importert.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Teksten vart kutta til dei %1 MB eit innlegg kan romma.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Denne innleggsteksten har kome til sidan importen vart planlagd; ingenting vart importert.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Endringar som ikkje er lagra, kan ikkje lenger gjenopprettast etter eit krasj: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Mappa kan ikkje lagast.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Ho kan ikkje skrivast.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Det er ikkje ein gjenopprettingslogg frå dette programmet.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Gjenopprettingsloggen kunne ikkje fjernast, så ved neste oppstart vert innlegga i han tilbodne på nytt: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Endringane i han høyrer til ei privat dagbok som ikkje er open.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Innlegget «%1» frå %2 vart endra både her og ein annan stad.

Her vart det byrja klokka %3, den andre staden klokka %4.

Vil du behalda begge innlegga, eller kva for eitt?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Slå saman</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>endra på disken: vert slått saman med endringane her ved lagring</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>endra på disken, og kan ikkje lesast som denne dagboka</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>lesen inn på nytt frå disken klokka %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Eit synkroniseringsverktøy har lagt att kopiar av filene til denne dagboka, laga då dei vart endra på to datamaskiner samstundes:

%1

Vil du slå dei saman med dagboka no? Kvar kopi vert flytta til papirkorga når han er slått saman; ein kopi som ikkje vert slått saman, vert liggjande der han er.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Slå saman</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Kopien %1 kan ikkje lesast som ein versjon av denne dagboka. Han vert liggjande der han er.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Teksten til innlegget «%1» frå %2 vart endra både her og ein annan stad samstundes.

Vil du behalda begge versjonane i éin tekst, eller kva for ein?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Kopien vart slått saman, men han kunne ikkje flyttast til papirkorga:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Teksten til dette innlegget kunne ikkje lesast, så innlegget vart ikkje opna. Fila er late vera slik ho er.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbok</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Dette emnet og denne datoen finst allereie i denne dagbokfila. Vil du skriva over det eksisterande innlegget?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Skriva over?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Eit dagbokinnlegg må vera valt i tabellen for å sletta.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Vil du sletta det eksisterande dagbokinnlegget?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Innlegget vart sletta, men tekstfila til det kunne ikkje fjernast:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Teksten til dette innlegget kunne ikkje flyttast til papirkorga:
%1

Vil du sletta han for godt?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Emnet må fyllast inn.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Emnet kan ikkje innehalda nokon av desse teikna: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Innlegget kan ikkje lagrast: ei mappe med same namn står i vegen for tekstfila.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Finst allereie for ei anna dagbok</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Finst allereie</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Teksten til dette innlegget er endra på disken sidan han vart opna her, av ei anna datamaskin eller ein annan kopi av programmet.

Vil du behalda begge versjonane i éin tekst, eller kva for ein?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Dagbokinnlegg</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Det er ei lenkje til ei fil som ikkje finst.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Det er ei lenkje til ei fil utanfor innleggsmappa.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Den krypterte teksten kunne ikkje opnast igjen, så fila er late vera slik ho var.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det er ikkje ei fil.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Den andre versjonen av denne teksten, skriven ein annan stad</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Teksten til dette innlegget kan ikkje opnast: emnet eller datoen kan ikkje gje namn til ei fil.</translation>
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
        <translation>Nettsider (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Dagboka har ingen innlegg å eksportera.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Ingen innlegg fell på dei valde dagane.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Ingenting vart eksportert.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Namnlaus dagbok</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Eksporterer dagboka...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 finst allereie. Vil du erstatta ho?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Skriva over?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Ein eksport kan ikkje ta plassen til dagbokfila.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Innleggsmappa tek vare på tekstane til innlegga; ein eksport kan ikkje liggja der.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Dagboka vart eksportert til %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Innlegg: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Tekstar som ikkje kunne lesast: %1 (fila seier frå om det ved kvar)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Utelatne, sidan datoane deira ikkje kan lesast: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Denne dagboka er verna med passord, men fila som Eksporter skriv, er det ikkje: alle som får tak i ho, kan lesa innlegga. Vil du skriva dei ukrypterte?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Denne dagbokfila finst allereie. Vil du erstatta den eksisterande dagboka ved å skriva over ho?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Skriva over?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Berre ei fil der namnet sluttar på dry, vert opna som dagbok.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Fila finst ikkje.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Dagboka %1 kunne ikkje opnast.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Vil du lagra fila før du avsluttar?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Lagra fila?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Dagbokfila er endra på disken sidan ho vart opna. Vil du erstatta ho med innlegga som er viste her?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbok</translation>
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
        <translation>Ingenting vart importert.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Importerte innlegg: %1. Lagra dagboka for å ta vare på dei.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importerer innlegga...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>CSV-fila er feil på linje %1: eit felt i hermeteikn som byrjar der, vert aldri avslutta.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>CSV-fila er feil på linje %1: eit felt i hermeteikn held fram etter det avsluttande hermeteiknet.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Den første linja nemner ingen kolonnar for dato og tekst (slik som Date, Subject og Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>CSV-fila er feil på linje %1: ho har %2 felt, og overskriftsraden nemner %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>linje %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Det er ikkje ei tekstfil, og eit dagbokinnlegg inneheld berre tekst.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, innlegg %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Det er ikkje ein eksport frå Day One: det inneheld ingen journal i JSON-forma til Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Det er ikkje ei zip-fil, eller ho er skadd.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Ho inneheld eit namn som leier ut av zip-fila, %1, og vert ikkje lesen.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Delen %1 av ho er større enn %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Delen %1 av ho kan ikkje lesast: zip-fila er skadd.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Det er ikkje UTF-8-tekst: byte %1 (linje %2) er ikkje eit UTF-8-teikn.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON-en er feil ved byte %1 (linje %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Datoen «%1» er ingen dag i kalenderen.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (journal i rein tekst)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON-eksport)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (journal i mapper)</translation>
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
        <translation>Daterte filer (eitt innlegg per fil)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (rekneark)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: journalen i rein tekst, JSON-eksporten eller journalen i mapper (ÅÅÅÅ/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: JSON-eksporten, pakka eller utpakka</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: datamappa (ei ÅÅÅÅ-MM.txt-fil for kvar månad)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: JSON-eksporten</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Ei mappe med filer som har datoar i namna eller stigane (2024-03-19.txt, 2024/03/19.md, journalen i ei Zim-notatbok)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: ein overskriftsrad som nemner kolonnane for dato og tekst</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Det er ikkje i noko av formata som dette programmet importerer, og dei er:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Fila eller mappa finst ikkje.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, linje %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Tekst før datoen til det første innlegget høyrer ikkje til noko innlegg.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Det er ikkje ein eksport frå jrnl: det inneheld inga liste over innlegg.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>innlegg %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Det er ikkje ein eksport frå Mini Diary: det inneheld ingen innlegg etter dag.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML-en er feil på linje %1, kolonne %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Det er ikkje ein månad frå RedNotebook: det knyter ingen dagar til tekstane deira.</translation>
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
        <translation>Behald &amp;min versjon</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Behald &amp;den andre</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Behald b&amp;egge</translation>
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
        <translation>Månad</translation>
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
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tysdag</translation>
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
        <translation>Laurdag</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Har innlegg</translation>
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
        <translation>Skrivaren kunne ikkje starta dokumentet.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Skrivaren kunne ikkje starta ei ny side.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Skrivaren kunne ikkje fullføra dokumentet.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Skrivaren melde om ein feil.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Det passordet er ikkje rett. Prøv igjen, eller bruk gjenopprettingsnøkkelen.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Den gjenopprettingsnøkkelen høyrer til ei anna dagbok.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Det er ikkje ein gjenopprettingsnøkkel: eit teikn er feilskrive eller manglar.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Skriv inn passordet først.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbok</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Opna ei privat dagbok</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Dagboka «%1» er verna med passord. Skriv inn passordet for å opna ho.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Dagboka slik ho var før ho sist vart lagra, ligg ved sida av:
%2

Vil du opna den kopien? Lagra som set han då på plassen til den skadde dagboka.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Lagra fila?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Dagboka vert lagra før ho vert verna med passord. Vil du lagra ho no?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Vern med passord</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Dagboka vart ikkje verna og er slik ho var.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Dagboka vert lagra først. Vil du lagra ho no?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Skriv inn det noverande passordet til dagboka «%1».</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Endra passord</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Passordet vart ikkje endra: det gamle opnar framleis dagboka.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Fjern passord</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Dagboka og tekstane til innlegga vil kunna lesast av alle som får tak i filene. Vil du fjerna passordet?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Passordet vart ikkje fjerna, og dagboka er framleis privat.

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
        <translation>Eit dagbokinnlegg må vera valt for å skriva ut. Vel eit dagbokinnlegg i tabellen.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Utskrift</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Ingenting vart skrive ut.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbok</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Tekstfila til eit innlegg kunne ikkje lesast:
%1</translation>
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
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Passordet er ikkje rett.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Denne gjenopprettingsnøkkelen høyrer til ei anna dagbok.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Dette er ikkje ein gjenopprettingsnøkkel. Sjå etter om eit teikn er feilskrive eller manglar.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Passordet kan ikkje vera tomt.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Fila er skadd og kan ikkje opnast.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Fila vart skriven av ein nyare versjon av dagboka. Opna ho med den versjonen.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Fila er ikkje verna med passord.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Det er ikkje nok minne til å verna eller opna ei privat dagbok.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Krypteringsbiblioteket kunne ikkje starta, så inga privat dagbok kan opnast.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Dagboka kunne ikkje opnast.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Dagboka kunne ikkje lagrast.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Det krypterte innhaldet kunne ikkje opnast igjen, så fila er late vera slik ho var.</translation>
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
        <translation>Dagbok</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Namnlaus</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Det vart funne innlegg i %1 frå %2 som ikkje er lagra. Vil du gjenoppretta dei?</translation>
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
        <translation>Legg til i ordboka</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Inga ordbok for stavekontroll er installert</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Inga ordbok for stavekontroll er installert for %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Papirkorga kan ikkje lagast der.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Papirkorga inneheld for mange filer med dette namnet.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Datamappa di er ukjend: HOME («%1») er ikkje ei absolutt stig.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Datamappa di er ukjend.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Ho er større enn %1 MB, meir enn dette programmet kan halda.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det er ikkje ei fil.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Fila finst ikkje.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Det er ikkje ei zip-fil, eller ho er skadd.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Delen %1 av ho kan ikkje lesast: zip-fila er skadd.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Delen %1 av ho er større enn %2 MB, meir enn dette programmet kan halda.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Zip-fila kunne ikkje skrivast (feil %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Ho inneheld meir enn %1 filer, meir enn ein tryggingskopi av ei dagbok kan romma.</translation>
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
        <translation>Tallowmere Information Technology Dagbok for skrivebordet</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versjon 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Fri programvare under MIT-lisensen: du kan bruka, kopiera, endra og dela han. Han kjem utan nokon form for garanti.</translation>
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
        <translation>Tallowmere Information Technology Dagbok - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Namnlaus</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbok</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Opna</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagra</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Lagra &amp;som</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksporter...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Ta &amp;tryggingskopi...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Gjenopprett frå tryggingskopi...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Skriv &amp;ut</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Dagbokinnlegg</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Sø&amp;k</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Finn i &amp;tekstar...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Vern med &amp;passord...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>En&amp;dra passord...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Fje&amp;rn passord...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nytt</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nytt innlegg</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Rediger innlegg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Slett innlegg</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (privat)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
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
        <translation>Dagbok</translation>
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
        <translation>&amp;Legg til</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Eksport</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Innlegg</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>A&amp;lle innlegg</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;Dagane frå</translation>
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
        <translation>Siste dag</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), for notatprogram og nettstader</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Nettside (.html), for å lesa og skriva ut i kva nettlesar som helst</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>&amp;Rein tekst (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Finn i tekstar</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Finn &amp;ord:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Funne innlegg</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Ingen innlegg inneheld desse orda.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 innlegg funne.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 innleggstekst hoppa over</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n innlegg funne.</numerusform>
            <numerusform>%n innlegg funne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n manglar</numerusform>
            <numerusform>%n manglar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n kan ikkje lesast</numerusform>
            <numerusform>%n kan ikkje lesast</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n innleggstekst hoppa over</numerusform>
            <numerusform>%n innleggstekstar hoppa over</numerusform>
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
        <translation>Tid</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Første linje i teksten</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Innlegg</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Kva som skjer, og kvifor</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Import</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Vel fila eller mappa til dagboka frå eit anna program.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Innlegg som skal leggjast til:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Innlegg som skal leggjast til</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>&amp;Endringar undervegs og utelatne innlegg:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Endringar undervegs og utelatne innlegg</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>I&amp;mporter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Kjelde:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kjelde</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Vel &amp;fil...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Vel ma&amp;ppe...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Dagbøker frå andre program (*.json *.zip *.txt *.csv *.md);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Lese som: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Lese som: %1. Ingenting kan importerast derifrå:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Skal leggjast til: %1. Allereie i dagboka, hoppa over: %2. Endra undervegs: %3. Utelatne: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Dagboka «%1» og tekstane til innlegga vil berre kunna lesast med dette passordet eller med gjenopprettingsnøkkelen som vert vist etterpå. Utan begge kan ingen opna dagboka igjen, ikkje ein gong dei som har laga dette programmet.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passord:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>Skriv det &amp;igjen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Skriv inn eit passord: fleire ord er lette å hugsa og vanskelege å gjetta.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Dei to passorda er ikkje like enno.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Styrke: svært svak. Det ville verta gjetta med ein gong; eit lengre passord, eller nokre ord, er mykje vanskelegare å gjetta.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Styrke: svak. Eit lengre passord, eller nokre ord, er mykje vanskelegare å gjetta.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Styrke: middels.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Styrke: sterk.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Utskrift</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Skriv ut &amp;utval</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Skriv ut a&amp;lt</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Gjenopprettingsnøkkel</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Denne gjenopprettingsnøkkelen opnar dagboka «%1» når passordet er gløymt. Kopier han eller skriv han ut no, og ta vare på han ein trygg stad, borte frå denne datamaskina: han vert vist berre denne eine gongen. Utan passordet og gjenopprettingsnøkkelen kan ingen, ikkje ein gong dei som har laga dette programmet, opna dagboka.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Gjenopprettingsnøkkel</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Skriv &amp;ut...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Gjenopprettingsnøkkel for dagboka «%1»</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Søk</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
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
        <translation>Søket fann ingenting.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dagbok</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Bruk &amp;gjenopprettingsnøkkel...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Skriv inn gjenopprettingsnøkkelen som vart vist då dagboka vart verna. Mellomrom og bindestrekar har ingenting å seia.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Gjenopprettingsnøkkel</translation>
    </message>
</context>
</TS>
