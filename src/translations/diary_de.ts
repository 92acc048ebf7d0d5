<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Es wurde nichts gesichert.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Das Tagebuch wurde in %1 gesichert.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Eintragstexte in der Sicherung: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Diese Texte fehlen, daher enthält die Sicherung sie nicht:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Einträge, deren Betreff oder Datum keine Datei benennen kann und die daher keinen Text haben: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Eine Sicherung enthält das Tagebuch so, wie es auf dem Datenträger gespeichert ist, und dieses Tagebuch wurde noch nicht gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Das Tagebuch hat Änderungen, die noch nicht gespeichert sind. Zuerst speichern oder das Tagebuch so sichern, wie es auf dem Datenträger ist?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>Zuerst &amp;speichern</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Wie auf dem &amp;Datenträger sichern</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Eine Sicherung kann nicht an die Stelle der Tagebuchdatei treten.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Das Tagebuch wurde als %1 wiederhergestellt.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>In den Eintragsordner gelegte Texte: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Bereits vorhandene Texte: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Unverändert gelassene Texte, ohne die der Sicherung: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Durch die der Sicherung ersetzte Texte: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Texte der Sicherung, neben die vorhandenen gelegt:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Das wiederhergestellte Tagebuch jetzt öffnen?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Der Eintragsordner enthält bereits „%1“ mit einem anderen Text als dem der Sicherung.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Den vorhandenen Text behalten, ihn durch den der Sicherung ersetzen oder beide behalten, den der Sicherung als „%1“?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Beide be&amp;halten</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Bei den anderen abweichenden Texten &amp;genauso verfahren</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Tagebuchdatei wiederherstellen als</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Die Sicherung wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Texte der Sicherung, die kein Eintrag ihres Tagebuchs nennt, ausgelassen:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Ihre Dateien ergäben entpackt mehr als %1 MB, mehr als die Sicherung eines Tagebuchs fassen kann.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Die Zip-Datei hat sich während der Wiederherstellung geändert.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Es ist nicht genug Platz: Die Wiederherstellung braucht hier %1 MB, und auf dem Datenträger sind %2 MB frei.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Eine Datei dieses Namens ist während der Wiederherstellung entstanden.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Das ist keine gewöhnliche Datei mehr.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Diese Dateien konnten nicht in ihren vorigen Zustand zurückgebracht werden:</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Es ist ein privates Tagebuch, das sich mit seinem Passwort öffnet.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Ein Tagebuch für den Desktop: Schreiben Sie für jeden Tag einen Eintrag und bewahren Sie sie in Tagebuchdateien (.dry) auf.</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Die zu öffnende Tagebuchdatei.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Es kann nur eine Tagebuchdatei auf einmal geöffnet werden.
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
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>Die Sicherung enthält %1, einen Namen, der aus seinem Ordner hinausführen würde.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Dies ist keine Sicherung eines Tagebuchs: Sie enthält %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Dies ist keine Sicherung eines Tagebuchs: Sie enthält nicht genau eine Tagebuchdatei.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(wiederhergestellt)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(wiederhergestellt %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Tagebuchsicherung</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Diese Zip-Datei ist eine Sicherung des Tagebuchs %1, angelegt am %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Sie enthält die Tagebuchdatei %1 mit Datum, Uhrzeit und Betreff jedes Eintrags und im Ordner %2 den Text jedes Eintrags, eine Datei je Eintrag.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Zum Zurückholen im Tagebuch Datei, Aus Sicherung wiederherstellen... wählen und diese Datei öffnen. Das Tagebuch fragt, wohin die Tagebuchdatei kommt, legt die Texte in seinen Eintragsordner und fragt, bevor es einen dort schon vorhandenen Text ersetzt.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Von Hand: %1 dorthin legen, wo Sie Ihre Tagebücher aufbewahren, und die Dateien des Ordners %2 in den Eintragsordner (%3, als diese Sicherung angelegt wurde).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Ein Zeichen, das manche Systeme in Dateinamen ablehnen, ist als %XX geschrieben, dem Code des Zeichens (%7C für |); Aus Sicherung wiederherstellen setzt es zurück.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Die Sicherung enthält %1 mehr als einmal, sie ist also beschädigt.</translation>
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
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Der Text dieses Eintrags konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Es enthält mehr als eine Million Einträge, mehr als dieses Programm wieder öffnen kann.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Sie ist größer als %1 MB, mehr als dieses Programm fassen kann.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Das Tagebuch konnte nicht geöffnet werden.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Es ist keine Datei.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Das Tagebuch konnte nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Es ist ein privates Tagebuch, das sich mit seinem Passwort öffnet.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Personendateien (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Hier gekürzt: Der Rest dieses Textes ist länger, als ein Eintrag fassen kann.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Mit Stern markiert</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Nicht importiert: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Schlagwörter: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importiert</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Er hat weder einen Titel noch einen Text.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Das Tagebuch enthält diesen Eintrag schon; er wird übersprungen.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Für ihn wurde kein freier Betreff gefunden.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Sein Betreff wurde auf %1 Zeichen gekürzt.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Zeichen, die ein Betreff nicht enthalten kann, wurden durch „_“ ersetzt (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Ein anderer Eintrag des Imports hat diesen Tag und Betreff; eine Nummer wurde angefügt.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Das Tagebuch enthält einen Eintrag dieses Tages und Betreffs mit einem anderen Text; dieser wird als importiert gekennzeichnet.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Sein Text wurde auf die %1 MB gekürzt, die ein Eintrag fassen kann.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Dieser Eintragstext ist erschienen, seit der Import geplant wurde; es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Nicht gespeicherte Änderungen können nach einem Absturz nicht mehr wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Sie kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Es ist kein Wiederherstellungsprotokoll dieses Programms.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Das Wiederherstellungsprotokoll konnte nicht entfernt werden; beim nächsten Start werden seine Einträge daher erneut angeboten: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Seine Änderungen gehören zu einem privaten Tagebuch, das nicht geöffnet ist.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Der Eintrag „%1“ vom %2 wurde hier und anderswo geändert.

Hier wurde er um %3 begonnen, anderswo um %4.

Beide Einträge behalten, oder welchen?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>auf der Festplatte geändert: wird beim Speichern mit den Änderungen hier zusammengeführt</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>auf der Festplatte geändert und nicht mehr als dieses Tagebuch lesbar</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>um %1 neu von der Festplatte gelesen</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Ein Synchronisierungsprogramm hat Kopien der Dateien dieses Tagebuchs hinterlassen, entstanden, als sie auf zwei Computern zugleich geändert wurden:

%1

Jetzt in das Tagebuch übernehmen? Jede Kopie kommt in den Papierkorb, sobald sie übernommen ist; eine nicht übernommene Kopie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Die Kopie %1 lässt sich nicht als Fassung dieses Tagebuchs lesen. Sie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Der Text des Eintrags „%1“ vom %2 wurde hier und anderswo zugleich geändert.

Beide Fassungen in einem Text behalten, oder welche?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Die Kopie wurde übernommen, konnte aber nicht in den Papierkorb:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Der Text dieses Eintrags konnte nicht gelesen werden, daher wurde der Eintrag nicht geöffnet. Seine Datei bleibt, wie sie ist.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Dieser Betreff und dieses Datum sind in dieser Tagebuchdatei bereits vorhanden. Den vorhandenen Eintrag überschreiben?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Zum Löschen muss ein Tagebucheintrag in der Tabelle ausgewählt sein.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Den vorhandenen Tagebucheintrag löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Der Eintrag wurde gelöscht, aber seine Textdatei konnte nicht entfernt werden:
%1</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Ein Betreff muss eingegeben werden.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Der Betreff darf keines dieser Zeichen enthalten: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Der Eintrag kann nicht gespeichert werden: Ein Ordner gleichen Namens steht seiner Textdatei im Weg.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Existiert bereits für ein anderes Tagebuch</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Existiert bereits</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Der Text dieses Eintrags konnte nicht in den Papierkorb verschoben werden:
%1

Endgültig löschen?</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Der Text dieses Eintrags wurde auf der Festplatte geändert, seit er hier geöffnet wurde, von einem anderen Computer oder einer anderen Kopie des Programms.

Beide Fassungen in einem Text behalten, oder welche?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Tagebucheinträge</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Es ist eine Verknüpfung zu einer Datei, die es nicht gibt.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Es ist eine Verknüpfung zu einer Datei außerhalb des Eintragsordners.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Es ist keine Datei.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Sein verschlüsselter Text ließ sich nicht wieder öffnen, daher blieb die Datei, wie sie war.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Die andere Fassung dieses Textes, anderswo geschrieben</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Der Text dieses Eintrags kann nicht geöffnet werden: Sein Betreff oder Datum kann keine Datei benennen.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-Dateien (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Webseiten (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Das Tagebuch enthält keine Einträge zum Exportieren.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Auf die gewählten Tage fällt kein Eintrag.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Unbenanntes Tagebuch</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Das Tagebuch wird exportiert...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Ein Export kann nicht an die Stelle der Tagebuchdatei treten.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Der Eintragsordner bewahrt die Texte der Einträge auf; ein Export kann nicht dorthin.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Das Tagebuch wurde nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Einträge: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Texte, die nicht gelesen werden konnten: %1 (die Datei vermerkt es jeweils)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Ausgelassen, da ihr Datum nicht lesbar ist: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Dieses Tagebuch ist mit einem Passwort geschützt, die Datei, die der Export schreibt, aber nicht: Jeder, der sie bekommt, kann die Einträge lesen. Die Einträge ungeschützt schreiben?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Diese Tagebuchdatei existiert bereits. Das vorhandene Tagebuch durch Überschreiben ersetzen?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Datei vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Datei speichern?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Die Tagebuchdatei wurde auf dem Datenträger geändert, seit sie geöffnet wurde. Sie durch die hier gezeigten Einträge ersetzen?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Das Tagebuch %1 konnte nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Nur eine Datei, deren Name auf dry endet, wird als Tagebuch geöffnet.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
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
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Importierte Einträge: %1. Speichern Sie das Tagebuch, um sie zu behalten.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Die Einträge werden importiert...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>Die CSV-Datei bricht in Zeile %1: Ein Feld in Anführungszeichen, das dort beginnt, wird nie geschlossen.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>Die CSV-Datei bricht in Zeile %1: Ein Feld in Anführungszeichen geht nach seinem schließenden Anführungszeichen weiter.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Ihre erste Zeile benennt keine Spalten für das Datum und den Text (etwa Date, Subject und Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>Die CSV-Datei bricht in Zeile %1: Sie hat %2 Felder, die Kopfzeile nennt %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Es ist keine Textdatei, und ein Tagebucheintrag enthält nur Text.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, Eintrag %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Es ist kein Export von Day One: Es enthält kein Journal im JSON von Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Es ist keine ZIP-Datei oder eine beschädigte.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Es enthält einen Namen, der aus der ZIP-Datei hinausführt, %1, und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Sein Bestandteil %1 ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Sein Bestandteil %1 kann nicht gelesen werden: Die ZIP-Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Es ist kein UTF-8-Text: Byte %1 (Zeile %2) ist kein Zeichen in UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>Das JSON bricht bei Byte %1 (Zeile %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Sein Datum „%1“ ist kein Tag des Kalenders.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (Journal als reiner Text)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON-Export)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (Journal als Ordner)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (JSON-Export)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (Datenordner)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (JSON-Export)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Datierte Dateien (ein Eintrag je Datei)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (Tabellenkalkulation)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: sein Journal als reiner Text, sein JSON-Export oder sein Journal als Ordner (JJJJ/MM/TT.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: sein JSON-Export, gepackt oder entpackt</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: sein Datenordner (eine Datei JJJJ-MM.txt für jeden Monat)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: sein JSON-Export</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Ein Ordner mit Dateien, deren Namen oder Pfade ein Datum tragen (2024-03-19.txt, 2024/03/19.md, das Journal eines Zim-Notizbuchs)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: eine Kopfzeile, die die Spalten für Datum und Text benennt</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Es ist in keinem der Formate, die dieses Programm importiert. Diese sind:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Diese Datei oder dieser Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Text vor dem Datum des ersten Eintrags gehört zu keinem Eintrag.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Es ist kein Export von jrnl: Es enthält keine Liste von Einträgen.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Es ist kein Export von Mini Diary: Es enthält keine Einträge nach Tagen.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>Das YAML bricht in Zeile %1, Spalte %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Es ist kein Monat von RedNotebook: Es ordnet keinen Tagen ihre Texte zu.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, Tag %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>A&amp;Andere behaltenamp;ndere behalten</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Beide be&amp;halten</translation>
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
        <translation>Heute</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, heute</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Enthält Einträge</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Der Drucker konnte das Dokument nicht beginnen.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Der Drucker konnte das Dokument nicht abschließen.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Der Drucker hat einen Fehler gemeldet.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Dieses Passwort ist falsch. Versuchen Sie es noch einmal, oder verwenden Sie den Wiederherstellungsschlüssel.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Dieser Wiederherstellungsschlüssel gehört zu einem anderen Tagebuch.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Das ist kein Wiederherstellungsschlüssel: Ein Zeichen ist falsch eingegeben oder fehlt.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Geben Sie zuerst das Passwort ein.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Privates Tagebuch öffnen</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Das Tagebuch „%1“ ist mit einem Passwort geschützt. Geben Sie sein Passwort ein, um es zu öffnen.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Das Tagebuch, wie es vor dem letzten Speichern war, liegt daneben:
%2

Diese Kopie öffnen? Mit „Speichern unter“ tritt sie dann an die Stelle des beschädigten Tagebuchs.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Datei speichern?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Das Tagebuch wird gespeichert, bevor es mit einem Passwort geschützt wird. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Mit Passwort schützen</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Das Tagebuch wurde nicht geschützt und bleibt, wie es war.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Das Tagebuch wird zuerst gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Geben Sie das aktuelle Passwort des Tagebuchs „%1“ ein.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Das Passwort wurde nicht geändert: Das alte öffnet das Tagebuch weiterhin.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Passwort entfernen</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Das Tagebuch und die Texte seiner Einträge sind dann für jeden lesbar, der die Dateien bekommt. Das Passwort entfernen?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Das Passwort wurde nicht entfernt, und das Tagebuch bleibt privat.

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
        <translation>Zum Drucken muss ein Tagebucheintrag ausgewählt sein. Wählen Sie einen Tagebucheintrag in der Tabelle aus.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Es wurde nichts gedruckt.

</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Die Textdatei eines Eintrags konnte nicht gelesen werden:
%1</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Dieser Wiederherstellungsschlüssel gehört zu einem anderen Tagebuch.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Das ist kein Wiederherstellungsschlüssel. Prüfen Sie, ob ein Zeichen falsch eingegeben ist oder fehlt.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Die Datei ist beschädigt und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Die Datei wurde von einer neueren Version des Tagebuchs geschrieben. Öffnen Sie sie mit dieser Version.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Die Datei ist nicht mit einem Passwort geschützt.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Der Arbeitsspeicher reicht nicht aus, um ein privates Tagebuch zu schützen oder zu öffnen.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Die Verschlüsselungsbibliothek konnte nicht starten, daher kann kein privates Tagebuch geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Das Tagebuch konnte nicht geöffnet werden.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Das Tagebuch konnte nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Sein verschlüsselter Inhalt ließ sich nicht wieder öffnen, daher blieb die Datei, wie sie war.</translation>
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
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Nicht gespeicherte Einträge von %1 vom %2 wurden gefunden. Wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Kein Rechtschreibwörterbuch installiert</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Kein Rechtschreibwörterbuch für %1 installiert</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Der Papierkorb kann dort nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Der Papierkorb enthält zu viele Dateien dieses Namens.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Ihr Datenordner ist nicht bekannt: HOME („%1“) ist kein absoluter Pfad.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Ihr Datenordner ist nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is not a file.</source>
        <translation>Es ist keine Datei.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Sie ist größer als %1 MB, mehr als dieses Programm fassen kann.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Es ist keine Zip-Datei, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Ihr Bestandteil %1 kann nicht gelesen werden: Die Zip-Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Ihr Bestandteil %1 ist größer als %2 MB, mehr als dieses Programm fassen kann.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Die Zip-Datei konnte nicht geschrieben werden (Fehler %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Sie enthält mehr als %1 Dateien, mehr als die Sicherung eines Tagebuchs fassen kann.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology Tagebuch für den Desktop</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 Tallowmere Information Technology. Free software under the MIT License: you may use, copy, change and share it. It comes without warranty of any kind.</source>
        <translation>Copyright © 2026 Tallowmere Information Technology. Freie Software unter der MIT-Lizenz: Sie dürfen sie benutzen, kopieren, ändern und weitergeben. Sie wird ohne jegliche Gewährleistung geliefert.</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Tallowmere Information Technology Tagebuch - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Tagebucheintrag</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>In &amp;Texten suchen...</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Sic&amp;hern...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Mit &amp;Passwort schützen...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Passwort &amp;ändern...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Passwort entfe&amp;rnen...</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (privat)</translation>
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
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Betreff</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Exportieren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>A&amp;lle Einträge</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>Die Tage &amp;vom</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Erster Tag</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), für Notizprogramme und Websites</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Webseite (.html), in jedem Browser zu lesen und zu drucken</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Reiner &amp;Text (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology In Texten suchen</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>&amp;Wörter suchen:</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Kein Eintrag enthält diese Wörter.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 Eintrag gefunden.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 Eintragstext übersprungen</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Gefundene Einträge</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n Eintrag gefunden.</numerusform>
            <numerusform>%n Einträge gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>fehlend: %n</numerusform>
            <numerusform>fehlend: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>nicht lesbar: %n</numerusform>
            <numerusform>nicht lesbar: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n Eintragstext übersprungen</numerusform>
            <numerusform>%n Eintragstexte übersprungen</numerusform>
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
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Erste Zeile des Textes</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Was geschieht, und warum</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Importieren</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Wählen Sie die Datei oder den Ordner des Tagebuchs eines anderen Programms.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Einträge, die hinzukommen:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Einträge, die hinzukommen</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>Än&amp;derungen unterwegs und ausgelassene Einträge:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Änderungen unterwegs und ausgelassene Einträge</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Quelle:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Da&amp;tei wählen...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>&amp;Ordner wählen...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Tagebücher anderer Programme (*.json *.zip *.txt *.csv *.md);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Gelesen als: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Gelesen als: %1. Daraus kann nichts importiert werden:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Hinzu kommen: %1. Schon im Tagebuch, übersprungen: %2. Unterwegs geändert: %3. Ausgelassen: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Das Tagebuch „%1“ und die Texte seiner Einträge sind dann nur noch mit diesem Passwort oder mit dem Wiederherstellungsschlüssel lesbar, der als Nächstes angezeigt wird. Ohne beide kann niemand das Tagebuch wieder öffnen, nicht einmal die Hersteller dieses Programms.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Geben Sie ein Passwort ein: Mehrere Wörter sind leicht zu merken und schwer zu erraten.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Die beiden Passwörter stimmen noch nicht überein.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Stärke: sehr schwach. Es wäre sofort erraten; ein längeres Passwort oder ein paar Wörter sind viel schwerer zu erraten.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Stärke: schwach. Ein längeres Passwort oder ein paar Wörter sind viel schwerer zu erraten.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Stärke: mittel.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Stärke: stark.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Drucken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Aus&amp;wahl drucken</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>A&amp;lles drucken</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Wiederherstellungsschlüssel</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Dieser Wiederherstellungsschlüssel öffnet das Tagebuch „%1“, wenn sein Passwort vergessen ist. Kopieren oder drucken Sie ihn jetzt und bewahren Sie ihn an einem sicheren Ort auf, nicht auf diesem Computer: Er wird nur dieses eine Mal angezeigt. Ohne das Passwort und den Wiederherstellungsschlüssel kann niemand das Tagebuch öffnen, nicht einmal die Hersteller dieses Programms.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Wiederherstellungsschlüssel</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Wiederherstellungsschlüssel des Tagebuchs „%1“</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Suche</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Betreff</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Suche ergebnislos.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>&amp;Wiederherstellungsschlüssel verwenden...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Geben Sie den Wiederherstellungsschlüssel ein, der beim Schützen des Tagebuchs angezeigt wurde. Leerzeichen und Bindestriche spielen keine Rolle.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Wiederherstellungsschlüssel</translation>
    </message>
</context>
</TS>
