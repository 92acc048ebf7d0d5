<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ملفات zip (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>لم يُنسخ أي شيء احتياطيًا.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>نسخ احتياطي</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>نُسخت اليوميات احتياطيًا إلى %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>نصوص التدوينات في النسخة الاحتياطية: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>هذه النصوص مفقودة، ولذلك لا تحتويها النسخة الاحتياطية:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>تدوينات لا يصلح موضوعها أو تاريخها اسمًا لملف، ولذلك ليس لها نص: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>تحتوي النسخة الاحتياطية على اليوميات كما هي محفوظة على القرص، وهذه اليوميات لم تُحفظ بعد. أتريد حفظها الآن؟</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>في اليوميات تغييرات لم تُحفظ بعد. أتريد حفظها أولًا، أم نسخ اليوميات احتياطيًا كما هي على القرص؟</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>احفظ &amp;أولًا</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>انسخ كما هي على ال&amp;قرص</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>نسخة احتياطية</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>لا يمكن أن تحل النسخة الاحتياطية محل ملف اليوميات.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>‏%1 موجود بالفعل. أتريد استبداله؟</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>أتريد الكتابة فوقه؟</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>الاستعادة من نسخة احتياطية</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>لم يُستعد أي شيء.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>استُعيدت اليوميات إلى %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>نصوص وُضعت في مجلد التدوينات: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>نصوص كانت موجودة هناك من قبل: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>نصوص تُركت كما كانت، دون نصوص النسخة الاحتياطية: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>نصوص استُبدلت بنصوص النسخة الاحتياطية: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>نصوص من النسخة الاحتياطية وُضعت بجانب الموجودة هناك:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>أتريد فتح اليوميات المستعادة الآن؟</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>يحتوي مجلد التدوينات بالفعل على «%1»، بنص يختلف عن نص النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>أتريد إبقاء النص الموجود، أم استبداله بنص النسخة الاحتياطية، أم إبقاء الاثنين مع حفظ نص النسخة الاحتياطية باسم «%1»؟</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>أ&amp;بقِ</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>ا&amp;ستبدل</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>أبقِ &amp;كليهما</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>افعل ال&amp;مثل مع النصوص المختلفة الأخرى</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>استعد ملف اليوميات باسم</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>تجري استعادة النسخة الاحتياطية...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>أُسقطت نصوص النسخة الاحتياطية التي لا تخص أي تدوينة في يومياتها:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>تعذّر إنشاء المجلد.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>هذه يوميات محمية، تُفتح بكلمة السر الخاصة بها.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>ستزيد ملفاته بعد فك ضغطها على %1 ميغابايت، وهذا أكثر مما تحتمله النسخة الاحتياطية ليوميات.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>تغيّر ملف zip أثناء الاستعادة.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>لا توجد مساحة كافية: تحتاج الاستعادة هنا إلى %1 ميغابايت، والمساحة الحرة على القرص %2 ميغابايت.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>ظهر ملف بهذا الاسم أثناء استعادة النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>لم يعد ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>تعذّرت إعادة هذه الملفات إلى ما كانت عليه:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>يوميات لسطح المكتب: اكتب تدوينة لكل يوم واحفظ التدوينات في ملفات يوميات (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>ملف اليوميات المراد فتحه.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>لا يمكن فتح أكثر من ملف يوميات واحد في كل مرة.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>تحتوي النسخة الاحتياطية على %1، وهو اسم يؤدي إلى خارج مجلدها.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>هذه ليست نسخة احتياطية ليوميات: إنها تحتوي على %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>هذه ليست نسخة احتياطية ليوميات: إنها لا تحتوي على ملف يوميات واحد بالضبط.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(مستعاد)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(مستعاد %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>نسخة احتياطية لليوميات</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>ملف zip هذا نسخة احتياطية لليوميات %1، أُنشئت في %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>يحتوي على ملف اليوميات %1، وفيه تاريخ كل تدوينة ووقتها وموضوعها، وفي المجلد %2 نص كل تدوينة، ملف واحد لكل تدوينة.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>لإعادتها، اختر ملف، استعد من نسخة احتياطية... في اليوميات وافتح هذا الملف. تسأل اليوميات أين يوضع ملف اليوميات، وتضع النصوص في مجلد تدويناتها، وتسأل قبل أن تستبدل نصًا موجودًا هناك.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>يدويًا: ضع %1 حيث تحفظ يومياتك، وملفات المجلد %2 في مجلد التدوينات (%3 عند إنشاء هذه النسخة الاحتياطية).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>الحرف الذي ترفضه بعض الأنظمة في أسماء الملفات يُكتب بالشكل %XX، أي رمز الحرف (%7C للحرف |)؛ والاستعادة من نسخة احتياطية تعيده كما كان.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>تحتوي النسخة الاحتياطية على %1 أكثر من مرة، ولذلك فهي تالفة.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>الوقت:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>الموضوع:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>تعذّرت قراءة نص هذه التدوينة: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>حجمه أكبر من %1 ميغابايت، وهذا أكثر مما يستطيع هذا البرنامج استيعابه.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>تعذّر فتح اليوميات.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>هذا ليس ملفًا.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>هذه يوميات محمية، تُفتح بكلمة السر الخاصة بها.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>تعذّر حفظ اليوميات.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>يحتوي على أكثر من مليون تدوينة، وهذا أكثر مما يستطيع هذا البرنامج فتحه مجددًا.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>ملفات الأشخاص (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[قُطع هنا: بقية هذا النص أطول مما تستوعبه التدوينة.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>مميزة بنجمة</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>لم يُستورد: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>الوسوم: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>مستوردة</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>ليس لها عنوان ولا نص.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>هذه التدوينة موجودة في اليوميات بالفعل؛ ولذلك تُتخطّى.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>لم يُعثر لها على موضوع غير مستخدم.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>قُصّر موضوعها إلى %1 من المحارف.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>المحارف التي لا يقبلها الموضوع حلّت محلها «_» (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>لتدوينة أخرى في الاستيراد اليوم والموضوع نفسهما؛ فأُضيف رقم.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>في اليوميات تدوينة لها اليوم والموضوع نفسهما بنص مختلف؛ فوُسمت هذه بأنها مستوردة.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>قُصّ نصها إلى %1 ميغابايت، وهو أقصى ما تستوعبه التدوينة.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>ظهر نص هذه التدوينة بعد التحضير للاستيراد؛ لم يُستورد أي شيء.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>لم يعد ممكنًا استرداد التغييرات غير المحفوظة بعد انهيار البرنامج: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>تعذّر إنشاء المجلد.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>تتعذّر الكتابة فيه.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>هذا ليس سجل استرداد لهذا البرنامج.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>تعذّرت إزالة سجل الاسترداد، ولذلك ستُعرض تدويناته مجددًا عند التشغيل التالي: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>تغييراته تخص يوميات محمية غير مفتوحة.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>تغيّرت التدوينة «%1» بتاريخ %2 هنا وفي مكان آخر.

بدأت هنا في %3، وفي المكان الآخر في %4.

أتريد إبقاء كلتا التدوينتين، أم أيّ واحدة منهما؟</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>ادمج</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>تغيّر الملف على القرص: سيُدمج مع التغييرات هنا عند الحفظ</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>تغيّر الملف على القرص، ولا يمكن قراءته على أنه هذه اليوميات</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>أُعيدت قراءة الملف من القرص في %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>تركت أداة مزامنة نسخًا من ملفات هذه اليوميات، نشأت حين تغيّرت على حاسوبين في الوقت نفسه:

%1

أتريد دمجها في اليوميات الآن؟ تُنقل كل نسخة إلى المهملات بعد دمجها، وتبقى النسخة التي لم تُدمج في مكانها.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>ادمج</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>لا يمكن قراءة النسخة %1 على أنها صيغة من هذه اليوميات. ستبقى في مكانها.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>تغيّر نص التدوينة «%1» بتاريخ %2 هنا وفي مكان آخر في الوقت نفسه.

أتريد إبقاء كلتا الصيغتين في نص واحد، أم أيّ واحدة منهما؟</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>دُمجت النسخة، لكن تعذّر نقلها إلى المهملات:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>تعذّرت قراءة نص هذه التدوينة، ولذلك لم تُفتح التدوينة. تُرك ملفها كما هو.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>اليوميات</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>هذا الموضوع وهذا التاريخ موجودان بالفعل في ملف اليوميات هذا. أتريد تعديل التدوينة الموجودة بالكتابة فوقها؟</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>أتريد الكتابة فوقه؟</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>للحذف يجب تحديد تدوينة من الجدول.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>أتريد حذف التدوينة الموجودة؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>حُذفت التدوينة، لكن تعذّرت إزالة ملف نصها:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>تعذّر نقل نص هذه التدوينة إلى المهملات:
%1

أتريد حذفه نهائيًا؟</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>يجب إدخال الموضوع.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>يجب ألا يحتوي الموضوع على أي من هذه المحارف: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>يتعذّر حفظ التدوينة: يوجد مجلد باسمها في مكان ملف نصها.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>موجودة بالفعل في يوميات أخرى</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>موجودة بالفعل</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>تغيّر نص هذه التدوينة على القرص منذ فتحه هنا، من حاسوب آخر أو من نسخة أخرى من البرنامج.

أتريد إبقاء كلتا الصيغتين في نص واحد، أم أيّ واحدة منهما؟</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>تدوينات اليوميات</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>هذا رابط إلى ملف غير موجود.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>هذا رابط إلى ملف خارج مجلد التدوينات.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>لم يُفتح النص المعمّى مجددًا عند التحقق، ولذلك تُرك الملف كما كان.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>هذا ليس ملفًا.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>الصيغة الأخرى من هذا النص، المكتوبة في مكان آخر</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>يتعذّر فتح نص هذه التدوينة: لا يصلح موضوعها أو تاريخها اسمًا لملف.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>ملفات Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>صفحات ويب (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>لا تحتوي اليوميات على تدوينات لتصديرها.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>لا توجد تدوينة في الأيام المختارة.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>لم يُصدَّر أي شيء.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>يوميات بلا عنوان</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>يجري تصدير اليوميات...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>صدّر</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>‏%1 موجود بالفعل. أتريد استبداله؟</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>أتريد الكتابة فوقه؟</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>لا يمكن أن يحل الملف المصدَّر محل ملف اليوميات.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>يحفظ مجلد التدوينات نصوص التدوينات؛ ولا يمكن التصدير إليه.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>صُدّرت اليوميات إلى %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>التدوينات: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>نصوص تعذّرت قراءتها: %1 (يذكر الملف ذلك عند كل منها)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>أُسقطت لتعذّر قراءة تواريخها: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>هذه اليوميات محمية بكلمة سر، لكن الملف الذي يكتبه التصدير غير محمي: يستطيع كل من يحصل عليه قراءة التدوينات. أتريد كتابتها دون حماية؟</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>ملف اليوميات هذا موجود بالفعل. أتريد استبدال اليوميات الموجودة بالكتابة فوقها؟</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>أتريد الكتابة فوقه؟</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>لا يُفتح كيوميات إلا ملف ينتهي اسمه بـ dry.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>لا يوجد ملف كهذا.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>تعذّر فتح اليوميات %1.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>أتريد حفظ الملف قبل الخروج؟</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>أتريد حفظ الملف؟</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>تغيّر ملف اليوميات على القرص منذ فتحه. أتريد استبداله بالتدوينات المعروضة هنا؟</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>اليوميات</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>لم يُستورد أي شيء.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>التدوينات المستوردة: %1. احفظ اليوميات للاحتفاظ بها.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>يجري استيراد التدوينات...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استورد</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>يختل ملف CSV في السطر %1: حقل بين علامتي تنصيص يبدأ هناك ولا يُغلق أبدًا.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>يختل ملف CSV في السطر %1: حقل بين علامتي تنصيص يستمر بعد علامة التنصيص التي تغلقه.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>لا يسمّي سطره الأول أعمدة للتاريخ والنص (مثل Date وSubject وText).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>يختل ملف CSV في السطر %1: فيه من الحقول %2، بينما يسمّي سطر العناوين %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>السطر %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>هذا ليس ملفًا نصيًا، والتدوينة لا تحتوي إلا على نص.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>‏%1، التدوينة %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>هذا ليس ملفًا مصدّرًا من Day One: لا يحتوي على يوميات بصيغة JSON الخاصة بـ Day One ‏(Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>هذا ليس ملف zip، أو أنه تالف.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>يحتوي على اسم يؤدي إلى خارج ملف zip، وهو %1، ولذلك لا يُقرأ.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>حجم العنصر %1 منه أكبر من %2 ميغابايت.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>تتعذّر قراءة العنصر %1 منه: ملف zip تالف.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>هذا ليس نصًا بترميز UTF-8: البايت %1 (السطر %2) ليس محرفًا في UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>يختل JSON عند البايت %1 (السطر %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>التاريخ «%1» ليس يومًا في التقويم.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl ‏(يوميات بنص عادي)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl ‏(ملف JSON مصدَّر)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl ‏(يوميات في مجلد)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One ‏(ملف JSON مصدَّر)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook ‏(مجلد البيانات)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary ‏(ملف JSON مصدَّر)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>ملفات مؤرخة (تدوينة واحدة لكل ملف)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV ‏(جدول بيانات)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>‏- jrnl: يومياته بنص عادي، أو ملفه المصدَّر بصيغة JSON، أو يومياته في مجلد (YYYY/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>‏- Day One: ملفه المصدَّر بصيغة JSON، مضغوطًا أو غير مضغوط</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>‏- RedNotebook: مجلد بياناته (ملف YYYY-MM.txt لكل شهر)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>‏- Mini Diary: ملفه المصدَّر بصيغة JSON</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>‏- مجلد ملفات في أسمائها أو مساراتها تواريخ (2024-03-19.txt، 2024/03/19.md، يوميات دفتر Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>‏- CSV: سطر عناوين يسمّي عمودي التاريخ والنص</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>ليس بأي من الصيغ التي يستوردها هذا البرنامج، وهي:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>لا يوجد ملف أو مجلد كهذا.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>‏%1، السطر %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>النص الذي يسبق تاريخ التدوينة الأولى لا ينتمي إلى أي تدوينة.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>هذا ليس ملفًا مصدّرًا من jrnl: لا يحتوي على قائمة تدوينات.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>التدوينة %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>هذا ليس ملفًا مصدّرًا من Mini Diary: لا يحتوي على تدوينات مرتبة حسب الأيام.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>يختل YAML في السطر %1، العمود %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>هذا ليس شهرًا من RedNotebook: لا يربط أيامًا بنصوصها.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>‏%1، اليوم %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>أبقِ &amp;صيغتي</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>أبقِ الصيغة ال&amp;أخرى</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>أبقِ &amp;كلتيهما</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>فيه تدوينات</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>‏%1، اليوم</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>تعذّر على الطابعة بدء المستند.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>تعذّر على الطابعة بدء صفحة جديدة.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>تعذّر على الطابعة إنهاء المستند.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>أبلغت الطابعة عن خطأ.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>كلمة السر هذه غير صحيحة. حاول مجددًا، أو استخدم مفتاح الاسترداد.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>مفتاح الاسترداد هذا يخص يوميات أخرى.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>هذا ليس مفتاح استرداد: أحد المحارف مكتوب خطأً أو ناقص.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>اكتب كلمة السر أولًا.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>اليوميات</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>افتح يوميات محمية</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>اليوميات «%1» محمية بكلمة سر. اكتب كلمة السر لفتحها.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

اليوميات كما كانت قبل آخر حفظ محفوظة بجانبها:
%2

أتريد فتح تلك النسخة؟ ثم يضعها «احفظ باسم» مكان اليوميات التالفة.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>أتريد حفظ الملف؟</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>تُحفظ اليوميات قبل حمايتها بكلمة سر. أتريد حفظها الآن؟</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>احمِ بكلمة سر</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>لم تُحمَ اليوميات، وتبقى كما كانت.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>تُحفظ اليوميات أولًا. أتريد حفظها الآن؟</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>اكتب كلمة السر الحالية لليوميات «%1».</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>غيّر كلمة السر</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>لم تتغير كلمة السر: ما زالت القديمة تفتح اليوميات.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>أزل كلمة السر</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>سيتمكن كل من يحصل على الملفات من قراءة اليوميات ونصوص تدويناتها. أتريد إزالة كلمة السر؟</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>لم تُزل كلمة السر، وتبقى اليوميات محمية.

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
        <translation>للطباعة يجب تحديد تدوينة. حدّد تدوينة من الجدول.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>الطباعة</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>لم يُطبع أي شيء.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>اليوميات</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>تعذّرت قراءة ملف نص إحدى التدوينات:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>كلمة السر غير صحيحة.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>مفتاح الاسترداد هذا يخص يوميات أخرى.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>هذا ليس مفتاح استرداد. تحقق من عدم وجود محرف مكتوب خطأً أو ناقص.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>لا يمكن أن تكون كلمة السر فارغة.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>الملف تالف ولا يمكن فتحه.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>كُتب الملف بإصدار أحدث من اليوميات. افتحه بذلك الإصدار.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>الملف غير محمي بكلمة سر.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>لا توجد ذاكرة كافية لحماية يوميات أو فتح يوميات محمية.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>تعذّر بدء مكتبة التعمية، ولذلك لا يمكن فتح أي يوميات محمية.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>تعذّر فتح اليوميات.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>تعذّر حفظ اليوميات.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>لم يُفتح المحتوى المعمّى مجددًا عند التحقق، ولذلك تُرك الملف كما كان.</translation>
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
        <translation>اليوميات</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>عُثر على تدوينات غير محفوظة من %1 بتاريخ %2. أتريد استعادتها؟</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>لا توجد اقتراحات</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>أضف إلى القاموس</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>لا يوجد قاموس إملائي مثبّت</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>لا يوجد قاموس إملائي مثبّت للغة %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>يتعذّر إنشاء المهملات هناك.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>تحتوي المهملات على ملفات كثيرة جدًا بهذا الاسم.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>مجلد بياناتك غير معروف: HOME ‏(«%1») ليس مسارًا مطلقًا.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>مجلد بياناتك غير معروف.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>حجمه أكبر من %1 ميغابايت، وهذا أكثر مما يستطيع هذا البرنامج استيعابه.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>هذا ليس ملفًا.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>لا يوجد ملف كهذا.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>هذا ليس ملف zip، أو أنه تالف.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>تتعذّر قراءة العنصر %1 منه: ملف zip تالف.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>حجم العنصر %1 منه أكبر من %2 ميغابايت، وهذا أكثر مما يستطيع هذا البرنامج استيعابه.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>تعذّرت كتابة ملف zip (الخطأ %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>يحتوي على أكثر من %1 ملف، وهذا أكثر مما تحتمله النسخة الاحتياطية ليوميات.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>يوميات Tallowmere Information Technology لسطح المكتب</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>الإصدار 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. برمجية حرة بموجب رخصة MIT: يحق لك استخدامها ونسخها وتعديلها ومشاركتها. تُقدَّم دون أي ضمان من أي نوع.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>يوميات Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>اليوميات</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ا&amp;فتح</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ا&amp;حفظ</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>احفظ &amp;باسم</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;صدّر...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>ا&amp;نسخ احتياطيًا...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>ا&amp;ستعد من نسخة احتياطية...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>ا&amp;طبع</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ا&amp;خرج</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;تدوينة</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;حرّر</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>احذ&amp;ف</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>ا&amp;بحث</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>ابحث في ال&amp;نصوص...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;عن البرنامج</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>احمِ ب&amp;كلمة سر...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>&amp;غيّر كلمة السر...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>أ&amp;زل كلمة السر...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>تدوينة جديدة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>حرّر</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>حرّر التدوينة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>احذف التدوينة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ابحث</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (محمية)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>اس&amp;تورد...</translation>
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
        <translation>اليوميات</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>ال&amp;موضوع</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>أ&amp;ضف</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology تصدير</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>التدوينات</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;كل التدوينات</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>الأيام &amp;من</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>اليوم الأول</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>اليوم الأخير</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown ‏(.md)، لبرامج الملاحظات ومواقع الويب</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>صفحة &amp;ويب (.html)، للقراءة والطباعة في أي متصفح</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>&amp;نص عادي (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology البحث في النصوص</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>ابحث عن &amp;كلمات:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>التدوينات التي عُثر عليها</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>لا تحتوي أي تدوينة على هذه الكلمات.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>عُثر على تدوينة واحدة.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>تُخطي نص تدوينة واحد</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>لم يُعثر على أي تدوينة.</numerusform>
            <numerusform>عُثر على تدوينة واحدة.</numerusform>
            <numerusform>عُثر على تدوينتين.</numerusform>
            <numerusform>عُثر على %n تدوينات.</numerusform>
            <numerusform>عُثر على %n تدوينة.</numerusform>
            <numerusform>عُثر على %n تدوينة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>لا نص مفقود</numerusform>
            <numerusform>نص واحد مفقود</numerusform>
            <numerusform>نصان مفقودان</numerusform>
            <numerusform>%n نصوص مفقودة</numerusform>
            <numerusform>%n نصًا مفقودًا</numerusform>
            <numerusform>%n نص مفقود</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>لا نص تتعذر قراءته</numerusform>
            <numerusform>نص واحد تتعذر قراءته</numerusform>
            <numerusform>نصان تتعذر قراءتهما</numerusform>
            <numerusform>%n نصوص تتعذر قراءتها</numerusform>
            <numerusform>%n نصًا تتعذر قراءتها</numerusform>
            <numerusform>%n نص تتعذر قراءتها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>لم يُتخطَّ أي نص تدوينة</numerusform>
            <numerusform>تُخطي نص تدوينة واحد</numerusform>
            <numerusform>تُخطي نصّا تدوينتين</numerusform>
            <numerusform>تُخطيت %n نصوص تدوينات</numerusform>
            <numerusform>تُخطي %n نصًا لتدوينات</numerusform>
            <numerusform>تُخطي %n نص تدوينة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>السطر الأول من النص</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>التدوينة</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>ما سيحدث ولماذا</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology استيراد</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>اختر ملف يوميات برنامج آخر أو مجلدها.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>ال&amp;تدوينات المراد إضافتها:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>التدوينات المراد إضافتها</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>ت&amp;عديلات أثناء الاستيراد وتدوينات مُسقطة:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>تعديلات أثناء الاستيراد وتدوينات مُسقطة</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>ا&amp;ستورد</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>ال&amp;مصدر:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>اختر م&amp;لفًا...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>اختر م&amp;جلدًا...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استورد</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>يوميات برامج أخرى (*.json *.zip *.txt *.csv *.md);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>قُرئ بصيغة: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>قُرئ بصيغة: %1. لا يمكن استيراد أي شيء منه:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>ستُضاف: %1. موجودة في اليوميات فتُخطّيت: %2. عُدّلت أثناء الاستيراد: %3. أُسقطت: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>لن يمكن قراءة اليوميات «%1» ونصوص تدويناتها إلا بكلمة السر هذه أو بمفتاح الاسترداد الذي سيظهر بعد قليل. ودونهما لن يستطيع أحد فتح اليوميات مجددًا، ولا حتى صانعو هذا البرنامج.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;كلمة السر:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;أعد كتابتها:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>اكتب كلمة سر: بضع كلمات يسهل تذكرها ويصعب تخمينها.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>كلمتا السر غير متطابقتين بعد.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>القوة: ضعيفة جدًا. ستُخمَّن فورًا؛ كلمة السر الأطول، أو بضع كلمات، أصعب تخمينًا بكثير.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>القوة: ضعيفة. كلمة السر الأطول، أو بضع كلمات، أصعب تخمينًا بكثير.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>القوة: مقبولة.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>القوة: قوية.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology الطباعة</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>اطبع ال&amp;محدد</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>اطبع ال&amp;كل</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>مفتاح الاسترداد</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>يفتح مفتاح الاسترداد هذا اليوميات «%1» إذا نُسيت كلمة السر. انسخه أو اطبعه الآن واحفظه في مكان آمن بعيدًا عن هذا الحاسوب: فهو لا يظهر إلا هذه المرة. ودون كلمة السر ومفتاح الاسترداد لن يستطيع أحد، ولا حتى صانعو هذا البرنامج، فتح اليوميات.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>مفتاح الاسترداد</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ا&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>ا&amp;طبع...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>مفتاح استرداد اليوميات «%1»</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology البحث</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>ال&amp;موضوع</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>لم يُعثر على شيء.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>اليوميات</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>كلمة السر</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>استخدم &amp;مفتاح الاسترداد...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أل&amp;غِ</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>اكتب مفتاح الاسترداد الذي ظهر عند حماية اليوميات. لا تهم المسافات والشرطات.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>مفتاح الاسترداد</translation>
    </message>
</context>
</TS>
