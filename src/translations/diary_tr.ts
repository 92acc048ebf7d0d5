<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip dosyaları (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Hiçbir şey yedeklenmedi.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Günlük yedeklendi: %1</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Yedekteki girdi metinleri: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Bu metinler eksik, bu yüzden yedekte yoklar:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Konusu veya tarihi bir dosyaya ad olamadığı için metni olmayan girdiler: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Yedek, günlüğü diskte kaydedildiği hâliyle içerir ve bu günlük henüz kaydedilmedi. Şimdi kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Günlükte henüz kaydedilmemiş değişiklikler var. Önce bunlar kaydedilsin mi, yoksa günlük diskteki hâliyle mi yedeklensin?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>Önce &amp;Kaydet</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>&amp;Diskteki Gibi Yedekle</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>yedek</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Yedek, günlük dosyasının yerini alamaz.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Üzerine Yazılsın mı?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Yedekten Geri Yükle</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Hiçbir şey geri yüklenmedi.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Günlük geri yüklendi: %1</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Girdi klasörüne konan metinler: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Zaten orada olan metinler: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Yedektekiler alınmadan olduğu gibi bırakılan metinler: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Yedektekilerle değiştirilen metinler: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Yedekten, oradakilerin yanına konan metinler:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>Geri yüklenen günlük şimdi açılsın mı?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Girdi klasöründe zaten yedektekinden farklı bir metinle “%1” var.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>Oradaki metin tutulsun mu, yedektekiyle mi değiştirilsin, yoksa ikisi de tutulup yedekteki “%1” olarak mı kaydedilsin?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Mevcudu Tut</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Değiştir</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>&amp;İkisini de Tut</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Farklı olan diğer metinler için de &amp;aynısını yap</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Günlük Dosyasını Şuraya Geri Yükle</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ve %n tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Yedek geri yükleniyor...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Yedekte olup günlüğündeki hiçbir girdinin adını taşımadığı için dışarıda bırakılan metinler:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Klasör oluşturulamıyor.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Bu, parolasıyla açılan korumalı bir günlük.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Dosyaları açıldığında %1 MB&apos;tan fazla tutar; bu, bir günlük yedeğinin alabileceğinden fazla.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Zip dosyası geri yüklenirken değişti.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Yeterli yer yok: geri yükleme için burada %1 MB gerekiyor, diskte ise %2 MB boş alan var.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Yedek geri yüklenirken bu adda bir dosya oluştu.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Artık sıradan bir dosya değil.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Bu dosyalar eski hâllerine döndürülemedi:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Masaüstü günlüğü: her gün için bir girdi yazın ve girdileri günlük dosyalarında (.dry) saklayın.</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Komut satırı seçenekleriyle ilgili yardımı gösterir.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Sürüm bilgisini gösterir.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Açılacak günlük dosyası.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Aynı anda yalnızca bir günlük dosyası açılabilir.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>Yedek, kendi klasörünün dışına çıkacak bir ad içeriyor: %1</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Bu bir günlük yedeği değil: %1 içeriyor.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Bu bir günlük yedeği değil: tam olarak bir günlük dosyası içermiyor.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(geri yüklendi)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(geri yüklendi %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Günlük yedeği</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Bu zip dosyası %1 günlüğünün yedeğidir; oluşturulma tarihi: %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>İçinde, her girdinin tarihini, saatini ve konusunu tutan %1 günlük dosyası ve %2 klasöründe her girdi için bir dosya olmak üzere girdilerin metinleri bulunur.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Geri koymak için günlükte Dosya, Yedekten Geri Yükle... komutunu seçin ve bu dosyayı açın. Günlük, günlük dosyasının nereye konacağını sorar, metinleri girdi klasörüne koyar ve orada zaten bulunan bir metni değiştirmeden önce sorar.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Elle: %1 dosyasını günlüklerinizi sakladığınız yere, %2 klasöründeki dosyaları da girdi klasörüne koyun (bu yedek oluşturulduğunda girdi klasörü şuydu: %3).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Bazı sistemlerin dosya adlarında kabul etmediği bir karakter, karakterin kodu olan %XX biçiminde yazılır (| için %7C); Yedekten Geri Yükle onu eski hâline getirir.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Yedekte %1 birden çok kez var, yani yedek hasarlı.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Saat:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Konu:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Bu girdinin metni okunamadı: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Boyutu %1 MB&apos;tan büyük; bu, programın kaldırabileceğinden fazla.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Günlük açılamadı.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Bu bir dosya değil.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>Bu, parolasıyla açılan korumalı bir günlük.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Günlük kaydedilemedi.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Bir milyondan fazla girdi içeriyor; bu, programın yeniden açabileceğinden fazla.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Kişi Dosyaları (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Burada kesildi: metnin geri kalanı bir girdinin alabileceğinden uzun.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Yıldızlı</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>İçe aktarılmadı: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Etiketler: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>içe aktarılmış</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Ne başlığı ne de metni var.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Günlükte bu girdi zaten var; atlanıyor.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Bunun için kullanılmamış bir konu bulunamadı.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Konusu %1 karaktere kısaltıldı.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Bir konunun içeremeyeceği karakterler “_” ile değiştirildi (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>İçe aktarılan başka bir girdi de aynı gün ve konuya sahip; bir numara eklendi.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Günlükte aynı gün ve konuya sahip, metni farklı bir girdi var; bu girdi içe aktarılmış olarak işaretlendi.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Metni, bir girdinin alabileceği %1 MB&apos;a kısaltıldı.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Bu girdi metni, içe aktarma planlandıktan sonra ortaya çıktı; hiçbir şey içe aktarılmadı.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Kaydedilmemiş değişiklikler artık bir çökmeden sonra kurtarılamaz: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Klasör oluşturulamıyor.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Dosyaya yazılamıyor.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Bu, bu programın bir kurtarma kaydı değil.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Kurtarma kaydı kaldırılamadı, bu yüzden program bir sonraki açılışta girdilerini yeniden önerecek: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Değişiklikleri, açık olmayan korumalı bir günlüğe ait.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>%2 tarihli “%1” girdisi hem burada hem başka bir yerde değiştirildi.

Buradaki başlama saati %3, diğer yerdeki %4.

İki girdi de tutulsun mu, yoksa hangisi tutulsun?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Birleştir</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>diskte değişti: kaydedilirken buradaki değişikliklerle birleştirilecek</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>diskte değişti ve bu günlük olarak okunamıyor</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>diskten yeniden okundu, saat %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Bir eşitleme aracı, bu günlüğün dosyalarının iki bilgisayarda aynı anda değiştirildiklerinde oluşan kopyalarını bıraktı:

%1

Bunlar şimdi günlükle birleştirilsin mi? Her kopya birleştirildikten sonra çöp kutusuna taşınır; birleştirilmeyen bir kopya olduğu yerde kalır.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Birleştir</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>%1 kopyası bu günlüğün bir sürümü olarak okunamıyor. Olduğu yerde kalıyor.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>%2 tarihli “%1” girdisinin metni aynı anda hem burada hem başka bir yerde değiştirildi.

İki sürüm de tek metinde tutulsun mu, yoksa hangisi tutulsun?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Kopya birleştirildi, ancak çöp kutusuna taşınamadı:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Bu girdinin metni okunamadı, bu yüzden girdi açılmadı. Dosyasına dokunulmadı.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Bu Konu ve Tarih bu Günlük dosyasında zaten var. Mevcut girdinin üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Üzerine Yazılsın mı?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Silmek için tablodan bir Günlük Girdisi seçilmelidir.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>Mevcut Günlük Girdisi silinsin mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Girdi silindi, ancak metin dosyası kaldırılamadı:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Bu girdinin metni çöp kutusuna taşınamadı:
%1

Kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Konu girilmelidir.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Konu şu karakterlerden hiçbirini içermemelidir: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Girdi kaydedilemiyor: metin dosyasının yerinde aynı adlı bir klasör var.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Başka bir Günlük için Zaten Var</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Zaten Var</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Bu girdinin metni, burada açıldığından beri diskte başka bir bilgisayar ya da programın başka bir kopyası tarafından değiştirildi.

İki sürüm de tek metinde tutulsun mu, yoksa hangisi tutulsun?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Günlük girdileri</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>Olmayan bir dosyaya bağlantı.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>Girdi klasörünün dışındaki bir dosyaya bağlantı.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Şifrelenmiş metin denetimde yeniden açılamadı, bu yüzden dosyaya dokunulmadı.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Bu bir dosya değil.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>Bu metnin başka bir yerde yazılmış diğer sürümü</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Bu girdinin metni açılamıyor: konusu veya tarihi bir dosyaya ad olamıyor.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown dosyaları (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Web sayfaları (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Günlükte dışa aktarılacak girdi yok.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Seçilen günlere düşen girdi yok.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Hiçbir şey dışa aktarılmadı.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Adsız günlük</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Günlük dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Üzerine Yazılsın mı?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Dışa aktarılan dosya, günlük dosyasının yerini alamaz.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Girdi klasörü girdilerin metinlerini saklar; dışa aktarılan dosya oraya konamaz.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Günlük dışa aktarıldı: %1</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Girdiler: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Okunamayan metinler: %1 (dosya bunu her birinin yerinde belirtir)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Tarihleri okunamadığı için dışarıda bırakılanlar: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Bu günlük parolayla korunuyor, ancak Dışa Aktar’ın yazdığı dosya korunmuyor: onu ele geçiren herkes girdileri okuyabilir. Girdiler şifrelenmeden yazılsın mı?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Bu Günlük dosyası zaten var. Mevcut Günlüğün üzerine yazılarak değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>Üzerine Yazılsın mı?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Yalnızca adı dry ile biten dosyalar günlük olarak açılır.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Böyle bir dosya yok.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>%1 günlüğü açılamadı.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>Çıkmadan önce dosya kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Dosya Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Günlük dosyası açıldığından beri diskte değişti. Burada gösterilen girdilerle değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Günlük</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>İçe aktarılan girdiler: %1. Onları korumak için günlüğü kaydedin.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Girdiler içe aktarılıyor...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>CSV %1. satırda bozuluyor: orada başlayan tırnak içindeki bir alan hiç kapanmıyor.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>CSV %1. satırda bozuluyor: tırnak içindeki bir alan, kapanış tırnağından sonra devam ediyor.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>İlk satırında tarih ve metin için sütun adı yok (Date, Subject ve Text gibi).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>CSV %1. satırda bozuluyor: satırda %2 alan var, başlık satırı ise %3 alan adlandırıyor.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1. satır</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Bu bir metin dosyası değil ve bir günlük girdisi yalnızca metin içerir.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, %2. girdi</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Bu bir Day One dışa aktarımı değil: Day One&apos;ın JSON biçiminde bir günlük (Journal.json) içermiyor.</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Bu bir zip dosyası değil ya da hasarlı.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Zip dosyasının dışına çıkan bir ad içeriyor (%1), bu yüzden okunmuyor.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>İçindeki %1, %2 MB&apos;tan büyük.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>İçindeki %1 okunamıyor: zip dosyası hasarlı.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>UTF-8 metni değil: %1. bayt (%2. satır) bir UTF-8 karakteri değil.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON %1. baytta (%2. satır) bozuluyor: %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Tarihi (“%1”) takvimde var olan bir gün değil.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (düz metin günlüğü)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON dışa aktarımı)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (klasör günlüğü)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (JSON dışa aktarımı)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (veri klasörü)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (JSON dışa aktarımı)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Tarihli dosyalar (dosya başına bir girdi)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (hesap tablosu)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: düz metin günlüğü, JSON dışa aktarımı ya da klasör günlüğü (YYYY/AA/GG.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: JSON dışa aktarımı, sıkıştırılmış ya da açılmış</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: veri klasörü (her ay için bir YYYY-AA.txt dosyası)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: JSON dışa aktarımı</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Adlarında ya da yollarında tarih bulunan dosyalardan oluşan bir klasör (2024-03-19.txt, 2024/03/19.md, bir Zim defterinin günlüğü)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: tarih ve metin sütunlarını adlandıran bir başlık satırı</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Bu programın içe aktardığı biçimlerin hiçbirinde değil. Bu biçimler şunlardır:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Böyle bir dosya ya da klasör yok.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, %2. satır</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>İlk girdinin tarihinden önceki metin hiçbir girdiye ait değil.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Bu bir jrnl dışa aktarımı değil: girdi listesi içermiyor.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>%1. girdi</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Bu bir Mini Diary dışa aktarımı değil: günlere göre girdi içermiyor.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML %1. satırın %2. sütununda bozuluyor: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Bu bir RedNotebook ayı değil: günleri metinleriyle eşleştirmiyor.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, %2. gün</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>&amp;Benimkini Tut</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>&amp;Diğerini Tut</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>&amp;İkisini de Tut</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Girdi var</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, bugün</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Yazıcı belgeyi başlatamadı.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Yazıcı yeni bir sayfa başlatamadı.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Yazıcı belgeyi bitiremedi.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Yazıcı bir hata bildirdi.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Parola yanlış. Yeniden deneyin ya da kurtarma anahtarını kullanın.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Bu kurtarma anahtarı başka bir günlüğe ait.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Bu bir kurtarma anahtarı değil: bir karakter yanlış yazılmış ya da eksik.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Önce parolayı yazın.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Korumalı Günlüğü Aç</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>“%1” günlüğü parolayla korunuyor. Açmak için parolasını yazın.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Günlüğün son kaydedilmeden önceki hâli yanında saklanıyor:
%2

Bu kopya açılsın mı? Ardından Farklı Kaydet onu hasarlı günlüğün yerine koyar.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>Dosya Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Günlük, parolayla korunmadan önce kaydedilir. Şimdi kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Parolayla Koru</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Günlük korunmadı ve olduğu gibi kalıyor.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Günlük önce kaydedilir. Şimdi kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>“%1” günlüğünün geçerli parolasını yazın.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Parolayı Değiştir</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Parola değiştirilmedi: günlük hâlâ eski parolayla açılıyor.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Parolayı Kaldır</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>Günlük ve girdilerinin metinleri, dosyaları eline geçiren herkes tarafından okunabilecek. Parola kaldırılsın mı?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Parola kaldırılmadı ve günlük korumalı kalıyor.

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
        <translation>Yazdırmak için bir Günlük Girdisi seçilmelidir. Tablodan bir Günlük Girdisi seçin.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Yazdırma</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Hiçbir şey yazdırılmadı.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Günlük</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Bir girdinin metin dosyası okunamadı:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Bu kurtarma anahtarı başka bir günlüğe ait.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Bu bir kurtarma anahtarı değil. Yanlış yazılmış ya da eksik bir karakter olup olmadığını denetleyin.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Parola boş olamaz.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Dosya hasarlı ve açılamıyor.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Dosya, günlüğün daha yeni bir sürümüyle yazılmış. Onu o sürümle açın.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Dosya parolayla korunmuyor.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Korumalı bir günlüğü korumak ya da açmak için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Şifreleme kitaplığı başlatılamadı, bu yüzden hiçbir korumalı günlük açılamaz.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Günlük açılamadı.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Günlük kaydedilemedi.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Şifrelenmiş içerik denetimde yeniden açılamadı, bu yüzden dosyaya dokunulmadı.</translation>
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
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>%1 günlüğünün %2 tarihli kaydedilmemiş girdileri bulundu. Geri yüklensin mi?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Öneri yok</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Sözlüğe Ekle</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yoksay</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Yüklü yazım denetimi sözlüğü yok</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>%1 için yüklü yazım denetimi sözlüğü yok</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Çöp kutusu orada oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Çöp kutusunda bu adda çok fazla dosya var.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Veri klasörünüz bilinmiyor: HOME (“%1”) mutlak bir yol değil.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Veri klasörünüz bilinmiyor.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Boyutu %1 MB&apos;tan büyük; bu, programın kaldırabileceğinden fazla.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Bu bir dosya değil.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Böyle bir dosya yok.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Bu bir zip dosyası değil ya da hasarlı.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>İçindeki %1 okunamıyor: zip dosyası hasarlı.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>İçindeki %1, %2 MB&apos;tan büyük; bu, programın kaldırabileceğinden fazla.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Zip dosyası yazılamadı (hata %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>%1 dosyadan fazlasını içeriyor; bu, bir günlük yedeğinin alabileceğinden fazla.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Masaüstü için Tallowmere Information Technology Günlüğü</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Sürüm 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. MIT Lisansı altında özgür yazılımdır: kullanabilir, kopyalayabilir, değiştirebilir ve paylaşabilirsiniz. Hiçbir garanti olmaksızın sunulur.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Tallowmere Information Technology Günlüğü - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>&amp;Farklı Kaydet</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Dışa Aktar...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Y&amp;edekle...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>Yedekten &amp;Geri Yükle...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Ya&amp;zdır</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Girdi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Düzenle</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Ara</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>&amp;Metinlerde Bul...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>&amp;Parolayla Koru...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>Parolayı Değiş&amp;tir...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Parolayı Kaldı&amp;r...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Yeni girdi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Girdiyi düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Girdiyi sil</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (korumalı)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;İçe Aktar...</translation>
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
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>&amp;Konu</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Dışa Aktar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Girdiler</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Bütün girdiler</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>Şu tarihler arasındaki &amp;günler:</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>İlk gün</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ile</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Son gün</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), not programları ve web siteleri için</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Web sayfası (.html), her tarayıcıda okumak ve yazdırmak için</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>&amp;Düz metin (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Metinlerde Bul</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>&amp;Sözcükleri bul:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Bulunan girdiler</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Bu sözcükleri içeren girdi yok.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 girdi bulundu.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 girdi metni atlandı</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n girdi bulundu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n eksik</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n okunamıyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n girdi metni atlandı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>Metnin ilk satırı</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Girdi</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Ne oluyor ve neden</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology İçe Aktar</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Başka bir programın günlüğünün dosyasını ya da klasörünü seçin.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>&amp;Eklenecek girdiler:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Eklenecek girdiler</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>&amp;Aktarım sırasındaki değişiklikler ve dışarıda bırakılan girdiler:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Aktarım sırasındaki değişiklikler ve dışarıda bırakılan girdiler</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>İçe Ak&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Kaynak:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>&amp;Dosya Seç...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>K&amp;lasör Seç...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Başka programların günlükleri (*.json *.zip *.txt *.csv *.md);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Okunan biçim: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Okunan biçim: %1. Bundan hiçbir şey içe aktarılamıyor:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Eklenecek: %1. Günlükte zaten olduğu için atlanan: %2. Aktarım sırasında değişen: %3. Dışarıda bırakılan: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>“%1” günlüğü ve girdilerinin metinleri yalnızca bu parolayla ya da birazdan gösterilecek kurtarma anahtarıyla okunabilecek. İkisi de olmadan günlüğü kimse yeniden açamaz, bu programı yapanlar bile.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Parola:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>Parolayı &amp;yeniden yazın:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Bir parola yazın: birkaç sözcük hem kolay hatırlanır hem de zor tahmin edilir.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>İki parola henüz aynı değil.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Güç: çok zayıf. Hemen tahmin edilir; daha uzun bir parolayı ya da birkaç sözcüğü tahmin etmek çok daha zordur.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Güç: zayıf. Daha uzun bir parolayı ya da birkaç sözcüğü tahmin etmek çok daha zordur.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Güç: orta.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Güç: güçlü.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Yazdır</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>&amp;Seçili Olanı Yazdır</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Tümünü &amp;Yazdır</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Kurtarma Anahtarı</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Bu kurtarma anahtarı, parolası unutulduğunda “%1” günlüğünü açar. Şimdi kopyalayın ya da yazdırın ve bu bilgisayardan uzakta, güvenli bir yerde saklayın: yalnızca bu kez gösterilir. Parola ve kurtarma anahtarı olmadan günlüğü kimse, bu programı yapanlar bile, açamaz.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Kurtarma anahtarı</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>“%1” günlüğünün kurtarma anahtarı</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Ara</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Konu</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Arama Sonuç Vermedi.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Günlük</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>&amp;Kurtarma Anahtarını Kullan...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Günlük korunurken gösterilen kurtarma anahtarını yazın. Boşluklar ve tireler önemli değil.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Kurtarma anahtarı</translation>
    </message>
</context>
</TS>
