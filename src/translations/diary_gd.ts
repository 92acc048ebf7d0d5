<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Faidhlichean zip (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>Cha deach lethbhreac-glèidhidh a dhèanamh de rud sam bith.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Lethbhreac-glèidhidh</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>Chaidh lethbhreac-glèidhidh dhen leabhar-latha a shàbhaladh ann an %1.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>Teacsaichean innteart san lethbhreac-ghlèidhidh: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>Tha na teacsaichean seo a dhìth, mar sin chan eil iad san lethbhreac-ghlèidhidh:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>Innteartan aig nach eil teacsa a chionn ’s nach urrainn dhan chuspair no dhan cheann-là aca ainm a thoirt air faidhle: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>Gleidhidh lethbhreac-glèidhidh an leabhar-latha mar a chaidh a shàbhaladh air an diosg agus cha deach an leabhar-latha seo a shàbhaladh fhathast. A bheil thu airson a shàbhaladh an-dràsta?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>Tha atharraichean san leabhar-latha nach deach a shàbhaladh fhathast. A bheil thu airson an sàbhaladh an toiseach no lethbhreac-glèidhidh a dhèanamh dhen leabhar-latha mar a tha e air an diosg?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>&amp;Sàbhail an toiseach</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>Lethbhreac mar a tha e air an &amp;diosg</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>lethbhreac-glèidhidh</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>Chan urrainn do lethbhreac-glèidhidh àite faidhle an leabhair-latha a ghabhail.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>Tha %1 ann mu thràth. A bheil thu airson am fear ùr a chur ’na àite?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>A bheil thu airson sgrìobhadh thairis air?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aisig o lethbhreac-glèidhidh</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Cha deach dad aiseag.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>Chaidh an leabhar-latha aiseag gu %1.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>Teacsaichean a chaidh a chur ann am pasgan nan innteartan: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>Teacsaichean a bha ann mu thràth: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>Teacsaichean a chaidh fhàgail mar a bha iad, às aonais an fheadhainn san lethbhreac-ghlèidhidh: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>Teacsaichean a chaidh an fheadhainn san lethbhreac-ghlèidhidh a chur ’nan àite: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>Teacsaichean on lethbhreac-ghlèidhidh a chaidh a chur ri taobh na feadhainn a bha ann:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>A bheil thu airson an leabhar-latha aisigte fhosgladh an-dràsta?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>Tha “%1” ann am pasgan nan innteartan mu thràth, le teacsa eile seach am fear san lethbhreac-ghlèidhidh.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>A bheil thu airson an teacsa a tha ann a ghleidheadh, am fear san lethbhreac-ghlèidhidh a chur ’na àite no an dà chuid a ghleidheadh, am fear on lethbhreac-ghlèidhidh mar “%1”?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Glèidh</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Cuir ’na àite</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Glèidh &amp;an dà chuid</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>Dèan an aon &amp;rud leis na teacsaichean eile a tha eadar-dhealaichte</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>Aisig faidhle an leabhair-latha mar</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>agus %n eile</numerusform>
            <numerusform>agus %n eile</numerusform>
            <numerusform>agus %n eile</numerusform>
            <numerusform>agus %n eile</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Ag aiseag an lethbhric-ghlèidhidh...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sguir dheth</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>Teacsaichean san lethbhreac-ghlèidhidh nach eil innteart sam bith dhen leabhar-latha aige ag ainmeachadh, air am fàgail às:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Cha ghabh am pasgan a chruthachadh.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>’S e leabhar-latha prìobhaideach a th’ ann a dh’fhosglas leis an fhacal-fhaire aige.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>Bhiodh na faidhlichean aige nas motha na %1 MB às dèidh an dì-dhùmhlachadh, barrachd na ’s urrainn do lethbhreac-glèidhidh leabhair-latha a chumail.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>Dh’atharraich am faidhle zip fhad ’s a bhathar ga aiseag.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>Chan eil àite gu leòr ann: feumaidh an aiseag %1 MB an-seo agus tha %2 MB saor air an diosg.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>Nochd faidhle air a bheil an t-ainm seo fhad ’s a bhathar ag aiseag an lethbhric-ghlèidhidh.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>Chan e faidhle àbhaisteach a th’ ann tuilleadh.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>Cha b’ urrainn dhuinn na faidhlichean seo a chur air ais mar a bha iad:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>Leabhar-latha airson an deasga: sgrìobh innteart airson gach latha agus glèidh iad ann am faidhlichean leabhair-latha (.dry).</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Seallaidh seo cobhair mu roghainnean na loidhne-àithne.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Seallaidh seo fiosrachadh an tionndaidh.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>Am faidhle leabhair-latha ri fhosgladh.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>Chan urrainn dhut ach aon fhaidhle leabhair-latha fhosgladh aig an aon àm.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>Ceann-là</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Àm</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Cuspair</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>Tha %1 san lethbhreac-ghlèidhidh, ainm a threòraicheadh a-mach às a’ phasgan aige.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>Chan e lethbhreac-glèidhidh de leabhar-latha a tha seo: tha %1 ann.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>Chan e lethbhreac-glèidhidh de leabhar-latha a tha seo: chan eil dìreach aon fhaidhle leabhair-latha ann.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(air aiseag)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(air aiseag %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>Lethbhreac-glèidhidh de leabhar-latha</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>Tha am faidhle zip seo ’na lethbhreac-glèidhidh dhen leabhar-latha %1 a chaidh a dhèanamh air %2.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>Tha faidhle an leabhair-latha %1 ann, le ceann-là, àm is cuspair gach innteirt, agus teacsa gach innteirt sa phasgan %2, aon fhaidhle do gach innteart.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>Airson a chur air ais, tagh Faidhle, Aisig o lethbhreac-glèidhidh... san leabhar-latha agus fosgail am faidhle seo. Faighnichidh an leabhar-latha dhìot càit an tèid faidhle an leabhair-latha, cuiridh e na teacsaichean ann am pasgan nan innteartan aige agus faighnichidh e dhìot mus cuir e teacsa eile an àite teacsa a tha ann mu thràth.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>Le làimh: cuir %1 far an cùm thu na leabhraichean-latha agad agus faidhlichean a’ phasgain %2 ann am pasgan nan innteartan (%3 nuair a chaidh an lethbhreac-glèidhidh seo a dhèanamh).</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>Thèid caractar a dhiùltas cuid a shiostaman ann an ainmean fhaidhlichean a sgrìobhadh mar %XX, còd a’ charactair (%7C airson |); cuiridh Aisig o lethbhreac-glèidhidh air ais e.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>Tha %1 san lethbhreac-ghlèidhidh barrachd air aon turas, mar sin tha e air a mhilleadh.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>Ceann-là:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Àm:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Cuspair:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>Cha b’ urrainn dhuinn teacsa an innteirt seo a leughadh: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Tha e nas motha na %1 MB, barrachd na ’s urrainn dhan phrògram seo a làimhseachadh.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Cha b’ urrainn dhuinn an leabhar-latha fhosgladh.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Chan e faidhle a th’ ann.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>’S e leabhar-latha prìobhaideach a th’ ann a dh’fhosglas leis an fhacal-fhaire aige.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Cha b’ urrainn dhuinn an leabhar-latha a shàbhaladh.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>Tha còrr is millean innteart ann, barrachd na ’s urrainn dhan phrògram seo fhosgladh a-rithist.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>Faidhlichean dhaoine (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[Air a ghearradh an-seo: tha an còrr dhen teacsa seo nas fhaide na ’s urrainn do dh’innteart a chumail.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Le rionnag</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Gun ion-phortadh: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Tagaichean: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>air ion-phortadh</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>Chan eil tiotal no teacsa aige.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>Tha an t-innteart seo san leabhar-latha mu thràth; thèid leum thairis air.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>Cha deach cuspair saor a lorg dha.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>Chaidh an cuspair aige a ghiorrachadh gu %1 caractar.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>Chaidh “_” a chur an àite nan caractaran nach fhaod a bhith ann an cuspair (%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>Tha an latha is an cuspair seo aig innteart eile dhen ion-phortadh; chaidh àireamh a chur ris.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>Tha innteart san leabhar-latha aig a bheil an latha is an cuspair seo ach teacsa eile; tha am fear seo air a chomharradh mar fhear air ion-phortadh.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>Chaidh an teacsa aige a ghiorrachadh gu %1 MB, na ’s urrainn do dh’innteart a chumail.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>Nochd teacsa an innteirt seo on a chaidh an t-ion-phortadh a dhealbhadh; cha deach dad ion-phortadh.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>Cha ghabh atharraichean gun sàbhaladh aiseag tuilleadh an dèidh tuislidh: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Cha ghabh am pasgan a chruthachadh.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>Cha ghabh sgrìobhadh ann.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>Chan e loga aisig a’ phrògraim seo a th’ ann.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>Cha b’ urrainn dhuinn an loga aisig a thoirt air falbh, mar sin thèid na h-innteartan aige a thairgsinn a-rithist an ath thuras a thòisicheas am prògram: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>Buinidh na h-atharraichean aige do leabhar-latha prìobhaideach nach eil fosgailte.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>Chaidh an t-innteart “%1” air %2 atharrachadh an-seo agus an àiteigin eile.

Chaidh a thòiseachadh aig %3 an-seo agus aig %4 san àite eile.

A bheil thu airson an dà innteart a ghleidheadh no cò am fear?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Co-aonaich</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>dh’atharraich e air an diosg: thèid a cho-aonachadh leis na h-atharraichean an-seo nuair a thèid a shàbhaladh</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>dh’atharraich e air an diosg agus cha ghabh a leughadh mar an leabhar-latha seo</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>air a leughadh às ùr on diosg aig %1</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>Dh’fhàg inneal sioncronachaidh lethbhreacan de dh’fhaidhlichean an leabhair-latha seo, a chaidh a dhèanamh nuair a chaidh an atharrachadh air dà choimpiutair aig an aon àm:

%1

A bheil thu airson an co-aonachadh dhan leabhar-latha an-dràsta? Thèid gach lethbhreac dhan sgudal nuair a bhios e air a cho-aonachadh; fanaidh lethbhreac nach deach a cho-aonachadh far a bheil e.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Co-aonaich</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>Cha ghabh an lethbhreac %1 a leughadh mar thionndadh dhen leabhar-latha seo. Fanaidh e far a bheil e.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>Chaidh teacsa an innteirt “%1” air %2 atharrachadh an-seo agus an àiteigin eile aig an aon àm.

A bheil thu airson an dà thionndadh a ghleidheadh ann an aon teacsa no cò am fear?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>Chaidh an lethbhreac a cho-aonachadh ach cha b’ urrainn dhuinn a chur dhan sgudal:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>Cha b’ urrainn dhuinn teacsa an innteirt seo a leughadh, mar sin cha deach an t-innteart fhosgladh. Chaidh am faidhle aige fhàgail mar a bha e.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Leabhar-latha</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>Tha an cuspair is an ceann-là seo san fhaidhle leabhair-latha seo mu thràth. A bheil thu airson an t-innteart a th’ ann atharrachadh le sgrìobhadh thairis air?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>A bheil thu airson sgrìobhadh thairis air?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>Feumaidh tu innteart a thaghadh sa ghriod airson a sguabadh às.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>A bheil thu airson an t-innteart a th’ ann a sguabadh às?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sguab às</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>Chaidh an t-innteart a sguabadh às ach cha b’ urrainn dhuinn am faidhle teacsa aige a thoirt air falbh:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>Cha b’ urrainn dhuinn teacsa an innteirt seo a chur dhan sgudal:
%1

A bheil thu airson a sguabadh às gu buan?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>Feumaidh tu cuspair a chur a-steach.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>Chan fhaod gin dhe na caractaran seo a bhith sa chuspair: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>Cha ghabh an t-innteart a shàbhaladh: tha pasgan air a bheil an aon ainm ann an àite an fhaidhle teacsa aige.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>Tha e ann mu thràth airson leabhar-latha eile</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>Tha e ann mu thràth</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>Chaidh teacsa an innteirt seo atharrachadh air an diosg on a chaidh fhosgladh an-seo, le coimpiutair eile no lethbhreac eile dhen phrògram.

A bheil thu airson an dà thionndadh a ghleidheadh ann an aon teacsa no cò am fear?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>Innteartan an leabhair-latha</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>’S e ceangal gu faidhle nach eil ann a th’ ann.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>’S e ceangal gu faidhle taobh a-muigh pasgan nan innteartan a th’ ann.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>Cha do dh’fhosgail an teacsa crioptaichte a-rithist, mar sin chaidh am faidhle fhàgail mar a bha e.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Chan e faidhle a th’ ann.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>An tionndadh eile dhen teacsa seo, a chaidh a sgrìobhadh an àiteigin eile</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>Cha ghabh teacsa an innteirt seo fhosgladh: chan urrainn dhan chuspair no dhan cheann-là aige ainm a thoirt air faidhle.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Faidhlichean Markdown (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Duilleagan-lìn (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Faidhlichean teacsa (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>Chan eil innteart san leabhar-latha ri às-phortadh.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>Chan eil innteart sam bith air na làithean a thagh thu.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Cha deach dad às-phortadh.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>Leabhar-latha gun tiotal</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>Ag às-phortadh an leabhair-latha...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sguir dheth</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Às-phortaich</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>Tha %1 ann mu thràth. A bheil thu airson am fear ùr a chur ’na àite?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>A bheil thu airson sgrìobhadh thairis air?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>Chan urrainn do dh’às-phortadh àite faidhle an leabhair-latha a ghabhail.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>Cumaidh pasgan nan innteartan teacsaichean nan innteartan; chan urrainn do dh’às-phortadh a dhol ann.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>Chaidh an leabhar-latha às-phortadh gu %1.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Innteartan: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>Teacsaichean nach b’ urrainn dhuinn a leughadh: %1 (innsidh am faidhle sin aig gach fear dhiubh)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>Air am fàgail às a chionn ’s nach gabh an cinn-là a leughadh: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>Tha an leabhar-latha seo dìonta le facal-faire ach chan eil am faidhle a sgrìobhas Às-phortaich: is urrainn do dhuine sam bith a gheibh e na h-innteartan a leughadh. A bheil thu airson an sgrìobhadh gun chrioptachadh?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>Tha am faidhle leabhair-latha seo ann mu thràth. A bheil thu airson sgrìobhadh thairis air an leabhar-latha a th’ ann?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>A bheil thu airson sgrìobhadh thairis air?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>Cha tèid ach faidhle aig a bheil ainm a chrìochnaicheas le dry fhosgladh mar leabhar-latha.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Chan eil am faidhle seo ann.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>Cha b’ urrainn dhuinn an leabhar-latha %1 fhosgladh.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>A bheil thu airson am faidhle a shàbhaladh mus fhàg thu?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>A bheil thu airson am faidhle a shàbhaladh?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>Dh’atharraich faidhle an leabhair-latha air an diosg on a chaidh fhosgladh. A bheil thu airson na h-innteartan a chithear an-seo a chur ’na àite?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Leabhar-latha</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>Teacsa</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Cha deach dad ion-phortadh.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>Innteartan air an ion-phortadh: %1. Sàbhail an leabhar-latha airson an cumail.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Ag ion-phortadh nan innteartan...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sguir dheth</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Ion-phortaich</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>Tha an CSV briste aig loidhne %1: tha raon eadar comharran-labhairt a’ tòiseachadh an-sin nach tèid a dhùnadh idir.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>Tha an CSV briste aig loidhne %1: tha raon eadar comharran-labhairt a’ leantainn às dèidh a’ chomharra-labhairt a dhùineas e.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>Chan eil a’ chiad loidhne aige ag ainmeachadh colbh sam bith airson a’ chinn-là is an teacsa (mar Date, Subject agus Text).</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>Tha an CSV briste aig loidhne %1: tha %2 raon san loidhne seo agus tha am bann-cinn ag ainmeachadh %3.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>loidhne %1</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>Chan e faidhle teacsa a th’ ann agus chan eil ach teacsa ann an innteart leabhair-latha.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, innteart %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Chan e às-phortadh Day One a th’ ann: chan eil leabhar-latha ann an JSON Day One ann (Journal.json).</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>Chan e faidhle zip a th’ ann no tha e air a mhilleadh.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>Tha ainm ann a tha a’ dol a-mach às an zip, %1, agus cha tèid a leughadh.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>Tha am ball %1 dheth nas motha na %2 MB.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Cha ghabh am ball %1 dheth a leughadh: tha am faidhle zip air a mhilleadh.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>Chan e teacsa UTF-8 a th’ ann: chan e caractar UTF-8 a th’ ann am baidht %1 (loidhne %2).</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>Tha an JSON briste aig baidht %1 (loidhne %2): %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>Chan e latha dhen mhìosachan a th’ anns a’ cheann-là “%1” aige.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (leabhar-latha ann an teacsa lom)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (às-phortadh JSON)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (leabhar-latha ann am pasgan)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (às-phortadh JSON)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (pasgan an dàta)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (às-phortadh JSON)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>Faidhlichean le ceann-là (aon innteart anns gach faidhle)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (cliath-dhuilleag)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: an leabhar-latha aige ann an teacsa lom, an t-às-phortadh JSON aige no an leabhar-latha aige ann am pasgan (BBBB/MM/LL.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: an t-às-phortadh JSON aige, air a dhùmhlachadh no air a dhì-dhùmhlachadh</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: pasgan an dàta aige (faidhle BBBB-MM.txt airson gach mìos)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: an t-às-phortadh JSON aige</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- Pasgan de dh’fhaidhlichean le cinn-là nan ainmean no nan slighean (2024-03-19.txt, 2024/03/19.md, leabhar-latha aig leabhar-notaichean Zim)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: ràgh bann-cinn a dh’ainmicheas colbhan a’ chinn-là is an teacsa</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>Chan eil e ann an gin dhe na fòrmatan a dh’ion-phortaicheas am prògram seo, agus seo iad:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>Chan eil am faidhle no am pasgan seo ann.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, loidhne %2</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>Chan eil an teacsa ro cheann-là a’ chiad innteirt a’ buntainn ri innteart sam bith.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>Chan e às-phortadh jrnl a th’ ann: chan eil liosta innteartan ann.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>innteart %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Chan e às-phortadh Mini Diary a th’ ann: chan eil innteartan a-rèir latha ann.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>Tha an YAML briste aig loidhne %1, colbh %2: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>Chan e mìos RedNotebook a th’ ann: chan eil e a’ ceangal latha sam bith ris an teacsa aige.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, latha %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Glèidh am fear a&amp;gam</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>Glèidh am fear &amp;eile</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Glèidh &amp;an dà chuid</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Mìosachan</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>An-diugh</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mìos</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Bliadhna</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>DiDòmhnaich</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>DiLuain</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>DiMàirt</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>DiCiadain</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>DiarDaoin</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>DihAoine</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>DiSathairne</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>Tha innteartan ann</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, an-diugh</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>Cha b’ urrainn dhan chlò-bhualadair an sgrìobhainn a thòiseachadh.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Cha b’ urrainn dhan chlò-bhualadair duilleag ùr a thòiseachadh.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Cha b’ urrainn dhan chlò-bhualadair an sgrìobhainn a chrìochnachadh.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Dh’innis an clò-bhualadair gun robh mearachd ann.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>Chan eil am facal-faire sin ceart. Feuch ris a-rithist no cleachd an iuchair aisig.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>Buinidh an iuchair aisig sin do leabhar-latha eile.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>Chan e iuchair aisig a tha sin: tha caractar ceàrr no a dhìth.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>Sgrìobh am facal-faire an toiseach.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Leabhar-latha</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>Fosgail leabhar-latha prìobhaideach</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>Tha facal-faire a’ dìon an leabhair-latha “%1”. Sgrìobh am facal-faire aige airson fhosgladh.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

Tha an leabhar-latha mar a bha e ron t-sàbhaladh mu dheireadh ri thaobh:
%2

A bheil thu airson an lethbhreac sin fhosgladh? Cuiridh “Sàbhail mar” an uairsin e an àite an leabhair-latha a chaidh a mhilleadh.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>A bheil thu airson am faidhle a shàbhaladh?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>Thèid an leabhar-latha a shàbhaladh mus dèid a dhìon le facal-faire. A bheil thu airson a shàbhaladh an-dràsta?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>Dìon le facal-faire</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>Cha deach an leabhar-latha a dhìon agus mairidh e mar a bha e.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>Thèid an leabhar-latha a shàbhaladh an toiseach. A bheil thu airson a shàbhaladh an-dràsta?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>Sgrìobh facal-faire làithreach an leabhair-latha “%1”.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Atharraich am facal-faire</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>Cha deach am facal-faire atharrachadh: fosglaidh an seann fhear an leabhar-latha fhathast.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Thoir air falbh am facal-faire</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>’S urrainn do dhuine sam bith a gheibh na faidhlichean an leabhar-latha is teacsaichean nan innteartan aige a leughadh. A bheil thu airson am facal-faire a thoirt air falbh?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>Cha deach am facal-faire a thoirt air falbh agus mairidh an leabhar-latha prìobhaideach.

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
        <translation>Feumaidh tu innteart a thaghadh airson a chlò-bhualadh. Tagh innteart sa ghriod.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>Clò-bhualadh</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>Cha deach dad a chlò-bhualadh.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Leabhar-latha</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>Cha b’ urrainn dhuinn faidhle teacsa innteirt a leughadh:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ceann-là</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Àm</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Cuspair</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>Chan eil am facal-faire ceart.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>Buinidh an iuchair aisig seo do leabhar-latha eile.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>Chan e iuchair aisig a tha seo. Thoir sùil a bheil caractar ceàrr no a dhìth.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Chan fhaod am facal-faire a bhith bàn.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>Tha am faidhle air a mhilleadh is cha ghabh fhosgladh.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>Chaidh am faidhle a sgrìobhadh le tionndadh nas ùire dhen leabhar-latha. Fosgail leis an tionndadh sin e.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>Chan eil am faidhle dìonta le facal-faire.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>Chan eil cuimhne gu leòr ann airson leabhar-latha prìobhaideach a dhìon no fhosgladh.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>Cha b’ urrainn dhuinn leabharlann a’ chrioptachaidh a thòiseachadh, mar sin cha ghabh leabhar-latha prìobhaideach sam bith fhosgladh.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>Cha b’ urrainn dhuinn an leabhar-latha fhosgladh.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>Cha b’ urrainn dhuinn an leabhar-latha a shàbhaladh.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>Cha do dh’fhosgail an t-susbaint chrioptaichte a-rithist, mar sin chaidh am faidhle fhàgail mar a bha e.</translation>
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
        <translation>Leabhar-latha</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Gun tiotal</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>Chaidh innteartan gun sàbhaladh aig %1 o %2 a lorg. A bheil thu airson an aiseag?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>Chan eil moladh ann</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Cuir ris an fhaclair</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Leig seachad</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>Chan eil faclair litreachaidh air a stàladh</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>Chan eil faclair litreachaidh airson %1 air a stàladh</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Cànan</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>Cha ghabh an sgudal a chruthachadh an-sin.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>Tha cus fhaidhlichean air a bheil an t-ainm seo san sgudal.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>Chan aithne dhuinn am pasgan dàta agad: chan e slighe absaloideach a th’ ann an HOME (“%1”).</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>Chan aithne dhuinn am pasgan dàta agad.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>Tha e nas motha na %1 MB, barrachd na ’s urrainn dhan phrògram seo a làimhseachadh.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Chan e faidhle a th’ ann.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>Chan eil am faidhle seo ann.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>Chan e faidhle zip a th’ ann no tha e air a mhilleadh.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>Cha ghabh am ball %1 dheth a leughadh: tha am faidhle zip air a mhilleadh.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>Tha am ball %1 dheth nas motha na %2 MB, barrachd na ’s urrainn dhan phrògram seo a làimhseachadh.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>Cha b’ urrainn dhuinn am faidhle zip a sgrìobhadh (mearachd %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>Tha barrachd air %1 faidhle ann, barrachd na ’s urrainn do lethbhreac-glèidhidh leabhair-latha a chumail.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Mu dhèidhinn</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Leabhar-latha Tallowmere Information Technology airson an deasga</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Tionndadh 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. Bathar-bog saor fo cheadachas MIT: faodaidh tu a chleachdadh, lethbhreac a dhèanamh dheth, atharrachadh agus a cho-roinneadh. Tha e ’ga sholar gun bharantas sam bith.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ceart ma-thà</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Leabhar-latha Tallowmere Information Technology - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Gun tiotal</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Leabhar-latha</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Faidhle</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ù&amp;r</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>F&amp;osgail</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sàbhail</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Sàbhail &amp;mar</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Às-p&amp;hortaich...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>Dèan &amp;lethbhreac-glèidhidh...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Aisig o lethbhreac-glèidhidh...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Clò-bhuail</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Fàg an-s&amp;eo</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>&amp;Innteart</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Deasaich</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sguab às</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Lorg</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>Lorg sna &amp;teacsaichean...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Cob&amp;hair</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Mu dhèidhinn</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>Dìon le &amp;facal-faire...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>A&amp;tharraich am facal-faire...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>Thoir air fal&amp;bh am facal-faire...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ùr</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Innteart ùr</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Deasaich</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Deasaich an t-innteart</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sguab às</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Sguab às an t-innteart</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Lorg</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (prìobhaideach)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Ion-phortaich...</translation>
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
        <translation>Leabhar-latha</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Latha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Àm</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>C&amp;uspair</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Cuspair</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teacsa</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Cuir ris</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sguir dheth</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology Às-phortaich</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ceart ma-thà</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sguir dheth</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Innteartan</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>&amp;Na h-innteartan uile</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>Na &amp;làithean o</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>A’ chiad latha</translation>
    </message>
    <message>
        <source>to</source>
        <translation>gu</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>An latha mu dheireadh</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Fòrmat</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>&amp;Markdown (.md), airson prògraman nòtaichean is làraichean-lìn</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>&amp;Duilleag-lìn (.html), ri leughadh is clò-bhualadh ann am brabhsair sam bith</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>&amp;Teacsa lom (.txt)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology Lorg sna teacsaichean</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Lorg &amp;faclan:</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Innteartan a chaidh a lorg</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>Chan eil na faclan seo ann an innteart sam bith.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>Chaidh 1 innteart a lorg.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>Chaidh leum thar teacsa 1 innteirt</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>Chaidh %n innteart a lorg.</numerusform>
            <numerusform>Chaidh %n innteart a lorg.</numerusform>
            <numerusform>Chaidh %n innteartan a lorg.</numerusform>
            <numerusform>Chaidh %n innteart a lorg.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n a dhìth</numerusform>
            <numerusform>%n a dhìth</numerusform>
            <numerusform>%n a dhìth</numerusform>
            <numerusform>%n a dhìth</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n nach gabh a leughadh</numerusform>
            <numerusform>%n nach gabh a leughadh</numerusform>
            <numerusform>%n nach gabh a leughadh</numerusform>
            <numerusform>%n nach gabh a leughadh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>Chaidh leum thar %n teacsa innteirt</numerusform>
            <numerusform>Chaidh leum thar %n theacsa innteirt</numerusform>
            <numerusform>Chaidh leum thar %n teacsaichean innteartan</numerusform>
            <numerusform>Chaidh leum thar %n teacsa innteirt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>Ceann-là</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Àm</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Cuspair</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>A’ chiad loidhne dhen teacsa</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Innteart</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>Dè thachras agus carson</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology Ion-phortaich</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>Tagh am faidhle no am pasgan aig leabhar-latha prògram eile.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>I&amp;nnteartan ri chur ris:</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>Innteartan ri chur ris</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>&amp;Atharraichean rè an ion-phortaidh is innteartan air am fàgail às:</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>Atharraichean rè an ion-phortaidh is innteartan air am fàgail às</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Ion-phortaich</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sguir dheth</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Tùs:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Tùs</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>Tagh &amp;faidhle...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Tagh &amp;pasgan...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Ion-phortaich</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>Leabhraichean-latha phrògraman eile (*.json *.zip *.txt *.csv *.md);;Na h-uile faidhle (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Air a leughadh mar: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>Air a leughadh mar: %1. Cha ghabh dad ion-phortadh às:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>Ri chur ris: %1. San leabhar-latha mu thràth, air leum thairis orra: %2. Air atharrachadh rè an ion-phortaidh: %3. Air am fàgail às: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>Cha ghabh an leabhar-latha “%1” is teacsaichean nan innteartan aige a leughadh ach leis an fhacal-fhaire seo no leis an iuchair aisig a nochdas às dèidh seo. Às an aonais, chan urrainn do dhuine sam bith an leabhar-latha fhosgladh a-rithist, fiù ’s luchd-dèanaimh a’ phrògraim seo.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Facal-faire:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>Sgrìobh e &amp;a-rithist:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ceart ma-thà</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sguir dheth</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>Sgrìobh facal-faire: tha e furasta grunn fhaclan a chumail air chuimhne is doirbh an tomhas.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>Chan eil an dà fhacal-faire co-ionnan fhathast.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>Neart: glè lag. Bhiodh e air a thomhas sa bhad; tha facal-faire nas fhaide no grunn fhaclan mòran nas dorra an tomhas.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>Neart: lag. Tha facal-faire nas fhaide no grunn fhaclan mòran nas dorra an tomhas.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>Neart: meadhanach.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>Neart: làidir.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology Clò-bhuail</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ceart ma-thà</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sguir dheth</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>Clò-bhuail an &amp;taghadh</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Clò-bhuail na h-&amp;uile</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>Iuchair aisig</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>Fosglaidh an iuchair aisig seo an leabhar-latha “%1” ma dhìochuimhnicheas tu am facal-faire aige. Dèan lethbhreac dhith no clò-bhuail i an-dràsta agus cùm i an àiteigin sàbhailte, fad air falbh on choimpiutair seo: cha nochd i ach an turas seo. Às aonais an fhacail-fhaire is na h-iuchrach aisig, chan urrainn do dhuine sam bith, fiù ’s luchd-dèanaimh a’ phrògraim seo, an leabhar-latha fhosgladh.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Iuchair aisig</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Dèan lethbhreac</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Clò-&amp;bhuail...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ceart ma-thà</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>Iuchair aisig an leabhair-latha “%1”</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology Lorg</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ceart ma-thà</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sguir dheth</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>C&amp;uspair</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Cuspair</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>Cha deach dad a lorg.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Leabhar-latha</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>Facal-faire</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>Cleachd an &amp;iuchair aisig...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ceart ma-thà</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Sguir dheth</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>Sgrìobh an iuchair aisig a chaidh a shealltainn nuair a chaidh an leabhar-latha a dhìon. Chan eil e gu diofar mu bheàrnan is tàthanan.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Iuchair aisig</translation>
    </message>
</context>
</TS>
