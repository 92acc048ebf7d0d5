<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Pliki zip (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Nie utworzono kopii zapasowej.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Kopię zapasową dziennika zapisano w %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Teksty wpisów w kopii zapasowej: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Tych tekstów brakuje, więc kopia zapasowa ich nie zawiera:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Wpisy, których temat lub data nie mogą tworzyć nazwy pliku, przez co nie mają tekstu: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Kopia zapasowa zawiera dziennik w postaci zapisanej na dysku, a ten dziennik nie został jeszcze zapisany. Zapisać go teraz?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Dziennik zawiera niezapisane jeszcze zmiany. Najpierw je zapisać czy utworzyć kopię zapasową dziennika w postaci zapisanej na dysku?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>Najpierw &amp;zapisz</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Kopia jak na &amp;dysku</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>kopia zapasowa</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Kopia zapasowa nie może zająć miejsca pliku dziennika.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Nadpisać?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Przywróć z kopii zapasowej</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Dziennik przywrócono jako %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Teksty umieszczone w katalogu wpisów: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Teksty, które już tam były: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Teksty pozostawione bez zmian, bez tych z kopii zapasowej: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Teksty zastąpione tymi z kopii zapasowej: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Teksty z kopii zapasowej umieszczone obok istniejących:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Otworzyć teraz przywrócony dziennik?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Katalog wpisów zawiera już „%1”, z innym tekstem niż ten z kopii zapasowej.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Zachować istniejący tekst, zastąpić go tekstem z kopii zapasowej czy zachować oba, ten z kopii zapasowej jako „%1”?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Z&amp;astąp</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Zachowaj &amp;oba</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Postąp tak &amp;samo z pozostałymi różniącymi się tekstami</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Przywróć plik dziennika jako</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Przywracanie kopii zapasowej...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Teksty z kopii zapasowej, do których nie odwołuje się żaden wpis jej dziennika, pominięte:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Nie można utworzyć katalogu.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>To prywatny dziennik, otwierany jego hasłem.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Jej pliki po rozpakowaniu zajęłyby ponad %1 MB, więcej niż może pomieścić kopia zapasowa dziennika.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Plik zip zmienił się podczas przywracania.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Za mało miejsca: przywracanie potrzebuje tutaj %1 MB, a na dysku jest wolnych %2 MB.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Podczas przywracania kopii zapasowej pojawił się plik o tej nazwie.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>To już nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Tych plików nie udało się przywrócić do poprzedniego stanu:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Dziennik na pulpit: pisz wpis na każdy dzień i przechowuj je w plikach dziennika (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Plik dziennika do otwarcia.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Naraz można otworzyć tylko jeden plik dziennika.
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
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>Kopia zapasowa zawiera %1, nazwę, która prowadziłaby poza jej katalog.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>To nie jest kopia zapasowa dziennika: zawiera %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>To nie jest kopia zapasowa dziennika: nie zawiera dokładnie jednego pliku dziennika.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(przywrócony)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(przywrócony %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Kopia zapasowa dziennika</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Ten plik zip jest kopią zapasową dziennika %1, utworzoną %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Zawiera plik dziennika %1 z datą, godziną i tematem każdego wpisu, a w katalogu %2 tekst każdego wpisu, po jednym pliku na wpis.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Aby ją przywrócić, wybierz w dzienniku Plik, Przywróć z kopii zapasowej... i otwórz ten plik. Dziennik zapyta, gdzie umieścić plik dziennika, umieści teksty w swoim katalogu wpisów i zapyta, zanim zastąpi tekst, który już tam jest.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Ręcznie: umieść %1 tam, gdzie przechowujesz swoje dzienniki, a pliki z katalogu %2 w katalogu wpisów (%3 w chwili utworzenia tej kopii zapasowej).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Znak, którego niektóre systemy nie przyjmują w nazwach plików, jest zapisany jako %XX, kod tego znaku (%7C oznacza |); Przywróć z kopii zapasowej przywraca go.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Kopia zapasowa zawiera %1 więcej niż raz, więc jest uszkodzona.</translation>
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
        <translation>Godzina:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Temat:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Nie można odczytać tekstu tego wpisu: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Jest większy niż %1 MB, więcej niż ten program może obsłużyć.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Nie można otworzyć dziennika.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>To nie jest plik.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>To prywatny dziennik, otwierany jego hasłem.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Nie można zapisać dziennika.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Zawiera ponad milion wpisów, więcej niż ten program może ponownie otworzyć.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Pliki osób (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Tu obcięto: reszta tego tekstu jest dłuższa, niż może pomieścić wpis.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Oznaczony gwiazdką</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Nie zaimportowano: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Tagi: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>zaimportowany</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Nie ma ani tytułu, ani tekstu.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Dziennik zawiera już ten wpis; zostaje on pominięty.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Nie znaleziono dla niego wolnego tematu.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Jego temat skrócono do %1 znaków.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Znaki, których temat nie może zawierać, zastąpiono znakiem „_” (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Inny wpis z importu ma ten sam dzień i temat; dodano numer.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Dziennik zawiera wpis z tego dnia o tym temacie, ale z innym tekstem; ten wpis oznaczono jako zaimportowany.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Jego tekst skrócono do %1 MB, które może pomieścić wpis.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Ten tekst wpisu pojawił się po zaplanowaniu importu; niczego nie zaimportowano.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Niezapisanych zmian nie będzie już można odzyskać po awarii: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Nie można utworzyć katalogu.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Nie można go zapisać.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>To nie jest plik odzyskiwania tego programu.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Nie można usunąć pliku odzyskiwania, więc przy następnym uruchomieniu jego wpisy zostaną zaproponowane ponownie: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Jego zmiany należą do prywatnego dziennika, który nie jest otwarty.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Wpis „%1” z dnia %2 został zmieniony tutaj i gdzie indziej.

Tutaj rozpoczęto go o %3, gdzie indziej o %4.

Zachować oba wpisy czy który z nich?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scalanie</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>zmieniony na dysku: zostanie scalony ze zmianami tutaj przy zapisie</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>zmieniony na dysku i nie można go odczytać jako tego dziennika</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>wczytany ponownie z dysku o %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Narzędzie synchronizacji pozostawiło kopie plików tego dziennika, powstałe, gdy zostały zmienione na dwóch komputerach jednocześnie:

%1

Scalić je teraz z dziennikiem? Każda kopia trafi do kosza po scaleniu; kopia, która nie zostanie scalona, pozostanie na swoim miejscu.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scalanie</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Kopii %1 nie można odczytać jako wersji tego dziennika. Pozostaje na swoim miejscu.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Tekst wpisu „%1” z dnia %2 został zmieniony jednocześnie tutaj i gdzie indziej.

Zachować obie wersje w jednym tekście czy którą z nich?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Kopia została scalona, ale nie można było przenieść jej do kosza:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Nie można odczytać tekstu tego wpisu, więc wpis nie został otwarty. Jego plik pozostawiono bez zmian.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Ten temat i ta data już istnieją w tym pliku dziennika. Nadpisać istniejący wpis?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Nadpisać?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Aby usunąć, należy zaznaczyć wpis dziennika w tabeli.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Usunąć istniejący wpis dziennika?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Wpis został usunięty, ale nie można usunąć jego pliku tekstowego:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Nie można przenieść tekstu tego wpisu do kosza:
%1

Usunąć go na stałe?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Należy podać temat.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Temat nie może zawierać żadnego z tych znaków: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Nie można zapisać wpisu: katalog o tej samej nazwie zajmuje miejsce jego pliku tekstowego.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Już istnieje w innym dzienniku</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Już istnieje</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Tekst tego wpisu został zmieniony na dysku od czasu otwarcia go tutaj, przez inny komputer lub inną kopię programu.

Zachować obie wersje w jednym tekście czy którą z nich?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Wpisy dziennika</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>To dowiązanie do pliku, który nie istnieje.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>To dowiązanie do pliku spoza katalogu wpisów.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Nie udało się ponownie otworzyć jego zaszyfrowanego tekstu, więc plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>To nie jest plik.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Druga wersja tego tekstu, napisana gdzie indziej</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Nie można otworzyć tekstu tego wpisu: jego temat lub data nie mogą tworzyć nazwy pliku.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Pliki Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Strony WWW (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Dziennik nie zawiera wpisów do wyeksportowania.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Na wybrane dni nie przypada żaden wpis.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nic nie zostało wyeksportowane.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Dziennik bez nazwy</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Eksportowanie dziennika...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Nadpisać?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Eksport nie może zająć miejsca pliku dziennika.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Katalog wpisów przechowuje teksty wpisów; eksport nie może tam trafić.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Dziennik wyeksportowano do %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Wpisy: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Teksty, których nie można było odczytać: %1 (plik zaznacza to przy każdym z nich)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Pominięte, ponieważ nie można odczytać ich dat: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Ten dziennik jest chroniony hasłem, ale plik zapisywany przez polecenie Eksportuj nie jest: każdy, kto go zdobędzie, może przeczytać wpisy. Zapisać je bez szyfrowania?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Ten plik dziennika już istnieje. Zastąpić istniejący dziennik, nadpisując go?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Nadpisać?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Jako dziennik otwierany jest tylko plik, którego nazwa kończy się na dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Nie można otworzyć dziennika %1.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Zapisać plik przed zakończeniem?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Zapisać plik?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Plik dziennika zmienił się na dysku od czasu otwarcia. Zastąpić go wpisami widocznymi tutaj?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dziennik</translation>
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
        <translation>Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Zaimportowane wpisy: %1. Zapisz dziennik, aby je zachować.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importowanie wpisów...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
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
        <translation>Plik CSV jest błędny w wierszu %1: pole w cudzysłowie, które się tam zaczyna, nigdy nie zostaje zamknięte.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>Plik CSV jest błędny w wierszu %1: pole w cudzysłowie ciągnie się dalej po zamykającym je cudzysłowie.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Jego pierwszy wiersz nie nazywa kolumn daty i tekstu (takich jak Date, Subject i Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>Plik CSV jest błędny w wierszu %1: liczba pól wynosi %2, a nagłówek nazywa ich %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>To nie jest plik tekstowy, a wpis dziennika zawiera tylko tekst.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, wpis %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>To nie jest eksport z Day One: nie zawiera dziennika w formacie JSON Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>To nie jest plik zip albo jest on uszkodzony.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Zawiera nazwę prowadzącą poza plik zip, %1, więc nie zostanie odczytany.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Jego element %1 jest większy niż %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Nie można odczytać jego elementu %1: plik zip jest uszkodzony.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>To nie jest tekst UTF-8: bajt %1 (wiersz %2) nie jest znakiem UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON jest błędny w bajcie %1 (wiersz %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Data „%1” nie jest dniem kalendarza.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (dziennik w zwykłym tekście)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (eksport JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (dziennik w katalogach)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (eksport JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (katalog danych)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (eksport JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Pliki z datami (jeden wpis na plik)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (arkusz kalkulacyjny)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: jego dziennik w zwykłym tekście, eksport JSON lub dziennik w katalogach (RRRR/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: jego eksport JSON, spakowany lub rozpakowany</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: jego katalog danych (plik RRRR-MM.txt na każdy miesiąc)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: jego eksport JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Katalog plików z datami w nazwach lub ścieżkach (2024-03-19.txt, 2024/03/19.md, dziennik notatnika Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: wiersz nagłówka nazywający kolumny daty i tekstu</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Nie jest w żadnym z formatów, które ten program importuje, a są to:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Nie ma takiego pliku ani katalogu.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, wiersz %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Tekst przed datą pierwszego wpisu nie należy do żadnego wpisu.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>To nie jest eksport z jrnl: nie zawiera listy wpisów.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>wpis %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>To nie jest eksport z Mini Diary: nie zawiera wpisów według dni.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML jest błędny w wierszu %1, kolumnie %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>To nie jest miesiąc z RedNotebook: nie przypisuje dniom ich tekstów.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, dzień %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Zachowaj &amp;moją wersję</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Zachowaj &amp;drugą wersję</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Zachowaj &amp;obie</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Zawiera wpisy</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, dzisiaj</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Drukarka nie mogła rozpocząć dokumentu.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Drukarka nie mogła rozpocząć nowej strony.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Drukarka nie mogła zakończyć dokumentu.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Drukarka zgłosiła błąd.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>To hasło jest nieprawidłowe. Spróbuj ponownie albo użyj klucza odzyskiwania.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Ten klucz odzyskiwania należy do innego dziennika.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>To nie jest klucz odzyskiwania: jakiś znak jest błędnie wpisany albo go brakuje.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Najpierw wpisz hasło.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Otwórz prywatny dziennik</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Dziennik „%1” jest chroniony hasłem. Wpisz jego hasło, aby go otworzyć.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Dziennik w stanie sprzed ostatniego zapisu jest przechowywany obok:
%2

Otworzyć tę kopię? Polecenie Zapisz jako umieści ją potem w miejscu uszkodzonego dziennika.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Zapisać plik?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Przed zabezpieczeniem hasłem dziennik zostanie zapisany. Zapisać go teraz?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Chroń hasłem</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Dziennik nie został zabezpieczony i pozostaje bez zmian.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Najpierw dziennik zostanie zapisany. Zapisać go teraz?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Wpisz obecne hasło dziennika „%1”.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Hasło nie zostało zmienione: stare hasło nadal otwiera dziennik.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Usuń hasło</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Dziennik i teksty jego wpisów będą mogły być odczytane przez każdego, kto zdobędzie te pliki. Usunąć hasło?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Hasło nie zostało usunięte, a dziennik pozostaje prywatny.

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
        <translation>Aby drukować, należy zaznaczyć wpis dziennika. Zaznacz wpis dziennika w tabeli.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Nic nie zostało wydrukowane.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dziennik</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Nie można odczytać pliku tekstowego wpisu:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Ten klucz odzyskiwania należy do innego dziennika.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>To nie jest klucz odzyskiwania. Sprawdź, czy jakiś znak nie jest błędnie wpisany albo czy go nie brakuje.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Hasło nie może być puste.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Plik jest uszkodzony i nie można go otworzyć.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Plik został zapisany przez nowszą wersję dziennika. Otwórz go w tamtej wersji.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Plik nie jest chroniony hasłem.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Za mało pamięci, aby zabezpieczyć lub otworzyć prywatny dziennik.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Nie udało się uruchomić biblioteki szyfrowania, więc nie można otworzyć żadnego prywatnego dziennika.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Nie można otworzyć dziennika.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Nie można zapisać dziennika.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Nie udało się ponownie otworzyć jego zaszyfrowanej zawartości, więc plik pozostawiono bez zmian.</translation>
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
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Znaleziono niezapisane wpisy dziennika %1 z %2. Przywrócić je?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Brak podpowiedzi</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Dodaj do słownika</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Zignoruj</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Nie zainstalowano słownika ortograficznego</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Nie zainstalowano słownika ortograficznego dla języka %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Nie można tam utworzyć kosza.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Kosz zawiera zbyt wiele plików o tej nazwie.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Katalog danych jest nieznany: HOME („%1”) nie jest ścieżką bezwzględną.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Katalog danych jest nieznany.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Jest większy niż %1 MB, więcej niż ten program może obsłużyć.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>To nie jest plik.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>To nie jest plik zip albo jest on uszkodzony.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Nie można odczytać jego elementu %1: plik zip jest uszkodzony.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Jego element %1 jest większy niż %2 MB, więcej niż ten program może obsłużyć.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Nie można zapisać pliku zip (błąd %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Zawiera ponad %1 plików, więcej niż może pomieścić kopia zapasowa dziennika.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Dziennik Tallowmere Information Technology na pulpit</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Wersja 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Wolne oprogramowanie na licencji MIT: możesz z niego korzystać, kopiować je, zmieniać i udostępniać. Jest dostarczane bez jakiejkolwiek gwarancji.</translation>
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
        <translation>Dziennik Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Zapisz j&amp;ako</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Utwórz &amp;kopię zapasową...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>P&amp;rzywróć z kopii zapasowej...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Zakoń&amp;cz</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Wpis dziennika</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Znajdź w &amp;tekstach...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Chroń &amp;hasłem...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Z&amp;mień hasło...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>&amp;Usuń hasło...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nowy wpis</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Edytuj wpis</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Usuń wpis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (prywatny)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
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
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Temat</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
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
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology – eksport</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Wpisy</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Wszystkie wpisy</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;Dni od</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Pierwszy dzień</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Ostatni dzień</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), dla programów do notatek i stron internetowych</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Strona WWW (.html), do czytania i drukowania w dowolnej przeglądarce</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>&amp;Zwykły tekst (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology – znajdź w tekstach</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Znajdź &amp;słowa:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Znalezione wpisy</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Żaden wpis nie zawiera tych słów.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>Znaleziono 1 wpis.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>Pominięto 1 tekst wpisu</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>Znaleziono %n wpis.</numerusform>
            <numerusform>Znaleziono %n wpisy.</numerusform>
            <numerusform>Znaleziono %n wpisów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n brakujący</numerusform>
            <numerusform>%n brakujące</numerusform>
            <numerusform>%n brakujących</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n nieczytelny</numerusform>
            <numerusform>%n nieczytelne</numerusform>
            <numerusform>%n nieczytelnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>Pominięto %n tekst wpisu</numerusform>
            <numerusform>Pominięto %n teksty wpisów</numerusform>
            <numerusform>Pominięto %n tekstów wpisów</numerusform>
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
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Pierwszy wiersz tekstu</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Wpis</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Co się dzieje i dlaczego</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology – import</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Wybierz plik lub katalog dziennika z innego programu.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Wpisy do dodania:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Wpisy do dodania</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>&amp;Zmiany w trakcie importu i wykluczone wpisy:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Zmiany w trakcie importu i wykluczone wpisy</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>Ź&amp;ródło:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Wybierz &amp;plik...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Wybierz &amp;katalog...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Dzienniki innych programów (*.json *.zip *.txt *.csv *.md);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Odczytano jako: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Odczytano jako: %1. Nie można z niego niczego zaimportować:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Do dodania: %1. Już w dzienniku, pominięte: %2. Zmienione w trakcie importu: %3. Wykluczone: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Dziennik „%1” i teksty jego wpisów będzie można odczytać tylko za pomocą tego hasła albo klucza odzyskiwania pokazanego w następnym kroku. Bez obu nikt nie otworzy już dziennika, nawet twórcy tego programu.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Powtórz hasło:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Wpisz hasło: kilka słów łatwo zapamiętać i trudno odgadnąć.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Oba hasła nie są jeszcze takie same.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Siła hasła: bardzo słabe. Zostałoby odgadnięte od razu; dłuższe hasło albo kilka słów jest znacznie trudniej odgadnąć.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Siła hasła: słabe. Dłuższe hasło albo kilka słów jest znacznie trudniej odgadnąć.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Siła hasła: średnie.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Siła hasła: silne.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology – drukowanie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Drukuj &amp;zaznaczone</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Drukuj &amp;wszystko</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Klucz odzyskiwania</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Ten klucz odzyskiwania otwiera dziennik „%1”, gdy jego hasło zostanie zapomniane. Skopiuj go lub wydrukuj teraz i przechowuj w bezpiecznym miejscu, z dala od tego komputera: jest pokazywany tylko ten jeden raz. Bez hasła i klucza odzyskiwania nikt, nawet twórcy tego programu, nie otworzy dziennika.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Klucz odzyskiwania</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Klucz odzyskiwania dziennika „%1”</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology – wyszukiwanie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Temat</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Wyszukiwanie nic nie znalazło.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Dziennik</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Użyj &amp;klucza odzyskiwania...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Wpisz klucz odzyskiwania, który został pokazany podczas zabezpieczania dziennika. Spacje i myślniki nie mają znaczenia.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Klucz odzyskiwania</translation>
    </message>
</context>
</TS>
