<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip 파일 (*.zip)</translation>
    </message>
    <message>
        <source>Nothing was backed up.</source>
        <translation>아무것도 백업하지 않았습니다.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>The diary was backed up to %1.</source>
        <translation>일기를 %1에 백업했습니다.</translation>
    </message>
    <message>
        <source>Entry texts in the backup: %1</source>
        <translation>백업에 들어 있는 항목 본문: %1</translation>
    </message>
    <message>
        <source>These texts are missing, so the backup does not hold them:</source>
        <translation>다음 본문이 없어서 백업에 들어 있지 않습니다:</translation>
    </message>
    <message>
        <source>Entries whose subject or date cannot name a file, and so have no text: %1</source>
        <translation>제목이나 날짜로 파일 이름을 만들 수 없어 본문이 없는 항목: %1</translation>
    </message>
    <message>
        <source>A backup holds the diary as it is saved on disk, and this diary has not been saved yet. Save it now?</source>
        <translation>백업에는 디스크에 저장된 상태의 일기가 들어가는데, 이 일기는 아직 저장되지 않았습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The diary has changes that are not saved yet. Save them first, or back up the diary as it is on disk?</source>
        <translation>일기에 아직 저장하지 않은 변경 사항이 있습니다. 먼저 저장하시겠습니까, 아니면 디스크에 있는 상태 그대로 일기를 백업하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Save First</source>
        <translation>먼저 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Back Up as on &amp;Disk</source>
        <translation>디스크 상태로 백업(&amp;D)</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>A backup cannot take the place of the diary file.</source>
        <translation>일기 파일 자체를 백업 위치로 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>백업에서 복원</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>아무것도 복원하지 않았습니다.</translation>
    </message>
    <message>
        <source>The diary was restored to %1.</source>
        <translation>일기를 %1(으)로 복원했습니다.</translation>
    </message>
    <message>
        <source>Texts put into the entry folder: %1</source>
        <translation>항목 폴더에 넣은 본문: %1</translation>
    </message>
    <message>
        <source>Texts that were there already: %1</source>
        <translation>이미 있던 본문: %1</translation>
    </message>
    <message>
        <source>Texts left as they were, without the backup&apos;s: %1</source>
        <translation>백업의 본문 대신 그대로 둔 본문: %1</translation>
    </message>
    <message>
        <source>Texts replaced by the backup&apos;s: %1</source>
        <translation>백업의 본문으로 바꾼 본문: %1</translation>
    </message>
    <message>
        <source>Texts of the backup put beside those there:</source>
        <translation>기존 본문 옆에 둔 백업의 본문:</translation>
    </message>
    <message>
        <source>Open the restored diary now?</source>
        <translation>복원한 일기를 지금 여시겠습니까?</translation>
    </message>
    <message>
        <source>The entry folder already holds &quot;%1&quot;, with another text than the backup&apos;s.</source>
        <translation>항목 폴더에 이미 &apos;%1&apos;이(가) 있으며, 그 본문은 백업의 본문과 다릅니다.</translation>
    </message>
    <message>
        <source>Keep the text that is there, replace it with the backup&apos;s, or keep both, the backup&apos;s as &quot;%1&quot;?</source>
        <translation>기존 본문을 유지하시겠습니까, 백업의 본문으로 바꾸시겠습니까, 아니면 둘 다 유지하고 백업의 본문을 &apos;%1&apos;(으)로 두시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>유지(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>둘 다 유지(&amp;B)</translation>
    </message>
    <message>
        <source>Do the &amp;same for the other texts that differ</source>
        <translation>나머지 다른 본문에도 똑같이 적용(&amp;S)</translation>
    </message>
    <message>
        <source>Restore the Diary File As</source>
        <translation>일기 파일을 다음으로 복원</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>백업을 복원하는 중...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Texts of the backup that no entry of its diary names, left out:</source>
        <translation>일기의 어느 항목도 가리키지 않아 제외한 백업의 본문:</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The folder cannot be made.</source>
        <translation>폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>암호로 여는 비공개 일기입니다.</translation>
    </message>
    <message>
        <source>Its files would come to more than %1 MB unpacked, more than a diary&apos;s backup can.</source>
        <translation>압축을 풀면 파일이 %1 MB를 넘어 일기 백업이 담을 수 있는 크기를 넘습니다.</translation>
    </message>
    <message>
        <source>The zip file changed while it was restored.</source>
        <translation>복원하는 동안 zip 파일이 바뀌었습니다.</translation>
    </message>
    <message>
        <source>There is not room enough: the restore needs %1 MB here, and the disk has %2 MB free.</source>
        <translation>공간이 부족합니다: 복원하려면 여기에 %1 MB가 필요한데 디스크의 남은 공간은 %2 MB입니다.</translation>
    </message>
    <message>
        <source>A file of this name came while the backup was restored.</source>
        <translation>백업을 복원하는 동안 같은 이름의 파일이 생겼습니다.</translation>
    </message>
    <message>
        <source>It is no longer a plain file.</source>
        <translation>더 이상 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>These files could not be put back as they were:</source>
        <translation>다음 파일을 원래대로 되돌리지 못했습니다:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop diary: write an entry for each day and keep them in diary files (.dry).</source>
        <translation>데스크톱 일기: 날마다 항목을 쓰고 일기 파일(.dry)에 보관합니다.</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>명령줄 옵션 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>The diary file to open.</source>
        <translation>열 일기 파일.</translation>
    </message>
    <message>
        <source>Only one diary file can be opened at a time.
</source>
        <translation>한 번에 일기 파일 하나만 열 수 있습니다.
</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>DiaryBackup</name>
    <message>
        <source>The backup holds %1, a name that would lead out of its folder.</source>
        <translation>백업에 %1이(가) 들어 있는데, 이 이름은 폴더 밖을 가리킵니다.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it holds %1.</source>
        <translation>일기 백업이 아닙니다: %1이(가) 들어 있습니다.</translation>
    </message>
    <message>
        <source>This is not a backup of a diary: it does not hold one diary file.</source>
        <translation>일기 백업이 아닙니다: 일기 파일이 정확히 하나 들어 있지 않습니다.</translation>
    </message>
    <message>
        <source>(restored)</source>
        <translation>(복원됨)</translation>
    </message>
    <message>
        <source>(restored %1)</source>
        <translation>(복원됨 %1)</translation>
    </message>
    <message>
        <source>Diary backup</source>
        <translation>일기 백업</translation>
    </message>
    <message>
        <source>This zip file is a backup of the diary %1, made on %2.</source>
        <translation>이 zip 파일은 %2에 만든 일기 %1의 백업입니다.</translation>
    </message>
    <message>
        <source>It holds the diary file %1, with the date, time and subject of each entry, and in the folder %2 the text of each entry, one file per entry.</source>
        <translation>일기 파일 %1(각 항목의 날짜, 시간, 제목)과 폴더 %2에 각 항목의 본문(항목마다 파일 하나)이 들어 있습니다.</translation>
    </message>
    <message>
        <source>To put it back, choose File, Restore from Backup... in the diary and open this file. The diary asks where the diary file goes, puts the texts into its entry folder and asks before it replaces a text that is already there.</source>
        <translation>되돌리려면 일기에서 [파일], [백업에서 복원...]을 선택하고 이 파일을 여십시오. 일기는 일기 파일을 둘 위치를 묻고, 본문을 항목 폴더에 넣으며, 이미 있는 본문을 바꾸기 전에 확인합니다.</translation>
    </message>
    <message>
        <source>By hand: put %1 wherever you keep your diaries, and the files of the folder %2 into the entry folder (%3 when this backup was made).</source>
        <translation>직접 하려면: %1을(를) 일기를 보관하는 곳에 두고, 폴더 %2의 파일을 항목 폴더(이 백업을 만들 때는 %3)에 넣으십시오.</translation>
    </message>
    <message>
        <source>A character that some systems refuse in file names is written as %XX, the code of the character (%7C for |); Restore from Backup puts it back.</source>
        <translation>일부 시스템에서 파일 이름에 쓸 수 없는 문자는 해당 문자의 코드를 사용해 %XX로 적혀 있습니다(|는 %7C). [백업에서 복원]이 원래 문자로 되돌립니다.</translation>
    </message>
    <message>
        <source>The backup holds %1 more than once, so it is damaged.</source>
        <translation>백업에 %1이(가) 두 번 이상 들어 있으므로 손상되었습니다.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Date:</source>
        <translation>날짜:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>The text of this entry could not be read: %1</source>
        <translation>이 항목의 본문을 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>%1 MB보다 커서 이 프로그램이 처리할 수 있는 크기를 넘습니다.</translation>
    </message>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>일기를 열 수 없습니다.

%1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>파일이 아닙니다.</translation>
    </message>
    <message>
        <source>It is a private diary, which opens with its password.</source>
        <translation>암호로 여는 비공개 일기입니다.</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>일기를 저장할 수 없습니다.

%1</translation>
    </message>
    <message>
        <source>It holds more than a million entries, more than this program can open again.</source>
        <translation>항목이 100만 개를 넘어서 이 프로그램으로 다시 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DiaryFileDialog</name>
    <message>
        <source>People Files (*.dry)</source>
        <translation>인물 파일 (*.dry)</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>[Cut here: the rest of this text is longer than an entry can hold.]</source>
        <translation>[여기서 잘림: 이 본문의 나머지는 항목 하나에 담을 수 있는 길이보다 깁니다.]</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>별표 표시됨</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>가져오지 않음: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>태그: %1</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>가져옴</translation>
    </message>
    <message>
        <source>It holds neither a title nor a text.</source>
        <translation>제목도 본문도 없습니다.</translation>
    </message>
    <message>
        <source>The diary holds this entry already; it is skipped.</source>
        <translation>일기에 이 항목이 이미 있으므로 건너뜁니다.</translation>
    </message>
    <message>
        <source>No free subject was found for it.</source>
        <translation>비어 있는 제목을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Its subject was cut to %1 characters.</source>
        <translation>제목을 %1자로 줄였습니다.</translation>
    </message>
    <message>
        <source>Characters a subject cannot hold were replaced by &quot;_&quot; (%1).</source>
        <translation>제목에 쓸 수 없는 문자를 &apos;_&apos;(으)로 바꾸었습니다(%1).</translation>
    </message>
    <message>
        <source>Another entry of the import has this day and subject; a number was added.</source>
        <translation>가져오는 다른 항목의 날짜와 제목이 같아 번호를 붙였습니다.</translation>
    </message>
    <message>
        <source>The diary holds an entry of this day and subject with another text; this one is marked as imported.</source>
        <translation>일기에 날짜와 제목이 같지만 본문이 다른 항목이 있어, 이 항목을 가져온 것으로 표시합니다.</translation>
    </message>
    <message>
        <source>Its text was cut to the %1 MB an entry can hold.</source>
        <translation>본문을 항목 하나에 담을 수 있는 %1 MB로 줄였습니다.</translation>
    </message>
    <message>
        <source>This entry text has appeared since the import was planned; nothing was imported.</source>
        <translation>가져오기를 준비한 뒤에 이 항목의 본문이 생겼으므로 아무것도 가져오지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DiaryJournal</name>
    <message>
        <source>Unsaved changes can no longer be recovered after a crash: %1</source>
        <translation>저장하지 않은 변경 사항은 충돌이 발생하면 더 이상 복구할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>It cannot be written.</source>
        <translation>쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>It is not a journal of this program.</source>
        <translation>이 프로그램의 복구 기록 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The recovery journal could not be removed, so the next start will offer its entries again: %1</source>
        <translation>복구 기록 파일을 제거하지 못해 다음에 시작할 때 그 항목들을 다시 제안합니다: %1</translation>
    </message>
    <message>
        <source>Its changes belong to a private diary that is not open.</source>
        <translation>그 변경 사항은 열려 있지 않은 비공개 일기의 것입니다.</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>The entry &quot;%1&quot; of %2 was changed here and elsewhere.

Here it was started at %3, elsewhere at %4.

Keep both entries, or which one?</source>
        <translation>%2의 항목 &apos;%1&apos;이(가) 여기와 다른 곳에서 바뀌었습니다.

여기서는 %3에, 다른 곳에서는 %4에 시작되었습니다.

두 항목을 모두 유지하시겠습니까, 아니면 어느 쪽을 유지하시겠습니까?</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
</context>
<context>
    <name>DiaryWatcher</name>
    <message>
        <source>changed on disk: merged with the changes here when saved</source>
        <translation>디스크에서 바뀜: 저장할 때 여기의 변경 사항과 병합됨</translation>
    </message>
    <message>
        <source>changed on disk, and it cannot be read as this diary</source>
        <translation>디스크에서 바뀌었으며 이 일기로 읽을 수 없음</translation>
    </message>
    <message>
        <source>read again from disk at %1</source>
        <translation>%1에 디스크에서 다시 읽음</translation>
    </message>
    <message>
        <source>A sync tool left copies of this diary&apos;s files, made when they were changed on two computers at once:

%1

Merge them into the diary now? Each copy goes to the trash once it has been merged; a copy not merged stays where it is.</source>
        <translation>동기화 도구가 이 일기 파일의 사본을 남겼습니다. 두 컴퓨터에서 동시에 바뀌었을 때 만들어진 것입니다:

%1

지금 일기에 병합하시겠습니까? 각 사본은 병합되면 휴지통으로 옮겨지며, 병합되지 않은 사본은 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>The copy %1 cannot be read as a version of this diary. It stays where it is.</source>
        <translation>사본 %1은(는) 이 일기의 버전으로 읽을 수 없습니다. 그대로 남습니다.</translation>
    </message>
    <message>
        <source>The text of the entry &quot;%1&quot; of %2 was changed here and elsewhere at once.

Keep both versions in one text, or which one?</source>
        <translation>%2의 항목 &apos;%1&apos;의 본문이 여기와 다른 곳에서 동시에 바뀌었습니다.

두 버전을 모두 하나의 본문에 유지하시겠습니까, 아니면 어느 쪽을 유지하시겠습니까?</translation>
    </message>
    <message>
        <source>The copy was merged, but it could not go to the trash:
%1</source>
        <translation>사본을 병합했지만 휴지통으로 옮길 수 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>The text of this entry could not be read, so the entry was not opened. Its file is left as it is.
%1</source>
        <translation>이 항목의 본문을 읽을 수 없어 항목을 열지 않았습니다. 파일은 그대로 두었습니다.
%1</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>일기</translation>
    </message>
    <message>
        <source>This Subject and Date already exists for this Diary file. Modify this existing Subject code by over writing?</source>
        <translation>이 제목과 날짜의 항목이 이 일기 파일에 이미 있습니다. 기존 항목을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>A Diary Entry must be selected from the grid to Delete.</source>
        <translation>삭제하려면 목록에서 일기 항목을 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Delete the existing Diary Entry?</source>
        <translation>기존 일기 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>The entry was deleted, but its text file could not be removed:
%1</source>
        <translation>항목을 삭제했지만 본문 파일을 제거할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>The text of this entry could not go to the trash:
%1

Delete it for good?</source>
        <translation>이 항목의 본문을 휴지통으로 옮길 수 없습니다:
%1

영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Subject must be entered.</source>
        <translation>제목을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Subject must not contain any of these characters: &quot; ( ) * / : &lt; &gt; ? \</source>
        <translation>제목에는 다음 문자를 쓸 수 없습니다: &quot; ( ) * / : &lt; &gt; ? \</translation>
    </message>
    <message>
        <source>The entry cannot be saved: a folder of its name is in the way of its text file.
%1</source>
        <translation>항목을 저장할 수 없습니다: 본문 파일 자리에 같은 이름의 폴더가 있습니다.
%1</translation>
    </message>
    <message>
        <source>Already Exist for another Diary</source>
        <translation>다른 일기에 이미 있음</translation>
    </message>
    <message>
        <source>Already Exist</source>
        <translation>이미 있음</translation>
    </message>
    <message>
        <source>The text of this entry was changed on disk since it was opened here, by another computer or another copy of the program.

Keep both versions in one text, or which one?</source>
        <translation>이 항목을 여기서 연 뒤에 다른 컴퓨터나 이 프로그램의 다른 사본이 디스크에서 본문을 바꾸었습니다.

두 버전을 모두 하나의 본문에 유지하시겠습니까, 아니면 어느 쪽을 유지하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>EntryGrid</name>
    <message>
        <source>Diary entries</source>
        <translation>일기 항목</translation>
    </message>
</context>
<context>
    <name>EntryTextFile</name>
    <message>
        <source>It is a link to a file that is not there.</source>
        <translation>존재하지 않는 파일에 대한 링크입니다.</translation>
    </message>
    <message>
        <source>It is a link to a file outside the entry folder.</source>
        <translation>항목 폴더 밖에 있는 파일에 대한 링크입니다.</translation>
    </message>
    <message>
        <source>Its sealed text did not open again, so the file was left as it was.</source>
        <translation>암호화한 본문을 다시 열 수 없어 파일을 원래대로 두었습니다.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The other version of this text, written elsewhere</source>
        <translation>다른 곳에서 쓴 이 본문의 다른 버전</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>The text of this entry cannot be opened: its subject or date cannot name a file.</source>
        <translation>이 항목의 본문을 열 수 없습니다: 제목이나 날짜로 파일 이름을 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown 파일 (*.md)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>웹 페이지 (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>The diary holds no entries to export.</source>
        <translation>일기에 내보낼 항목이 없습니다.</translation>
    </message>
    <message>
        <source>No entry falls on the days chosen.</source>
        <translation>선택한 기간에 해당하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>아무것도 내보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Untitled diary</source>
        <translation>제목 없는 일기</translation>
    </message>
    <message>
        <source>Exporting the diary...</source>
        <translation>일기를 내보내는 중...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>An export cannot take the place of the diary file.</source>
        <translation>일기 파일 자체를 내보내기 위치로 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The entry folder keeps the texts of the entries; an export cannot go there.</source>
        <translation>항목 폴더에는 항목의 본문이 보관되어 있으므로 내보내기 위치로 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The diary was exported to %1.</source>
        <translation>일기를 %1(으)로 내보냈습니다.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>항목: %1</translation>
    </message>
    <message>
        <source>Texts that could not be read: %1 (the file says so at each)</source>
        <translation>읽을 수 없는 본문: %1(파일의 해당 위치에 표시됨)</translation>
    </message>
    <message>
        <source>Left out, since their dates cannot be read: %1</source>
        <translation>날짜를 읽을 수 없어 제외됨: %1</translation>
    </message>
    <message>
        <source>This diary is protected with a password, but the file that Export writes is not: anyone who gets it can read the entries. Write them in the clear?</source>
        <translation>이 일기는 암호로 보호되어 있지만 [내보내기]로 쓰는 파일은 보호되지 않습니다. 파일을 손에 넣은 누구나 항목을 읽을 수 있습니다. 암호화하지 않고 쓰시겠습니까?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>This Diary file already exists. Replace existing Diary by over writing it?</source>
        <translation>이 일기 파일이 이미 있습니다. 덮어써서 기존 일기를 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Over Write?</source>
        <translation>덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Only a file whose name ends in dry is opened as a diary.</source>
        <translation>이름이 dry로 끝나는 파일만 일기로 엽니다.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>그런 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The diary %1 could not be opened.

%2</source>
        <translation>일기 %1을(를) 열 수 없습니다.

%2</translation>
    </message>
    <message>
        <source>Save file before exiting?</source>
        <translation>끝내기 전에 파일을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>파일을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The diary file has changed on disk since it was opened. Replace it with the entries shown here?</source>
        <translation>일기 파일을 연 뒤에 디스크에서 파일이 바뀌었습니다. 여기 표시된 항목으로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>일기</translation>
    </message>
</context>
<context>
    <name>FoundEntriesModel</name>
    <message>
        <source>Text</source>
        <translation>본문</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>Entries imported: %1. Save the diary to keep them.</source>
        <translation>가져온 항목: %1. 유지하려면 일기를 저장하십시오.</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>항목을 가져오는 중...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The CSV breaks at line %1: a field in quotes that begins there is never closed.</source>
        <translation>CSV의 %1번째 줄이 잘못되었습니다: 그곳에서 시작하는 따옴표로 묶인 필드가 닫히지 않습니다.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: a field in quotes goes on after its closing quote.</source>
        <translation>CSV의 %1번째 줄이 잘못되었습니다: 따옴표로 묶인 필드가 닫는 따옴표 뒤에도 이어집니다.</translation>
    </message>
    <message>
        <source>Its first line names no columns for the date and the text (such as Date, Subject and Text).</source>
        <translation>첫 줄에 날짜와 본문 열 이름(Date, Subject, Text 등)이 없습니다.</translation>
    </message>
    <message>
        <source>The CSV breaks at line %1: it has %2 fields, and the header names %3.</source>
        <translation>CSV의 %1번째 줄이 잘못되었습니다: 필드가 %2개인데 머리글에는 %3개가 있습니다.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1번째 줄</translation>
    </message>
    <message>
        <source>It is not a text file, and a diary entry holds text only.</source>
        <translation>텍스트 파일이 아닙니다. 일기 항목에는 텍스트만 담을 수 있습니다.</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, %2번째 항목</translation>
    </message>
    <message>
        <source>It is not an export of Day One: it holds no journal in Day One&apos;s JSON (Journal.json).</source>
        <translation>Day One에서 내보낸 파일이 아닙니다: Day One JSON 형식의 저널(Journal.json)이 없습니다.</translation>
    </message>
    <message>
        <source>It is not a zip file, or a damaged one.</source>
        <translation>zip 파일이 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>It holds a name that leads out of the zip, %1, and is not read.</source>
        <translation>zip 밖을 가리키는 이름 %1이(가) 들어 있어 읽지 않습니다.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB.</source>
        <translation>포함된 %1이(가) %2 MB보다 큽니다.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>포함된 %1을(를) 읽을 수 없습니다: zip 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text: byte %1 (line %2) is not a character of UTF-8.</source>
        <translation>UTF-8 텍스트가 아닙니다: %1번째 바이트(%2번째 줄)가 UTF-8 문자가 아닙니다.</translation>
    </message>
    <message>
        <source>The JSON breaks at byte %1 (line %2): %3.</source>
        <translation>JSON의 %1번째 바이트(%2번째 줄)가 잘못되었습니다: %3.</translation>
    </message>
    <message>
        <source>Its date &quot;%1&quot; is no day of the calendar.</source>
        <translation>날짜 &apos;%1&apos;은(는) 달력에 없는 날입니다.</translation>
    </message>
    <message>
        <source>jrnl (plain text journal)</source>
        <translation>jrnl(일반 텍스트 저널)</translation>
    </message>
    <message>
        <source>jrnl (JSON export)</source>
        <translation>jrnl(JSON 내보내기)</translation>
    </message>
    <message>
        <source>jrnl (folder journal)</source>
        <translation>jrnl(폴더 저널)</translation>
    </message>
    <message>
        <source>Day One (JSON export)</source>
        <translation>Day One(JSON 내보내기)</translation>
    </message>
    <message>
        <source>RedNotebook (data folder)</source>
        <translation>RedNotebook(데이터 폴더)</translation>
    </message>
    <message>
        <source>Mini Diary (JSON export)</source>
        <translation>Mini Diary(JSON 내보내기)</translation>
    </message>
    <message>
        <source>Dated files (one entry a file)</source>
        <translation>날짜가 붙은 파일(파일 하나에 항목 하나)</translation>
    </message>
    <message>
        <source>CSV (spreadsheet)</source>
        <translation>CSV(스프레드시트)</translation>
    </message>
    <message>
        <source>- jrnl: its plain-text journal, its JSON export or its folder journal (YYYY/MM/DD.txt)</source>
        <translation>- jrnl: 일반 텍스트 저널, JSON 내보내기 또는 폴더 저널(YYYY/MM/DD.txt)</translation>
    </message>
    <message>
        <source>- Day One: its JSON export, zipped or unpacked</source>
        <translation>- Day One: JSON 내보내기(zip으로 압축했거나 압축을 푼 것)</translation>
    </message>
    <message>
        <source>- RedNotebook: its data folder (a YYYY-MM.txt file for each month)</source>
        <translation>- RedNotebook: 데이터 폴더(달마다 YYYY-MM.txt 파일 하나)</translation>
    </message>
    <message>
        <source>- Mini Diary: its JSON export</source>
        <translation>- Mini Diary: JSON 내보내기</translation>
    </message>
    <message>
        <source>- A folder of files with dates in their names or paths (2024-03-19.txt, 2024/03/19.md, a Zim notebook&apos;s journal)</source>
        <translation>- 이름이나 경로에 날짜가 들어 있는 파일의 폴더(2024-03-19.txt, 2024/03/19.md, Zim 노트북의 저널)</translation>
    </message>
    <message>
        <source>- CSV: a header row naming the date and the text columns</source>
        <translation>- CSV: 날짜와 본문 열 이름이 있는 머리글 행</translation>
    </message>
    <message>
        <source>It is in none of the formats that this program imports, which are:
%1</source>
        <translation>이 프로그램이 가져올 수 있는 형식이 아닙니다. 가져올 수 있는 형식:
%1</translation>
    </message>
    <message>
        <source>There is no such file or folder.</source>
        <translation>그런 파일이나 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, %2번째 줄</translation>
    </message>
    <message>
        <source>Text in front of the first entry&apos;s date belongs to no entry.</source>
        <translation>첫 항목의 날짜 앞에 있는 텍스트는 어느 항목에도 속하지 않습니다.</translation>
    </message>
    <message>
        <source>It is not an export of jrnl: it holds no list of entries.</source>
        <translation>jrnl에서 내보낸 파일이 아닙니다: 항목 목록이 없습니다.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>%1번째 항목</translation>
    </message>
    <message>
        <source>It is not an export of Mini Diary: it holds no entries by day.</source>
        <translation>Mini Diary에서 내보낸 파일이 아닙니다: 날짜별 항목이 없습니다.</translation>
    </message>
    <message>
        <source>The YAML breaks at line %1, column %2: %3.</source>
        <translation>YAML의 %1번째 줄 %2번째 열이 잘못되었습니다: %3.</translation>
    </message>
    <message>
        <source>It is not a month of RedNotebook: it maps no days to their texts.</source>
        <translation>RedNotebook의 월 파일이 아닙니다: 날짜와 본문이 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1, day %2</source>
        <translation>%1, %2일</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>내 것 유지(&amp;M)</translation>
    </message>
    <message>
        <source>Keep &amp;Theirs</source>
        <translation>다른 쪽 유지(&amp;T)</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>둘 다 유지(&amp;B)</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>달력</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Holds entries</source>
        <translation>항목 있음</translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation>%1, 오늘</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>The printer could not start the document.</source>
        <translation>프린터에서 문서를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>프린터에서 새 페이지를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>프린터에서 문서를 마칠 수 없습니다.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>프린터에서 오류를 보고했습니다.</translation>
    </message>
</context>
<context>
    <name>PasswordCommands</name>
    <message>
        <source>That password is not right. Try again, or use the recovery key.</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하거나 복구 키를 사용하십시오.</translation>
    </message>
    <message>
        <source>That recovery key belongs to another diary.</source>
        <translation>그 복구 키는 다른 일기의 것입니다.</translation>
    </message>
    <message>
        <source>That is not a recovery key: a character is mistyped or missing.</source>
        <translation>복구 키가 아닙니다: 잘못 입력했거나 빠진 문자가 있습니다.</translation>
    </message>
    <message>
        <source>Type the password first.</source>
        <translation>먼저 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>일기</translation>
    </message>
    <message>
        <source>Open a Private Diary</source>
        <translation>비공개 일기 열기</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; is protected with a password. Type its password to open it.</source>
        <translation>일기 &apos;%1&apos;은(는) 암호로 보호되어 있습니다. 열려면 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>%1

The diary as it was before its last save is kept beside it:
%2

Open that copy? Save As then puts it in the damaged diary&apos;s place.</source>
        <translation>%1

마지막으로 저장하기 전 상태의 일기가 옆에 보관되어 있습니다:
%2

그 사본을 여시겠습니까? 연 다음 [다른 이름으로 저장]으로 손상된 일기 자리에 둘 수 있습니다.</translation>
    </message>
    <message>
        <source>Save File?</source>
        <translation>파일을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The diary is saved before it is protected with a password. Save it now?</source>
        <translation>암호로 보호하기 전에 일기를 저장합니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Protect with Password</source>
        <translation>암호로 보호</translation>
    </message>
    <message>
        <source>The diary was not protected, and stays as it was.

%1</source>
        <translation>일기를 보호하지 않았으며, 원래대로 유지됩니다.

%1</translation>
    </message>
    <message>
        <source>The diary is saved first. Save it now?</source>
        <translation>먼저 일기를 저장합니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Type the current password of the diary &quot;%1&quot;.</source>
        <translation>일기 &apos;%1&apos;의 현재 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>The password was not changed: the old one still opens the diary.

%1</source>
        <translation>암호를 변경하지 않았습니다: 이전 암호로 계속 일기를 열 수 있습니다.

%1</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>암호 제거</translation>
    </message>
    <message>
        <source>The diary and the texts of its entries will be readable by anyone who gets the files. Remove the password?</source>
        <translation>파일을 손에 넣은 누구나 일기와 그 항목의 본문을 읽을 수 있게 됩니다. 암호를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The password was not removed, and the diary stays private.

%1</source>
        <translation>암호를 제거하지 않았으며, 일기는 계속 비공개입니다.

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
        <translation>인쇄하려면 일기 항목을 선택해야 합니다. 목록에서 일기 항목을 선택하십시오.</translation>
    </message>
    <message>
        <source>Printing Lease.</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Nothing was printed.

</source>
        <translation>아무것도 인쇄하지 않았습니다.

</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>일기</translation>
    </message>
</context>
<context>
    <name>PrintDiary</name>
    <message>
        <source>The text file of an entry could not be read:
%1</source>
        <translation>항목의 본문 파일을 읽을 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>PrivateDiary</name>
    <message>
        <source>The password is not right.</source>
        <translation>암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>This recovery key belongs to another diary.</source>
        <translation>이 복구 키는 다른 일기의 것입니다.</translation>
    </message>
    <message>
        <source>This is not a recovery key. Check it for a character that is mistyped or missing.</source>
        <translation>복구 키가 아닙니다. 잘못 입력했거나 빠진 문자가 없는지 확인하십시오.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>암호는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be opened.</source>
        <translation>파일이 손상되어 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the diary. Open it with that version.</source>
        <translation>이 파일은 더 새로운 버전의 일기에서 저장했습니다. 그 버전으로 여십시오.</translation>
    </message>
    <message>
        <source>The file is not protected with a password.</source>
        <translation>파일이 암호로 보호되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect or open a private diary.</source>
        <translation>비공개 일기를 보호하거나 열 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The encryption library could not start, so no private diary can be opened.</source>
        <translation>암호화 라이브러리를 시작할 수 없어 비공개 일기를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PrivateDiaryFile</name>
    <message>
        <source>The diary could not be opened.

%1</source>
        <translation>일기를 열 수 없습니다.

%1</translation>
    </message>
    <message>
        <source>The diary could not be saved.

%1</source>
        <translation>일기를 저장할 수 없습니다.

%1</translation>
    </message>
    <message>
        <source>Its sealed contents did not open again, so the file was left as it was.</source>
        <translation>암호화한 내용을 다시 열 수 없어 파일을 원래대로 두었습니다.</translation>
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
        <translation>일기</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Unsaved entries of %1 from %2 were found. Restore them?</source>
        <translation>%1의 저장하지 않은 항목(%2)을 찾았습니다. 복원하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TextSpelling</name>
    <message>
        <source>No suggestions</source>
        <translation>제안 없음</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>사전에 추가</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed</source>
        <translation>맞춤법 사전이 설치되어 있지 않음</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for %1</source>
        <translation>%1 맞춤법 사전이 설치되어 있지 않음</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The trash cannot be made there.</source>
        <translation>그곳에 휴지통을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The trash holds too many files of this name.</source>
        <translation>휴지통에 이 이름의 파일이 너무 많습니다.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Your data folder is not known: HOME (&quot;%1&quot;) is not an absolute path.</source>
        <translation>데이터 폴더를 알 수 없습니다: HOME(&apos;%1&apos;)이 절대 경로가 아닙니다.</translation>
    </message>
    <message>
        <source>Your data folder is not known.</source>
        <translation>데이터 폴더를 알 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, more than this program can hold.</source>
        <translation>%1 MB보다 커서 이 프로그램이 처리할 수 있는 크기를 넘습니다.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>파일이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>There is no such file.</source>
        <translation>그런 파일이 없습니다.</translation>
    </message>
    <message>
        <source>It is not a zip file, or it is damaged.</source>
        <translation>zip 파일이 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>Its member %1 cannot be read: the zip file is damaged.</source>
        <translation>포함된 %1을(를) 읽을 수 없습니다: zip 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Its member %1 is larger than %2 MB, more than this program can hold.</source>
        <translation>포함된 %1이(가) %2 MB보다 커서 이 프로그램이 처리할 수 있는 크기를 넘습니다.</translation>
    </message>
    <message>
        <source>The zip file could not be written (error %1).</source>
        <translation>zip 파일을 쓰지 못했습니다(오류 %1).</translation>
    </message>
    <message>
        <source>It holds more than %1 files, more than a diary&apos;s backup can.</source>
        <translation>파일이 %1개보다 많아 일기 백업이 담을 수 있는 수를 넘습니다.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Diary for the desktop</source>
        <translation>Tallowmere Information Technology 데스크톱 일기</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>버전 1</translation>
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
        <translation>Copyright © 2026 Tallowmere Information Technology. MIT 라이선스를 따르는 자유 소프트웨어입니다: 자유롭게 사용, 복사, 수정, 공유할 수 있습니다. 어떠한 보증도 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>frmDiary</name>
    <message>
        <source>Tallowmere Information Technology Diary - </source>
        <translation>Tallowmere Information Technology 일기 - </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>일기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>다른 이름으로 저장(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Back Up...</source>
        <translation>백업(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>백업에서 복원(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Diary Entry</source>
        <translation>일기 항목(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>검색(&amp;S)</translation>
    </message>
    <message>
        <source>Find in &amp;Texts...</source>
        <translation>본문에서 찾기(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Protect with Pass&amp;word...</source>
        <translation>암호로 보호(&amp;W)...</translation>
    </message>
    <message>
        <source>C&amp;hange Password...</source>
        <translation>암호 변경(&amp;H)...</translation>
    </message>
    <message>
        <source>Re&amp;move Password...</source>
        <translation>암호 제거(&amp;M)...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>새 항목</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>항목 편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>항목 삭제</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>%1 (private)</source>
        <translation>%1 (비공개)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>가져오기(&amp;I)...</translation>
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
        <translation>일기</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>S&amp;ubject</source>
        <translation>제목(&amp;U)</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>본문</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Tallowmere Information Technology Export</source>
        <translation>Tallowmere Information Technology 내보내기</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>&amp;All entries</source>
        <translation>모든 항목(&amp;A)</translation>
    </message>
    <message>
        <source>The &amp;days from</source>
        <translation>기간(&amp;D)</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>시작일</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>종료일</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>&amp;Markdown (.md), for notes programs and web sites</source>
        <translation>Markdown(.md), 메모 프로그램 및 웹 사이트용(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Web page (.html), to read and print in any browser</source>
        <translation>웹 페이지(.html), 모든 브라우저에서 읽고 인쇄 가능(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Plain text (.txt)</source>
        <translation>일반 텍스트(.txt)(&amp;P)</translation>
    </message>
</context>
<context>
    <name>frmFindTexts</name>
    <message>
        <source>Tallowmere Information Technology Find in Texts</source>
        <translation>Tallowmere Information Technology 본문에서 찾기</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>찾을 단어(&amp;W):</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>찾은 항목</translation>
    </message>
    <message>
        <source>No entry holds these words.</source>
        <translation>이 단어가 들어 있는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>1 entry found.</source>
        <translation>항목 1개를 찾았습니다.</translation>
    </message>
    <message>
        <source>1 entry text skipped</source>
        <translation>항목 본문 1개를 건너뛰었습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n entries found.</source>
        <translation>
            <numerusform>항목 %n개를 찾았습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n개 없음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be read</source>
        <translation>
            <numerusform>%n개 읽을 수 없음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry texts skipped</source>
        <translation>
            <numerusform>항목 본문 %n개를 건너뛰었습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>First line of the text</source>
        <translation>본문 첫 줄</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>What happens, and why</source>
        <translation>일어나는 일과 이유</translation>
    </message>
    <message>
        <source>Tallowmere Information Technology Import</source>
        <translation>Tallowmere Information Technology 가져오기</translation>
    </message>
    <message>
        <source>Choose the file or the folder of another program&apos;s diary.</source>
        <translation>다른 프로그램 일기의 파일이나 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>&amp;Entries to add:</source>
        <translation>추가할 항목(&amp;E):</translation>
    </message>
    <message>
        <source>Entries to add</source>
        <translation>추가할 항목</translation>
    </message>
    <message>
        <source>C&amp;hanges on the way and entries left out:</source>
        <translation>도중의 변경 및 제외한 항목(&amp;H):</translation>
    </message>
    <message>
        <source>Changes on the way and entries left out</source>
        <translation>도중의 변경 및 제외한 항목</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>원본(&amp;S):</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Choose &amp;File...</source>
        <translation>파일 선택(&amp;F)...</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>폴더 선택(&amp;O)...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)</source>
        <translation>다른 프로그램의 일기 (*.json *.zip *.txt *.csv *.md);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>읽은 형식: %1</translation>
    </message>
    <message>
        <source>Read as: %1. Nothing can be imported from it:
%2</source>
        <translation>읽은 형식: %1. 여기서 가져올 수 있는 것이 없습니다:
%2</translation>
    </message>
    <message>
        <source>To add: %1. Already in the diary, skipped: %2. Changed on the way: %3. Left out: %4.</source>
        <translation>추가: %1. 이미 일기에 있어 건너뜀: %2. 도중에 변경: %3. 제외: %4.</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>The diary &quot;%1&quot; and the texts of its entries will be readable only with this password or with the recovery key shown next. Without both, nobody can open the diary again, not even the makers of this program.</source>
        <translation>일기 &apos;%1&apos;과(와) 그 항목의 본문은 이 암호나 다음에 표시되는 복구 키가 있어야만 읽을 수 있습니다. 둘 다 없으면 이 프로그램을 만든 사람을 포함해 아무도 일기를 다시 열 수 없습니다.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>암호(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>다시 입력(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Type a password: several words are easy to remember and hard to guess.</source>
        <translation>암호를 입력하십시오: 여러 단어를 조합하면 기억하기 쉽고 추측하기 어렵습니다.</translation>
    </message>
    <message>
        <source>The two passwords are not the same yet.</source>
        <translation>두 암호가 아직 같지 않습니다.</translation>
    </message>
    <message>
        <source>Strength: very weak. It would be guessed at once; a longer password, or a few words, is much harder to guess.</source>
        <translation>강도: 매우 약함. 바로 추측될 수 있습니다. 더 긴 암호나 여러 단어는 추측하기가 훨씬 어렵습니다.</translation>
    </message>
    <message>
        <source>Strength: weak. A longer password, or a few words, is much harder to guess.</source>
        <translation>강도: 약함. 더 긴 암호나 여러 단어는 추측하기가 훨씬 어렵습니다.</translation>
    </message>
    <message>
        <source>Strength: fair.</source>
        <translation>강도: 보통.</translation>
    </message>
    <message>
        <source>Strength: strong.</source>
        <translation>강도: 강함.</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Tallowmere Information Technology Print</source>
        <translation>Tallowmere Information Technology 인쇄</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Print &amp;Selection</source>
        <translation>선택 항목 인쇄(&amp;S)</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>모두 인쇄(&amp;A)</translation>
    </message>
</context>
<context>
    <name>frmRecoveryKey</name>
    <message>
        <source>Recovery Key</source>
        <translation>복구 키</translation>
    </message>
    <message>
        <source>This recovery key opens the diary &quot;%1&quot; when its password is forgotten. Copy it or print it now and keep it somewhere safe, away from this computer: it is shown only this once. Without the password and the recovery key nobody, not even the makers of this program, can open the diary.</source>
        <translation>이 복구 키는 암호를 잊었을 때 일기 &apos;%1&apos;을(를) 엽니다. 지금 복사하거나 인쇄해서 이 컴퓨터와 떨어진 안전한 곳에 보관하십시오: 이번 한 번만 표시됩니다. 암호와 복구 키가 없으면 이 프로그램을 만든 사람을 포함해 아무도 일기를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>복구 키</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>인쇄(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Recovery key of the diary &quot;%1&quot;</source>
        <translation>일기 &apos;%1&apos;의 복구 키</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Tallowmere Information Technology Search</source>
        <translation>Tallowmere Information Technology 검색</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>제목(&amp;S)</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Search Not Found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>일기</translation>
    </message>
</context>
<context>
    <name>frmUnlock</name>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Use &amp;Recovery Key...</source>
        <translation>복구 키 사용(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Type the recovery key that was shown when the diary was protected. Blanks and dashes do not matter.</source>
        <translation>일기를 보호할 때 표시된 복구 키를 입력하십시오. 공백과 대시는 무시됩니다.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>복구 키</translation>
    </message>
</context>
</TS>
