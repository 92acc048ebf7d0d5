<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip datoteke (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Sigurnosna kopija nije izrađena.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Izradi sigurnosnu kopiju</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Sigurnosna kopija dnevnika spremljena je u %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Tekstovi zapisa u sigurnosnoj kopiji: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Ovi tekstovi nedostaju, pa ih sigurnosna kopija ne sadrži:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Zapisi čiji predmet ili datum ne može biti naziv datoteke i koji zato nemaju tekst: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Sigurnosna kopija sadrži dnevnik kakav je spremljen na disku, a ovaj dnevnik još nije spremljen. Spremiti ga sada?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Dnevnik ima promjene koje još nisu spremljene. Najprije ih spremiti ili izraditi sigurnosnu kopiju dnevnika kakav je na disku?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>Najprije &amp;spremi</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Kopiraj kao na &amp;disku</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>sigurnosna kopija</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Sigurnosna kopija ne može zauzeti mjesto datoteke dnevnika.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 već postoji. Zamijeniti?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Prebrisati?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Vrati iz sigurnosne kopije</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Ništa nije vraćeno.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Dnevnik je vraćen u %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Tekstovi stavljeni u mapu zapisa: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Tekstovi koji su već bili ondje: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Tekstovi ostavljeni kakvi su bili, bez onih iz sigurnosne kopije: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Tekstovi zamijenjeni onima iz sigurnosne kopije: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Tekstovi iz sigurnosne kopije stavljeni pokraj postojećih:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Otvoriti vraćeni dnevnik sada?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Mapa zapisa već sadrži „%1“, s drugačijim tekstom od onoga u sigurnosnoj kopiji.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Zadržati postojeći tekst, zamijeniti ga onim iz sigurnosne kopije ili zadržati oba, onaj iz sigurnosne kopije kao „%1“?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Zadrži</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Za&amp;mijeni</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Zadrži &amp;oba</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Isto &amp;učini s ostalim tekstovima koji se razlikuju</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Vrati datoteku dnevnika kao</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i još %n</numerusform>
            <numerusform>i još %n</numerusform>
            <numerusform>i još %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Vraćanje sigurnosne kopije...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Tekstovi iz sigurnosne kopije koje ne navodi nijedan zapis njezina dnevnika, izostavljeni:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Mapu nije moguće stvoriti.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>To je privatni dnevnik, koji se otvara svojom lozinkom.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Njezine bi datoteke nakon raspakiranja zauzele više od %1 MB, više nego što sigurnosna kopija dnevnika može sadržavati.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Zip datoteka promijenila se tijekom vraćanja.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Nema dovoljno mjesta: za vraćanje je ovdje potrebno %1 MB, a na disku je slobodno %2 MB.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Tijekom vraćanja sigurnosne kopije pojavila se datoteka tog naziva.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>To više nije obična datoteka.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Ove datoteke nije bilo moguće vratiti u prijašnje stanje:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Dnevnik za radnu površinu: pišite zapis za svaki dan i čuvajte ih u datotekama dnevnika (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Prikazuje pomoć za mogućnosti naredbenog retka.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Prikazuje podatke o inačici.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Datoteka dnevnika koju treba otvoriti.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Istodobno se može otvoriti samo jedna datoteka dnevnika.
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
        <translation>Vrijeme</translation>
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
        <translation>Sigurnosna kopija sadrži %1, naziv koji bi vodio izvan njezine mape.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Ovo nije sigurnosna kopija dnevnika: sadrži %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Ovo nije sigurnosna kopija dnevnika: ne sadrži točno jednu datoteku dnevnika.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(vraćeno)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(vraćeno %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Sigurnosna kopija dnevnika</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Ova zip datoteka sigurnosna je kopija dnevnika %1, izrađena %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Sadrži datoteku dnevnika %1, s datumom, vremenom i predmetom svakog zapisa, a u mapi %2 tekst svakog zapisa, po jednu datoteku za svaki zapis.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Da biste je vratili, u dnevniku odaberite Datoteka, Vrati iz sigurnosne kopije... i otvorite ovu datoteku. Dnevnik pita kamo staviti datoteku dnevnika, stavlja tekstove u svoju mapu zapisa i pita prije nego što zamijeni tekst koji je već ondje.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Ručno: stavite %1 ondje gdje čuvate svoje dnevnike, a datoteke iz mape %2 u mapu zapisa (%3 u vrijeme izrade ove sigurnosne kopije).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Znak koji neki sustavi odbijaju u nazivima datoteka zapisan je kao %XX, kôd znaka (%7C za |); Vrati iz sigurnosne kopije vraća ga natrag.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Sigurnosna kopija sadrži %1 više puta, dakle oštećena je.</translation>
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
        <translation>Vrijeme:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Predmet:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Tekst ovog zapisa nije moguće pročitati: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Veća je od %1 MB, više nego što ovaj program može obraditi.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Dnevnik nije moguće otvoriti.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>To nije datoteka.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>To je privatni dnevnik, koji se otvara svojom lozinkom.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Dnevnik nije moguće spremiti.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Sadrži više od milijun zapisa, više nego što ovaj program može ponovno otvoriti.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Datoteke osoba (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Ovdje skraćeno: ostatak ovog teksta dulji je nego što zapis može sadržavati.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Označeno zvjezdicom</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Nije uvezeno: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Oznake: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>uvezeno</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Nema ni naslova ni teksta.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Dnevnik već sadrži ovaj zapis; preskače se.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Za njega nije pronađen slobodan predmet.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Njegov je predmet skraćen na %1 znakova.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Znakovi koje predmet ne smije sadržavati zamijenjeni su znakom „_“ (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Drugi zapis iz uvoza ima isti dan i predmet; dodan je broj.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Dnevnik sadrži zapis s tim danom i predmetom, ali s drugim tekstom; ovaj je označen kao uvezen.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Njegov je tekst skraćen na %1 MB, koliko zapis može sadržavati.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Ovaj se tekst zapisa pojavio nakon što je uvoz planiran; ništa nije uvezeno.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Nespremljene promjene više se neće moći oporaviti nakon rušenja: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Mapu nije moguće stvoriti.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>U nju nije moguće pisati.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>To nije datoteka za oporavak ovog programa.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Datoteku za oporavak nije bilo moguće ukloniti pa će se pri sljedećem pokretanju njezini zapisi ponovno ponuditi: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Njezine promjene pripadaju privatnom dnevniku koji nije otvoren.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Zapis „%1“ od %2 promijenjen je ovdje i drugdje.

Ovdje je započet u %3, drugdje u %4.

Zadržati oba zapisa ili koji?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Spoji</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>promijenjen na disku: spojit će se s ovdašnjim promjenama pri spremanju</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>promijenjen na disku i ne može se pročitati kao ovaj dnevnik</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>ponovno učitan s diska u %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Alat za sinkronizaciju ostavio je kopije datoteka ovog dnevnika, nastale kad su promijenjene na dva računala istodobno:

%1

Spojiti ih sada u dnevnik? Svaka kopija ide u smeće kad se spoji; kopija koja se ne spoji ostaje gdje jest.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Spoji</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Kopiju %1 nije moguće pročitati kao verziju ovog dnevnika. Ostaje gdje jest.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Tekst zapisa „%1“ od %2 promijenjen je istodobno ovdje i drugdje.

Zadržati obje verzije u jednom tekstu ili koju?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Kopija je spojena, ali nije ju bilo moguće premjestiti u smeće:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Tekst ovog zapisa nije moguće pročitati, pa zapis nije otvoren. Njegova datoteka ostaje kakva jest.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Ovaj predmet i datum već postoje u ovoj datoteci dnevnika. Prebrisati postojeći zapis?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Prebrisati?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Za brisanje treba u tablici odabrati zapis dnevnika.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Izbrisati postojeći zapis dnevnika?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Zapis je izbrisan, ali njegovu tekstnu datoteku nije bilo moguće ukloniti:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Tekst ovog zapisa nije bilo moguće premjestiti u smeće:
%1

Izbrisati ga trajno?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Treba unijeti predmet.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Predmet ne smije sadržavati nijedan od ovih znakova: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Zapis nije moguće spremiti: mapa istog naziva stoji na mjestu njegove tekstne datoteke.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Već postoji za drugi dnevnik</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Već postoji</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Tekst ovog zapisa promijenjen je na disku otkad je ovdje otvoren, na drugom računalu ili u drugoj kopiji programa.

Zadržati obje verzije u jednom tekstu ili koju?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Zapisi dnevnika</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>To je poveznica na datoteku koja ne postoji.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>To je poveznica na datoteku izvan mape zapisa.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Njezin šifrirani tekst nije se mogao ponovno otvoriti, pa je datoteka ostavljena kakva je bila.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>To nije datoteka.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Druga verzija ovog teksta, napisana drugdje</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Tekst ovog zapisa nije moguće otvoriti: njegov predmet ili datum ne može biti naziv datoteke.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown datoteke (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Web-stranice (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Dnevnik ne sadrži zapise za izvoz.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Nijedan zapis ne pada na odabrane dane.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Ništa nije izvezeno.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Neimenovani dnevnik</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Izvoz dnevnika...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 već postoji. Zamijeniti?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Prebrisati?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Izvoz ne može zauzeti mjesto datoteke dnevnika.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Mapa zapisa čuva tekstove zapisa; izvoz ne može ići onamo.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Dnevnik je izvezen u %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Zapisi: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Tekstovi koje nije bilo moguće pročitati: %1 (datoteka to navodi kod svakoga)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Izostavljeni jer im se datumi ne mogu pročitati: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Ovaj je dnevnik zaštićen lozinkom, ali datoteka koju zapisuje naredba Izvezi nije: svatko tko je dobije može čitati zapise. Zapisati ih nešifrirane?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Ova datoteka dnevnika već postoji. Zamijeniti postojeći dnevnik tako da se prebriše?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Prebrisati?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Kao dnevnik otvara se samo datoteka čiji naziv završava na dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ta datoteka ne postoji.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Dnevnik %1 nije moguće otvoriti.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Spremiti datoteku prije izlaska?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Spremiti datoteku?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Datoteka dnevnika promijenjena je na disku otkad je otvorena. Zamijeniti je zapisima koji su ovdje prikazani?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dnevnik</translation>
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
        <translation>Ništa nije uvezeno.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Uvezeni zapisi: %1. Spremite dnevnik da biste ih zadržali.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Uvoz zapisa...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvezi</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>CSV je neispravan u retku %1: polje u navodnicima koje ondje počinje nikad se ne zatvara.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>CSV je neispravan u retku %1: polje u navodnicima nastavlja se nakon svojeg zatvarajućeg navodnika.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Njezin prvi redak ne imenuje stupce za datum i tekst (kao što su Date, Subject i Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>CSV je neispravan u retku %1: broj polja je %2, a zaglavlje ih navodi %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>redak %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>To nije tekstna datoteka, a zapis dnevnika sadrži samo tekst.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, zapis %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>To nije izvoz iz Day One: ne sadrži dnevnik u JSON-u Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>To nije zip datoteka ili je oštećena.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Sadrži naziv koji vodi izvan zip datoteke, %1, pa se ne čita.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Njezin dio %1 veći je od %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Njezin dio %1 nije moguće pročitati: zip datoteka je oštećena.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>To nije UTF-8 tekst: bajt %1 (redak %2) nije UTF-8 znak.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON je neispravan na bajtu %1 (redak %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Datum „%1“ nije dan u kalendaru.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (dnevnik u običnom tekstu)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON izvoz)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (dnevnik u mapama)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (JSON izvoz)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (mapa podataka)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (JSON izvoz)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Datoteke s datumom (jedan zapis po datoteci)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (proračunska tablica)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: njegov dnevnik u običnom tekstu, JSON izvoz ili dnevnik u mapama (GGGG/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: njegov JSON izvoz, zapakiran ili raspakiran</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: njegova mapa podataka (datoteka GGGG-MM.txt za svaki mjesec)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: njegov JSON izvoz</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Mapa datoteka s datumima u nazivima ili putanjama (2024-03-19.txt, 2024/03/19.md, dnevnik Zim bilježnice)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: redak zaglavlja koji imenuje stupce za datum i tekst</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Nije ni u jednom od formata koje ovaj program uvozi, a to su:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Ta datoteka ili mapa ne postoji.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, redak %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Tekst ispred datuma prvog zapisa ne pripada nijednom zapisu.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>To nije izvoz iz jrnl: ne sadrži popis zapisa.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>zapis %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>To nije izvoz iz Mini Diary: ne sadrži zapise po danima.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML je neispravan u retku %1, stupcu %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>To nije mjesec iz RedNotebook: ne pridružuje danima njihove tekstove.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, dan %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Zadrži &amp;moju verziju</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Zadrži &amp;drugu verziju</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Zadrži o&amp;bje</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalendar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mjesec</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Godina</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedjelja</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Ponedjeljak</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Utorak</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Srijeda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Četvrtak</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Petak</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Subota</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Sadrži zapise</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, danas</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Pisač nije mogao započeti dokument.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Pisač nije mogao započeti novu stranicu.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Pisač nije mogao dovršiti dokument.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Pisač je javio pogrešku.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Ta lozinka nije ispravna. Pokušajte ponovno ili upotrijebite ključ za oporavak.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Taj ključ za oporavak pripada drugom dnevniku.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>To nije ključ za oporavak: neki je znak pogrešno upisan ili nedostaje.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Najprije upišite lozinku.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Otvori privatni dnevnik</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Dnevnik „%1“ zaštićen je lozinkom. Upišite njegovu lozinku da biste ga otvorili.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Dnevnik kakav je bio prije posljednjeg spremanja čuva se pokraj njega:
%2

Otvoriti tu kopiju? Naredba Spremi kao zatim je stavlja na mjesto oštećenog dnevnika.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Spremiti datoteku?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Dnevnik se sprema prije nego što se zaštiti lozinkom. Spremiti ga sada?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Zaštiti lozinkom</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Dnevnik nije zaštićen i ostaje kakav je bio.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Dnevnik se najprije sprema. Spremiti ga sada?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Upišite trenutačnu lozinku dnevnika „%1“.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Promijeni lozinku</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Lozinka nije promijenjena: stara i dalje otvara dnevnik.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Ukloni lozinku</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Dnevnik i tekstove njegovih zapisa moći će čitati svatko tko dođe do datoteka. Ukloniti lozinku?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Lozinka nije uklonjena i dnevnik ostaje privatan.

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
        <translation>Za ispis treba odabrati zapis dnevnika. Odaberite zapis dnevnika u tablici.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Ispis</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Ništa nije ispisano.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dnevnik</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Tekstnu datoteku zapisa nije moguće pročitati:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vrijeme</translation>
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
        <translation>Lozinka nije ispravna.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Ovaj ključ za oporavak pripada drugom dnevniku.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Ovo nije ključ za oporavak. Provjerite je li neki znak pogrešno upisan ili nedostaje.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Lozinka ne može biti prazna.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Datoteka je oštećena i ne može se otvoriti.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Datoteku je zapisala novija inačica dnevnika. Otvorite je tom inačicom.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Datoteka nije zaštićena lozinkom.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Nema dovoljno memorije za zaštitu ili otvaranje privatnog dnevnika.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Biblioteku za šifriranje nije bilo moguće pokrenuti, pa se nijedan privatni dnevnik ne može otvoriti.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Dnevnik nije moguće otvoriti.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Dnevnik nije moguće spremiti.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Njezin šifrirani sadržaj nije se mogao ponovno otvoriti, pa je datoteka ostavljena kakva je bila.</translation>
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
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Neimenovano</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Pronađeni su nespremljeni zapisi dnevnika %1 od %2. Vratiti ih?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Nema prijedloga</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Dodaj u rječnik</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Zanemari</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Nije instaliran nijedan pravopisni rječnik</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Nije instaliran nijedan pravopisni rječnik za jezik %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Smeće nije moguće stvoriti ondje.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Smeće sadrži previše datoteka ovog naziva.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Vaša mapa podataka nije poznata: HOME („%1“) nije apsolutna putanja.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Vaša mapa podataka nije poznata.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Veća je od %1 MB, više nego što ovaj program može obraditi.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>To nije datoteka.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Ta datoteka ne postoji.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>To nije zip datoteka ili je oštećena.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Njezin dio %1 nije moguće pročitati: zip datoteka je oštećena.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Njezin dio %1 veći je od %2 MB, više nego što ovaj program može obraditi.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Zip datoteku nije bilo moguće zapisati (pogreška %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Sadrži više od %1 datoteka, više nego što sigurnosna kopija dnevnika može sadržavati.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology dnevnik za radnu površinu</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Inačica 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Slobodni softver pod licencijom MIT: smijete ga upotrebljavati, kopirati, mijenjati i dijeliti. Isporučuje se bez ikakvog jamstva.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Tallowmere Information Technology dnevnik - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Neimenovano</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novi</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spremi</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Spremi k&amp;ao</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Iz&amp;vezi...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Izradi sigurnosnu &amp;kopiju...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>V&amp;rati iz sigurnosne kopije...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Is&amp;piši</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izađi</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Zapis dnevnika</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Uredi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Iz&amp;briši</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Traži</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Nađi u t&amp;ekstovima...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoć</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Zaštiti &amp;lozinkom...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Pro&amp;mijeni lozinku...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>&amp;Ukloni lozinku...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novi</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Novi zapis</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Uredi zapis</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Izbriši zapis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (privatan)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>Uv&amp;ezi...</translation>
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
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vrijeme</translation>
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
        <translation>Tekst</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology – izvoz</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Zapisi</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Svi zapisi</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;Dani od</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Prvi dan</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Posljednji dan</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), za programe za bilješke i web-mjesta</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Web-stranica (.html), za čitanje i ispis u bilo kojem pregledniku</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Običan &amp;tekst (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology – traženje u tekstovima</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Nađi &amp;riječi:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Pronađeni zapisi</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Nijedan zapis ne sadrži te riječi.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>Pronađen je 1 zapis.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>Preskočen je 1 tekst zapisa</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>Pronađen je %n zapis.</numerusform>
            <numerusform>Pronađena su %n zapisa.</numerusform>
            <numerusform>Pronađeno je %n zapisa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n nedostaje</numerusform>
            <numerusform>%n nedostaju</numerusform>
            <numerusform>%n nedostaje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n nije moguće pročitati</numerusform>
            <numerusform>%n nije moguće pročitati</numerusform>
            <numerusform>%n nije moguće pročitati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>Preskočen je %n tekst zapisa</numerusform>
            <numerusform>Preskočena su %n teksta zapisa</numerusform>
            <numerusform>Preskočeno je %n tekstova zapisa</numerusform>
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
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Predmet</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Prvi redak teksta</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Što se događa i zašto</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology – uvoz</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Odaberite datoteku ili mapu dnevnika drugog programa.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Zapisi za dodavanje:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Zapisi za dodavanje</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>&amp;Promjene tijekom uvoza i izostavljeni zapisi:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Promjene tijekom uvoza i izostavljeni zapisi</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Uvezi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Izvor:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Izvor</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Odaberi &amp;datoteku...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Odaberi &amp;mapu...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Dnevnici drugih programa (*.json *.zip *.txt *.csv *.md);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Pročitano kao: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Pročitano kao: %1. Iz toga se ništa ne može uvesti:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Za dodavanje: %1. Već u dnevniku, preskočeno: %2. Promijenjeno tijekom uvoza: %3. Izostavljeno: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Dnevnik „%1“ i tekstovi njegovih zapisa moći će se čitati samo s ovom lozinkom ili s ključem za oporavak koji će se prikazati nakon toga. Bez obojega nitko više neće moći otvoriti dnevnik, čak ni autori ovog programa.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Lozinka:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Ponovite lozinku:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Upišite lozinku: nekoliko riječi lako je zapamtiti i teško pogoditi.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Dvije lozinke još nisu iste.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Jačina: vrlo slaba. Odmah bi bila pogođena; duža lozinka ili nekoliko riječi mnogo se teže pogađa.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Jačina: slaba. Duža lozinka ili nekoliko riječi mnogo se teže pogađa.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Jačina: prihvatljiva.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Jačina: jaka.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology – ispis</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Ispiši o&amp;dabrano</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Ispiši &amp;sve</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Ključ za oporavak</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Ovaj ključ za oporavak otvara dnevnik „%1“ kad se zaboravi njegova lozinka. Kopirajte ga ili ispišite sada i čuvajte na sigurnome mjestu, podalje od ovog računala: prikazuje se samo ovaj put. Bez lozinke i ključa za oporavak nitko, čak ni autori ovog programa, ne može otvoriti dnevnik.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Ključ za oporavak</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Is&amp;piši...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Ključ za oporavak dnevnika „%1“</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology – traženje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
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
        <translation>Traženje nije ništa pronašlo.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dnevnik</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Upotrijebi &amp;ključ za oporavak...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Upišite ključ za oporavak koji je prikazan kad je dnevnik zaštićen. Razmaci i crtice nisu važni.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Ključ za oporavak</translation>
    </message>
</context>
</TS>
