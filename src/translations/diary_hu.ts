<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-fájlok (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Nem készült biztonsági mentés.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Biztonsági mentés</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>A napló biztonsági mentése elkészült: %1</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Bejegyzésszövegek a biztonsági mentésben: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Ezek a szövegek hiányoznak, ezért a biztonsági mentés nem tartalmazza őket:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Bejegyzések, amelyek tárgya vagy dátuma nem lehet fájlnév, ezért nincs szövegük: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>A biztonsági mentés a naplót úgy tartalmazza, ahogy a lemezre mentették, ez a napló pedig még nincs mentve. Menti most?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>A naplóban még nem mentett módosítások vannak. Előbb menti őket, vagy a naplót a lemezen lévő állapotában menti biztonsági mentésbe?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>Előbb &amp;mentés</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Biztonsági mentés a &amp;lemezen lévő állapotról</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>biztonsági mentés</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>A biztonsági mentés nem kerülhet a naplófájl helyére.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 már létezik. Lecseréli?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Felülírja?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Visszaállítás biztonsági mentésből</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Semmi sem lett visszaállítva.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>A napló visszaállítva ide: %1</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>A bejegyzésmappába tett szövegek: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Már ott lévő szövegek: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Változatlanul hagyott szövegek, a biztonsági mentésbeli nélkül: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>A biztonsági mentésbelire cserélt szövegek: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>A biztonsági mentés szövegei, a meglévők mellé téve:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Megnyitja most a visszaállított naplót?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>A bejegyzésmappában már van „%1”, a biztonsági mentésbelitől eltérő szöveggel.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Megtartja az ott lévő szöveget, lecseréli a biztonsági mentésbelire, vagy mindkettőt megtartja, a biztonsági mentésbelit „%1” néven?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Megtartás</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Csere</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Mindkettő meg&amp;tartása</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Ugyanez a többi eltérő szövegnél &amp;is</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>A naplófájl visszaállítása másként</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>és további %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>A biztonsági mentés visszaállítása...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Kihagyott szövegek a biztonsági mentésből, amelyeket a naplójának egyetlen bejegyzése sem nevez meg:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>A mappa nem hozható létre.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Ez egy védett napló, amely a jelszavával nyílik meg.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Fájljai kibontva több mint %1 MB-ot tennének ki – többet, mint amennyit egy napló biztonsági mentése tartalmazhat.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>A zip-fájl megváltozott a visszaállítás közben.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Nincs elég hely: a visszaállításhoz itt %1 MB kell, a lemezen pedig %2 MB szabad.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>A biztonsági mentés visszaállítása közben létrejött egy ilyen nevű fájl.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Ez már nem közönséges fájl.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Ezeket a fájlokat nem sikerült visszaállítani az eredeti állapotukba:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Asztali napló: írjon minden naphoz egy bejegyzést, és tartsa őket naplófájlokban (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Súgó megjelenítése a parancssori kapcsolókról.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Verzióinformációk megjelenítése.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>A megnyitandó naplófájl.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Egyszerre csak egy naplófájl nyitható meg.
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
        <translation>Idő</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tárgy</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>A biztonsági mentésben ez van: %1 – egy név, amely kivezetne a mappájából.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Ez nem egy napló biztonsági mentése: %1 van benne.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Ez nem egy napló biztonsági mentése: nem pontosan egy naplófájl van benne.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(visszaállítva)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(visszaállítva %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Napló biztonsági mentése</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Ez a zip-fájl a(z) %1 napló biztonsági mentése, készült: %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Tartalmazza a(z) %1 naplófájlt az egyes bejegyzések dátumával, idejével és tárgyával, a(z) %2 mappában pedig az egyes bejegyzések szövegét, bejegyzésenként egy fájlban.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>A visszatöltéshez válassza a naplóban a Fájl, Visszaállítás biztonsági mentésből... menüpontot, és nyissa meg ezt a fájlt. A napló megkérdezi, hová kerüljön a naplófájl, a szövegeket a bejegyzésmappájába teszi, és rákérdez, mielőtt lecserélne egy ott már meglévő szöveget.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Kézzel: tegye a(z) %1 fájlt oda, ahol a naplóit tartja, a(z) %2 mappa fájljait pedig a bejegyzésmappába (ez a biztonsági mentés készültekor ez volt: %3).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Az olyan karakter, amelyet egyes rendszerek nem fogadnak el fájlnevekben, %XX alakban szerepel, a karakter kódjával (a | jele %7C); a Visszaállítás biztonsági mentésből visszaalakítja.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>A biztonsági mentés többször is tartalmazza a következőt: %1, tehát sérült.</translation>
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
        <translation>Idő:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Tárgy:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>A bejegyzés szövege nem olvasható: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Nagyobb, mint %1 MB – több, mint amennyit ez a program kezelni tud.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>A napló nem nyitható meg.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ez nem fájl.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Ez egy védett napló, amely a jelszavával nyílik meg.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>A napló nem menthető.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Több mint egymillió bejegyzést tartalmaz, többet, mint amennyit ez a program újra meg tud nyitni.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Személyfájlok (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Itt levágva: a szöveg további része hosszabb annál, amennyit egy bejegyzés tartalmazhat.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Csillagos</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Nincs importálva: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Címkék: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importált</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Nincs sem címe, sem szövege.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>A napló már tartalmazza ezt a bejegyzést, ezért kimarad.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Nem található hozzá szabad tárgy.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>A tárgya %1 karakterre rövidült.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>A tárgyban nem használható karakterek helyére „_” került (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Az importálás egy másik bejegyzésének is ez a napja és a tárgya; egy szám került mögé.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>A naplóban van egy ugyanilyen napú és tárgyú bejegyzés más szöveggel; ez importáltként lesz megjelölve.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>A szövege a bejegyzésben megengedett %1 MB-ra rövidült.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Ez a bejegyzésszöveg az importálás megtervezése óta jelent meg; semmi sem lett importálva.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>A nem mentett módosítások egy összeomlás után már nem állíthatók helyre: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>A mappa nem hozható létre.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Nem írható.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Ez nem ennek a programnak a helyreállítási naplója.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>A helyreállítási naplót nem sikerült eltávolítani, ezért a program a következő indításkor ismét felajánlja a bejegyzéseit: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>A módosításai egy olyan védett naplóhoz tartoznak, amely nincs megnyitva.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>A(z) %2 napi „%1” bejegyzés itt és máshol is módosult.

Itt %3-kor kezdődött, máshol %4-kor.

Mindkét bejegyzést megtartja, vagy melyiket?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Egyesítés</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>módosult a lemezen: mentéskor egyesül az itteni módosításokkal</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>módosult a lemezen, és nem olvasható e napló fájljaként</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>%1-kor újra beolvasva a lemezről</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Egy szinkronizáló program másolatokat hagyott a napló fájljairól, amelyek akkor keletkeztek, amikor két számítógépen egyszerre módosultak:

%1

Egyesíti őket most a naplóval? Minden másolat az egyesítése után a Kukába kerül; a nem egyesített másolat a helyén marad.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Egyesítés</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>A(z) %1 másolat nem olvasható e napló egy változataként. A helyén marad.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>A(z) %2 napi „%1” bejegyzés szövege egyszerre módosult itt és máshol.

Mindkét változatot megtartja egy szövegben, vagy melyiket?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>A másolat egyesítése megtörtént, de nem helyezhető a Kukába:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>A bejegyzés szövege nem olvasható, ezért a bejegyzés nem nyílt meg. A fájlja változatlan maradt.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Ez a tárgy és dátum már létezik ebben a naplófájlban. Módosítja a meglévő bejegyzést felülírással?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Felülírja?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>A törléshez ki kell jelölni egy naplóbejegyzést a táblázatban.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Törli a meglévő naplóbejegyzést?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>A bejegyzés törölve, de a szövegfájlja nem távolítható el:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>A bejegyzés szövege nem helyezhető a Kukába:
%1

Véglegesen törli?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Meg kell adni a tárgyat.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>A tárgy nem tartalmazhatja ezen karakterek egyikét sem: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>A bejegyzés nem menthető: egy azonos nevű mappa áll a szövegfájlja útjában.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Már létezik egy másik naplóhoz</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Már létezik</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>A bejegyzés szövege módosult a lemezen, mióta itt megnyitották, egy másik számítógépen vagy a program egy másik példányában.

Mindkét változatot megtartja egy szövegben, vagy melyiket?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Naplóbejegyzések</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Ez egy nem létező fájlra mutató hivatkozás.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Ez egy bejegyzésmappán kívüli fájlra mutató hivatkozás.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>A titkosított szöveg nem nyílt meg újra, ezért a fájl változatlan maradt.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ez nem fájl.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>A szöveg másik változata, máshol írva</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>A bejegyzés szövege nem nyitható meg: a tárgya vagy a dátuma nem lehet fájlnév.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-fájlok (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Weblapok (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Szövegfájlok (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>A naplóban nincs exportálható bejegyzés.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>A kiválasztott napokra nem esik bejegyzés.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Semmi sem lett exportálva.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Névtelen napló</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>A napló exportálása...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 már létezik. Lecseréli?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Felülírja?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Az export nem kerülhet a naplófájl helyére.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>A bejegyzésmappa őrzi a bejegyzések szövegét; oda nem kerülhet export.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>A napló exportálva ide: %1</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Bejegyzések: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Nem olvasható szövegek: %1 (a fájl mindegyiknél jelzi)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Kihagyva, mert a dátumuk nem olvasható: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Ez a napló jelszóval védett, de az Exportálás által írt fájl nem: aki hozzájut, elolvashatja a bejegyzéseket. Titkosítás nélkül írja ki őket?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Ez a naplófájl már létezik. Lecseréli a meglévő naplót felülírással?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Felülírja?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Naplóként csak olyan fájl nyílik meg, amelynek neve dry-ra végződik.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Nincs ilyen fájl.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>A(z) %1 napló nem nyitható meg.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Menti a fájlt kilépés előtt?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Menti a fájlt?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>A naplófájl megváltozott a lemezen a megnyitása óta. Lecseréli az itt látható bejegyzésekre?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Napló</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Importált bejegyzések: %1. Mentse a naplót, hogy megmaradjanak.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>A bejegyzések importálása...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>A CSV hibás a(z) %1. sorban: egy ott kezdődő idézőjeles mező sosem zárul le.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>A CSV hibás a(z) %1. sorban: egy idézőjeles mező a záró idézőjele után is folytatódik.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Az első sora nem nevez meg oszlopot a dátumnak és a szövegnek (például Date, Subject és Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>A CSV hibás a(z) %1. sorban: %2 mezője van, a fejléc pedig %3 mezőt nevez meg.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1. sor</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Ez nem szövegfájl, egy naplóbejegyzés pedig csak szöveget tartalmazhat.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, %2. bejegyzés</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Ez nem Day One-export: nem tartalmaz naplót a Day One JSON-formátumában (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Ez nem zip-fájl, vagy sérült.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Olyan nevet tartalmaz, amely kivezet a zip-fájlból (%1), ezért nem lesz beolvasva.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>A(z) %1 eleme nagyobb, mint %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>A(z) %1 eleme nem olvasható: a zip-fájl sérült.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Ez nem UTF-8 szöveg: a(z) %1. bájt (%2. sor) nem UTF-8 karakter.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>A JSON hibás a(z) %1. bájtnál (%2. sor): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>A dátuma („%1”) nem létező naptári nap.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (egyszerű szöveges napló)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON-export)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (mappás napló)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (JSON-export)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (adatmappa)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (JSON-export)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Dátumozott fájlok (fájlonként egy bejegyzés)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (táblázat)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: az egyszerű szöveges naplója, a JSON-exportja vagy a mappás naplója (ÉÉÉÉ/HH/NN.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: a JSON-exportja, tömörítve vagy kibontva</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: az adatmappája (havonta egy ÉÉÉÉ-HH.txt fájl)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: a JSON-exportja</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Egy mappa olyan fájlokkal, amelyek nevében vagy útvonalában dátum áll (2024-03-19.txt, 2024/03/19.md, egy Zim-jegyzetfüzet naplója)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: egy fejlécsor, amely megnevezi a dátum és a szöveg oszlopát</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Egyik olyan formátumban sincs, amelyet ez a program importálni tud. Ezek:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Nincs ilyen fájl vagy mappa.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, %2. sor</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Az első bejegyzés dátuma előtti szöveg egyik bejegyzéshez sem tartozik.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Ez nem jrnl-export: nem tartalmaz bejegyzéslistát.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>%1. bejegyzés</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Ez nem Mini Diary-export: nem tartalmaz napok szerinti bejegyzéseket.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>A YAML hibás a(z) %1. sor %2. oszlopában: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Ez nem RedNotebook-hónap: nem rendel szövegeket a napokhoz.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, %2. nap</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>&amp;Saját megtartása</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>&amp;Másik megtartása</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Mindkettő meg&amp;tartása</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Naptár</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Vasárnap</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Hétfő</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Kedd</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Szerda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Csütörtök</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Péntek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Szombat</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Vannak bejegyzései</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, ma</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>A nyomtató nem tudta elkezdeni a dokumentumot.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>A nyomtató nem tudott új oldalt kezdeni.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>A nyomtató nem tudta befejezni a dokumentumot.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>A nyomtató hibát jelzett.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>A jelszó nem megfelelő. Próbálja újra, vagy használja a helyreállítási kulcsot.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Ez a helyreállítási kulcs egy másik naplóhoz tartozik.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Ez nem helyreállítási kulcs: egy karakter el van gépelve, vagy hiányzik.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Előbb írja be a jelszót.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Védett napló megnyitása</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>A(z) „%1” napló jelszóval védett. A megnyitásához írja be a jelszavát.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

A napló utolsó mentés előtti állapota mellette megvan:
%2

Megnyitja azt a másolatot? A Mentés másként ezután a sérült napló helyére teszi.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Menti a fájlt?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>A napló jelszavas védelme előtt a naplót menteni kell. Menti most?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Védelem jelszóval</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>A napló nem kapott védelmet, és változatlan marad.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Előbb a naplót menteni kell. Menti most?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Írja be a(z) „%1” napló jelenlegi jelszavát.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Jelszó módosítása</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>A jelszó nem változott: a régi továbbra is megnyitja a naplót.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Jelszó eltávolítása</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>A naplót és bejegyzéseinek szövegét bárki elolvashatja, aki hozzájut a fájlokhoz. Eltávolítja a jelszót?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>A jelszó nem lett eltávolítva, a napló védett marad.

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
        <translation>A nyomtatáshoz ki kell jelölni egy naplóbejegyzést. Jelöljön ki egy naplóbejegyzést a táblázatban.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Semmi sem lett kinyomtatva.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Napló</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Egy bejegyzés szövegfájlja nem olvasható:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tárgy</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>A jelszó nem megfelelő.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Ez a helyreállítási kulcs egy másik naplóhoz tartozik.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Ez nem helyreállítási kulcs. Ellenőrizze, nincs-e benne elgépelt vagy hiányzó karakter.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>A jelszó nem lehet üres.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>A fájl sérült, és nem nyitható meg.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>A fájlt a napló egy újabb verziója írta. Nyissa meg azzal a verzióval.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>A fájl nincs jelszóval védve.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Nincs elég memória a védett napló létrehozásához vagy megnyitásához.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>A titkosítási programkönyvtár nem indult el, ezért védett napló nem nyitható meg.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>A napló nem nyitható meg.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>A napló nem menthető.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>A titkosított tartalom nem nyílt meg újra, ezért a fájl változatlan maradt.</translation>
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
        <translation>Napló</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Névtelen</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>A(z) %1 napló nem mentett bejegyzései kerültek elő (%2). Visszaállítja őket?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Nincs javaslat</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Hozzáadás a szótárhoz</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Nincs telepítve helyesírási szótár</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Nincs telepítve helyesírási szótár ehhez: %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Ott nem hozható létre Kuka.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>A Kukában túl sok ilyen nevű fájl van.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Az adatmappája nem ismert: a HOME („%1”) nem abszolút útvonal.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Az adatmappája nem ismert.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Nagyobb, mint %1 MB – több, mint amennyit ez a program kezelni tud.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ez nem fájl.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Nincs ilyen fájl.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Ez nem zip-fájl, vagy sérült.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>A(z) %1 eleme nem olvasható: a zip-fájl sérült.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>A(z) %1 eleme nagyobb, mint %2 MB – több, mint amennyit ez a program kezelni tud.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>A zip-fájlt nem sikerült írni (hiba: %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Több mint %1 fájlt tartalmaz – többet, mint amennyit egy napló biztonsági mentése tartalmazhat.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology asztali napló</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>1. verzió</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Szabad szoftver az MIT-licenc alatt: használhatja, másolhatja, módosíthatja és megoszthatja. Mindenféle garancia nélkül érkezik.</translation>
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
        <translation>Tallowmere Information Technology napló - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Névtelen</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Új</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Men&amp;tés</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Mentés má&amp;sként</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportálás...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>&amp;Biztonsági mentés...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Visszaállítás biztonsági mentésből...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Nyomtatás</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Bejegyzés</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Keresés</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Keresés a szö&amp;vegekben...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Védelem &amp;jelszóval...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Jelszó mó&amp;dosítása...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Jelszó &amp;eltávolítása...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Új bejegyzés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Bejegyzés szerkesztése</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Bejegyzés törlése</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (védett)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importálás...</translation>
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
        <translation>Napló</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Tárgy</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tárgy</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hozzáadás</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology exportálás</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Bejegyzések</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>Az &amp;összes bejegyzés</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;Időszak:</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Első nap</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Utolsó nap</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>M&amp;arkdown (.md), jegyzetprogramokhoz és webhelyekhez</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Weblap (.html), bármely böngészőben olvasható és nyomtatható</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>&amp;Egyszerű szöveg (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology keresés a szövegekben</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>&amp;Szavak keresése:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Talált bejegyzések</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Egyik bejegyzés sem tartalmazza ezeket a szavakat.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 bejegyzés található.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 bejegyzésszöveg kimaradt</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n bejegyzés található.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n hiányzik</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n nem olvasható</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n bejegyzésszöveg kimaradt</numerusform>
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
        <translation>Idő</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tárgy</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>A szöveg első sora</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Bejegyzés</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Mi történik, és miért</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology importálás</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Válassza ki egy másik program naplójának fájlját vagy mappáját.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Hozzáadandó bejegyzések:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Hozzáadandó bejegyzések</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>&amp;Változások importálás közben és kihagyott bejegyzések:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Változások importálás közben és kihagyott bejegyzések</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importálás</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Forrás:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Fájl &amp;kiválasztása...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Ma&amp;ppa kiválasztása...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Más programok naplói (*.json *.zip *.txt *.csv *.md);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Beolvasva mint: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Beolvasva mint: %1. Semmi sem importálható belőle:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Hozzáadandó: %1. Már a naplóban, kihagyva: %2. Importálás közben módosítva: %3. Kimaradt: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>A(z) „%1” napló és bejegyzéseinek szövege csak ezzel a jelszóval vagy a következőként megjelenő helyreállítási kulccsal lesz olvasható. Mindkettő nélkül senki sem nyithatja meg újra a naplót, még a program készítői sem.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Jelszó:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>Jelszó &amp;újra:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Írjon be egy jelszót: néhány szó könnyen megjegyezhető és nehezen kitalálható.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>A két jelszó még nem egyezik.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Erősség: nagyon gyenge. Azonnal kitalálnák; egy hosszabb jelszót vagy néhány szót sokkal nehezebb kitalálni.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Erősség: gyenge. Egy hosszabb jelszót vagy néhány szót sokkal nehezebb kitalálni.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Erősség: közepes.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Erősség: erős.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology nyomtatás</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>&amp;Kijelölés nyomtatása</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Az ö&amp;sszes nyomtatása</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Helyreállítási kulcs</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Ez a helyreállítási kulcs nyitja meg a(z) „%1” naplót, ha elfelejtette a jelszavát. Másolja ki vagy nyomtassa ki most, és tartsa biztonságos helyen, távol ettől a számítógéptől: csak most az egyszer jelenik meg. A jelszó és a helyreállítási kulcs nélkül senki, még a program készítői sem tudják megnyitni a naplót.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Helyreállítási kulcs</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Nyomtatás...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>A(z) „%1” napló helyreállítási kulcsa</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology keresés</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Tárgy</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tárgy</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>A keresés nem talált semmit.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Napló</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>&amp;Helyreállítási kulcs használata...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Írja be a helyreállítási kulcsot, amely a napló védelmének beállításakor megjelent. A szóközök és kötőjelek nem számítanak.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Helyreállítási kulcs</translation>
    </message>
</context>
</TS>
