<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>پرونده‌های zip (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>از هیچ چیز پشتیبان گرفته نشد.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>پشتیبان‌گیری</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>از دفتر خاطرات در %1 پشتیبان گرفته شد.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>متن یادداشت‌ها در پشتیبان: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>این متن‌ها وجود ندارند، به همین دلیل در پشتیبان نیستند:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>یادداشت‌هایی که موضوع یا تاریخشان نمی‌تواند نام یک پرونده باشد و به همین دلیل متنی ندارند: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>پشتیبان، دفتر خاطرات را همان‌طور که روی دیسک ذخیره شده نگه می‌دارد و این دفتر خاطرات هنوز ذخیره نشده است. اکنون ذخیره شود؟</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>دفتر خاطرات تغییراتی دارد که هنوز ذخیره نشده‌اند. اول ذخیره شوند، یا از دفتر خاطرات همان‌طور که روی دیسک است پشتیبان گرفته شود؟</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>اول &amp;ذخیره شود</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>پشتیبان از نسخهٔ روی &amp;دیسک</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>پشتیبان</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>پشتیبان نمی‌تواند جای پروندهٔ دفتر خاطرات را بگیرد.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>‏%1 از قبل وجود دارد. جایگزین شود؟</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>بازنویسی شود؟</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>بازیابی از پشتیبان</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>چیزی بازیابی نشد.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>دفتر خاطرات در %1 بازیابی شد.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>متن‌هایی که در پوشهٔ یادداشت‌ها گذاشته شد: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>متن‌هایی که از قبل آنجا بودند: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>متن‌هایی که همان‌طور که بودند ماندند، بدون متن پشتیبان: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>متن‌هایی که با متن پشتیبان جایگزین شدند: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>متن‌های پشتیبان که کنار متن‌های موجود گذاشته شدند:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>دفتر خاطرات بازیابی‌شده اکنون باز شود؟</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>پوشهٔ یادداشت‌ها از قبل «%1» را دارد، با متنی متفاوت از متن پشتیبان.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>متن موجود نگه داشته شود، با متن پشتیبان جایگزین شود، یا هر دو نگه داشته شوند و متن پشتیبان با نام «%1» ذخیره شود؟</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;نگه‌داشتن</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;جایگزینی</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>نگه‌داشتن &amp;هر دو</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>&amp;برای دیگر متن‌های متفاوت هم همین کار انجام شود</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>بازیابی پروندهٔ دفتر خاطرات با نام</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و %n مورد دیگر</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>در حال بازیابی پشتیبان...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ان&amp;صراف</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>متن‌هایی از پشتیبان که به هیچ یادداشتی از دفتر خاطراتش تعلق ندارند، کنار گذاشته شدند:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>پوشه را نمی‌توان ساخت.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>این یک دفتر خاطرات محافظت‌شده است که با گذرواژهٔ خودش باز می‌شود.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>پرونده‌های آن پس از باز شدن از حالت فشرده بیش از %1 مگابایت می‌شوند؛ بیش از آنچه پشتیبان یک دفتر خاطرات می‌تواند داشته باشد.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>پروندهٔ zip هنگام بازیابی تغییر کرد.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>فضای کافی نیست: بازیابی در اینجا %1 مگابایت لازم دارد و دیسک %2 مگابایت فضای آزاد دارد.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>هنگام بازیابی پشتیبان، پرونده‌ای با این نام پدید آمد.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>دیگر یک پروندهٔ معمولی نیست.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>این پرونده‌ها به حالت پیشین برگردانده نشدند:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>دفتر خاطراتی برای میزکار: برای هر روز یک یادداشت بنویسید و یادداشت‌ها را در پرونده‌های دفتر خاطرات (.dry) نگه دارید.</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>راهنمای گزینه‌های خط فرمان را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>اطلاعات نسخه را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>پروندهٔ دفتر خاطراتی که باید باز شود.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>هر بار فقط یک پروندهٔ دفتر خاطرات را می‌توان باز کرد.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>موضوع</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>پشتیبان، %1 را دارد؛ نامی که به بیرون از پوشهٔ آن راه می‌برد.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>این پشتیبانِ یک دفتر خاطرات نیست: %1 را دارد.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>این پشتیبانِ یک دفتر خاطرات نیست: دقیقاً یک پروندهٔ دفتر خاطرات ندارد.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(بازیابی‌شده)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(بازیابی‌شده %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>پشتیبان دفتر خاطرات</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>این پروندهٔ zip پشتیبانی از دفتر خاطرات %1 است که در %2 ساخته شده است.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>این پرونده شامل پروندهٔ دفتر خاطرات %1، با تاریخ، زمان و موضوع هر یادداشت، و در پوشهٔ %2 متن هر یادداشت است؛ برای هر یادداشت یک پرونده.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>برای برگرداندن آن، در دفتر خاطرات پرونده، بازیابی از پشتیبان... را انتخاب کنید و این پرونده را باز کنید. دفتر خاطرات می‌پرسد پروندهٔ دفتر خاطرات کجا برود، متن‌ها را در پوشهٔ یادداشت‌هایش می‌گذارد و پیش از جایگزین کردن متنی که از قبل آنجاست، می‌پرسد.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>به‌طور دستی: %1 را هر جا که دفترهای خاطراتتان را نگه می‌دارید بگذارید، و پرونده‌های پوشهٔ %2 را در پوشهٔ یادداشت‌ها (هنگام ساخت این پشتیبان: %3).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>نویسه‌ای که برخی سیستم‌ها در نام پرونده‌ها نمی‌پذیرند، به شکل %XX نوشته می‌شود که کد آن نویسه است (%7C برای |)؛ بازیابی از پشتیبان آن را برمی‌گرداند.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>پشتیبان، %1 را بیش از یک بار دارد؛ پس آسیب دیده است.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>تاریخ:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>زمان:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>موضوع:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>متن این یادداشت خوانده نشد: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>بزرگ‌تر از %1 مگابایت است؛ بیش از آنچه این برنامه می‌تواند نگه دارد.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>دفتر خاطرات باز نشد.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>این یک پرونده نیست.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>این یک دفتر خاطرات محافظت‌شده است که با گذرواژهٔ خودش باز می‌شود.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>دفتر خاطرات ذخیره نشد.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>بیش از یک میلیون یادداشت دارد؛ بیش از آنچه این برنامه می‌تواند دوباره باز کند.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>پرونده‌های افراد (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[از اینجا بریده شد: بقیهٔ این متن بلندتر از گنجایش یک یادداشت است.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>ستاره‌دار</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>وارد نشد: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>برچسب‌ها: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>وارد‌شده</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>نه عنوان دارد و نه متن.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>دفتر خاطرات این یادداشت را از قبل دارد؛ از آن صرف‌نظر می‌شود.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>موضوع آزادی برای آن پیدا نشد.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>موضوع آن به %1 نویسه کوتاه شد.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>نویسه‌هایی که در موضوع مجاز نیستند با «_» جایگزین شدند (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>یادداشت دیگری از یادداشت‌های واردشونده همین روز و موضوع را دارد؛ شماره‌ای افزوده شد.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>دفتر خاطرات یادداشتی با همین روز و موضوع ولی با متنی دیگر دارد؛ این یکی به‌عنوان وارد‌شده علامت خورد.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>متن آن به %1 مگابایت، یعنی گنجایش یک یادداشت، کوتاه شد.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>این متن یادداشت پس از برنامه‌ریزی وارد کردن پدید آمده است؛ چیزی وارد نشد.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>تغییرات ذخیره‌نشده دیگر پس از فروپاشی برنامه بازیابی نمی‌شوند: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>پوشه را نمی‌توان ساخت.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>نمی‌توان در آن نوشت.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>این گزارش بازیابیِ این برنامه نیست.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>گزارش بازیابی حذف نشد؛ بنابراین در اجرای بعدی، یادداشت‌های آن دوباره پیشنهاد می‌شوند: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>تغییرات آن متعلق به دفتر خاطرات محافظت‌شده‌ای است که باز نیست.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>یادداشت «%1» مورخ %2 هم اینجا و هم جای دیگری تغییر کرده است.

اینجا در %3 آغاز شده و جای دیگر در %4.

هر دو یادداشت نگه داشته شوند، یا کدام یک؟</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>ادغام کردن</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>روی دیسک تغییر کرد: هنگام ذخیره با تغییرات اینجا ادغام می‌شود</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>روی دیسک تغییر کرد و دیگر به عنوان این دفتر خاطرات خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>در %1 دوباره از دیسک خوانده شد</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>یک ابزار همگام‌سازی رونوشت‌هایی از پرونده‌های این دفتر خاطرات به جا گذاشته است که هنگام تغییر هم‌زمان آن‌ها روی دو رایانه ساخته شده‌اند:

%1

هم‌اکنون در دفتر خاطرات ادغام شوند؟ هر رونوشت پس از ادغام به زباله‌دان می‌رود؛ رونوشتی که ادغام نشود همان‌جا که هست می‌ماند.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>ادغام کردن</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>رونوشت %1 را نمی‌توان به عنوان نسخه‌ای از این دفتر خاطرات خواند. همان‌جا که هست می‌ماند.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>متن یادداشت «%1» مورخ %2 هم‌زمان هم اینجا و هم جای دیگری تغییر کرده است.

هر دو نسخه در یک متن نگه داشته شوند، یا کدام یک؟</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>رونوشت ادغام شد، اما به زباله‌دان منتقل نشد:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>متن این یادداشت خوانده نشد، به همین دلیل یادداشت باز نشد. پرونده‌اش همان‌طور که بود باقی ماند.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>دفتر خاطرات</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>این موضوع و تاریخ از قبل در این پروندهٔ دفتر خاطرات وجود دارد. یادداشت موجود با بازنویسی تغییر کند؟</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>بازنویسی شود؟</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>برای حذف باید یک یادداشت دفتر خاطرات را از جدول انتخاب کنید.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>یادداشت موجود دفتر خاطرات حذف شود؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>یادداشت حذف شد، اما پروندهٔ متن آن پاک نشد:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>متن این یادداشت به زباله‌دان منتقل نشد:
%1

برای همیشه حذف شود؟</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>موضوع باید وارد شود.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>موضوع نباید هیچ‌یک از این نویسه‌ها را داشته باشد: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>یادداشت ذخیره نمی‌شود: پوشه‌ای هم‌نام آن سر راه پروندهٔ متنش است.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>برای دفتر خاطرات دیگری از قبل وجود دارد</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>از قبل وجود دارد</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>متن این یادداشت از زمانی که اینجا باز شد، روی دیسک تغییر کرده است؛ در رایانه‌ای دیگر یا در نسخهٔ دیگری از برنامه.

هر دو نسخه در یک متن نگه داشته شوند، یا کدام یک؟</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>یادداشت‌های دفتر خاطرات</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>این پیوندی به پرونده‌ای است که وجود ندارد.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>این پیوندی به پرونده‌ای بیرون از پوشهٔ یادداشت‌هاست.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>متن رمزگذاری‌شده در بررسی دوباره باز نشد، به همین دلیل پرونده همان‌طور که بود باقی ماند.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>این یک پرونده نیست.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>نسخهٔ دیگر این متن، نوشته‌شده در جای دیگر</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>متن این یادداشت باز نمی‌شود: موضوع یا تاریخ آن نمی‌تواند نام یک پرونده باشد.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>پرونده‌های Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>صفحه‌های وب (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>پرونده‌های متنی (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>دفتر خاطرات هیچ یادداشتی برای صادر کردن ندارد.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>هیچ یادداشتی در روزهای انتخاب‌شده نیست.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>چیزی صادر نشد.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>دفتر خاطرات بی‌نام</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>در حال صادر کردن دفتر خاطرات...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ان&amp;صراف</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>صادر کردن</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>‏%1 از قبل وجود دارد. جایگزین شود؟</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>بازنویسی شود؟</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>پروندهٔ صادرشده نمی‌تواند جای پروندهٔ دفتر خاطرات را بگیرد.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>پوشهٔ یادداشت‌ها متن یادداشت‌ها را نگه می‌دارد؛ نمی‌توان در آن صادر کرد.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>دفتر خاطرات در %1 صادر شد.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>یادداشت‌ها: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>متن‌هایی که خوانده نشدند: %1 (پرونده کنار هر کدام این را می‌گوید)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>کنار گذاشته شد، چون تاریخشان خوانده نمی‌شود: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>این دفتر خاطرات با گذرواژه محافظت شده است، اما پرونده‌ای که «صادر کردن» می‌نویسد محافظت‌شده نیست: هر کسی که آن را به دست آورد می‌تواند یادداشت‌ها را بخواند. بدون محافظت نوشته شوند؟</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>این پروندهٔ دفتر خاطرات از قبل وجود دارد. دفتر خاطرات موجود با بازنویسی جایگزین شود؟</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>بازنویسی شود؟</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>فقط پرونده‌ای که نامش به dry ختم شود به‌عنوان دفتر خاطرات باز می‌شود.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>چنین پرونده‌ای وجود ندارد.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>دفتر خاطرات %1 باز نشد.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>پیش از خروج، پرونده ذخیره شود؟</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>پرونده ذخیره شود؟</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>پروندهٔ دفتر خاطرات از زمان باز شدن روی دیسک تغییر کرده است. با یادداشت‌هایی که اینجا نمایش داده می‌شوند جایگزین شود؟</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>دفتر خاطرات</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>چیزی وارد نشد.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>یادداشت‌های وارد‌شده: %1. برای نگه داشتن آن‌ها دفتر خاطرات را ذخیره کنید.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>در حال وارد کردن یادداشت‌ها...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ان&amp;صراف</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>وارد کردن</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>‏CSV در سطر %1 خراب است: فیلدی درون گیومه که آنجا آغاز می‌شود هرگز بسته نمی‌شود.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>‏CSV در سطر %1 خراب است: فیلدی درون گیومه پس از گیومهٔ بستهٔ خود ادامه می‌یابد.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>سطر نخست آن هیچ ستونی برای تاریخ و متن نام نمی‌برد (مانند Date، Subject و Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>‏CSV در سطر %1 خراب است: %2 فیلد دارد و سطر سرستون %3 فیلد نام می‌برد.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>سطر %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>این یک پروندهٔ متنی نیست و یادداشت دفتر خاطرات فقط متن دارد.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>‏%1، یادداشت %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>این خروجی Day One نیست: هیچ دفتر خاطراتی در قالب JSON برنامهٔ Day One ‏(Journal.json) ندارد.</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>این یک پروندهٔ zip نیست، یا آسیب دیده است.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>نامی دارد که به بیرون از پروندهٔ zip راه می‌برد، %1، و خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>عضو %1 آن بزرگ‌تر از %2 مگابایت است.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>عضو %1 آن خوانده نمی‌شود: پروندهٔ zip آسیب دیده است.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>این متن UTF-8 نیست: بایت %1 (سطر %2) نویسه‌ای از UTF-8 نیست.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>‏JSON در بایت %1 (سطر %2) خراب است: %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>تاریخ «%1» روزی از تقویم نیست.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl ‏(دفتر متنی ساده)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl ‏(خروجی JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl ‏(دفتر پوشه‌ای)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One ‏(خروجی JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook ‏(پوشهٔ داده‌ها)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary ‏(خروجی JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>پرونده‌های تاریخ‌دار (هر پرونده یک یادداشت)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV ‏(صفحه‌گسترده)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>‏- jrnl: دفتر متنی ساده، خروجی JSON یا دفتر پوشه‌ای آن (YYYY/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>‏- Day One: خروجی JSON آن، فشرده یا باز‌شده</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>‏- RedNotebook: پوشهٔ داده‌های آن (برای هر ماه یک پروندهٔ YYYY-MM.txt)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>‏- Mini Diary: خروجی JSON آن</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>‏- پوشه‌ای از پرونده‌ها با تاریخ در نام یا مسیرشان (2024-03-19.txt، 2024/03/19.md، دفتر روزانهٔ یک دفترچهٔ Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>‏- CSV: یک سطر سرستون که ستون‌های تاریخ و متن را نام می‌برد</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>در هیچ‌یک از قالب‌هایی که این برنامه وارد می‌کند نیست. این قالب‌ها عبارت‌اند از:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>چنین پرونده یا پوشه‌ای وجود ندارد.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>‏%1، سطر %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>متنِ پیش از تاریخ نخستین یادداشت به هیچ یادداشتی تعلق ندارد.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>این خروجی jrnl نیست: هیچ فهرستی از یادداشت‌ها ندارد.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>یادداشت %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>این خروجی Mini Diary نیست: هیچ یادداشتی به تفکیک روز ندارد.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>‏YAML در سطر %1، ستون %2 خراب است: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>این یک ماه از RedNotebook نیست: هیچ روزی را به متنش مربوط نمی‌کند.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>‏%1، روز %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>نگه‌داشتن نسخهٔ &amp;من</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>نگه‌داشتن نسخهٔ &amp;دیگر</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>نگه‌داشتن &amp;هر دو</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>تقویم</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>امروز</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>ماه</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>سال</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>یکشنبه</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>دوشنبه</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>سه‌شنبه</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>چهارشنبه</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>پنجشنبه</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>جمعه</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>شنبه</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>یادداشت دارد</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>‏%1، امروز</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>چاپگر نتوانست سند را آغاز کند.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>چاپگر نتوانست صفحهٔ تازه‌ای آغاز کند.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>چاپگر نتوانست سند را به پایان برساند.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>چاپگر خطایی گزارش کرد.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>این گذرواژه درست نیست. دوباره امتحان کنید، یا از کلید بازیابی استفاده کنید.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>این کلید بازیابی مال دفتر خاطرات دیگری است.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>این کلید بازیابی نیست: نویسه‌ای اشتباه تایپ شده یا جا افتاده است.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>اول گذرواژه را بنویسید.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>دفتر خاطرات</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>باز کردن دفتر خاطرات محافظت‌شده</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>دفتر خاطرات «%1» با گذرواژه محافظت شده است. برای باز کردنش گذرواژهٔ آن را بنویسید.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

دفتر خاطرات، همان‌طور که پیش از آخرین ذخیره بود، کنار آن نگه داشته شده است:
%2

آن نسخه باز شود؟ سپس «ذخیره به عنوان» آن را جای دفتر خاطرات آسیب‌دیده می‌گذارد.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>پرونده ذخیره شود؟</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>دفتر خاطرات پیش از محافظت با گذرواژه ذخیره می‌شود. اکنون ذخیره شود؟</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>محافظت با گذرواژه</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>دفتر خاطرات محافظت نشد و همان‌طور که بود می‌ماند.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>اول دفتر خاطرات ذخیره می‌شود. اکنون ذخیره شود؟</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>گذرواژهٔ کنونی دفتر خاطرات «%1» را بنویسید.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغییر گذرواژه</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>گذرواژه تغییر نکرد: گذرواژهٔ قبلی هنوز دفتر خاطرات را باز می‌کند.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>حذف گذرواژه</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>دفتر خاطرات و متن یادداشت‌هایش را هر کسی که پرونده‌ها به دستش برسد می‌تواند بخواند. گذرواژه حذف شود؟</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>گذرواژه حذف نشد و دفتر خاطرات محافظت‌شده می‌ماند.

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
        <translation>برای چاپ باید یک یادداشت دفتر خاطرات انتخاب شود. یک یادداشت را از جدول انتخاب کنید.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>چیزی چاپ نشد.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>دفتر خاطرات</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>پروندهٔ متن یک یادداشت خوانده نشد:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>موضوع</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>گذرواژه درست نیست.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>این کلید بازیابی مال دفتر خاطرات دیگری است.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>این کلید بازیابی نیست. بررسی کنید که نویسه‌ای اشتباه تایپ نشده یا جا نیفتاده باشد.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>گذرواژه نمی‌تواند خالی باشد.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>پرونده آسیب دیده است و باز نمی‌شود.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>این پرونده را نسخهٔ جدیدتری از دفتر خاطرات نوشته است. آن را با همان نسخه باز کنید.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>پرونده با گذرواژه محافظت نشده است.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>حافظهٔ کافی برای محافظت از دفتر خاطرات یا باز کردن دفتر خاطرات محافظت‌شده نیست.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>کتابخانهٔ رمزنگاری راه‌اندازی نشد، به همین دلیل هیچ دفتر خاطرات محافظت‌شده‌ای باز نمی‌شود.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>دفتر خاطرات باز نشد.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>دفتر خاطرات ذخیره نشد.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>محتوای رمزگذاری‌شده در بررسی دوباره باز نشد، به همین دلیل پرونده همان‌طور که بود باقی ماند.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Diary</source>
        <translation>دفتر خاطرات</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بی‌نام</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>یادداشت‌های ذخیره‌نشدهٔ %1 از %2 پیدا شد. بازیابی شوند؟</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>پیشنهادی نیست</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>افزودن به واژه‌نامه</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>نادیده گرفتن</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>هیچ واژه‌نامهٔ املایی نصب نیست</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>هیچ واژه‌نامهٔ املایی برای %1 نصب نیست</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>زباله‌دان را نمی‌توان آنجا ساخت.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>زباله‌دان پرونده‌های زیادی با این نام دارد.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>پوشهٔ داده‌های شما معلوم نیست: HOME («%1») یک مسیر مطلق نیست.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>پوشهٔ داده‌های شما معلوم نیست.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>بزرگ‌تر از %1 مگابایت است؛ بیش از آنچه این برنامه می‌تواند نگه دارد.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>این یک پرونده نیست.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>چنین پرونده‌ای وجود ندارد.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>این یک پروندهٔ zip نیست، یا آسیب دیده است.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>عضو %1 آن خوانده نمی‌شود: پروندهٔ zip آسیب دیده است.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>عضو %1 آن بزرگ‌تر از %2 مگابایت است؛ بیش از آنچه این برنامه می‌تواند نگه دارد.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>پروندهٔ zip نوشته نشد (خطای %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>بیش از %1 پرونده دارد؛ بیش از آنچه پشتیبان یک دفتر خاطرات می‌تواند داشته باشد.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>دفتر خاطرات Tallowmere Information Technology برای میزکار</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>نسخهٔ 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. نرم‌افزار آزاد با پروانهٔ MIT: می‌توانید آن را به کار ببرید، رونوشت کنید، تغییر دهید و با دیگران به اشتراک بگذارید. بدون هیچ‌گونه ضمانتی ارائه می‌شود.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>دفتر خاطرات Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بی‌نام</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>دفتر خاطرات</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جدید</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;باز کردن</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;ذخیره</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>ذخیره به &amp;عنوان</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;صادر کردن...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>&amp;پشتیبان‌گیری...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>با&amp;زیابی از پشتیبان...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;چاپ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;یادداشت</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ویرایش</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>ج&amp;ستجو</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>جستجو در &amp;متن‌ها...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;درباره</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>محافظت با &amp;گذرواژه...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>&amp;تغییر گذرواژه...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>&amp;حذف گذرواژه...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جدید</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>یادداشت جدید</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>ویرایش یادداشت</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>حذف یادداشت</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جستجو</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (محافظت‌شده)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;وارد کردن...</translation>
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
        <translation>دفتر خاطرات</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;موضوع</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>موضوع</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;افزودن</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ان&amp;صراف</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology صادر کردن</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ان&amp;صراف</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>یادداشت‌ها</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;همهٔ یادداشت‌ها</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;روزهای</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>روز نخست</translation>
    </message>
    <message>
        <source>to</source>
        <translation>تا</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>روز آخر</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>قالب</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md)، برای برنامه‌های یادداشت‌برداری و وبگاه‌ها</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>صفحهٔ &amp;وب (.html)، برای خواندن و چاپ در هر مرورگری</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>&amp;متن ساده (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology جستجو در متن‌ها</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>جستجوی &amp;واژه‌ها:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>یادداشت‌های پیداشده</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>هیچ یادداشتی این واژه‌ها را ندارد.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>یک یادداشت پیدا شد.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>از متن یک یادداشت صرف‌نظر شد</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n یادداشت پیدا شد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n مورد وجود ندارد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n مورد خوانده نمی‌شود</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>از متن %n یادداشت صرف‌نظر شد</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>موضوع</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>نخستین سطر متن</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>یادداشت</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>چه می‌شود و چرا</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology وارد کردن</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>پرونده یا پوشهٔ دفتر خاطرات یک برنامهٔ دیگر را انتخاب کنید.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;یادداشت‌هایی که افزوده می‌شوند:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>یادداشت‌هایی که افزوده می‌شوند</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>&amp;تغییرات هنگام وارد کردن و یادداشت‌های کنار گذاشته‌شده:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>تغییرات هنگام وارد کردن و یادداشت‌های کنار گذاشته‌شده</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;وارد کردن</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ان&amp;صراف</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;منبع:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>منبع</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>انتخاب &amp;پرونده...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>انتخاب پو&amp;شه...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>وارد کردن</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>دفترهای خاطرات برنامه‌های دیگر (*.json *.zip *.txt *.csv *.md);;همهٔ پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>خوانده‌شده در قالب: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>خوانده‌شده در قالب: %1. چیزی از آن وارد نمی‌شود:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>افزوده می‌شود: %1. از قبل در دفتر خاطرات، صرف‌نظرشده: %2. تغییرکرده هنگام وارد کردن: %3. کنار گذاشته‌شده: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>دفتر خاطرات «%1» و متن یادداشت‌هایش فقط با این گذرواژه یا با کلید بازیابی‌ای که در ادامه نشان داده می‌شود خواندنی خواهند بود. بدون این دو، هیچ‌کس، حتی سازندگان این برنامه، نمی‌تواند دفتر خاطرات را دوباره باز کند.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;گذرواژه:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>ت&amp;کرار گذرواژه:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ان&amp;صراف</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>یک گذرواژه بنویسید: چند واژه را آسان می‌توان به یاد سپرد و سخت می‌توان حدس زد.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>دو گذرواژه هنوز یکی نیستند.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>قدرت: بسیار ضعیف. بی‌درنگ حدس زده می‌شود؛ حدس زدن گذرواژه‌ای بلندتر، یا چند واژه، بسیار سخت‌تر است.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>قدرت: ضعیف. حدس زدن گذرواژه‌ای بلندتر، یا چند واژه، بسیار سخت‌تر است.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>قدرت: متوسط.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>قدرت: قوی.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology چاپ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ان&amp;صراف</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>چاپ &amp;انتخاب‌شده</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>چاپ &amp;همه</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>کلید بازیابی</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>این کلید بازیابی، دفتر خاطرات «%1» را وقتی گذرواژه‌اش فراموش شود باز می‌کند. اکنون آن را کپی یا چاپ کنید و جایی امن، دور از این رایانه، نگه دارید: فقط همین یک بار نشان داده می‌شود. بدون گذرواژه و کلید بازیابی، هیچ‌کس، حتی سازندگان این برنامه، نمی‌تواند دفتر خاطرات را باز کند.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>کلید بازیابی</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;کپی</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;چاپ...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>کلید بازیابی دفتر خاطرات «%1»</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology جستجو</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ان&amp;صراف</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;موضوع</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>موضوع</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>جستجو نتیجه‌ای نداشت.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>دفتر خاطرات</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>استفاده از &amp;کلید بازیابی...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ان&amp;صراف</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>کلید بازیابی‌ای را بنویسید که هنگام محافظت از دفتر خاطرات نشان داده شد. فاصله‌ها و خط‌تیره‌ها مهم نیستند.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>کلید بازیابی</translation>
    </message>
</context>
</TS>
