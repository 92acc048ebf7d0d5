<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>File zip (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Non è stato eseguito alcun backup.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Esegui backup</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Il backup del diario è stato eseguito in %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Testi delle voci nel backup: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Questi testi mancano, quindi il backup non li contiene:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Voci il cui oggetto o la cui data non può dare il nome a un file, e che quindi non hanno testo: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Un backup contiene il diario così come è salvato su disco, e questo diario non è ancora stato salvato. Salvarlo ora?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Il diario contiene modifiche non ancora salvate. Salvarle prima, oppure eseguire il backup del diario così com&apos;è su disco?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Salva prima</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Backup come su &amp;disco</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>backup</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Un backup non può prendere il posto del file del diario.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Sovrascrivere?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Il diario è stato ripristinato in %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Testi inseriti nella cartella delle voci: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Testi già presenti: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Testi lasciati com&apos;erano, senza quelli del backup: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Testi sostituiti da quelli del backup: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Testi del backup messi accanto a quelli presenti:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Aprire ora il diario ripristinato?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>La cartella delle voci contiene già «%1», con un testo diverso da quello del backup.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Mantenere il testo presente, sostituirlo con quello del backup, oppure mantenerli entrambi, quello del backup come «%1»?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Mantieni</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Mantieni &amp;entrambi</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>&amp;Fai lo stesso per gli altri testi diversi</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Ripristina il file del diario come</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Ripristino del backup in corso...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Testi del backup che nessuna voce del suo diario nomina, esclusi:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Impossibile creare la cartella.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>È un diario privato, che si apre con la sua password.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Una volta estratti, i suoi file supererebbero i %1 MB, più di quanto possa contenere il backup di un diario.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Il file zip è cambiato durante il ripristino.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Spazio insufficiente: il ripristino richiede qui %1 MB e il disco ha %2 MB liberi.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Durante il ripristino del backup è comparso un file con questo nome.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Non è più un file normale.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Impossibile riportare questi file allo stato precedente:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Un diario per il desktop: scrivere una voce per ogni giorno e conservarle in file di diario (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Mostra l&apos;aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Il file del diario da aprire.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>È possibile aprire un solo file di diario alla volta.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>Il backup contiene %1, un nome che porterebbe fuori dalla sua cartella.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Questo non è il backup di un diario: contiene %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Questo non è il backup di un diario: non contiene esattamente un file di diario.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(ripristinato)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(ripristinato %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Backup del diario</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Questo file zip è un backup del diario %1, eseguito il %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Contiene il file del diario %1, con la data, l&apos;ora e l&apos;oggetto di ogni voce, e nella cartella %2 il testo di ogni voce, un file per voce.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Per ripristinarlo, scegliere File, Ripristina da backup... nel diario e aprire questo file. Il diario chiede dove mettere il file del diario, mette i testi nella sua cartella delle voci e chiede conferma prima di sostituire un testo già presente.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>A mano: mettere %1 dove si conservano i propri diari, e i file della cartella %2 nella cartella delle voci (%3 quando è stato eseguito questo backup).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Un carattere che alcuni sistemi rifiutano nei nomi dei file è scritto come %XX, il codice del carattere (%7C per |); Ripristina da backup lo rimette com&apos;era.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Il backup contiene %1 più di una volta, quindi è danneggiato.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Oggetto:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Impossibile leggere il testo di questa voce: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>È più grande di %1 MB, più di quanto questo programma possa gestire.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Impossibile aprire il diario.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Non è un file.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>È un diario privato, che si apre con la sua password.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Impossibile salvare il diario.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Contiene più di un milione di voci, più di quante questo programma possa riaprire.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>File di persone (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Troncato qui: il resto di questo testo è più lungo di quanto una voce possa contenere.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Con stella</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Non importato: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Tag: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importata</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Non ha né un titolo né un testo.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Il diario contiene già questa voce; viene saltata.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Non è stato trovato un oggetto libero per questa voce.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Il suo oggetto è stato troncato a %1 caratteri.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>I caratteri che un oggetto non può contenere sono stati sostituiti con «_» (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Un&apos;altra voce dell&apos;importazione ha lo stesso giorno e lo stesso oggetto; è stato aggiunto un numero.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Il diario contiene una voce con lo stesso giorno e lo stesso oggetto ma con un altro testo; questa viene contrassegnata come importata.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Il suo testo è stato troncato ai %1 MB che una voce può contenere.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Questo testo di voce è comparso dopo che l&apos;importazione è stata preparata; non è stato importato nulla.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Le modifiche non salvate non potranno più essere recuperate dopo un arresto anomalo: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Impossibile creare la cartella.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Non può essere scritto.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Non è un registro di ripristino di questo programma.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Impossibile rimuovere il registro di ripristino, quindi al prossimo avvio le sue voci verranno proposte di nuovo: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Le sue modifiche appartengono a un diario privato che non è aperto.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>La voce «%1» del %2 è stata modificata qui e altrove.

Qui è stata iniziata alle %3, altrove alle %4.

Mantenere entrambe le voci, oppure quale delle due?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>modificato su disco: verrà unito alle modifiche fatte qui al salvataggio</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>modificato su disco, e non è leggibile come questo diario</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>riletto dal disco alle %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Uno strumento di sincronizzazione ha lasciato copie dei file di questo diario, create quando sono stati modificati su due computer contemporaneamente:

%1

Unirle ora al diario? Ogni copia viene spostata nel cestino dopo essere stata unita; una copia non unita resta dov&apos;è.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>La copia %1 non è leggibile come versione di questo diario. Resta dov&apos;è.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Il testo della voce «%1» del %2 è stato modificato qui e altrove contemporaneamente.

Mantenere entrambe le versioni in un unico testo, oppure quale delle due?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>La copia è stata unita, ma non è stato possibile spostarla nel cestino:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Impossibile leggere il testo di questa voce, quindi la voce non è stata aperta. Il suo file è stato lasciato com&apos;è.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Questo oggetto e questa data esistono già in questo file di diario. Sovrascrivere la voce esistente?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Sovrascrivere?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Per eliminare, selezionare una voce del diario nella griglia.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Eliminare la voce del diario esistente?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>La voce è stata eliminata, ma non è stato possibile rimuovere il suo file di testo:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Impossibile spostare nel cestino il testo di questa voce:
%1

Eliminarlo definitivamente?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>È necessario inserire un oggetto.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>L&apos;oggetto non deve contenere nessuno di questi caratteri: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Impossibile salvare la voce: una cartella con lo stesso nome occupa il posto del suo file di testo.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Esiste già per un altro diario</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Esiste già</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Il testo di questa voce è stato modificato su disco dopo la sua apertura qui, da un altro computer o da un&apos;altra copia del programma.

Mantenere entrambe le versioni in un unico testo, oppure quale delle due?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Voci del diario</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>È un collegamento a un file che non esiste.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>È un collegamento a un file esterno alla cartella delle voci.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Il suo testo cifrato non si è potuto riaprire, quindi il file è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Non è un file.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>L&apos;altra versione di questo testo, scritta altrove</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Impossibile aprire il testo di questa voce: il suo oggetto o la sua data non può dare il nome a un file.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>File Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Pagine web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Il diario non contiene voci da esportare.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Nessuna voce cade nei giorni scelti.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Non è stato esportato nulla.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Diario senza titolo</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Esportazione del diario in corso...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Sovrascrivere?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Un&apos;esportazione non può prendere il posto del file del diario.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>La cartella delle voci conserva i testi delle voci; un&apos;esportazione non può andare lì.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Il diario è stato esportato in %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Voci: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Testi che non è stato possibile leggere: %1 (il file lo segnala in ciascun punto)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Omesse perché la loro data non è leggibile: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Questo diario è protetto da password, ma il file scritto da Esporta non lo è: chiunque lo ottenga può leggere le voci. Scriverle in chiaro?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Questo file di diario esiste già. Sostituire il diario esistente sovrascrivendolo?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Sovrascrivere?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Solo un file il cui nome termina in dry viene aperto come diario.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Impossibile aprire il diario %1.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Salvare il file prima di uscire?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Salvare il file?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Il file del diario è stato modificato su disco dopo l&apos;apertura. Sostituirlo con le voci mostrate qui?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Voci importate: %1. Salvare il diario per conservarle.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importazione delle voci in corso...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>Il CSV si interrompe alla riga %1: un campo tra virgolette che inizia lì non viene mai chiuso.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>Il CSV si interrompe alla riga %1: un campo tra virgolette prosegue dopo la virgoletta di chiusura.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>La sua prima riga non nomina colonne per la data e il testo (come Date, Subject e Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>Il CSV si interrompe alla riga %1: ha %2 campi, e l&apos;intestazione ne nomina %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Non è un file di testo, e una voce del diario contiene solo testo.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, voce %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Non è un&apos;esportazione di Day One: non contiene alcun diario nel JSON di Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Non è un file zip, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Contiene un nome che porta fuori dallo zip, %1, e non viene letto.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Il suo elemento %1 è più grande di %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Impossibile leggere il suo elemento %1: il file zip è danneggiato.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Non è testo UTF-8: il byte %1 (riga %2) non è un carattere UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>Il JSON si interrompe al byte %1 (riga %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>La sua data «%1» non è un giorno del calendario.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (diario in testo semplice)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (esportazione JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (diario in cartella)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (esportazione JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (cartella dei dati)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (esportazione JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>File datati (una voce per file)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (foglio di calcolo)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: il suo diario in testo semplice, la sua esportazione JSON o il suo diario in cartella (AAAA/MM/GG.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: la sua esportazione JSON, compressa o estratta</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: la sua cartella dei dati (un file AAAA-MM.txt per ogni mese)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: la sua esportazione JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Una cartella di file con le date nei nomi o nei percorsi (2024-03-19.txt, 2024/03/19.md, il diario di un blocco note di Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: una riga di intestazione che nomina le colonne della data e del testo</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Non è in nessuno dei formati che questo programma importa, che sono:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Il file o la cartella non esiste.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, riga %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Il testo prima della data della prima voce non appartiene a nessuna voce.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Non è un&apos;esportazione di jrnl: non contiene alcun elenco di voci.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>voce %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Non è un&apos;esportazione di Mini Diary: non contiene voci suddivise per giorno.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>Lo YAML si interrompe alla riga %1, colonna %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Non è un mese di RedNotebook: non associa alcun giorno al suo testo.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, giorno %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Mantieni la &amp;mia</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Mantieni l&apos;&amp;altra</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Mantieni &amp;entrambe</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Contiene voci</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, oggi</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>La stampante non è riuscita ad avviare il documento.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La stampante non è riuscita a iniziare una nuova pagina.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>La stampante non è riuscita a completare il documento.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>La stampante ha segnalato un errore.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>La password non è corretta. Riprovare, oppure usare la chiave di ripristino.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Quella chiave di ripristino appartiene a un altro diario.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Non è una chiave di ripristino: un carattere è errato o mancante.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Digitare prima la password.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Apri un diario privato</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Il diario «%1» è protetto da password. Digitare la sua password per aprirlo.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Il diario com&apos;era prima dell&apos;ultimo salvataggio è conservato accanto:
%2

Aprire quella copia? Con Salva come la si mette poi al posto del diario danneggiato.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Salvare il file?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Il diario viene salvato prima di essere protetto da password. Salvarlo ora?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Proteggi con password</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Il diario non è stato protetto e resta com&apos;era.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Prima il diario viene salvato. Salvarlo ora?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Digitare la password attuale del diario «%1».</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>La password non è stata cambiata: quella vecchia apre ancora il diario.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Rimuovi password</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Il diario e i testi delle sue voci saranno leggibili da chiunque ottenga i file. Rimuovere la password?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>La password non è stata rimossa e il diario resta privato.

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
        <translation>Per stampare è necessario selezionare una voce del diario. Selezionare una voce del diario nella griglia.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Non è stato stampato nulla.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Impossibile leggere il file di testo di una voce:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Questa chiave di ripristino appartiene a un altro diario.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Questa non è una chiave di ripristino. Verificare che nessun carattere sia errato o mancante.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Il file è danneggiato e non può essere aperto.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Il file è stato scritto da una versione più recente del diario. Aprirlo con quella versione.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Il file non è protetto da password.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Memoria insufficiente per proteggere o aprire un diario privato.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Impossibile avviare la libreria di cifratura, quindi non è possibile aprire alcun diario privato.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Impossibile aprire il diario.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Impossibile salvare il diario.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Il suo contenuto cifrato non si è potuto riaprire, quindi il file è stato lasciato com&apos;era.</translation>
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
        <translation>Diario</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Sono state trovate voci non salvate di %1 risalenti al %2. Ripristinarle?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Nessun suggerimento</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Aggiungi al dizionario</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Nessun dizionario ortografico installato</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Nessun dizionario ortografico installato per %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Impossibile creare il cestino in quella posizione.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Il cestino contiene troppi file con questo nome.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>La cartella dei dati non è nota: HOME («%1») non è un percorso assoluto.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>La cartella dei dati non è nota.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>È più grande di %1 MB, più di quanto questo programma possa gestire.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Non è un file.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Non è un file zip, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Impossibile leggere il suo elemento %1: il file zip è danneggiato.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Il suo elemento %1 è più grande di %2 MB, più di quanto questo programma possa gestire.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Impossibile scrivere il file zip (errore %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Contiene più di %1 file, più di quanti ne possa contenere il backup di un diario.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Diario Tallowmere Information Technology per il desktop</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versione 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Software libero sotto la licenza MIT: si può usare, copiare, modificare e condividere. Viene fornito senza alcuna garanzia.</translation>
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
        <translation>Diario Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salva &amp;come</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Esegui &amp;backup...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Ripristina da backup...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Esc&amp;i</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Voce del diario</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Trova nei &amp;testi...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Pr&amp;oteggi con password...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Cambia pass&amp;word...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Ri&amp;muovi password...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nuova voce</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Modifica voce</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Elimina voce</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (privato)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>Impor&amp;ta...</translation>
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
        <translation>Diario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>O&amp;ggetto</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Agg&amp;iungi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology - Esporta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Voci</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Tutte le voci</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>I &amp;giorni dal</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primo giorno</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Ultimo giorno</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), per programmi di appunti e siti web</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>Pagina &amp;web (.html), da leggere e stampare in qualsiasi browser</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Testo &amp;semplice (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology - Trova nei testi</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Trova &amp;parole:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Voci trovate</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Nessuna voce contiene queste parole.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 voce trovata.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 testo di voce saltato</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n voce trovata.</numerusform>
            <numerusform>%n voci trovate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n mancante</numerusform>
            <numerusform>%n mancanti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n illeggibile</numerusform>
            <numerusform>%n illeggibili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n testo di voce saltato</numerusform>
            <numerusform>%n testi di voci saltati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Prima riga del testo</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Che cosa succede, e perché</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology - Importa</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Scegliere il file o la cartella del diario di un altro programma.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Voci da aggiungere:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Voci da aggiungere</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>Modifiche &amp;durante l&apos;importazione e voci escluse:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Modifiche durante l&apos;importazione e voci escluse</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Origine:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Scegli &amp;file...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Scegli &amp;cartella...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Diari di altri programmi (*.json *.zip *.txt *.csv *.md);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Letto come: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Letto come: %1. Non è possibile importarne nulla:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Da aggiungere: %1. Già nel diario, saltate: %2. Modificate durante l&apos;importazione: %3. Escluse: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Il diario «%1» e i testi delle sue voci saranno leggibili solo con questa password o con la chiave di ripristino mostrata subito dopo. Senza entrambe, nessuno potrà più aprire il diario, nemmeno gli autori di questo programma.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Ripeti la password:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Digitare una password: più parole sono facili da ricordare e difficili da indovinare.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Le due password non sono ancora uguali.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Robustezza: molto debole. Verrebbe indovinata subito; una password più lunga, o qualche parola, è molto più difficile da indovinare.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Robustezza: debole. Una password più lunga, o qualche parola, è molto più difficile da indovinare.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Robustezza: discreta.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Robustezza: forte.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology - Stampa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Stampa &amp;selezione</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Stampa &amp;tutto</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Chiave di ripristino</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Questa chiave di ripristino apre il diario «%1» quando la sua password è stata dimenticata. Copiarla o stamparla ora e conservarla in un luogo sicuro, lontano da questo computer: viene mostrata solo questa volta. Senza la password e la chiave di ripristino nessuno, nemmeno gli autori di questo programma, può aprire il diario.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Chiave di ripristino</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Chiave di ripristino del diario «%1»</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology - Cerca</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>O&amp;ggetto</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>La ricerca non ha trovato nulla.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Usa la chiave di &amp;ripristino...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Digitare la chiave di ripristino mostrata quando il diario è stato protetto. Spazi e trattini non contano.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Chiave di ripristino</translation>
    </message>
</context>
</TS>
