<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>קובצי zip (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>לא גובה דבר.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>גיבוי</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>היומן גובה אל %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>טקסטים של רשומות בגיבוי: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>הטקסטים האלה חסרים, ולכן הגיבוי אינו מכיל אותם:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>רשומות שהנושא או התאריך שלהן אינם יכולים לשמש שם של קובץ, ולכן אין להן טקסט: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>גיבוי מכיל את היומן כפי שהוא שמור בדיסק, והיומן הזה עדיין לא נשמר. לשמור אותו עכשיו?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>ביומן יש שינויים שעדיין לא נשמרו. לשמור אותם קודם, או לגבות את היומן כפי שהוא בדיסק?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;שמירה תחילה</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>גיבוי כפי שהוא ב&amp;דיסק</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>גיבוי</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>גיבוי אינו יכול לבוא במקום קובץ היומן.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>‏%1 כבר קיים. להחליף אותו?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>לשכתב?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>שחזור מגיבוי</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>לא שוחזר דבר.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>היומן שוחזר אל %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>טקסטים שהוכנסו לתיקיית הרשומות: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>טקסטים שכבר היו שם: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>טקסטים שנשארו כפי שהיו, בלי אלה שבגיבוי: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>טקסטים שהוחלפו באלה שבגיבוי: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>טקסטים מהגיבוי שהונחו לצד אלה שכבר היו שם:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>לפתוח עכשיו את היומן המשוחזר?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>תיקיית הרשומות כבר מכילה את &quot;%1&quot;, עם טקסט שונה מזה שבגיבוי.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>להשאיר את הטקסט שנמצא שם, להחליף אותו בזה שבגיבוי, או להשאיר את שניהם, ואת זה שבגיבוי בשם &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;השארה</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>ה&amp;חלפה</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>השארת &amp;שניהם</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>לעשות &amp;אותו דבר לשאר הטקסטים השונים</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>שחזור קובץ היומן בשם</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ועוד %n</numerusform>
            <numerusform>ועוד %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>משחזר את הגיבוי...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>הושמטו טקסטים מהגיבוי שאינם שייכים לאף רשומה ביומן שלו:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>לא ניתן ליצור את התיקייה.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>זה יומן מוגן, שנפתח בססמה שלו.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>לאחר פריסה הקבצים שבו היו תופסים יותר מ־%1 MB, יותר ממה שגיבוי של יומן יכול להכיל.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>קובץ ה־zip השתנה בזמן השחזור.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>אין די מקום: השחזור צריך כאן %1 MB, ובדיסק פנויים %2 MB.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>קובץ בשם הזה הופיע בזמן שחזור הגיבוי.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>זה כבר אינו קובץ רגיל.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>לא ניתן היה להחזיר את הקבצים האלה למצבם הקודם:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>יומן לשולחן העבודה: כותבים רשומה לכל יום ושומרים אותן בקובצי יומן (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>הצגת עזרה על אפשרויות שורת הפקודה.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>הצגת פרטי הגרסה.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>קובץ היומן לפתיחה.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>אפשר לפתוח רק קובץ יומן אחד בכל פעם.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>נושא</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>הגיבוי מכיל את %1, שם שהיה מוביל אל מחוץ לתיקייה שלו.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>זה אינו גיבוי של יומן: הוא מכיל את %1.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>זה אינו גיבוי של יומן: הוא אינו מכיל בדיוק קובץ יומן אחד.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(משוחזר)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(משוחזר %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>גיבוי יומן</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>קובץ ה־zip הזה הוא גיבוי של היומן %1, שנעשה ב־%2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>הוא מכיל את קובץ היומן %1, עם התאריך, השעה והנושא של כל רשומה, ובתיקייה %2 את הטקסט של כל רשומה, קובץ אחד לכל רשומה.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>כדי להחזיר אותו, יש לבחור ביומן קובץ, שחזור מגיבוי... ולפתוח את הקובץ הזה. היומן שואל היכן לשים את קובץ היומן, מכניס את הטקסטים לתיקיית הרשומות שלו ושואל לפני שהוא מחליף טקסט שכבר נמצא שם.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>ידנית: יש להניח את %1 היכן ששומרים את היומנים, ואת הקבצים מהתיקייה %2 בתיקיית הרשומות (%3 בזמן יצירת הגיבוי הזה).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>תו שמערכות מסוימות אינן מקבלות בשמות קבצים נכתב כ־%XX, הקוד של התו (%7C עבור |); שחזור מגיבוי מחזיר אותו.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>הגיבוי מכיל את %1 יותר מפעם אחת, ולכן הוא פגום.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>תאריך:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>שעה:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>נושא:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>לא ניתן היה לקרוא את הטקסט של הרשומה הזאת: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>הוא גדול מ־%1 MB, יותר ממה שהתוכנית הזאת יכולה להכיל.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>לא ניתן היה לפתוח את היומן.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>זה אינו קובץ.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>זה יומן מוגן, שנפתח בססמה שלו.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>לא ניתן היה לשמור את היומן.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>הוא מכיל יותר ממיליון רשומות, יותר ממה שהתוכנית הזאת יכולה לפתוח שוב.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>קובצי אנשים (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[נחתך כאן: המשך הטקסט הזה ארוך ממה שרשומה יכולה להכיל.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>מסומנת בכוכב</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>לא יובא: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>תגיות: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>מיובא</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>אין בה כותרת ואין בה טקסט.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>הרשומה הזאת כבר נמצאת ביומן; מדלגים עליה.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>לא נמצא עבורה נושא פנוי.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>הנושא שלה קוצר ל־%1 תווים.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>תווים שנושא אינו יכול להכיל הוחלפו ב־&quot;_&quot; (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>לרשומה אחרת בייבוא יש אותו יום ואותו נושא; נוסף מספר.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>ביומן יש רשומה עם אותו יום ואותו נושא וטקסט אחר; הרשומה הזאת מסומנת כמיובאת.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>הטקסט שלה קוצר ל־%1 MB, כמה שרשומה יכולה להכיל.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>טקסט הרשומה הזה הופיע אחרי שהייבוא תוכנן; לא יובא דבר.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>לא יהיה עוד אפשר לשחזר שינויים שלא נשמרו אחרי קריסה: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>לא ניתן ליצור את התיקייה.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>לא ניתן לכתוב אליו.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>זה אינו יומן שחזור של התוכנית הזאת.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>לא ניתן היה להסיר את יומן השחזור, ולכן בהפעלה הבאה יוצעו הרשומות שבו שוב: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>השינויים שבו שייכים ליומן מוגן שאינו פתוח.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>הרשומה &quot;%1&quot; מ־%2 שונתה כאן וגם במקום אחר.

כאן היא החלה ב־%3, ובמקום האחר ב־%4.

להשאיר את שתי הרשומות, או איזו מהן?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>מיזוג</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>השתנה בדיסק: ימוזג עם השינויים כאן בעת השמירה</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>השתנה בדיסק, ולא ניתן לקרוא אותו כיומן הזה</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>נקרא מחדש מהדיסק ב־%1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>כלי סנכרון השאיר עותקים של קובצי היומן הזה, שנוצרו כשהם שונו בשני מחשבים בו־זמנית:

%1

למזג אותם ליומן עכשיו? כל עותק מועבר לאשפה לאחר שמוזג; עותק שלא מוזג נשאר במקומו.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>מיזוג</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>לא ניתן לקרוא את העותק %1 כגרסה של היומן הזה. הוא נשאר במקומו.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>הטקסט של הרשומה &quot;%1&quot; מ־%2 שונה כאן ובמקום אחר בו־זמנית.

להשאיר את שתי הגרסאות בטקסט אחד, או איזו מהן?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>העותק מוזג, אך לא ניתן היה להעביר אותו לאשפה:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>לא ניתן היה לקרוא את הטקסט של הרשומה הזאת, ולכן הרשומה לא נפתחה. הקובץ שלה נשאר כפי שהוא.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>יומן</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>הנושא והתאריך האלה כבר קיימים בקובץ היומן הזה. לשנות את הרשומה הקיימת על ידי שכתוב?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>לשכתב?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>כדי למחוק יש לבחור רשומת יומן בטבלה.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>למחוק את רשומת היומן הקיימת?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>הרשומה נמחקה, אך לא ניתן היה להסיר את קובץ הטקסט שלה:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>לא ניתן היה להעביר את הטקסט של הרשומה הזאת לאשפה:
%1

למחוק אותו לצמיתות?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>יש להזין נושא.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>הנושא לא יכול להכיל אף אחד מהתווים האלה: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>לא ניתן לשמור את הרשומה: תיקייה בשם שלה חוסמת את מקומו של קובץ הטקסט שלה.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>כבר קיים עבור יומן אחר</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>כבר קיים</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>הטקסט של הרשומה הזאת שונה בדיסק מאז שנפתח כאן, במחשב אחר או בעותק אחר של התוכנית.

להשאיר את שתי הגרסאות בטקסט אחד, או איזו מהן?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>רשומות היומן</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>זה קישור לקובץ שאינו קיים.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>זה קישור לקובץ מחוץ לתיקיית הרשומות.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>הטקסט המוצפן לא נפתח שוב בבדיקה, ולכן הקובץ נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>זה אינו קובץ.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>הגרסה האחרת של הטקסט הזה, שנכתבה במקום אחר</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>לא ניתן לפתוח את הטקסט של הרשומה הזאת: הנושא או התאריך שלה אינם יכולים לשמש שם של קובץ.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>קובצי Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>דפי אינטרנט (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>קובצי טקסט (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>אין ביומן רשומות לייצוא.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>אין רשומות בימים שנבחרו.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>לא יוצא דבר.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>יומן ללא שם</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>מייצא את היומן...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>‏%1 כבר קיים. להחליף אותו?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>לשכתב?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>ייצוא אינו יכול לבוא במקום קובץ היומן.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>תיקיית הרשומות שומרת את הטקסטים של הרשומות; אי אפשר לייצא אליה.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>היומן יוצא אל %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>רשומות: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>טקסטים שלא ניתן היה לקרוא: %1 (הקובץ מציין זאת ליד כל אחד מהם)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>הושמטו, כי לא ניתן לקרוא את התאריכים שלהן: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>היומן הזה מוגן בססמה, אבל הקובץ שהייצוא כותב אינו מוגן: כל מי שיקבל אותו יוכל לקרוא את הרשומות. לכתוב אותן ללא הגנה?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>קובץ היומן הזה כבר קיים. להחליף את היומן הקיים על ידי שכתוב?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>לשכתב?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>רק קובץ ששמו מסתיים ב־dry נפתח כיומן.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>אין קובץ כזה.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>לא ניתן היה לפתוח את היומן %1.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>לשמור את הקובץ לפני היציאה?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>לשמור את הקובץ?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>קובץ היומן השתנה בדיסק מאז שנפתח. להחליף אותו ברשומות המוצגות כאן?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>יומן</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>לא יובא דבר.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>רשומות שיובאו: %1. כדי שיישארו, יש לשמור את היומן.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>מייבא את הרשומות...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ייבוא</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>קובץ ה־CSV משובש בשורה %1: שדה במירכאות שמתחיל שם אינו נסגר לעולם.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>קובץ ה־CSV משובש בשורה %1: שדה במירכאות נמשך אחרי המירכאות הסוגרות שלו.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>השורה הראשונה שלו אינה נותנת שמות לעמודות של התאריך והטקסט (כגון Date,‏ Subject ו־Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>קובץ ה־CSV משובש בשורה %1: יש בה %2 שדות, ושורת הכותרת מונה %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>שורה %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>זה אינו קובץ טקסט, ורשומת יומן מכילה טקסט בלבד.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>‏%1, רשומה %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>זה אינו ייצוא של Day One: אין בו יומן ב־JSON של Day One ‏(Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>זה אינו קובץ zip, או שהוא פגום.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>יש בו שם שמוביל אל מחוץ לקובץ ה־zip,‏ %1, ולכן הוא אינו נקרא.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>הרכיב %1 שבו גדול מ־%2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>לא ניתן לקרוא את הרכיב %1 שבו: קובץ ה־zip פגום.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>זה אינו טקסט UTF-8: הבית %1 (שורה %2) אינו תו של UTF-8.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>ה־JSON משובש בבית %1 (שורה %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>התאריך &quot;%1&quot; אינו יום בלוח השנה.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl ‏(יומן בטקסט פשוט)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl ‏(ייצוא JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl ‏(יומן בתיקייה)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One ‏(ייצוא JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook ‏(תיקיית נתונים)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary ‏(ייצוא JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>קבצים עם תאריך (רשומה אחת בכל קובץ)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV ‏(גיליון אלקטרוני)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>‏- jrnl: היומן שלו בטקסט פשוט, ייצוא ה־JSON שלו או היומן שלו בתיקייה (YYYY/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>‏- Day One: ייצוא ה־JSON שלו, דחוס או פרוס</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>‏- RedNotebook: תיקיית הנתונים שלו (קובץ YYYY-MM.txt לכל חודש)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>‏- Mini Diary: ייצוא ה־JSON שלו</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>‏- תיקייה של קבצים שיש תאריכים בשמותיהם או בנתיביהם (2024-03-19.txt, 2024/03/19.md, היומן של מחברת Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>‏- CSV: שורת כותרת שנותנת שמות לעמודות התאריך והטקסט</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>הוא אינו באף אחת מהתבניות שהתוכנית הזאת מייבאת, והן:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>אין קובץ או תיקייה כאלה.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>‏%1, שורה %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>טקסט שלפני התאריך של הרשומה הראשונה אינו שייך לאף רשומה.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>זה אינו ייצוא של jrnl: אין בו רשימת רשומות.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>רשומה %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>זה אינו ייצוא של Mini Diary: אין בו רשומות לפי ימים.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>ה־YAML משובש בשורה %1, עמודה %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>זה אינו חודש של RedNotebook: אין בו התאמה בין ימים לטקסטים שלהם.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>‏%1, יום %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>השארת &amp;שלי</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>השארת ה&amp;אחרת</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>השארת ש&amp;תיהן</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>לוח שנה</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>חודש</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>ראשון</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>שני</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>שלישי</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>רביעי</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>חמישי</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>שישי</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>שבת</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>יש רשומות</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>‏%1, היום</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>המדפסת לא הצליחה להתחיל את המסמך.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>המדפסת לא הצליחה להתחיל עמוד חדש.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>המדפסת לא הצליחה לסיים את המסמך.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>המדפסת דיווחה על שגיאה.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>הססמה שגויה. אפשר לנסות שוב, או להשתמש במפתח השחזור.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>מפתח השחזור הזה שייך ליומן אחר.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>זה אינו מפתח שחזור: תו כלשהו הוקלד שגוי או חסר.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>נא להקליד קודם את הססמה.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>יומן</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>פתיחת יומן מוגן</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>היומן &quot;%1&quot; מוגן בססמה. נא להקליד את הססמה שלו כדי לפתוח אותו.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

היומן כפי שהיה לפני השמירה האחרונה נשמר לצדו:
%2

לפתוח את העותק הזה? לאחר מכן, &quot;שמירה בשם&quot; מציבה אותו במקום היומן הפגום.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>לשמור את הקובץ?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>היומן נשמר לפני שהוא מוגן בססמה. לשמור אותו עכשיו?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>הגנה בססמה</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>היומן לא הוגן, והוא נשאר כפי שהיה.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>היומן נשמר תחילה. לשמור אותו עכשיו?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>נא להקליד את הססמה הנוכחית של היומן &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>החלפת ססמה</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>הססמה לא הוחלפה: הססמה הישנה עדיין פותחת את היומן.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>הסרת ססמה</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>כל מי שיקבל את הקבצים יוכל לקרוא את היומן ואת הטקסטים של הרשומות שלו. להסיר את הססמה?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>הססמה לא הוסרה, והיומן נשאר מוגן.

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
        <translation>כדי להדפיס יש לבחור רשומת יומן. נא לבחור רשומת יומן בטבלה.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>לא הודפס דבר.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>יומן</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>לא ניתן היה לקרוא את קובץ הטקסט של רשומה:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>נושא</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>הססמה שגויה.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>מפתח השחזור הזה שייך ליומן אחר.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>זה אינו מפתח שחזור. נא לבדוק אם תו כלשהו הוקלד שגוי או חסר.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>הססמה לא יכולה להיות ריקה.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>הקובץ פגום ולא ניתן לפתוח אותו.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>הקובץ נכתב בגרסה חדשה יותר של היומן. נא לפתוח אותו בגרסה ההיא.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>הקובץ אינו מוגן בססמה.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>אין די זיכרון כדי להגן על יומן או לפתוח יומן מוגן.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>לא ניתן היה להפעיל את ספריית ההצפנה, ולכן לא ניתן לפתוח אף יומן מוגן.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>לא ניתן היה לפתוח את היומן.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>לא ניתן היה לשמור את היומן.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>התוכן המוצפן לא נפתח שוב בבדיקה, ולכן הקובץ נשאר כפי שהיה.</translation>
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
        <translation>יומן</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>ללא שם</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>נמצאו רשומות שלא נשמרו של %1 מ־%2. לשחזר אותן?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>אין הצעות</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>הוספה למילון</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>התעלמות</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>לא מותקן מילון לבדיקת איות</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>לא מותקן מילון לבדיקת איות עבור %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>לא ניתן ליצור שם אשפה.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>באשפה יש יותר מדי קבצים בשם הזה.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>תיקיית הנתונים שלך אינה ידועה: HOME ‏(&quot;%1&quot;) אינו נתיב מוחלט.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>תיקיית הנתונים שלך אינה ידועה.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>הוא גדול מ־%1 MB, יותר ממה שהתוכנית הזאת יכולה להכיל.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>זה אינו קובץ.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>אין קובץ כזה.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>זה אינו קובץ zip, או שהוא פגום.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>לא ניתן לקרוא את הרכיב %1 שבו: קובץ ה־zip פגום.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>הרכיב %1 שבו גדול מ־%2 MB, יותר ממה שהתוכנית הזאת יכולה להכיל.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>לא ניתן היה לכתוב את קובץ ה־zip (שגיאה %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>יש בו יותר מ־%1 קבצים, יותר ממה שגיבוי של יומן יכול להכיל.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>יומן Tallowmere Information Technology לשולחן העבודה</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>גרסה 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. תוכנה חופשית ברישיון MIT: מותר להשתמש בה, להעתיק, לשנות ולשתף אותה. היא מסופקת ללא אחריות מכל סוג שהוא.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>יומן Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>ללא שם</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>יומן</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;חדש</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;פתיחה</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמירה</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>שמירה &amp;בשם</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;ייצוא...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>&amp;גיבוי...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>שח&amp;זור מגיבוי...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;הדפסה</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;רשומה</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>חי&amp;פוש</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>חיפוש ב&amp;טקסטים...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>הגנה ב&amp;ססמה...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>הח&amp;לפת ססמה...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>הס&amp;רת ססמה...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>רשומה חדשה</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>עריכת רשומה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>מחיקת רשומה</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (מוגן)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>ייב&amp;וא...</translation>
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
        <translation>יומן</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;נושא</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>נושא</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;הוספה</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology ייצוא</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>רשומות</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;כל הרשומות</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>&amp;הימים מ־</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>היום הראשון</translation>
    </message>
    <message>
        <source>to</source>
        <translation>עד</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>היום האחרון</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>תבנית</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown ‏(.md), לתוכניות פתקים ולאתרי אינטרנט</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;דף אינטרנט (.html), לקריאה ולהדפסה בכל דפדפן</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>&amp;טקסט פשוט (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology חיפוש בטקסטים</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>חיפוש &amp;מילים:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>רשומות שנמצאו</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>אף רשומה אינה מכילה את המילים האלה.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>נמצאה רשומה אחת.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>דולג על טקסט רשומה אחד</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>נמצאה רשומה אחת.</numerusform>
            <numerusform>נמצאו %n רשומות.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n חסר</numerusform>
            <numerusform>%n חסרים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n אינו קריא</numerusform>
            <numerusform>%n אינם קריאים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>דולג על טקסט רשומה אחד</numerusform>
            <numerusform>דולג על %n טקסטים של רשומות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>נושא</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>השורה הראשונה של הטקסט</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>רשומה</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>מה קורה, ולמה</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology ייבוא</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>יש לבחור את הקובץ או את התיקייה של יומן מתוכנית אחרת.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;רשומות להוספה:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>רשומות להוספה</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>&amp;שינויים במהלך הייבוא ורשומות שהושמטו:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>שינויים במהלך הייבוא ורשומות שהושמטו</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;ייבוא</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;מקור:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>מקור</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>בחירת &amp;קובץ...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>בחירת &amp;תיקייה...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ייבוא</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>יומנים של תוכניות אחרות (*.json *.zip *.txt *.csv *.md);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>נקרא בתור: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>נקרא בתור: %1. אי אפשר לייבא ממנו דבר:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>להוספה: %1. כבר ביומן, דולגו: %2. שונו במהלך הייבוא: %3. הושמטו: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>היומן &quot;%1&quot; והטקסטים של הרשומות שלו יהיו קריאים רק עם הססמה הזאת או עם מפתח השחזור שיוצג מיד. בלי שניהם, אף אחד לא יוכל לפתוח שוב את היומן, אפילו לא יוצרי התוכנית הזאת.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;ססמה:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;הקלדה חוזרת:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>נא להקליד ססמה: כמה מילים קלות לזכירה וקשות לניחוש.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>שתי הססמאות עדיין אינן זהות.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>חוזק הססמה: חלשה מאוד. אפשר לנחש אותה מיד; את ססמה ארוכה יותר, או כמה מילים, הרבה יותר קשה לנחש.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>חוזק הססמה: חלשה. את ססמה ארוכה יותר, או כמה מילים, הרבה יותר קשה לנחש.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>חוזק הססמה: סבירה.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>חוזק הססמה: חזקה.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology הדפסה</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>הדפסת ה&amp;נבחר</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>הדפסת ה&amp;כול</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>מפתח שחזור</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>מפתח השחזור הזה פותח את היומן &quot;%1&quot; כשהססמה שלו נשכחת. יש להעתיק או להדפיס אותו עכשיו ולשמור אותו במקום בטוח, הרחק מהמחשב הזה: הוא מוצג רק הפעם. בלי הססמה ומפתח השחזור, אף אחד, אפילו לא יוצרי התוכנית הזאת, לא יוכל לפתוח את היומן.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>מפתח שחזור</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>הע&amp;תקה</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>ה&amp;דפסה...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>מפתח השחזור של היומן &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology חיפוש</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;נושא</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>נושא</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>החיפוש לא מצא דבר.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>יומן</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>ססמה</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>שימוש ב&amp;מפתח שחזור...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>נא להקליד את מפתח השחזור שהוצג כשהיומן הוגן. רווחים ומקפים אינם משנים.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>מפתח שחזור</translation>
    </message>
</context>
</TS>
