<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-tiedostot (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Mitään ei varmuuskopioitu.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Varmuuskopioi</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Päiväkirja varmuuskopioitiin tiedostoon %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Merkintöjen tekstejä varmuuskopiossa: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Nämä tekstit puuttuvat, joten varmuuskopiossa niitä ei ole:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Merkinnät, joiden aihe tai päivämäärä ei kelpaa tiedoston nimeksi ja joilla siksi ei ole tekstiä: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Varmuuskopio sisältää päiväkirjan sellaisena kuin se on tallennettu levylle, eikä tätä päiväkirjaa ole vielä tallennettu. Tallennetaanko se nyt?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Päiväkirjassa on muutoksia, joita ei ole vielä tallennettu. Tallennetaanko ne ensin, vai varmuuskopioidaanko päiväkirja sellaisena kuin se on levyllä?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Tallenna ensin</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Varmuuskopioi &amp;levyllä olevana</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>varmuuskopio</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Varmuuskopio ei voi korvata päiväkirjatiedostoa.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 on jo olemassa. Korvataanko se?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Korvataanko?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Palauta varmuuskopiosta</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Mitään ei palautettu.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Päiväkirja palautettiin tiedostoon %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Merkintäkansioon lisätyt tekstit: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Jo siellä olleet tekstit: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Ennalleen jätetyt tekstit, ilman varmuuskopion versiota: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Varmuuskopion versiolla korvatut tekstit: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Varmuuskopion tekstit, jotka lisättiin olemassa olevien viereen:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Avataanko palautettu päiväkirja nyt?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Merkintäkansiossa on jo ”%1”, jonka teksti on eri kuin varmuuskopiossa.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Säilytetäänkö kansiossa oleva teksti, korvataanko se varmuuskopion tekstillä vai säilytetäänkö molemmat, varmuuskopion teksti nimellä ”%1”?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Säilytä</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Korvaa</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Säilytä &amp;molemmat</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>&amp;Tee samoin muillekin eroaville teksteille</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Palauta päiväkirjatiedosto nimellä</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ja %n muu</numerusform>
            <numerusform>ja %n muuta</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Palautetaan varmuuskopiota...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Varmuuskopion tekstit, joita mikään sen päiväkirjan merkintä ei nimeä, jätettiin pois:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Kansiota ei voi luoda.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Se on yksityinen päiväkirja, joka avautuu salasanallaan.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Sen tiedostot veisivät purettuina yli %1 Mt, enemmän kuin päiväkirjan varmuuskopiossa voi olla.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Zip-tiedosto muuttui palautuksen aikana.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Tilaa ei ole tarpeeksi: palautus tarvitsee tässä %1 Mt, ja levyllä on vapaana %2 Mt.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Samanniminen tiedosto ilmestyi varmuuskopion palautuksen aikana.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Se ei ole enää tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Näitä tiedostoja ei voitu palauttaa ennalleen:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Päiväkirja työpöydälle: kirjoita jokaiselle päivälle merkintä ja säilytä merkinnät päiväkirjatiedostoissa (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Näyttää komentorivin valitsimien ohjeen.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Näyttää versiotiedot.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Avattava päiväkirjatiedosto.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Vain yhden päiväkirjatiedoston voi avata kerrallaan.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Kellonaika</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Aihe</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>Varmuuskopiossa on %1, nimi, joka johtaisi sen kansion ulkopuolelle.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Tämä ei ole päiväkirjan varmuuskopio: siinä on %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Tämä ei ole päiväkirjan varmuuskopio: siinä ei ole täsmälleen yhtä päiväkirjatiedostoa.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(palautettu)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(palautettu %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Päiväkirjan varmuuskopio</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Tämä zip-tiedosto on päiväkirjan %1 varmuuskopio, tehty %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Siinä on päiväkirjatiedosto %1, jossa on kunkin merkinnän päivämäärä, kellonaika ja aihe, sekä kansiossa %2 kunkin merkinnän teksti, yksi tiedosto merkintää kohden.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Palauta se valitsemalla päiväkirjassa Tiedosto, Palauta varmuuskopiosta... ja avaamalla tämä tiedosto. Päiväkirja kysyy, minne päiväkirjatiedosto tallennetaan, siirtää tekstit merkintäkansioonsa ja kysyy ennen kuin korvaa tekstin, joka on jo siellä.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Käsin: siirrä %1 sinne, missä säilytät päiväkirjojasi, ja kansion %2 tiedostot merkintäkansioon (se oli %3, kun tämä varmuuskopio tehtiin).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Merkki, jota jotkin järjestelmät eivät hyväksy tiedostonimissä, on kirjoitettu muodossa %XX, joka on merkin koodi (%7C tarkoittaa merkkiä |); Palauta varmuuskopiosta palauttaa sen ennalleen.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Varmuuskopiossa on %1 useammin kuin kerran, joten se on vahingoittunut.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Päivämäärä:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Kellonaika:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Aihe:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Tämän merkinnän tekstiä ei voitu lukea: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Se on suurempi kuin %1 Mt, enemmän kuin tämä ohjelma pystyy käsittelemään.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Päiväkirjaa ei voitu avata.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Se ei ole tiedosto.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Se on yksityinen päiväkirja, joka avautuu salasanallaan.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Päiväkirjaa ei voitu tallentaa.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Siinä on yli miljoona merkintää, enemmän kuin tämä ohjelma pystyy avaamaan uudelleen.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Henkilötiedostot (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Katkaistu tästä: tekstin loppuosa on pidempi kuin merkintään mahtuu.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Tähdellä merkitty</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Ei tuotu: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Tunnisteet: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>tuotu</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Siinä ei ole otsikkoa eikä tekstiä.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Päiväkirjassa on jo tämä merkintä; se ohitetaan.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Sille ei löytynyt vapaata aihetta.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Sen aihe lyhennettiin %1 merkkiin.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Merkit, joita aiheessa ei voi olla, korvattiin merkillä ”_” (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Toisella tuotavalla merkinnällä on sama päivä ja aihe; aiheeseen lisättiin numero.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Päiväkirjassa on merkintä, jolla on sama päivä ja aihe mutta eri teksti; tämä merkitään tuoduksi.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Sen teksti lyhennettiin merkinnän enimmäiskokoon, %1 Mt.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Tämä merkinnän teksti on ilmestynyt tuonnin suunnittelun jälkeen; mitään ei tuotu.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Tallentamattomia muutoksia ei enää voi palauttaa kaatumisen jälkeen: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Kansiota ei voi luoda.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Siihen ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Se ei ole tämän ohjelman palautusloki.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Palautuslokia ei voitu poistaa, joten sen merkintöjä tarjotaan uudelleen seuraavalla käynnistyskerralla: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Sen muutokset kuuluvat yksityiseen päiväkirjaan, joka ei ole auki.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Päivän %2 merkintää ”%1” on muutettu sekä täällä että muualla.

Täällä se aloitettiin klo %3, muualla klo %4.

Säilytetäänkö molemmat merkinnät, vai kumpi?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Yhdistä</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>muuttunut levyllä: yhdistetään täällä tehtyihin muutoksiin tallennettaessa</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>muuttunut levyllä, eikä sitä voi lukea tänä päiväkirjana</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>luettu uudelleen levyltä klo %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Synkronointityökalu on jättänyt kopioita tämän päiväkirjan tiedostoista; ne syntyivät, kun tiedostoja muutettiin kahdella tietokoneella yhtä aikaa:

%1

Yhdistetäänkö ne päiväkirjaan nyt? Kukin kopio siirretään roskakoriin, kun se on yhdistetty; kopio, jota ei yhdistetä, jää paikalleen.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Kopiota %1 ei voi lukea tämän päiväkirjan versiona. Se jää paikalleen.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Päivän %2 merkinnän ”%1” tekstiä on muutettu yhtä aikaa sekä täällä että muualla.

Säilytetäänkö molemmat versiot yhdessä tekstissä, vai kumpi?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Kopio yhdistettiin, mutta sitä ei voitu siirtää roskakoriin:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Tämän merkinnän tekstiä ei voitu lukea, joten merkintää ei avattu. Sen tiedosto on jätetty ennalleen.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Päiväkirja</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Tällä aiheella ja päivämäärällä on jo merkintä tässä päiväkirjatiedostossa. Muokataanko olemassa olevaa merkintää korvaamalla se?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Korvataanko?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Valitse ruudukosta poistettava päiväkirjamerkintä.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Poistetaanko olemassa oleva päiväkirjamerkintä?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Merkintä poistettiin, mutta sen tekstitiedostoa ei voitu poistaa:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Tämän merkinnän tekstiä ei voitu siirtää roskakoriin:
%1

Poistetaanko se lopullisesti?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Aihe on annettava.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Aiheessa ei saa olla yhtään näistä merkeistä: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Merkintää ei voi tallentaa: samanniminen kansio on sen tekstitiedoston tiellä.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>On jo olemassa toisessa päiväkirjassa</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>On jo olemassa</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Tämän merkinnän tekstiä on muutettu levyllä sen jälkeen, kun se avattiin täällä, toisella tietokoneella tai ohjelman toisella kopiolla.

Säilytetäänkö molemmat versiot yhdessä tekstissä, vai kumpi?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Päiväkirjan merkinnät</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Se on linkki tiedostoon, jota ei ole.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Se on linkki merkintäkansion ulkopuoliseen tiedostoon.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Salattu teksti ei avautunut uudelleen, joten tiedosto jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Se ei ole tiedosto.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Tämän tekstin toinen versio, kirjoitettu muualla</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Tämän merkinnän tekstiä ei voi avata: sen aihe tai päivämäärä ei kelpaa tiedoston nimeksi.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-tiedostot (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Verkkosivut (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstitiedostot (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Päiväkirjassa ei ole vietäviä merkintöjä.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Valituille päiville ei osu yhtään merkintää.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Mitään ei viety.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Nimetön päiväkirja</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Viedään päiväkirjaa...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 on jo olemassa. Korvataanko se?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Korvataanko?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Viety tiedosto ei voi korvata päiväkirjatiedostoa.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Merkintäkansiossa säilytetään merkintöjen tekstit; sinne ei voi viedä.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Päiväkirja vietiin tiedostoon %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Merkintöjä: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Tekstejä, joita ei voitu lukea: %1 (tiedostossa mainitaan asiasta kunkin kohdalla)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Jätetty pois, koska niiden päivämääriä ei voi lukea: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Tämä päiväkirja on suojattu salasanalla, mutta Vie-toiminnon kirjoittama tiedosto ei ole: kuka tahansa sen saava voi lukea merkinnät. Kirjoitetaanko ne salaamattomina?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Tämä päiväkirjatiedosto on jo olemassa. Korvataanko olemassa oleva päiväkirja kirjoittamalla sen päälle?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Korvataanko?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Päiväkirjana avataan vain tiedosto, jonka nimen lopussa on dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Tiedostoa ei ole.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Päiväkirjaa %1 ei voitu avata.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Tallennetaanko tiedosto ennen lopettamista?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Tallennetaanko tiedosto?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Päiväkirjatiedosto on muuttunut levyllä sen avaamisen jälkeen. Korvataanko se tässä näkyvillä merkinnöillä?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Päiväkirja</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Mitään ei tuotu.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Tuotuja merkintöjä: %1. Tallenna päiväkirja, jotta ne säilyvät.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Tuodaan merkintöjä...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>CSV-tiedosto on rikki rivillä %1: siellä alkava lainausmerkkeihin suljettu kenttä ei pääty koskaan.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>CSV-tiedosto on rikki rivillä %1: lainausmerkkeihin suljettu kenttä jatkuu loppulainausmerkin jälkeen.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Sen ensimmäinen rivi ei nimeä sarakkeita päivämäärälle ja tekstille (kuten Date, Subject ja Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>CSV-tiedosto on rikki rivillä %1: siinä on %2 kenttää, ja otsikkorivi nimeää %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>rivi %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Se ei ole tekstitiedosto, ja päiväkirjan merkinnässä voi olla vain tekstiä.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, merkintä %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Se ei ole Day Onen vienti: siinä ei ole Day Onen JSON-muotoista päiväkirjaa (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Se ei ole zip-tiedosto, tai se on vahingoittunut.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Siinä on nimi, joka johtaa zip-tiedoston ulkopuolelle, %1, joten sitä ei lueta.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Sen osa %1 on suurempi kuin %2 Mt.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Sen osaa %1 ei voi lukea: zip-tiedosto on vahingoittunut.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Se ei ole UTF-8-tekstiä: tavu %1 (rivi %2) ei ole UTF-8-merkki.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON on rikki tavun %1 kohdalla (rivi %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Sen päivämäärä ”%1” ei ole mikään kalenterin päivä.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (päiväkirja pelkkänä tekstinä)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON-vienti)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (päiväkirja kansiona)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (JSON-vienti)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (datakansio)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (JSON-vienti)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Päivätyt tiedostot (yksi merkintä tiedostoa kohden)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (taulukko)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: sen päiväkirja pelkkänä tekstinä, sen JSON-vienti tai sen päiväkirja kansiona (VVVV/KK/PP.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: sen JSON-vienti, pakattuna tai purettuna</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: sen datakansio (VVVV-KK.txt-tiedosto kullekin kuukaudelle)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: sen JSON-vienti</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Kansio, jonka tiedostojen nimissä tai poluissa on päivämäärä (2024-03-19.txt, 2024/03/19.md, Zim-muistikirjan päiväkirja)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: otsikkorivi, joka nimeää päivämäärän ja tekstin sarakkeet</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Se ei ole missään niistä muodoista, joita tämä ohjelma tuo. Ne ovat:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Tiedostoa tai kansiota ei ole.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, rivi %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Ensimmäisen merkinnän päivämäärää edeltävä teksti ei kuulu mihinkään merkintään.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Se ei ole jrnl:n vienti: siinä ei ole merkintöjen luetteloa.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>merkintä %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Se ei ole Mini Diaryn vienti: siinä ei ole merkintöjä päivittäin.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML on rikki rivillä %1, sarakkeessa %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Se ei ole RedNotebookin kuukausi: se ei liitä päiviin niiden tekstejä.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, päivä %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Säilytä &amp;oma</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Säilytä &amp;toinen</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Säilytä &amp;molemmat</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalenteri</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Tänään</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Kuukausi</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunnuntai</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maanantai</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tiistai</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Keskiviikko</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torstai</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Perjantai</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lauantai</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Sisältää merkintöjä</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, tänään</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Tulostin ei voinut aloittaa asiakirjaa.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Tulostin ei voinut aloittaa uutta sivua.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Tulostin ei voinut viimeistellä asiakirjaa.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Tulostin ilmoitti virheestä.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Salasana ei ole oikea. Yritä uudelleen tai käytä palautusavainta.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Tuo palautusavain kuuluu toiselle päiväkirjalle.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Tuo ei ole palautusavain: jokin merkki on kirjoitettu väärin tai puuttuu.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Kirjoita ensin salasana.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Päiväkirja</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Avaa yksityinen päiväkirja</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Päiväkirja ”%1” on suojattu salasanalla. Avaa se kirjoittamalla sen salasana.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Päiväkirja sellaisena kuin se oli ennen viimeistä tallennusta on säilytetty sen vieressä:
%2

Avataanko tuo kopio? Tallenna nimellä siirtää sen sitten vahingoittuneen päiväkirjan paikalle.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Tallennetaanko tiedosto?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Päiväkirja tallennetaan ennen kuin se suojataan salasanalla. Tallennetaanko se nyt?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Suojaa salasanalla</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Päiväkirjaa ei suojattu, ja se pysyy ennallaan.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Päiväkirja tallennetaan ensin. Tallennetaanko se nyt?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Kirjoita päiväkirjan ”%1” nykyinen salasana.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Vaihda salasana</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Salasanaa ei vaihdettu: vanha avaa edelleen päiväkirjan.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Poista salasana</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Kuka tahansa, joka saa tiedostot käsiinsä, voi lukea päiväkirjan ja sen merkintöjen tekstit. Poistetaanko salasana?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Salasanaa ei poistettu, ja päiväkirja pysyy yksityisenä.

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
        <translation>Tulostettava päiväkirjamerkintä on valittava. Valitse päiväkirjamerkintä ruudukosta.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Tulostus</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Mitään ei tulostettu.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Päiväkirja</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Merkinnän tekstitiedostoa ei voitu lukea:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Kellonaika</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Aihe</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Salasana ei ole oikea.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Tämä palautusavain kuuluu toiselle päiväkirjalle.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Tämä ei ole palautusavain. Tarkista, onko jokin merkki kirjoitettu väärin tai puuttuuko jokin.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Salasana ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Tiedosto on vahingoittunut eikä sitä voi avata.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Tiedoston on kirjoittanut päiväkirjan uudempi versio. Avaa se sillä versiolla.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Tiedostoa ei ole suojattu salasanalla.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Muisti ei riitä yksityisen päiväkirjan suojaamiseen tai avaamiseen.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Salauskirjasto ei käynnistynyt, joten yksityisiä päiväkirjoja ei voi avata.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Päiväkirjaa ei voitu avata.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Päiväkirjaa ei voitu tallentaa.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Salattu sisältö ei avautunut uudelleen, joten tiedosto jätettiin ennalleen.</translation>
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
        <translation>Päiväkirja</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Nimetön</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Päiväkirjan %1 tallentamattomia merkintöjä löytyi ajalta %2. Palautetaanko ne?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Ei ehdotuksia</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Lisää sanastoon</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Oikolukusanastoa ei ole asennettu</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Oikolukusanastoa kielelle %1 ei ole asennettu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Roskakoria ei voi luoda sinne.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Roskakorissa on liian monta tämännimistä tiedostoa.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Datakansiotasi ei tunneta: HOME (”%1”) ei ole absoluuttinen polku.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Datakansiotasi ei tunneta.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Se on suurempi kuin %1 Mt, enemmän kuin tämä ohjelma pystyy käsittelemään.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Se ei ole tiedosto.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Tiedostoa ei ole.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Se ei ole zip-tiedosto, tai se on vahingoittunut.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Sen osaa %1 ei voi lukea: zip-tiedosto on vahingoittunut.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Sen osa %1 on suurempi kuin %2 Mt, enemmän kuin tämä ohjelma pystyy käsittelemään.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Zip-tiedostoa ei voitu kirjoittaa (virhe %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Siinä on yli %1 tiedostoa, enemmän kuin päiväkirjan varmuuskopiossa voi olla.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology Päiväkirja työpöydälle</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versio 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Vapaa ohjelma MIT-lisenssillä: saat käyttää, kopioida, muuttaa ja jakaa sitä. Sillä ei ole minkäänlaista takuuta.</translation>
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
        <translation>Tallowmere Information Technology Päiväkirja - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Nimetön</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Päiväkirja</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Uusi</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Avaa</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Tallenna &amp;nimellä</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Vie...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Var&amp;muuskopioi...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Palauta varmuuskopiosta...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Tu&amp;losta</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Lop&amp;eta</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Merkintä</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Hae</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Etsi &amp;teksteistä...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>O&amp;hje</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Suojaa &amp;salasanalla...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Vai&amp;hda salasana...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>P&amp;oista salasana...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Uusi merkintä</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Muokkaa merkintää</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Poista merkintä</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (yksityinen)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>Tu&amp;o...</translation>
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
        <translation>Päiväkirja</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Aihe</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Aihe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lisää</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Vie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Merkinnät</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Kaikki merkinnät</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;Ajalta</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Ensimmäinen päivä</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Viimeinen päivä</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Muoto</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), muistiinpano-ohjelmille ja verkkosivustoille</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Verkkosivu (.html), luettavaksi ja tulostettavaksi millä tahansa selaimella</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Pelkkä &amp;teksti (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Etsi teksteistä</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Etsi &amp;sanoja:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Löydetyt merkinnät</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Missään merkinnässä ei ole näitä sanoja.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 merkintä löytyi.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 merkinnän teksti ohitettiin</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n merkintä löytyi.</numerusform>
            <numerusform>%n merkintää löytyi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n puuttuu</numerusform>
            <numerusform>%n puuttuu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n ei ole luettavissa</numerusform>
            <numerusform>%n ei ole luettavissa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n merkinnän teksti ohitettiin</numerusform>
            <numerusform>%n merkinnän tekstiä ohitettiin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Kellonaika</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Aihe</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Tekstin ensimmäinen rivi</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Merkintä</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Mitä tapahtuu ja miksi</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Tuo</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Valitse toisen ohjelman päiväkirjan tiedosto tai kansio.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>Lisättävät &amp;merkinnät:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Lisättävät merkinnät</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>Tuonnissa tehdyt m&amp;uutokset ja pois jätetyt merkinnät:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Tuonnissa tehdyt muutokset ja pois jätetyt merkinnät</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>Tu&amp;o</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Lähde:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Valitse &amp;tiedosto...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Valitse &amp;kansio...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Muiden ohjelmien päiväkirjat (*.json *.zip *.txt *.csv *.md);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Luettu muodossa: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Luettu muodossa: %1. Siitä ei voi tuoda mitään:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Lisätään: %1. Jo päiväkirjassa, ohitettu: %2. Muutettu tuonnissa: %3. Jätetty pois: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Päiväkirjan ”%1” ja sen merkintöjen tekstit voi lukea vain tällä salasanalla tai seuraavaksi näytettävällä palautusavaimella. Ilman kumpaakaan kukaan ei voi avata päiväkirjaa enää, eivät edes tämän ohjelman tekijät.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Salasana:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Kirjoita uudelleen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Kirjoita salasana: useat sanat on helppo muistaa ja vaikea arvata.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Salasanat eivät ole vielä samat.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Vahvuus: hyvin heikko. Se arvattaisiin heti; pidempi salasana tai muutama sana on paljon vaikeampi arvata.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Vahvuus: heikko. Pidempi salasana tai muutama sana on paljon vaikeampi arvata.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Vahvuus: kohtalainen.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Vahvuus: vahva.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Tulosta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Tulosta &amp;valinta</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Tulosta &amp;kaikki</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Palautusavain</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Tämä palautusavain avaa päiväkirjan ”%1”, jos sen salasana unohtuu. Kopioi tai tulosta se nyt ja säilytä sitä turvallisessa paikassa, erillään tästä tietokoneesta: se näytetään vain tämän kerran. Ilman salasanaa ja palautusavainta kukaan, eivät edes tämän ohjelman tekijät, voi avata päiväkirjaa.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Palautusavain</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tulosta...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Päiväkirjan ”%1” palautusavain</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Hae</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Aihe</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Aihe</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Haku ei löytänyt mitään.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Päiväkirja</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Käytä palautus&amp;avainta...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Kirjoita palautusavain, joka näytettiin, kun päiväkirja suojattiin. Välilyönneillä ja yhdysmerkeillä ei ole väliä.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Palautusavain</translation>
    </message>
</context>
</TS>
