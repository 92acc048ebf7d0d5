<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip ファイル (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>何もバックアップされませんでした。</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>日記を %1 にバックアップしました。</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>バックアップ内のエントリの本文: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>次の本文が見つからないため、バックアップに含まれていません:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>件名または日付がファイル名にならないため本文がないエントリ: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>バックアップにはディスクに保存されている状態の日記が入りますが、この日記はまだ保存されていません。今すぐ保存しますか?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>日記には保存されていない変更があります。先に保存しますか? それともディスク上の状態の日記をバックアップしますか?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>先に保存(&amp;S)</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>ディスク上の状態でバックアップ(&amp;D)</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>バックアップの保存先に日記ファイル自体は指定できません。</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>上書きしますか?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>バックアップから復元</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>何も復元されませんでした。</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>日記を %1 に復元しました。</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>エントリフォルダーに置いた本文: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>既にあった本文: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>バックアップのものを使わず、そのままにした本文: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>バックアップのもので置き換えた本文: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>既存の本文の隣に置いたバックアップの本文:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>復元した日記を今すぐ開きますか?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>エントリフォルダーには既に「%1」があり、その本文はバックアップのものと異なります。</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>今ある本文を残しますか、バックアップのもので置き換えますか、それとも両方を残してバックアップのものを「%1」として置きますか?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>残す(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>置き換える(&amp;R)</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>両方残す(&amp;B)</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>異なる他の本文にも同じ操作を行う(&amp;S)</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>日記ファイルの復元先</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>バックアップを復元しています...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>日記のどのエントリからも参照されていないため除外したバックアップの本文:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>パスワードで開く非公開の日記です。</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>展開するとファイルが %1 MB を超え、日記のバックアップとして扱える量を超えています。</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>復元中に zip ファイルが変更されました。</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>空き容量が足りません: 復元にはここに %1 MB 必要ですが、ディスクの空きは %2 MB です。</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>バックアップの復元中に同じ名前のファイルが作成されました。</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>通常のファイルではなくなっています。</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>次のファイルを元の状態に戻せませんでした:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>デスクトップ用の日記: 1 日ごとにエントリを書き、日記ファイル (.dry) に保管します。</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>開く日記ファイル。</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>一度に開ける日記ファイルは 1 つだけです。
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>件名</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>バックアップに %1 が含まれていますが、この名前はフォルダーの外を指しています。</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>これは日記のバックアップではありません: %1 が含まれています。</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>これは日記のバックアップではありません: 日記ファイルがちょうど 1 つ含まれているわけではありません。</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(復元)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(復元 %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>日記のバックアップ</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>この zip ファイルは日記 %1 のバックアップで、%2 に作成されました。</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>日記ファイル %1 (各エントリの日付、時刻、件名) と、フォルダー %2 に各エントリの本文 (エントリごとに 1 ファイル) が入っています。</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>元に戻すには、日記で [ファイル] の [バックアップから復元...] を選び、このファイルを開きます。日記は日記ファイルの置き場所を尋ね、本文をエントリフォルダーに置き、既にある本文を置き換える前に確認します。</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>手作業で戻す場合: %1 を日記を保管している場所に置き、フォルダー %2 のファイルをエントリフォルダー (このバックアップの作成時は %3) に置きます。</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>一部のシステムでファイル名に使えない文字は、その文字のコードを使って %XX と書かれています (| は %7C)。[バックアップから復元] で元の文字に戻ります。</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>バックアップに %1 が複数含まれているため、破損しています。</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時刻:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>件名:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>このエントリの本文を読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>%1 MB より大きく、このプログラムで扱える量を超えています。</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>日記を開けませんでした。

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>ファイルではありません。</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>パスワードで開く非公開の日記です。</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>日記を保存できませんでした。

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>エントリが 100 万件を超えており、このプログラムでは再び開けません。</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>人物ファイル (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[ここで切り詰めました: この本文の残りは 1 つのエントリに収まりません。]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>スター付き</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>インポートされていません: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>タグ: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>インポート済み</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>タイトルも本文もありません。</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>このエントリは日記にすでにあるため、スキップします。</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>空いている件名が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>件名を %1 文字に切り詰めました。</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>件名に使えない文字を「_」に置き換えました (%1)。</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>インポートする別のエントリに同じ日付と件名があるため、番号を付けました。</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>日記に同じ日付と件名で本文の異なるエントリがあるため、このエントリにインポート済みの印を付けました。</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>本文を 1 つのエントリに収まる %1 MB に切り詰めました。</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>インポートを計画した後にこのエントリの本文が現れたため、何もインポートしませんでした。</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>保存されていない変更は、クラッシュした場合に回復できなくなります: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>書き込めません。</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>このプログラムの回復用ジャーナルではありません。</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>回復用ジャーナルを削除できなかったため、次回の起動時にそのエントリがもう一度提示されます: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>その変更は、開かれていない非公開の日記のものです。</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>%2 のエントリ「%1」が、ここと別の場所の両方で変更されました。

ここでは %3 に、別の場所では %4 に書き始められています。

両方のエントリを残しますか? それともどちらかを残しますか?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>統合</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>ディスク上で変更: 保存時にここでの変更と統合されます</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>ディスク上で変更されましたが、この日記として読み込めません</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>%1 にディスクから再読み込み</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>同期ツールが、この日記のファイルのコピーを残しています。2 台のコンピューターで同時に変更されたときに作られたものです:

%1

今すぐ日記に統合しますか? 各コピーは統合されるとゴミ箱に移動されます。統合されなかったコピーはそのまま残ります。</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>コピー %1 はこの日記のバージョンとして読み込めません。そのまま残ります。</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>%2 のエントリ「%1」の本文が、ここと別の場所で同時に変更されました。

両方のバージョンを 1 つの本文に残しますか? それともどちらかを残しますか?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>コピーは統合されましたが、ゴミ箱に移動できませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>このエントリの本文を読み込めなかったため、エントリを開きませんでした。ファイルはそのままです。
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>この件名と日付のエントリは、この日記ファイルに既に存在します。既存のエントリを上書きしますか?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>上書きしますか?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>削除するには、一覧から日記のエントリを選択してください。</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>既存の日記のエントリを削除しますか?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>エントリは削除されましたが、本文ファイルを削除できませんでした:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>このエントリの本文をゴミ箱に移動できませんでした:
%1

完全に削除しますか?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>件名を入力してください。</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>件名には次の文字は使えません: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>エントリを保存できません: 本文ファイルと同じ名前のフォルダーがあります。
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>別の日記に既に存在します</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>既に存在します</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>このエントリの本文は、ここで開いた後に、別のコンピューターまたはこのプログラムの別のコピーによってディスク上で変更されています。

両方のバージョンを 1 つの本文に残しますか? それともどちらかを残しますか?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>日記のエントリ</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>存在しないファイルへのリンクです。</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>エントリフォルダーの外にあるファイルへのリンクです。</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>暗号化した本文を再び開けなかったため、ファイルは元のままにしました。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>ファイルではありません。</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>この本文のもう一方のバージョン (別の場所で書かれたもの)</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>このエントリの本文を開けません: 件名または日付がファイル名になりません。</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown ファイル (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Web ページ (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>日記にエクスポートするエントリがありません。</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>選んだ期間にエントリがありません。</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>何もエクスポートされませんでした。</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>無題の日記</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>日記をエクスポートしています...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>上書きしますか?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>エクスポート先に日記ファイル自体は指定できません。</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>エントリフォルダーにはエントリの本文が保管されているため、エクスポート先には指定できません。</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>日記を %1 にエクスポートしました。</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>エントリ: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>読み込めなかった本文: %1 (ファイル内の該当箇所に記載)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>日付を読み取れないため除外: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>この日記はパスワードで保護されていますが、[エクスポート] で書き出すファイルは保護されません: そのファイルを手に入れた誰もがエントリを読めます。暗号化せずに書き出しますか?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>この日記ファイルは既に存在します。上書きして既存の日記を置き換えますか?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>上書きしますか?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>日記として開けるのは、名前が dry で終わるファイルだけです。</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>そのようなファイルはありません。</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>日記 %1 を開けませんでした。

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>終了する前にファイルを保存しますか?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>ファイルを保存しますか?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>日記ファイルは開いた後にディスク上で変更されています。ここに表示されているエントリで置き換えますか?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>本文</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>インポートしたエントリ: %1。残すには日記を保存してください。</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>エントリをインポートしています...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>CSV の %1 行目が壊れています: そこで始まる引用符で囲まれたフィールドが閉じられていません。</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>CSV の %1 行目が壊れています: 引用符で囲まれたフィールドが閉じ引用符の後も続いています。</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>1 行目に日付と本文の列名 (Date、Subject、Text など) がありません。</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>CSV の %1 行目が壊れています: フィールドが %2 個ありますが、ヘッダーの列名は %3 個です。</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>テキストファイルではありません。日記のエントリにはテキストしか入りません。</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1、エントリ %2</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Day One のエクスポートではありません: Day One の JSON 形式のジャーナル (Journal.json) が含まれていません。</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>zip ファイルではないか、破損しています。</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>zip の外を指す名前 %1 が含まれているため、読み込みません。</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>含まれている %1 が %2 MB より大きいです。</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>含まれている %1 を読み込めません: zip ファイルが破損しています。</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>UTF-8 のテキストではありません: バイト %1 (%2 行目) は UTF-8 の文字ではありません。</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON のバイト %1 (%2 行目) が壊れています: %3。</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>日付「%1」はカレンダーにない日です。</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl (プレーンテキストのジャーナル)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl (JSON エクスポート)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl (フォルダー形式のジャーナル)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One (JSON エクスポート)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook (データフォルダー)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary (JSON エクスポート)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>日付付きのファイル (1 ファイルに 1 エントリ)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV (スプレッドシート)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: プレーンテキストのジャーナル、JSON エクスポート、またはフォルダー形式のジャーナル (YYYY/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: JSON エクスポート (zip 圧縮済みまたは展開済み)</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: データフォルダー (月ごとに 1 つの YYYY-MM.txt ファイル)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: JSON エクスポート</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- 名前やパスに日付を含むファイルのフォルダー (2024-03-19.txt、2024/03/19.md、Zim ノートブックのジャーナル)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: 日付と本文の列名を示すヘッダー行</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>このプログラムがインポートできる形式のいずれでもありません。インポートできる形式:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>そのようなファイルやフォルダーはありません。</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1、%2 行目</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>最初のエントリの日付より前にあるテキストは、どのエントリにも属しません。</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>jrnl のエクスポートではありません: エントリのリストが含まれていません。</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>エントリ %1</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Mini Diary のエクスポートではありません: 日ごとのエントリが含まれていません。</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML の %1 行目 %2 列目が壊れています: %3。</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>RedNotebook の月のファイルではありません: 日付と本文が対応付けられていません。</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1、%2 日</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>こちらを残す(&amp;M)</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>もう一方を残す(&amp;T)</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>両方残す(&amp;B)</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>エントリあり</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1、今日</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>プリンターが文書を開始できませんでした。</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>プリンターが新しいページを開始できませんでした。</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>プリンターが文書を完了できませんでした。</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>プリンターがエラーを報告しました。</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>パスワードが正しくありません。もう一度入力するか、回復キーを使ってください。</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>その回復キーは別の日記のものです。</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>回復キーではありません: 入力ミスか足りない文字があります。</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>先にパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>非公開の日記を開く</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>日記「%1」はパスワードで保護されています。開くにはパスワードを入力してください。</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

最後に保存する前の状態の日記が隣に保管されています:
%2

そのコピーを開きますか? 開いた後、[名前を付けて保存] で破損した日記の場所に置けます。</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>ファイルを保存しますか?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>パスワードで保護する前に日記を保存します。今すぐ保存しますか?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>パスワードで保護</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>日記は保護されず、元のままです。

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>先に日記を保存します。今すぐ保存しますか?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>日記「%1」の現在のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>パスワードは変更されていません: 古いパスワードで引き続き日記を開けます。

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>パスワードの削除</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>日記とそのエントリの本文は、ファイルを手に入れた誰もが読めるようになります。パスワードを削除しますか?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>パスワードは削除されず、日記は非公開のままです。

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
        <translation>印刷するには日記のエントリを選択する必要があります。一覧から日記のエントリを選択してください。</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>何も印刷されませんでした。

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>エントリの本文ファイルを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>件名</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>この回復キーは別の日記のものです。</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>これは回復キーではありません。入力ミスや足りない文字がないか確認してください。</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>パスワードを空にすることはできません。</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>ファイルが破損しているため開けません。</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>このファイルは新しいバージョンの日記で書き込まれています。そのバージョンで開いてください。</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>このファイルはパスワードで保護されていません。</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>非公開の日記を保護したり開いたりするためのメモリが足りません。</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>暗号化ライブラリを開始できなかったため、非公開の日記を開けません。</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>日記を開けませんでした。

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>日記を保存できませんでした。

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>暗号化した内容を再び開けなかったため、ファイルは元のままにしました。</translation>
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
        <translation>日記</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>%1 の保存されていないエントリ (%2) が見つかりました。復元しますか?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>候補なし</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>辞書に追加</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>スペルチェック辞書がインストールされていません</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>%1 のスペルチェック辞書がインストールされていません</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>そこにはゴミ箱を作成できません。</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>ゴミ箱にこの名前のファイルが多すぎます。</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>データフォルダーがわかりません: HOME (「%1」) が絶対パスではありません。</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>データフォルダーがわかりません。</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>%1 MB より大きく、このプログラムで扱える量を超えています。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>ファイルではありません。</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>そのようなファイルはありません。</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>zip ファイルではないか、破損しています。</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>含まれている %1 を読み込めません: zip ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>含まれている %1 は %2 MB より大きく、このプログラムで扱える量を超えています。</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>zip ファイルを書き込めませんでした (エラー %1)。</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>%1 個を超えるファイルが含まれており、日記のバックアップとして扱える数を超えています。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology デスクトップ日記</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>バージョン 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. MIT ライセンスのフリーソフトウェアです: 自由に使用、複製、変更、共有できます。いかなる保証もありません。</translation>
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
        <translation>Tallowmere Information Technology 日記 - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>バックアップ(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>バックアップから復元(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>日記のエントリ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>本文から検索(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>パスワードで保護(&amp;W)...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>パスワードの変更(&amp;H)...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>パスワードの削除(&amp;M)...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>新しいエントリ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>エントリを編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>エントリを削除</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (非公開)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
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
        <translation>日記</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>件名(&amp;U)</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>本文</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology エクスポート</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>エントリ</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>すべてのエントリ(&amp;A)</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>期間(&amp;D)</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>Markdown (.md)、メモアプリや Web サイト向け(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>Web ページ (.html)、どのブラウザーでも閲覧・印刷可能(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>プレーンテキスト (.txt)(&amp;P)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology 本文から検索</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>検索する語(&amp;W):</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>見つかったエントリ</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>これらの語を含むエントリはありません。</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>1 件のエントリが見つかりました。</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>1 件のエントリ本文をスキップしました</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>%n 件のエントリが見つかりました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n 件が見つかりません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n 件を読み込めません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>%n 件のエントリ本文をスキップしました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>本文の 1 行目</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>エントリ</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>処理内容とその理由</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology インポート</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>別のプログラムの日記のファイルまたはフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>追加するエントリ(&amp;E):</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>追加するエントリ</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>途中での変更と除外したエントリ(&amp;H):</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>途中での変更と除外したエントリ</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>インポート元(&amp;S):</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>インポート元</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>ファイルを選択(&amp;F)...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>フォルダーを選択(&amp;O)...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>他のプログラムの日記 (*.json *.zip *.txt *.csv *.md);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>読み込んだ形式: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>読み込んだ形式: %1。ここからは何もインポートできません:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>追加: %1。日記にすでにあるためスキップ: %2。途中で変更: %3。除外: %4。</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>日記「%1」とそのエントリの本文は、このパスワードか、次に表示される回復キーがなければ読めなくなります。どちらもなければ、このプログラムの作成者を含め、誰も日記を開けなくなります。</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>もう一度入力(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>パスワードを入力してください: 複数の単語を組み合わせると覚えやすく、推測されにくくなります。</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>2 つのパスワードがまだ一致していません。</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>強度: 非常に弱い。すぐに推測されます。長いパスワードや複数の単語は、はるかに推測されにくくなります。</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>強度: 弱い。長いパスワードや複数の単語は、はるかに推測されにくくなります。</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>強度: 普通。</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>強度: 強い。</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology 印刷</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>選択したエントリを印刷(&amp;S)</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>すべて印刷(&amp;A)</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>回復キー</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>この回復キーは、パスワードを忘れたときに日記「%1」を開くためのものです。今すぐコピーまたは印刷して、このコンピューターから離れた安全な場所に保管してください: 表示されるのは今回だけです。パスワードと回復キーがなければ、このプログラムの作成者を含め、誰も日記を開けません。</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>回復キー</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>日記「%1」の回復キー</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology 検索</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>件名(&amp;S)</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>見つかりませんでした。</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>日記</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>回復キーを使用(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>日記を保護したときに表示された回復キーを入力してください。空白とダッシュは無視されます。</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>回復キー</translation>
    </message>
</context>
</TS>
