<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-архивы (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Резервная копия не создана.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Резервная копия дневника сохранена в %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Текстов записей в резервной копии: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Этих текстов нет, поэтому в резервную копию они не вошли:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Записей, у которых тема или дата не может служить именем файла и поэтому нет текста: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>В резервную копию попадает дневник в том виде, в каком он сохранён на диске, а этот дневник ещё не сохранён. Сохранить его сейчас?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>В дневнике есть несохранённые изменения. Сначала сохранить их или скопировать дневник в том виде, в каком он сейчас на диске?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>Сначала &amp;сохранить</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Копировать как на &amp;диске</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>резервная копия</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Резервная копия не может занять место файла дневника.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Перезаписать?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Восстановление из резервной копии</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Ничего не восстановлено.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Дневник восстановлен в %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Текстов помещено в папку записей: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Текстов, которые там уже были: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Текстов оставлено как было, без версии из резервной копии: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Текстов заменено версией из резервной копии: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Тексты из резервной копии, помещённые рядом с имеющимися:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Открыть восстановленный дневник сейчас?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>В папке записей уже есть «%1» с другим текстом, чем в резервной копии.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Оставить имеющийся текст, заменить его текстом из резервной копии или сохранить оба, а текст из копии — под именем «%1»?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Оставить</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Сохранить о&amp;ба</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Поступить &amp;так же с остальными различающимися текстами</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Восстановить файл дневника как</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Восстановление из резервной копии...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Тексты из резервной копии, которые не относятся ни к одной записи её дневника, пропущены:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Не удаётся создать папку.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Это защищённый дневник, он открывается только с паролем.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>В распакованном виде его файлы заняли бы больше %1 МБ — больше, чем может занимать резервная копия дневника.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Zip-файл изменился во время восстановления.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Недостаточно места: для восстановления здесь нужно %1 МБ, а на диске свободно %2 МБ.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Файл с таким именем появился во время восстановления.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Это больше не обычный файл.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Эти файлы не удалось вернуть в прежнее состояние:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Дневник для рабочего стола: пишите запись на каждый день и храните записи в файлах дневника (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Показывает справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показывает сведения о версии.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Файл дневника, который нужно открыть.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Одновременно можно открыть только один файл дневника.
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
        <translation>Время</translation>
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
        <translation>В резервной копии есть %1 — имя, которое ведёт за пределы её папки.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Это не резервная копия дневника: в ней есть %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Это не резервная копия дневника: в ней нет ровно одного файла дневника.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(восстановлено)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(восстановлено %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Резервная копия дневника</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Этот zip-файл — резервная копия дневника %1, созданная %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>В нём находятся файл дневника %1 с датой, временем и темой каждой записи, а в папке %2 — текст каждой записи, по одному файлу на запись.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Чтобы вернуть его, выберите в дневнике Файл, Восстановить из резервной копии... и откройте этот файл. Дневник спросит, куда поместить файл дневника, положит тексты в свою папку записей и спросит, прежде чем заменить уже имеющийся там текст.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Вручную: поместите %1 туда, где вы храните свои дневники, а файлы из папки %2 — в папку записей (когда создавалась эта копия, ею была %3).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Символ, который некоторые системы не допускают в именах файлов, записан как %XX — код этого символа (%7C для |); команда «Восстановить из резервной копии» возвращает его обратно.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>В резервной копии %1 встречается больше одного раза, значит, она повреждена.</translation>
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
        <translation>Время:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Не удалось прочитать текст этой записи: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Он больше %1 МБ — больше, чем может вместить эта программа.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Не удалось открыть дневник.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Это не файл.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Это защищённый дневник, он открывается только с паролем.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Не удалось сохранить дневник.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>В нём больше миллиона записей — больше, чем эта программа сможет открыть снова.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Файлы людей (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Здесь обрезано: остаток этого текста длиннее, чем может вместить запись.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Отмечено звёздочкой</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Не импортировано: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Метки: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>импортировано</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>В ней нет ни заголовка, ни текста.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Эта запись уже есть в дневнике; она пропускается.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Для неё не нашлось свободной темы.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Её тема сокращена до %1 символов.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Символы, недопустимые в теме, заменены на «_» (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>У другой импортируемой записи тот же день и та же тема; добавлен номер.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>В дневнике есть запись с тем же днём и темой, но с другим текстом; эта запись помечена как импортированная.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Её текст обрезан до %1 МБ — столько может вместить запись.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Этот текст записи появился уже после подготовки импорта; ничего не импортировано.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Несохранённые изменения больше нельзя будет восстановить после сбоя: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Не удаётся создать папку.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Запись в него невозможна.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Это не журнал восстановления этой программы.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Не удалось удалить журнал восстановления, поэтому при следующем запуске его записи будут предложены снова: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Его изменения относятся к защищённому дневнику, который не открыт.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Запись «%1» от %2 изменена и здесь, и в другом месте.

Здесь она начата в %3, в другом месте — в %4.

Сохранить обе записи или какую из них?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединение</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>изменён на диске: будет объединён с изменениями здесь при сохранении</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>изменён на диске и не читается как этот дневник</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>перечитан с диска в %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Программа синхронизации оставила копии файлов этого дневника, созданные, когда они были изменены на двух компьютерах одновременно:

%1

Объединить их с дневником сейчас? Каждая копия после объединения перемещается в корзину; копия, которая не была объединена, остаётся на месте.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Копию %1 не удаётся прочитать как версию этого дневника. Она остаётся на месте.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Текст записи «%1» от %2 изменён одновременно здесь и в другом месте.

Сохранить обе версии в одном тексте или какую из них?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Копия объединена, но её не удалось переместить в корзину:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Не удалось прочитать текст этой записи, поэтому запись не открыта. Её файл оставлен без изменений.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Запись с такой темой и датой уже есть в этом файле дневника. Перезаписать существующую запись?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Перезаписать?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Чтобы удалить запись дневника, выберите её в таблице.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Удалить существующую запись дневника?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Запись удалена, но её текстовый файл удалить не удалось:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Текст этой записи не удалось переместить в корзину:
%1

Удалить его безвозвратно?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Введите тему.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Тема не должна содержать ни одного из этих символов: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Запись невозможно сохранить: на месте её текстового файла находится папка с таким же именем.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Уже существует для другого дневника</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Уже существует</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Текст этой записи изменён на диске после того, как был открыт здесь, — на другом компьютере или в другой копии программы.

Сохранить обе версии в одном тексте или какую из них?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Записи дневника</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Это ссылка на несуществующий файл.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Это ссылка на файл за пределами папки записей.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Зашифрованный текст не открылся при проверке, поэтому файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Это не файл.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Другая версия этого текста, написанная в другом месте</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Текст этой записи невозможно открыть: её тема или дата не может служить именем файла.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Файлы Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Веб-страницы (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>В дневнике нет записей для экспорта.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>На выбранные дни не приходится ни одной записи.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Ничего не экспортировано.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Дневник без названия</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Экспорт дневника...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Перезаписать?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Экспортированный файл не может занять место файла дневника.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>В папке записей хранятся тексты записей; экспортировать туда нельзя.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Дневник экспортирован в %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Записей: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Текстов, которые не удалось прочитать: %1 (в файле это отмечено у каждого)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Пропущено, так как их дату не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Этот дневник защищён паролем, а файл, который записывает экспорт, — нет: любой, к кому он попадёт, сможет прочитать записи. Записать их в открытом виде?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Этот файл дневника уже существует. Заменить существующий дневник, перезаписав его?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Перезаписать?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Как дневник открывается только файл, имя которого оканчивается на dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Такого файла нет.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Не удалось открыть дневник %1.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Сохранить файл перед выходом?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Сохранить файл?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Файл дневника изменился на диске после открытия. Заменить его записями, показанными здесь?</translation>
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
        <translation>Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Импортировано записей: %1. Сохраните дневник, чтобы они в нём остались.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Импорт записей...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>Ошибка CSV в строке %1: поле в кавычках, которое там начинается, нигде не закрывается.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>Ошибка CSV в строке %1: поле в кавычках продолжается после закрывающей кавычки.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>В его первой строке не названы столбцы для даты и текста (например, Date, Subject и Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>Ошибка CSV в строке %1: полей в ней: %2, а в заголовке названо: %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Это не текстовый файл, а запись дневника содержит только текст.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, запись %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Это не экспорт Day One: в нём нет журнала в формате JSON Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Это не zip-файл, или он повреждён.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>В нём есть имя, ведущее за пределы zip-файла, %1, поэтому он не читается.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Его элемент %1 больше %2 МБ.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Не удаётся прочитать его элемент %1: zip-файл повреждён.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Это не текст в UTF-8: байт %1 (строка %2) не является символом UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>Ошибка JSON в байте %1 (строка %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Дата «%1» не существует в календаре.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (журнал в виде обычного текста)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (экспорт в JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (журнал в виде папки)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (экспорт в JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (папка данных)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (экспорт в JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Файлы с датами (по одной записи в файле)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (электронная таблица)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: журнал в виде обычного текста, экспорт в JSON или журнал в виде папки (ГГГГ/ММ/ДД.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: экспорт в JSON, в zip-архиве или распакованный</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: папка данных (файл ГГГГ-ММ.txt на каждый месяц)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: экспорт в JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Папка с файлами, в именах или путях которых есть даты (2024-03-19.txt, 2024/03/19.md, журнал блокнота Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: строка заголовка, в которой названы столбцы даты и текста</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Его формат не входит в число тех, что импортирует эта программа:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Такого файла или папки нет.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Текст перед датой первой записи не относится ни к одной записи.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Это не экспорт jrnl: в нём нет списка записей.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>запись %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Это не экспорт Mini Diary: в нём нет записей по дням.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>Ошибка YAML в строке %1, столбце %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Это не месяц RedNotebook: в нём дни не сопоставлены с текстами.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, день %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Сохранить мо&amp;ю</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Сохранить &amp;другую</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Сохранить о&amp;бе</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Есть записи</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, сегодня</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Принтер не смог начать документ.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Принтер не смог начать новую страницу.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Принтер не смог завершить документ.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Принтер сообщил об ошибке.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Неверный пароль. Попробуйте ещё раз или воспользуйтесь ключом восстановления.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Этот ключ восстановления относится к другому дневнику.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Это не ключ восстановления: какой-то символ введён неверно или пропущен.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Сначала введите пароль.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Открытие защищённого дневника</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Дневник «%1» защищён паролем. Введите пароль, чтобы открыть его.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Рядом хранится дневник в том виде, каким он был до последнего сохранения:
%2

Открыть эту копию? Затем командой «Сохранить как» её можно поставить на место повреждённого дневника.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Сохранить файл?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Перед защитой паролем дневник нужно сохранить. Сохранить его сейчас?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Защита паролем</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Дневник не защищён и остаётся без изменений.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Сначала дневник нужно сохранить. Сохранить его сейчас?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Введите текущий пароль дневника «%1».</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Пароль не изменён: дневник по-прежнему открывается старым паролем.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Удаление пароля</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Дневник и тексты его записей сможет прочитать любой, к кому попадут эти файлы. Удалить пароль?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Пароль не удалён, дневник остаётся защищённым.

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
        <translation>Для печати нужно выбрать запись дневника. Выберите запись в таблице.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Ничего не напечатано.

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
        <translation>Не удалось прочитать текстовый файл записи:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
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
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Этот ключ восстановления относится к другому дневнику.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Это не ключ восстановления. Проверьте, не введён ли какой-то символ неверно и не пропущен ли он.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Файл повреждён, его невозможно открыть.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Файл записан более новой версией дневника. Откройте его в этой версии.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Файл не защищён паролем.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Недостаточно памяти, чтобы защитить паролем или открыть защищённый дневник.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Не удалось запустить библиотеку шифрования, поэтому защищённые дневники открыть невозможно.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Не удалось открыть дневник.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Не удалось сохранить дневник.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Зашифрованное содержимое не открылось при проверке, поэтому файл оставлен без изменений.</translation>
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
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Найдены несохранённые записи дневника %1 от %2. Восстановить их?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Нет вариантов</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Добавить в словарь</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Орфографический словарь не установлен</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Орфографический словарь для %1 не установлен</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Там невозможно создать корзину.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>В корзине слишком много файлов с таким именем.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Папка ваших данных неизвестна: HOME («%1») не является абсолютным путём.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Папка ваших данных неизвестна.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Он больше %1 МБ — больше, чем может вместить эта программа.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Это не файл.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Такого файла нет.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Это не zip-файл, или он повреждён.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Не удаётся прочитать его элемент %1: zip-файл повреждён.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Его элемент %1 больше %2 МБ — больше, чем может вместить эта программа.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Не удалось записать zip-файл (ошибка %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>В нём больше %1 файлов — больше, чем может содержать резервная копия дневника.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Дневник Tallowmere Information Technology для рабочего стола</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Свободная программа под лицензией MIT: её можно использовать, копировать, изменять и распространять. Без всяких гарантий.</translation>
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
        <translation>Дневник Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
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
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>&amp;Резервная копия...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Восстановить из резервной копии...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Пе&amp;чать</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Запись</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Найти в &amp;текстах...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Защитить &amp;паролем...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>С&amp;менить пароль...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Уда&amp;лить пароль...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Новая запись</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Изменить запись</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (защищён)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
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
        <translation>Время</translation>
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
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Экспорт</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Все записи</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;Дни с</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Первый день</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Последний день</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md) — для программ заметок и веб-сайтов</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>В&amp;еб-страница (.html) — для чтения и печати в любом браузере</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Обычный &amp;текст (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Поиск в текстах</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Найти &amp;слова:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Найденные записи</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Ни одна запись не содержит этих слов.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>Найдена 1 запись.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>Пропущен 1 текст записи</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>Найдена %n запись.</numerusform>
            <numerusform>Найдено %n записи.</numerusform>
            <numerusform>Найдено %n записей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n отсутствует</numerusform>
            <numerusform>%n отсутствуют</numerusform>
            <numerusform>%n отсутствуют</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n не читается</numerusform>
            <numerusform>%n не читаются</numerusform>
            <numerusform>%n не читаются</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>Пропущен %n текст записи</numerusform>
            <numerusform>Пропущено %n текста записей</numerusform>
            <numerusform>Пропущено %n текстов записей</numerusform>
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
        <translation>Время</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Первая строка текста</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Что произойдёт и почему</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Импорт</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Выберите файл или папку дневника другой программы.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Записи для добавления:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Записи для добавления</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>Изм&amp;енения при импорте и исключённые записи:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Изменения при импорте и исключённые записи</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>Ис&amp;точник:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Выбрать &amp;файл...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Выбрать &amp;папку...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Дневники других программ (*.json *.zip *.txt *.csv *.md);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Прочитано как: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Прочитано как: %1. Из него ничего нельзя импортировать:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Будет добавлено: %1. Уже есть в дневнике, пропущено: %2. Изменено при импорте: %3. Исключено: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Дневник «%1» и тексты его записей можно будет прочитать только с этим паролем или с ключом восстановления, который будет показан далее. Без них никто не сможет снова открыть дневник, даже создатели этой программы.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>По&amp;вторите пароль:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Введите пароль: несколько слов легко запомнить и трудно угадать.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Пароли пока не совпадают.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Надёжность: очень низкая. Такой пароль подберут сразу; более длинный пароль или несколько слов подобрать гораздо труднее.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Надёжность: низкая. Более длинный пароль или несколько слов подобрать гораздо труднее.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Надёжность: средняя.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Надёжность: высокая.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Печать</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Печать &amp;выбранного</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Печать в&amp;сего</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Ключ восстановления</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Этот ключ восстановления открывает дневник «%1», если пароль забыт. Скопируйте или распечатайте его сейчас и храните в надёжном месте, подальше от этого компьютера: он показывается только один раз. Без пароля и ключа восстановления никто, даже создатели этой программы, не сможет открыть дневник.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Ключ восстановления</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Ключ восстановления дневника «%1»</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Поиск</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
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
        <translation>Ничего не найдено.</translation>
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
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Использовать &amp;ключ восстановления...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Введите ключ восстановления, показанный при защите дневника. Пробелы и дефисы не важны.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Ключ восстановления</translation>
    </message>
</context>
</TS>
