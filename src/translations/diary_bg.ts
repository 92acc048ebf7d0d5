<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP архиви (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Не е създадено резервно копие.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Резервно копие</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Резервното копие на дневника е записано в %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Текстове на записи в резервното копие: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Тези текстове липсват, затова резервното копие не ги съдържа:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Записи, чиято тема или дата не може да служи за име на файл и затова нямат текст: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Резервното копие съдържа дневника така, както е запазен на диска, а този дневник още не е запазван. Да се запази ли сега?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Дневникът има незапазени промени. Първо да се запазят ли, или да се направи резервно копие на дневника така, както е на диска?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Първо запазване</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Копие както е на &amp;диска</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>резервно копие</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Резервното копие не може да заеме мястото на файла на дневника.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 вече съществува. Да се замени ли?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Презаписване?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Възстановяване от резервно копие</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Нищо не е възстановено.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Дневникът е възстановен в %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Текстове, поставени в папката на записите: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Текстове, които вече са били там: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Текстове, оставени както са били, без тези от резервното копие: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Текстове, заменени с тези от резервното копие: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Текстове от резервното копие, поставени до наличните:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Да се отвори ли възстановеният дневник сега?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Папката на записите вече съдържа „%1“ с различен текст от този в резервното копие.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Да се запази ли наличният текст, да се замени ли с този от резервното копие, или да се запазят и двата, като този от копието е под името „%1“?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Оставяне</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Замяна</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Запазване и на &amp;двата</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>&amp;Същото за останалите различаващи се текстове</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Възстановяване на файла на дневника като</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и още %n</numerusform>
            <numerusform>и още %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Възстановяване от резервното копие...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Текстове от резервното копие, които не принадлежат на нито един запис от дневника му, са пропуснати:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Папката не може да бъде създадена.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Това е защитен дневник, който се отваря с паролата си.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Разархивирани, файловете му биха заели над %1 MB — повече, отколкото може да побере резервното копие на дневник.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Zip файлът се промени по време на възстановяването.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Няма достатъчно място: възстановяването изисква тук %1 MB, а на диска има %2 MB свободни.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Файл с това име се появи по време на възстановяването.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Това вече не е обикновен файл.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Тези файлове не можаха да бъдат върнати в предишното им състояние:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Дневник за работния плот: пишете по един запис за всеки ден и ги пазете във файлове на дневника (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Показва помощ за опциите на командния ред.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показва информация за версията.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Файлът на дневника, който да се отвори.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Може да се отваря само по един файл на дневник.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>Резервното копие съдържа %1 — име, което би извело извън папката му.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Това не е резервно копие на дневник: то съдържа %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Това не е резервно копие на дневник: то не съдържа точно един файл на дневник.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(възстановен)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(възстановен %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Резервно копие на дневник</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Този zip файл е резервно копие на дневника %1, направено на %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Той съдържа файла на дневника %1 с датата, часа и темата на всеки запис, а в папката %2 — текста на всеки запис, по един файл за запис.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>За да го върнете, изберете Файл, Възстановяване от резервно копие... в дневника и отворете този файл. Дневникът ще попита къде да отиде файлът на дневника, ще постави текстовете в своята папка на записите и ще попита, преди да замени текст, който вече е там.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Ръчно: поставете %1 там, където държите дневниците си, а файловете от папката %2 — в папката на записите (%3 към момента на създаване на това копие).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Знак, който някои системи не допускат в имена на файлове, е записан като %XX — кодът на знака (%7C за |); командата „Възстановяване от резервно копие“ го връща обратно.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Резервното копие съдържа %1 повече от веднъж, значи е повредено.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Текстът на този запис не можа да бъде прочетен: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Той е по-голям от %1 MB — повече, отколкото тази програма може да побере.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Дневникът не можа да бъде отворен.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Това не е файл.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Това е защитен дневник, който се отваря с паролата си.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Дневникът не можа да бъде запазен.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Той съдържа над един милион записа — повече, отколкото тази програма може да отвори отново.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Файлове на хора (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Отрязано тук: останалата част от текста е по-дълга, отколкото един запис може да побере.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Отбелязан със звезда</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Не е внесено: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Етикети: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>внесен</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Няма нито заглавие, нито текст.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Дневникът вече съдържа този запис; той се пропуска.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Не бе намерена свободна тема за него.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Темата му е съкратена до %1 знака.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Знаците, които не могат да бъдат в тема, са заменени с „_“ (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Друг внасян запис има същия ден и тема; добавен е номер.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Дневникът съдържа запис със същия ден и тема, но с друг текст; този е отбелязан като внесен.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Текстът му е съкратен до %1 MB — толкова, колкото един запис може да побере.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Този текст на запис се появи, след като внасянето беше подготвено; нищо не е внесено.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Незапазените промени вече не могат да бъдат възстановени след срив: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Папката не може да бъде създадена.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>В него не може да се записва.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Това не е журнал за възстановяване на тази програма.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Журналът за възстановяване не можа да бъде премахнат, затова при следващото стартиране записите му ще бъдат предложени отново: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Промените в него принадлежат на защитен дневник, който не е отворен.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Записът „%1“ от %2 е променен и тук, и другаде.

Тук е започнат в %3, другаде — в %4.

Да се запазят ли и двата записа, или кой от тях?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Обединяване</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>променен на диска: ще бъде обединен с промените тук при запазване</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>променен на диска и не може да бъде прочетен като този дневник</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>прочетен отново от диска в %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Програма за синхронизиране е оставила копия на файловете на този дневник, създадени, когато са били променени едновременно на два компютъра:

%1

Да се обединят ли с дневника сега? Всяко копие отива в кошчето, след като бъде обединено; копие, което не е обединено, остава на мястото си.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Обединяване</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Копието %1 не може да бъде прочетено като вариант на този дневник. То остава на мястото си.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Текстът на записа „%1“ от %2 е променен едновременно тук и другаде.

Да се запазят ли и двата варианта в един текст, или кой от тях?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Копието е обединено, но не можа да бъде преместено в кошчето:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Текстът на този запис не можа да бъде прочетен, затова записът не беше отворен. Файлът му е оставен както е.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Запис с тази тема и дата вече съществува в този файл на дневника. Да се презапише ли съществуващият запис?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Презаписване?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>За да изтриете запис от дневника, изберете го в таблицата.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Да се изтрие ли съществуващият запис от дневника?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Записът е изтрит, но текстовият му файл не можа да бъде премахнат:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Текстът на този запис не можа да бъде преместен в кошчето:
%1

Да се изтрие ли окончателно?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Въведете тема.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Темата не може да съдържа нито един от тези знаци: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Записът не може да бъде запазен: на мястото на текстовия му файл има папка със същото име.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Вече съществува за друг дневник</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Вече съществува</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Текстът на този запис е променен на диска, откакто е отворен тук — от друг компютър или от друго копие на програмата.

Да се запазят ли и двата варианта в един текст, или кой от тях?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Записи в дневника</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Това е връзка към файл, който не съществува.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Това е връзка към файл извън папката на записите.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Шифрованият текст не се отвори при проверката, затова файлът е оставен както е бил.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Това не е файл.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Другият вариант на този текст, написан другаде</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Текстът на този запис не може да бъде отворен: темата или датата му не може да служи за име на файл.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Файлове Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Уеб страници (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстови файлове (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Дневникът не съдържа записи за изнасяне.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>В избраните дни няма нито един запис.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Нищо не е изнесено.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Дневник без име</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Изнасяне на дневника...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Изнасяне</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 вече съществува. Да се замени ли?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Презаписване?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Изнесеният файл не може да заеме мястото на файла на дневника.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Папката на записите пази текстовете на записите; изнасянето не може да отиде там.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Дневникът е изнесен в %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Записи: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Текстове, които не можаха да бъдат прочетени: %1 (файлът го отбелязва при всеки)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Пропуснати, защото датите им не могат да бъдат прочетени: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Този дневник е защитен с парола, но файлът, който записва изнасянето, не е: всеки, до когото стигне, може да прочете записите. Да се запишат ли незащитени?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Този файл на дневник вече съществува. Да се замени ли съществуващият дневник, като се презапише?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Презаписване?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Като дневник се отваря само файл, чието име завършва на dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Няма такъв файл.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Дневникът %1 не можа да бъде отворен.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Да се запази ли файлът преди изход?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Запазване на файла?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Файлът на дневника е променен на диска, откакто е отворен. Да се замени ли с показаните тук записи?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Нищо не е внесено.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Внесени записи: %1. Запазете дневника, за да ги съхраните.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Внасяне на записите...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Внасяне</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>Грешка в CSV на ред %1: поле в кавички, което започва там, никъде не се затваря.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>Грешка в CSV на ред %1: поле в кавички продължава след затварящата си кавичка.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Първият му ред не назовава колони за датата и текста (например Date, Subject и Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>Грешка в CSV на ред %1: полетата в него са %2, а заглавният ред назовава %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ред %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Това не е текстов файл, а записът в дневника съдържа само текст.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, запис %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Това не е изнесен файл от Day One: не съдържа дневник във формата JSON на Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Това не е zip файл или е повреден.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Съдържа име, което води извън zip файла, %1, и затова не се чете.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Елементът му %1 е по-голям от %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Елементът му %1 не може да бъде прочетен: zip файлът е повреден.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Това не е текст в UTF-8: байт %1 (ред %2) не е знак в UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>Грешка в JSON при байт %1 (ред %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Датата „%1“ не е ден от календара.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (дневник като обикновен текст)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (изнасяне в JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (дневник като папка)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (изнасяне в JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (папка с данни)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (изнасяне в JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Файлове с дати (по един запис във файл)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (електронна таблица)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: дневникът му като обикновен текст, изнасянето му в JSON или дневникът му като папка (ГГГГ/ММ/ДД.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: изнасянето му в JSON, архивирано в zip или разархивирано</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: папката му с данни (по един файл ГГГГ-ММ.txt за всеки месец)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: изнасянето му в JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Папка с файлове, в чиито имена или пътища има дати (2024-03-19.txt, 2024/03/19.md, дневникът на тефтер от Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: заглавен ред, който назовава колоните за дата и текст</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Не е в нито един от форматите, които тази програма внася. Те са:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Няма такъв файл или папка.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ред %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Текстът преди датата на първия запис не принадлежи на нито един запис.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Това не е изнесен файл от jrnl: не съдържа списък от записи.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>запис %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Това не е изнесен файл от Mini Diary: не съдържа записи по дни.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>Грешка в YAML на ред %1, колона %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Това не е месец от RedNotebook: в него дните не са свързани с текстовете си.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, ден %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Запазване на &amp;моя</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Запазване на д&amp;ругия</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Запазване и на &amp;двата</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Днес</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месец</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Година</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понеделник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Сряда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвъртък</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Петък</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Събота</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Има записи</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, днес</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Принтерът не можа да започне документа.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Принтерът не можа да започне нова страница.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Принтерът не можа да завърши документа.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Принтерът съобщи за грешка.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Паролата е грешна. Опитайте отново или използвайте ключа за възстановяване.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Този ключ за възстановяване е на друг дневник.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Това не е ключ за възстановяване: някой знак е въведен грешно или липсва.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Първо въведете паролата.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Отваряне на защитен дневник</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Дневникът „%1“ е защитен с парола. Въведете паролата му, за да го отворите.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

До него е запазен дневникът във вида отпреди последното запазване:
%2

Да се отвори ли това копие? След това „Запазване като“ го поставя на мястото на повредения дневник.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Запазване на файла?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Дневникът се запазва, преди да бъде защитен с парола. Да се запази ли сега?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Защита с парола</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Дневникът не беше защитен и остава както е.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Първо дневникът се запазва. Да се запази ли сега?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Въведете текущата парола на дневника „%1“.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Смяна на паролата</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Паролата не беше сменена: дневникът все още се отваря със старата.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Премахване на паролата</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Дневникът и текстовете на записите му ще могат да бъдат прочетени от всеки, до когото стигнат файловете. Да се премахне ли паролата?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Паролата не беше премахната и дневникът остава защитен.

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
        <translation>За печат трябва да е избран запис от дневника. Изберете запис в таблицата.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Нищо не е отпечатано.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Текстовият файл на запис не можа да бъде прочетен:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Паролата е грешна.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Този ключ за възстановяване е на друг дневник.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Това не е ключ за възстановяване. Проверете дали някой знак не е въведен грешно или не липсва.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Паролата не може да бъде празна.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Файлът е повреден и не може да бъде отворен.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Файлът е записан от по-нова версия на дневника. Отворете го с нея.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Файлът не е защитен с парола.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Няма достатъчно памет, за да се защити или отвори защитен дневник.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Библиотеката за шифроване не можа да стартира, затова не може да се отваря защитен дневник.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Дневникът не можа да бъде отворен.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Дневникът не можа да бъде запазен.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Шифрованото съдържание не се отвори при проверката, затова файлът е оставен както е бил.</translation>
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
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без име</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Открити са незапазени записи на %1 от %2. Да се възстановят ли?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Няма предложения</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Добавяне в речника</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пренебрегване</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Няма инсталиран речник за проверка на правописа</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Няма инсталиран речник за проверка на правописа за %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Там не може да бъде създадено кошче.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Кошчето съдържа твърде много файлове с това име.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Папката с данните ви не е известна: HOME („%1“) не е абсолютен път.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Папката с данните ви не е известна.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Той е по-голям от %1 MB — повече, отколкото тази програма може да побере.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Това не е файл.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Няма такъв файл.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Това не е zip файл или е повреден.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Елементът му %1 не може да бъде прочетен: zip файлът е повреден.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Елементът му %1 е по-голям от %2 MB — повече, отколкото тази програма може да побере.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Zip файлът не можа да бъде записан (грешка %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Съдържа над %1 файла — повече, отколкото може да побере резервното копие на дневник.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Дневник на Tallowmere Information Technology за работния плот</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Версия 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Свободен софтуер под лиценза MIT: можете да го използвате, копирате, променяте и споделяте. Предоставя се без каквито и да било гаранции.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Дневник на Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без име</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нов</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отваряне</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Запазване</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Запазване &amp;като</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Изнасяне...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>&amp;Резервно копие...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Възстановяване от резервно копие...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Пе&amp;чат</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Из&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Запис</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редактиране</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Изтриване</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Търсене</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Търсене в те&amp;кстовете...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Относно</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Защита с &amp;парола...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>&amp;Смяна на паролата...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Пре&amp;махване на паролата...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нов</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Нов запис</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Редактиране на записа</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Изтриване на записа</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (защитен)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>Вн&amp;асяне...</translation>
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
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Тема</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавяне</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Изнасяне</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Добре</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Всички записи</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>Д&amp;ните от</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Първи ден</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Последен ден</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md) — за програми за бележки и уеб сайтове</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Уеб страница (.html) — за четене и печат във всеки браузър</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Обикновен &amp;текст (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Търсене в текстовете</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Търсене на &amp;думи:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Намерени записи</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Нито един запис не съдържа тези думи.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>Намерен е 1 запис.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>Пропуснат е 1 текст на запис</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>Намерен е %n запис.</numerusform>
            <numerusform>Намерени са %n записа.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n липсва</numerusform>
            <numerusform>%n липсват</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n не се чете</numerusform>
            <numerusform>%n не се четат</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>Пропуснат е %n текст на запис</numerusform>
            <numerusform>Пропуснати са %n текста на записи</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Първи ред от текста</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Какво става и защо</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Внасяне</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Изберете файла или папката на дневник от друга програма.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Записи за добавяне:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Записи за добавяне</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>Про&amp;мени при внасянето и изключени записи:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Промени при внасянето и изключени записи</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Внасяне</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Източник:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Източник</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Избор на &amp;файл...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Избор на &amp;папка...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Внасяне</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Дневници от други програми (*.json *.zip *.txt *.csv *.md);;Всички файлове (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Прочетено като: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Прочетено като: %1. Нищо не може да бъде внесено от него:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>За добавяне: %1. Вече в дневника, пропуснати: %2. Променени при внасянето: %3. Изключени: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Дневникът „%1“ и текстовете на записите му ще могат да бъдат прочетени само с тази парола или с ключа за възстановяване, който ще бъде показан след малко. Без тях никой не може да отвори дневника отново, дори създателите на тази програма.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Парола:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Въведете я отново:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Добре</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Въведете парола: няколко думи се запомнят лесно и се отгатват трудно.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Двете пароли все още не съвпадат.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Сила: много слаба. Ще бъде отгатната веднага; по-дълга парола или няколко думи се отгатват много по-трудно.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Сила: слаба. По-дълга парола или няколко думи се отгатват много по-трудно.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Сила: средна.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Сила: силна.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Печат</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Добре</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Печат на &amp;избраното</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Печат на в&amp;сичко</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Ключ за възстановяване</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Този ключ за възстановяване отваря дневника „%1“, когато паролата му е забравена. Копирайте го или го отпечатайте сега и го пазете на сигурно място, далеч от този компютър: показва се само този път. Без паролата и ключа за възстановяване никой, дори създателите на тази програма, не може да отвори дневника.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Ключ за възстановяване</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печат...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Добре</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Ключ за възстановяване на дневника „%1“</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Търсене</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Добре</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Тема</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Няма резултати.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Използване на &amp;ключа за възстановяване...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Добре</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Въведете ключа за възстановяване, показан при защитата на дневника. Интервалите и тиретата нямат значение.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Ключ за възстановяване</translation>
    </message>
</context>
</TS>
