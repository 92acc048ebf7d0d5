<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-архіви (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Резервну копію не створено.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Резервне копіювання</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Резервну копію щоденника збережено в %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Текстів записів у резервній копії: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Цих текстів немає, тому до резервної копії вони не ввійшли:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Записів, тема чи дата яких не може бути назвою файлу і які тому не мають тексту: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>До резервної копії потрапляє щоденник у тому вигляді, в якому його збережено на диску, а цей щоденник ще не збережено. Зберегти його зараз?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>У щоденнику є незбережені зміни. Спершу зберегти їх чи скопіювати щоденник у тому вигляді, в якому він зараз на диску?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>Спершу &amp;зберегти</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Копіювати як на &amp;диску</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>резервна копія</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Резервна копія не може зайняти місце файлу щоденника.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 вже існує. Замінити?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Перезаписати?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Відновлення з резервної копії</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Нічого не відновлено.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Щоденник відновлено в %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Текстів покладено до теки записів: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Текстів, які там уже були: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Текстів залишено як були, без версії з резервної копії: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Текстів замінено версією з резервної копії: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Тексти з резервної копії, покладені поруч із наявними:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Відкрити відновлений щоденник зараз?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>У теці записів уже є «%1» з іншим текстом, ніж у резервній копії.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Залишити наявний текст, замінити його текстом з резервної копії чи зберегти обидва, а текст з копії — під назвою «%1»?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Залишити</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>За&amp;мінити</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Зберегти &amp;обидва</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Зробити &amp;так само з іншими відмінними текстами</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Відновити файл щоденника як</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>і ще %n</numerusform>
            <numerusform>і ще %n</numerusform>
            <numerusform>і ще %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Відновлення з резервної копії...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Тексти з резервної копії, які не належать жодному запису її щоденника, пропущено:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Не вдається створити теку.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Це захищений щоденник, він відкривається лише з паролем.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>У розпакованому вигляді його файли зайняли б понад %1 МБ — більше, ніж може займати резервна копія щоденника.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Zip-файл змінився під час відновлення.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Недостатньо місця: для відновлення тут потрібно %1 МБ, а на диску вільно %2 МБ.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Файл із такою назвою з’явився під час відновлення.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Це вже не звичайний файл.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Ці файли не вдалося повернути до попереднього стану:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Щоденник для робочого столу: пишіть запис на кожен день і зберігайте записи у файлах щоденника (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Показує довідку щодо параметрів командного рядка.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показує відомості про версію.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Файл щоденника, який слід відкрити.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Одночасно можна відкрити лише один файл щоденника.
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
        <translation>У резервній копії є %1 — назва, яка веде за межі її теки.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Це не резервна копія щоденника: у ній є %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Це не резервна копія щоденника: у ній немає рівно одного файлу щоденника.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(відновлено)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(відновлено %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Резервна копія щоденника</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Цей zip-файл — резервна копія щоденника %1, створена %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>У ньому є файл щоденника %1 з датою, часом і темою кожного запису, а в теці %2 — текст кожного запису, по одному файлу на запис.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Щоб повернути його, виберіть у щоденнику Файл, Відновити з резервної копії... і відкрийте цей файл. Щоденник запитає, куди покласти файл щоденника, покладе тексти до своєї теки записів і запитає, перш ніж замінити текст, який там уже є.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Вручну: покладіть %1 туди, де ви зберігаєте свої щоденники, а файли з теки %2 — до теки записів (коли створювалася ця копія, нею була %3).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Символ, який деякі системи не допускають у назвах файлів, записано як %XX — код цього символу (%7C для |); команда «Відновити з резервної копії» повертає його назад.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>У резервній копії %1 трапляється більше одного разу, отже, її пошкоджено.</translation>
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
        <translation>Не вдалося прочитати текст цього запису: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Він більший за %1 МБ — більше, ніж може вмістити ця програма.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Не вдалося відкрити щоденник.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Це не файл.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Це захищений щоденник, він відкривається лише з паролем.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Не вдалося зберегти щоденник.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>У ньому понад мільйон записів — більше, ніж ця програма зможе відкрити знову.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Файли людей (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Тут обрізано: решта цього тексту довша, ніж може вмістити запис.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Позначено зірочкою</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Не імпортовано: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Мітки: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>імпортовано</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>У ньому немає ні заголовка, ні тексту.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Цей запис уже є в щоденнику; його пропущено.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Для нього не знайшлося вільної теми.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Його тему скорочено до %1 символів.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Символи, неприпустимі в темі, замінено на «_» (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Інший імпортований запис має той самий день і тему; додано номер.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>У щоденнику є запис із тим самим днем і темою, але з іншим текстом; цей запис позначено як імпортований.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Його текст обрізано до %1 МБ — стільки може вмістити запис.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Цей текст запису з’явився вже після підготовки імпорту; нічого не імпортовано.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Незбережені зміни більше не можна буде відновити після збою: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Не вдається створити теку.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>До нього неможливо записати.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Це не журнал відновлення цієї програми.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Не вдалося видалити журнал відновлення, тому під час наступного запуску його записи буде запропоновано знову: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Його зміни належать до захищеного щоденника, який не відкрито.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Запис «%1» від %2 змінено і тут, і деінде.

Тут його розпочато о %3, деінде — о %4.

Зберегти обидва записи чи який із них?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Об’єднання</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>змінено на диску: буде об’єднано зі змінами тут під час збереження</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>змінено на диску, і його не вдається прочитати як цей щоденник</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>перечитано з диска о %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Програма синхронізації залишила копії файлів цього щоденника, створені, коли їх було змінено на двох комп’ютерах одночасно:

%1

Об’єднати їх зі щоденником зараз? Кожна копія після об’єднання переміщується до смітника; копія, яку не об’єднано, залишається на місці.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Об’єднання</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Копію %1 не вдається прочитати як варіант цього щоденника. Вона залишається на місці.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Текст запису «%1» від %2 змінено одночасно тут і деінде.

Зберегти обидва варіанти в одному тексті чи який із них?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Копію об’єднано, але її не вдалося перемістити до смітника:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Не вдалося прочитати текст цього запису, тому запис не відкрито. Його файл залишено без змін.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Щоденник</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Запис із такою темою і датою вже є в цьому файлі щоденника. Перезаписати наявний запис?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Перезаписати?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Щоб видалити запис щоденника, виберіть його в таблиці.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Видалити наявний запис щоденника?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Запис видалено, але його текстовий файл видалити не вдалося:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Текст цього запису не вдалося перемістити до смітника:
%1

Видалити його остаточно?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Введіть тему.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Тема не повинна містити жодного з цих символів: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Запис неможливо зберегти: на місці його текстового файлу є тека з такою самою назвою.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Вже існує для іншого щоденника</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Вже існує</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Текст цього запису змінено на диску після того, як його було відкрито тут, — на іншому комп’ютері або в іншій копії програми.

Зберегти обидва варіанти в одному тексті чи який із них?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Записи щоденника</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Це посилання на файл, якого немає.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Це посилання на файл поза текою записів.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Зашифрований текст не відкрився під час перевірки, тому файл залишено без змін.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Це не файл.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Інший варіант цього тексту, написаний деінде</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Текст цього запису неможливо відкрити: його тема чи дата не може бути назвою файлу.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Файли Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Вебсторінки (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>У щоденнику немає записів для експорту.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>На вибрані дні не припадає жодного запису.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Нічого не експортовано.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Щоденник без назви</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Експорт щоденника...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 вже існує. Замінити?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Перезаписати?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Експортований файл не може зайняти місце файлу щоденника.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>У теці записів зберігаються тексти записів; експортувати туди не можна.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Щоденник експортовано до %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Записів: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Текстів, які не вдалося прочитати: %1 (у файлі це позначено біля кожного)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Пропущено, бо їхню дату не вдається прочитати: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Цей щоденник захищено паролем, а файл, який записує експорт, — ні: будь-хто, до кого він потрапить, зможе прочитати записи. Записати їх у відкритому вигляді?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Цей файл щоденника вже існує. Замінити наявний щоденник, перезаписавши його?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Перезаписати?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Як щоденник відкривається лише файл, назва якого закінчується на dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Такого файлу немає.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Не вдалося відкрити щоденник %1.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Зберегти файл перед виходом?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Зберегти файл?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Файл щоденника змінився на диску після відкриття. Замінити його записами, показаними тут?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Щоденник</translation>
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
        <translation>Нічого не імпортовано.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Імпортовано записів: %1. Збережіть щоденник, щоб вони в ньому залишилися.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Імпорт записів...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>Помилка CSV у рядку %1: поле в лапках, яке там починається, ніде не закривається.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>Помилка CSV у рядку %1: поле в лапках триває після закривальної лапки.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>У його першому рядку не названо стовпців для дати й тексту (наприклад, Date, Subject і Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>Помилка CSV у рядку %1: полів у ньому: %2, а в заголовку названо: %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Це не текстовий файл, а запис щоденника містить лише текст.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, запис %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Це не експорт Day One: у ньому немає журналу у форматі JSON Day One (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Це не zip-файл, або його пошкоджено.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>У ньому є назва, що веде за межі zip-файлу, %1, тому його не прочитано.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Його елемент %1 більший за %2 МБ.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Неможливо прочитати його елемент %1: zip-файл пошкоджено.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Це не текст в UTF-8: байт %1 (рядок %2) не є символом UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>Помилка JSON у байті %1 (рядок %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Дати «%1» не існує в календарі.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (журнал у вигляді звичайного тексту)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (експорт у JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (журнал у вигляді теки)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (експорт у JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (тека даних)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (експорт у JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Файли з датами (по одному запису у файлі)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (електронна таблиця)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: журнал у вигляді звичайного тексту, експорт у JSON або журнал у вигляді теки (РРРР/ММ/ДД.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: експорт у JSON, у zip-архіві або розпакований</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: тека даних (файл РРРР-ММ.txt на кожен місяць)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: експорт у JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Тека з файлами, у назвах або шляхах яких є дати (2024-03-19.txt, 2024/03/19.md, журнал нотатника Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: рядок заголовка, у якому названо стовпці дати й тексту</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Його формат не належить до тих, які імпортує ця програма:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Такого файлу або теки немає.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, рядок %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Текст перед датою першого запису не належить жодному запису.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Це не експорт jrnl: у ньому немає списку записів.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>запис %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Це не експорт Mini Diary: у ньому немає записів за днями.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>Помилка YAML у рядку %1, стовпці %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Це не місяць RedNotebook: у ньому дні не зіставлено з текстами.</translation>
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
        <translation>Зберегти &amp;мій</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Зберегти &amp;інший</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Зберегти &amp;обидва</translation>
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
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Місяць</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Рік</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Неділя</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понеділок</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вівторок</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Середа</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвер</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>П’ятниця</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Субота</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Є записи</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, сьогодні</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Принтер не зміг почати документ.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Принтер не зміг почати нову сторінку.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Принтер не зміг завершити документ.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Принтер повідомив про помилку.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Пароль неправильний. Спробуйте ще раз або скористайтеся ключем відновлення.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Цей ключ відновлення належить до іншого щоденника.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Це не ключ відновлення: якийсь символ введено неправильно або пропущено.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Спершу введіть пароль.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Щоденник</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Відкриття захищеного щоденника</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Щоденник «%1» захищено паролем. Введіть пароль, щоб відкрити його.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Поруч зберігається щоденник у тому вигляді, яким він був до останнього збереження:
%2

Відкрити цю копію? Потім командою «Зберегти як» її можна поставити на місце пошкодженого щоденника.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Зберегти файл?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Перед захистом паролем щоденник слід зберегти. Зберегти його зараз?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Захист паролем</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Щоденник не захищено, він залишається без змін.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Спершу щоденник слід зберегти. Зберегти його зараз?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Введіть поточний пароль щоденника «%1».</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Зміна пароля</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Пароль не змінено: щоденник і далі відкривається старим паролем.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Вилучення пароля</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Щоденник і тексти його записів зможе прочитати будь-хто, до кого потраплять ці файли. Вилучити пароль?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Пароль не вилучено, щоденник залишається захищеним.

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
        <translation>Для друку слід вибрати запис щоденника. Виберіть запис у таблиці.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Нічого не надруковано.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Щоденник</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Не вдалося прочитати текстовий файл запису:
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
        <translation>Пароль неправильний.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Цей ключ відновлення належить до іншого щоденника.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Це не ключ відновлення. Перевірте, чи не введено якийсь символ неправильно і чи не пропущено його.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Пароль не може бути порожнім.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Файл пошкоджено, його неможливо відкрити.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Файл записано новішою версією щоденника. Відкрийте його в тій версії.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Файл не захищено паролем.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Недостатньо пам’яті, щоб захистити паролем або відкрити захищений щоденник.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Не вдалося запустити бібліотеку шифрування, тому захищені щоденники відкрити неможливо.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Не вдалося відкрити щоденник.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Не вдалося зберегти щоденник.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Зашифрований вміст не відкрився під час перевірки, тому файл залишено без змін.</translation>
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
        <translation>Щоденник</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Знайдено незбережені записи щоденника %1 від %2. Відновити їх?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Немає варіантів</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Додати до словника</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ігнорувати</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Словник для перевірки правопису не встановлено</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Словник для перевірки правопису для %1 не встановлено</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Там неможливо створити смітник.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>У смітнику забагато файлів із такою назвою.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Теку ваших даних невідомо: HOME («%1») не є абсолютним шляхом.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Теку ваших даних невідомо.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Він більший за %1 МБ — більше, ніж може вмістити ця програма.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Це не файл.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Такого файлу немає.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Це не zip-файл, або його пошкоджено.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Неможливо прочитати його елемент %1: zip-файл пошкоджено.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Його елемент %1 більший за %2 МБ — більше, ніж може вмістити ця програма.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Не вдалося записати zip-файл (помилка %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>У ньому понад %1 файлів — більше, ніж може містити резервна копія щоденника.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Щоденник Tallowmere Information Technology для робочого столу</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Версія 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Вільна програма за ліцензією MIT: ви можете використовувати, копіювати, змінювати та поширювати її. Вона постачається без будь-яких гарантій.</translation>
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
        <translation>Щоденник Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Щоденник</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Зберегти &amp;як</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Експорт...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>&amp;Резервна копія...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>Від&amp;новити з резервної копії...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Запис</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагувати</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Пошук</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Знайти в &amp;текстах...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Захистити &amp;паролем...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>З&amp;мінити пароль...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Ви&amp;лучити пароль...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Новий запис</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Редагувати запис</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Видалити запис</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (захищений)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Імпорт...</translation>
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
        <translation>Щоденник</translation>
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
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Експорт</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Усі записи</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;Дні з</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Перший день</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Останній день</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md) — для програм нотаток і вебсайтів</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Вебсторінка (.html) — для читання й друку в будь-якому браузері</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>Звичайний &amp;текст (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Пошук у текстах</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Знайти &amp;слова:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Знайдені записи</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Жоден запис не містить цих слів.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>Знайдено 1 запис.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>Пропущено 1 текст запису</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>Знайдено %n запис.</numerusform>
            <numerusform>Знайдено %n записи.</numerusform>
            <numerusform>Знайдено %n записів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n відсутній</numerusform>
            <numerusform>%n відсутні</numerusform>
            <numerusform>%n відсутні</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n не читається</numerusform>
            <numerusform>%n не читаються</numerusform>
            <numerusform>%n не читаються</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>Пропущено %n текст запису</numerusform>
            <numerusform>Пропущено %n тексти записів</numerusform>
            <numerusform>Пропущено %n текстів записів</numerusform>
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
        <translation>Перший рядок тексту</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Що станеться і чому</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Імпорт</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Виберіть файл або теку щоденника іншої програми.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Записи для додавання:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Записи для додавання</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>З&amp;міни під час імпорту та виключені записи:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Зміни під час імпорту та виключені записи</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Імпортувати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Джерело:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Вибрати &amp;файл...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Вибрати &amp;теку...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Щоденники інших програм (*.json *.zip *.txt *.csv *.md);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Прочитано як: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Прочитано як: %1. З нього нічого не можна імпортувати:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Буде додано: %1. Уже є в щоденнику, пропущено: %2. Змінено під час імпорту: %3. Виключено: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Щоденник «%1» і тексти його записів можна буде прочитати лише з цим паролем або з ключем відновлення, який буде показано далі. Без них ніхто не зможе знову відкрити щоденник, навіть автори цієї програми.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>По&amp;вторіть пароль:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Введіть пароль: кілька слів легко запам’ятати і важко вгадати.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Паролі поки що не збігаються.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Надійність: дуже низька. Такий пароль вгадають одразу; довший пароль або кілька слів вгадати значно важче.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Надійність: низька. Довший пароль або кілька слів вгадати значно важче.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Надійність: середня.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Надійність: висока.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Друк</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Друкувати ви&amp;бране</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Друкувати &amp;все</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Ключ відновлення</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Цей ключ відновлення відкриває щоденник «%1», якщо пароль забуто. Скопіюйте або надрукуйте його зараз і зберігайте в надійному місці, подалі від цього комп’ютера: його показано лише цього разу. Без пароля і ключа відновлення ніхто, навіть автори цієї програми, не зможе відкрити щоденник.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Ключ відновлення</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Друкувати...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Ключ відновлення щоденника «%1»</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Пошук</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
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
        <translation>Нічого не знайдено.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Щоденник</translation>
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
        <translation>Використати &amp;ключ відновлення...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Введіть ключ відновлення, показаний під час захисту щоденника. Пропуски та дефіси не мають значення.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Ключ відновлення</translation>
    </message>
</context>
</TS>
