/*
 * Runs the diary's real commands under faults and checks that nothing is lost and that the user is
 * told. Each test function builds a TestDiary or a TinyDisk, arranges the fault (a read-only or
 * full disk, a pipe, a sparse file, a link), queues the expected dialogs in ModalDialogs, triggers
 * a menu command or calls the journal directly, and then compares files, entries, modified state
 * and window caption. Some checks run in a fresh copy of this program: main reads the first
 * argument to pick the writer that gets killed, the memory measurement or the spelling check.
 * cleanup runs after each test and requires that no window is left open and nothing is busy.
 */
#include "core/diary.h"
#include "core/diaryfile.h"
#include "core/diaryjournal.h"
#include "core/entrytextfile.h"
#include "core/environment.h"
#include "core/wholefile.h"
#include "main_window/frmdiary.h"
#include "spelling/spellingdictionary.h"
#include "support/entrydialog.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"
#include "support/tinydisk.h"
#include "widgets/entrygrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

// The real commands under faults: folders and disks that refuse writes, a
// save killed half-way, files that are not what their names promise, and
// files far too large. Each time nothing is lost and the user is told.
namespace
{

// The date every test writes entries under; the entry text file names in the tests, such as
// "dentist 12-7-2026.txt", are built from it.
const QString Today = QStringLiteral("12-7-2026");
// One record for the "dentist" entry. Followed by blankRecord, it forms the small old diary that
// the save tests expect to find unchanged after a failed save.
const QByteArray dentistRecord = record("12-7-2026", "7:05:31 PM", "dentist");

// Returns only the permission bits, or -1 when stat fails, for example when the file is missing. A
// regular file with mode 0100644 gives 0100644 & 0777 = 0644. stat follows symbolic links, so a
// link reports its target's mode.
int modeOf(const QString &path)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 0777);
}

// A failure told with the exclamation icon and the caption "Diary", naming
// the file and the system's reason; its text is kept for the test.
void expectFailure(ModalDialogs &dialogs, const QString &fileName, QString *text = nullptr,
                   const QString &reason = QString())
{
    // fileName, text and reason are captured by value and dialogs by reference, because the
    // handler runs later, when the box is shown. An empty reason, the default, is contained in
    // every text, so only the file name is then checked.
    dialogs.expect(QStringLiteral("QMessageBox"), [=, &dialogs](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box->text().contains(fileName) || !box->text().contains(reason))
            dialogs.fail(
                QStringLiteral("\"%1\" does not name %2 and why").arg(box->text(), fileName));
        if (box->windowTitle() != MessageText::Diary || box->icon() != QMessageBox::Warning)
            dialogs.fail(
                QStringLiteral("\"%1\" is not an exclamation of \"Diary\"").arg(box->text()));
        if (text)
            *text = box->text();
        // Clicking Ok closes the modal box, so the command that showed it can go on and the test
        // does not hang.
        box->button(QMessageBox::Ok)->click();
    });
}

// The biggest memory this process has held, in kB.
qint64 peakMemoryKb()
{
    // Linux only. The result is -1 when the file cannot be opened or has no VmHWM line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmHWM:   12345 kB": mid(6) drops the label, trimmed() drops the leading
        // spaces, and the first word, 12345, is the peak in kB.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Child: writes the diary versions 1, 2, 3, ... through the real writer over
// and over until it is killed. Version k has Records + k % 7 records, each
// naming k, so that a mixture of two versions shows.
constexpr int Records = 100000;

// Runs only in a child started with --write-diaries. It returns 1 when a write fails and otherwise
// loops until it is killed.
int writeDiariesForever(const QString &path)
{
    // The parent's waitForReadyRead returns only after this line is flushed, so the kill can come
    // only after the child has started.
    std::fputs("writing\n", stdout);
    std::fflush(stdout);
    for (int version = 1;; ++version) {
        const QByteArray subject = "version " + QByteArray::number(version);
        const QByteArray one = record("12-7-2026", "7:05:31 PM", subject);
        // Version 3 gives 100003 equal records and then the blank record, so the record count
        // alone shows which version was written.
        const QByteArray bytes = one.repeated(Records + version % 7) + blankRecord;
        if (!WholeFile::write(path, bytes).ok())
            return 1;
    }
}

// Child: opens a diary file as the Open command does, into a diary shown by
// the entry grid, and prints the result, how much the peak memory grew in kB
// and the grid's rows.
int openDiaryAndMeasure(const QString &path)
{
    // Set before QApplication is made, so that the child needs no display. The child makes its own
    // application because main returns before making one for this mode.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tst_faults";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    Diary diary;
    EntryGrid grid(diary, nullptr);
    // The peak is read after the grid exists, so the growth counts only the open and the rows it
    // adds to the grid.
    const qint64 before = peakMemoryKb();
    const Result<> opened = DiaryFile::open(diary, path);
    // The parent splits this line on spaces and expects exactly three words: the result, the
    // growth in kB and the row count.
    std::printf("%s %lld %d\n", opened.ok() ? "opened" : "refused", peakMemoryKb() - before,
                grid.model()->rowCount());
    return 0;
}

// Child: spells as the entry dialog does, checking words and adding one to
// the personal word list; fails when no English dictionary is installed.
int spellAndAddAWord()
{
    // A null result (no dictionary) gives exit code 1, and a word still unknown after adding it
    // gives 2. The parent accepts only 0.
    SpellingDictionary *english = SpellingDictionary::open(QStringLiteral("en_US"));
    if (!english)
        return 1;
    // A misspelled word is checked first, so the dictionary has been used before the personal list
    // is written.
    english->isCorrect(u"diaary");
    english->addToPersonalList(u"Tallowmere");
    return english->isCorrect(u"Tallowmere") ? 0 : 2;
}

// The version a diary file written by writeDiariesForever holds, or -1 when
// it is not one whole version.
int wholeVersionIn(const QByteArray &bytes)
{
    // A file cut short either breaks the record length or does not end with the blank record.
    if (bytes.size() % DiaryRecord::Length != 0 || !bytes.endsWith(blankRecord))
        return -1;
    const QByteArray first = bytes.left(DiaryRecord::Length);
    // Reads the number after the eight characters of "version " in a fixed slice of the first
    // record; a first record of another kind gives 0 or a wrong number, and the count check below
    // then fails.
    const int version = first.mid(24, 70).trimmed().mid(8).toInt();
    const qsizetype records = bytes.size() / DiaryRecord::Length;
    // For version 7 the file must hold 100000 + 0 + 1 records, the last one blank; a file holding
    // only the first part of a longer version fails here.
    if (records != Records + version % 7 + 1)
        return -1;
    // Compares every record but the last, the blank one, with the first, so a file that mixes
    // records of two versions returns -1.
    for (qsizetype at = 0; at + DiaryRecord::Length < bytes.size(); at += DiaryRecord::Length) {
        if (bytes.mid(at, DiaryRecord::Length) != first)
            return -1;
    }
    return version;
}

// The diary's entries as "date|time|subject" lines.
QStringList entriesOf(const Diary &diary)
{
    QStringList entries;
    // Fills one line for each of diary.entryCount() rows.
    for (int row = 0; row < diary.entryCount(); ++row)
        entries.append(diary.cell(row, Diary::DateColumn) + u'|' +
                       diary.cell(row, Diary::TimeColumn) + u'|' +
                       diary.cell(row, Diary::SubjectColumn));
    return entries;
}

// HOME set to home, XDG_DATA_HOME unset and the working folder moved to
// folder, until the guard goes.
auto homeAt(const QByteArray &home, const QString &folder)
{
    // The old values are taken when the guard is made, before anything is changed. The caller must
    // keep the returned guard in a variable: if it is dropped at once, the old environment comes
    // back straight away.
    auto restore = qScopeGuard([old = qgetenv("HOME"), data = qgetenv("XDG_DATA_HOME"),
                                state = qgetenv("XDG_STATE_HOME"), current = QDir::currentPath()] {
        qputenv("HOME", old);
        qputenv("XDG_DATA_HOME", data);
        qputenv("XDG_STATE_HOME", state);
        QDir::setCurrent(current);
    });
    qputenv("HOME", home);
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_STATE_HOME");
    // Moving the working folder makes a relative HOME resolve inside folder, where the tests can
    // count what was made.
    QDir::setCurrent(folder);
    return restore;
}

// What the system says for a full disk.
const QString NoSpace = QStringLiteral("No space left on device");

bool makeFifo(const QString &path)
{
    // Opening this pipe for reading blocks until something writes to it, and these tests have
    // nothing write to it.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Hundreds of megabytes, none of them on disk.
bool makeHugeFile(const QString &path)
{
    QFile file(path);
    // resize sets the length to 300,000,000 bytes without writing any of them, so the file is made
    // at once.
    return file.open(QIODevice::WriteOnly) && file.resize(qint64(300) * 1000 * 1000);
}

} // namespace

// Qt Test cases for saving, opening, deleting and journaling under file-system faults; every slot
// except cleanup is a test, and a slot ending in _data gives the rows for the slot of the same
// name.
class tst_Faults : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void fileModes_data();
    void fileModes();
    void diarySaveOnTinyDisk_data();
    void diarySaveOnTinyDisk();
    void entrySaveOnTinyDisk_data();
    void entrySaveOnTinyDisk();
    void killedSaveLeavesOldOrNewDiary();
    void oddEntryTextFile_data();
    void oddEntryTextFile();
    void entrySaveMakesNothingThroughALink();
    void deleteWhereTheTrashCannotTakeTheText_data();
    void deleteWhereTheTrashCannotTakeTheText();
    void journalThatCannotBeWritten_data();
    void journalThatCannotBeWritten();
    void journalThatCannotBeRemoved();
    void oddDiaryFile_data();
    void oddDiaryFile();
    void largeDiaryMemory_data();
    void largeDiaryMemory();
};

// Qt Test calls this after each test function, so a dialog left open or busy work left running
// fails the test that caused it.
void tst_Faults::cleanup()
{
    QCOMPARE(leftoverWindows(), QString());
    QVERIFY(!isBusy());
}

// Each row gives whether an entry text or a diary file is saved, the mode of the file already
// there, whether the saved name is a link, and the mode expected afterwards.
void tst_Faults::fileModes_data()
{
    QTest::addColumn<bool>("entry");
    QTest::addColumn<int>("oldMode"); // -1: no file before
    QTest::addColumn<bool>("link");   // the name is a link to the old file
    QTest::addColumn<int>("mode");

    QTest::newRow("new diary file is private") << false << -1 << false << 0600;
    QTest::newRow("diary file keeps its owner's mode") << false << 0644 << false << 0644;
    // The link points at elsewhere.dry with mode 0640; the save must write into that file and
    // leave the link in place.
    QTest::newRow("diary file behind a link") << false << 0640 << true << 0640;
    QTest::newRow("new entry text file is private") << true << -1 << false << 0600;
    QTest::newRow("entry text file keeps its owner's mode") << true << 0644 << false << 0644;
}

// Saving never widens who may read a diary: a new file is its owner's alone,
// and one that is there keeps the mode and the link its owner gave it.
void tst_Faults::fileModes()
{
    // Each row makes the file (or link) first, then saves through the menu, then checks the mode.
    QFETCH(bool, entry);
    QFETCH(int, oldMode);
    QFETCH(bool, link);
    QFETCH(int, mode);
    TestDiary diary;
    const QString path = entry ? diary.entryFile(QStringLiteral("dentist"), Today)
                               : diary.filePath(QStringLiteral("private.dry"));
    const QString target = link ? diary.filePath(QStringLiteral("elsewhere.dry")) : path;
    // With no earlier file, the save must create one with mode 0600.
    if (oldMode >= 0) {
        writeFileBytes(target, "old\r\n");
        QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(oldMode)) == 0);
    }
    if (link)
        QVERIFY(QFile::link(target, path));

    ModalDialogs dialogs;
    if (entry) {
        dialogs.expect(QStringLiteral("frmDiaryDetails"), [](QWidget *d) {
            typeEntry(d, QStringLiteral("dentist"), QStringLiteral("at nine"));
            clickButton(d, "cmdAdd");
        });
        // When a text file is already there, the entry is added to the diary first, so New Entry
        // finds an existing entry and asks before it overwrites; the test answers Yes.
        if (oldMode >= 0) {
            diary.addEntry(Today, QStringLiteral("7:05:31 PM"), QStringLiteral("dentist"));
            dialogs.expectMessage(MessageText::EntryOverwriteQuestion,
                                  MessageText::OverwriteCaption, QMessageBox::Question,
                                  QMessageBox::Yes);
        }
        diary.triggerMenu(Menu::EntryNew);
        // The text is typed without a line end, and the file is expected to hold it followed by
        // "\r\n".
        QCOMPARE(fileBytes(target), QByteArray("at nine\r\n"));
    } else {
        dialogs.expectFileDialog(path);
        diary.triggerMenu(Menu::FileSave);
        // The diary is empty, so the saved file holds only the blank record.
        QCOMPARE(fileBytes(target), blankRecord);
    }
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(modeOf(target), mode);
    // Checks that the name is still a link when it was one and has not become one when it was not.
    QCOMPARE(QFileInfo(path).isSymLink(), link);
}

void tst_Faults::diarySaveOnTinyDisk_data()
{
    // Each row gives whether the disk is made read-only, how many bytes are left free on an 8 MB
    // disk, and how many entries are added before the save.
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("free"); // -1: a 64 KB disk that fills up during the save
    QTest::addColumn<int>("entries");

    QTest::newRow("diary folder that cannot be written") << true << -1 << 1;
    QTest::newRow("disk fills up during the save") << false << -1 << 2000;
    // A write smaller than the stream's buffer shows a full disk only when
    // the buffer goes to the file.
    QTest::newRow("diary of a few hundred bytes, no byte free") << false << 0 << 2;
    // These rows fill an 8 MB disk to leave 0 or 4096 bytes, so that both small and large writes
    // meet a full disk.
    QTest::newRow("diary under the buffer's size, 4 KB free") << false << 4096 << 100;
    QTest::newRow("diary of megabytes, no byte free") << false << 0 << 40000;
    QTest::newRow("diary of megabytes, 4 KB free") << false << 4096 << 40000;
}

void tst_Faults::diarySaveOnTinyDisk()
{
    QFETCH(bool, readOnly);
    QFETCH(int, free);
    QFETCH(int, entries);
    // A free value of -1 picks a 64 KB disk that is not filled first; the other rows use an 8 MB
    // disk that is filled later.
    TinyDisk disk(free < 0 ? "64k" : "8m");
    MOUNT_OR_SKIP(disk);
    TestDiary diary;
    const QString path = disk.filePath(QStringLiteral("diary.dry"));
    // The old file on disk holds one record and the blank record, so after opening it the diary
    // has one entry.
    const QByteArray old = dentistRecord + blankRecord;
    writeFileBytes(path, old);

    ModalDialogs dialogs;
    dialogs.expectFileDialog(path);
    diary.triggerMenu(Menu::FileOpen);
    VERIFY_DIALOGS(dialogs);
    for (int k = 0; k < entries; ++k)
        diary.addEntry(Today, QStringLiteral("8:00:00 AM"), QStringLiteral("entry %1").arg(k));
    QVERIFY(diary.diary().isModified());
    // The fault is set up only after the diary has been opened and changed, so only the save meets
    // it.
    if (readOnly)
        QVERIFY(disk.makeReadOnly());
    if (free >= 0)
        QVERIFY(disk.fillLeaving(free));

    // A read-only disk's reason is not checked, since the empty reason matches every text; a full
    // disk must give the system's "No space left on device".
    expectFailure(dialogs, path, nullptr, readOnly ? QString() : NoSpace);
    diary.triggerMenu(Menu::FileSave);
    VERIFY_DIALOGS(dialogs);

    // The old bytes must survive unchanged, and the listing below shows no temporary file left
    // behind.
    QCOMPARE(fileBytes(path), old);
    QStringList files{"diary.dry"};
    if (free >= 0)
        files.append(QStringLiteral("filler"));
    QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             files);
    QVERIFY(diary.diary().isModified());
    QCOMPARE(diary.diary().entryCount(), 1 + entries);
    // A failed save keeps the changes, the modified flag and the caption of the file that was
    // opened.
    QCOMPARE(diary.window().windowTitle(), frmDiary::CaptionPrefix + path);
}

void tst_Faults::entrySaveOnTinyDisk_data()
{
    // The same faults as for the diary save, here met while an entry's text file is written.
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("free"); // -1: a 64 KB disk that fills up during the save
    QTest::addColumn<int>("textLength");

    QTest::newRow("entry folder that cannot be written") << true << -1 << 10;
    QTest::newRow("disk fills up while the text is written") << false << -1 << 100000;
    QTest::newRow("text of a few hundred bytes, no byte free") << false << 0 << 300;
    QTest::newRow("text under the buffer's size, 4 KB free") << false << 4096 << 10000;
    QTest::newRow("text of megabytes, no byte free") << false << 0 << 2000000;
    QTest::newRow("text of megabytes, 4 KB free") << false << 4096 << 2000000;
}

void tst_Faults::entrySaveOnTinyDisk()
{
    QFETCH(bool, readOnly);
    QFETCH(int, free);
    QFETCH(int, textLength);
    TinyDisk disk(free < 0 ? "64k" : "8m");
    MOUNT_OR_SKIP(disk);
    TestDiary diary;
    // The entry folder is placed on the small disk, so the entry text file is written there.
    diary.environment().setEntryFolder(disk.path());
    const QString path = disk.filePath(QStringLiteral("dentist 12-7-2026.txt"));
    diary.addEntry(Today, QStringLiteral("9:00:00 AM"), QStringLiteral("dentist"),
                   "the old text\r\n");
    // Cleared so that the final check shows the failed save did not mark the diary as changed.
    diary.diary().setModified(false);
    if (readOnly)
        QVERIFY(disk.makeReadOnly());
    if (free >= 0)
        QVERIFY(disk.fillLeaving(free));
    // Lines of a text box's width: one line of megabytes would take the text
    // box minutes to lay out.
    QString text;
    // For a length of 300: three lines of 79 'w's and a newline make 240 characters, then min(79,
    // 60) = 60 'w's and a newline make 301, and chop(1) leaves exactly 300.
    while (text.size() < textLength)
        text += QString(qMin(79, textLength - int(text.size())), u'w') + u'\n';
    text.chop(1);

    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [text](QWidget *d) {
        d->findChild<QPlainTextEdit *>(QStringLiteral("text"))->setPlainText(text);
        clickButton(d, "cmdAdd");
    });
    // The entry and its text file are already there, so saving asks to overwrite; the test answers
    // Yes, and then the failure follows.
    dialogs.expectMessage(MessageText::EntryOverwriteQuestion, MessageText::OverwriteCaption,
                          QMessageBox::Question, QMessageBox::Yes);
    expectFailure(dialogs, QStringLiteral("dentist 12-7-2026.txt"), nullptr,
                  readOnly ? QString() : NoSpace);
    QString kept;
    // After the failure the entry dialog is shown again, and it must still hold all of the new
    // text; Cancel then closes it.
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&kept](QWidget *d) {
        kept = shownEntry(d).text;
        clickButton(d, "cmdCancel");
    });
    // The first row is selected so that Edit Entry opens the entry that was added.
    diary.grid().setCurrentCell(0, Diary::SubjectColumn);
    diary.triggerMenu(Menu::EntryEdit);
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(kept, text);
    QCOMPARE(fileBytes(path), QByteArray("the old text\r\n"));
    QStringList files{"dentist 12-7-2026.txt"};
    if (free >= 0)
        files.append(QStringLiteral("filler"));
    QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             files);
    // The entry itself is unchanged and the diary is not modified, so the failed save changed
    // nothing but the message shown.
    QCOMPARE(entriesOf(diary.diary()), QStringList{"12-7-2026|9:00:00 AM|dentist"});
    QVERIFY(!diary.diary().isModified());
}

void tst_Faults::killedSaveLeavesOldOrNewDiary()
{
    // Each round starts a child that writes the diary again and again, kills it at a random
    // moment, and requires the file to be either the old diary or one whole version.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("killed.dry"));
    const QByteArray old = dentistRecord + blankRecord;
    writeFileBytes(path, old);
    // A fixed seed makes the kill times the same on every run.
    QRandomGenerator random(8);
    int replaced = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--write-diaries"), path});
        QVERIFY(child.waitForReadyRead(30000));
        // Waits 0 to 399 ms after the child's "writing" line before killing it.
        QThread::msleep(random.bounded(400));
        ::kill(pid_t(child.processId()), SIGKILL);
        // SIGKILL leaves the child no chance to tidy up, so the file holds exactly what the writer
        // had made final when it was killed.
        QVERIFY(child.waitForFinished(30000));

        const QByteArray bytes = fileBytes(path);
        const int version = wholeVersionIn(bytes);
        // The message gives the round and the size of any file that is neither the old diary nor
        // one whole version.
        QVERIFY2(bytes == old || version > 0,
                 qPrintable(QStringLiteral("round %1: the diary is a mixture of %2 bytes")
                                .arg(round)
                                .arg(bytes.size())));
        if (version > 0)
            ++replaced;
    }
    // The kills came while the child was writing, not only before it began.
    QVERIFY(replaced > 0);
}

void tst_Faults::oddEntryTextFile_data()
{
    // Each row gives the kind of thing put in place of the entry text file, whether the entry
    // dialog should open, and whether it is reached by double-clicking the day or by Edit.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("byDay");

    // Each kind is run twice, once for each way of reaching the entry.
    for (const bool byDay : {false, true}) {
        const char *how = byDay ? "day double-click" : "Edit";
        QTest::addRow("%s: a folder", how) << "folder" << false << byDay;
        QTest::addRow("%s: a pipe nobody writes to", how) << "pipe" << false << byDay;
        QTest::addRow("%s: hundreds of megabytes", how) << "huge" << false << byDay;
        QTest::addRow("%s: reading fails", how) << "unreadable" << false << byDay;
        // Binary bytes and a file that has gone are opened; every other kind is refused with a
        // message.
        QTest::addRow("%s: binary bytes", how) << "binary" << true << byDay;
        QTest::addRow("%s: gone since the grid was filled", how) << "vanished" << true << byDay;
        QTest::addRow("%s: a link out of the entry folder", how) << "link out" << false << byDay;
        QTest::addRow("%s: a link to nothing", how) << "dangling link" << false << byDay;
        QTest::addRow("%s: a link to a text in the entry folder", how)
            << "link in" << true << byDay;
    }
}

void tst_Faults::oddEntryTextFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QFETCH(bool, byDay);
    TestDiary diary;
    // The entry file's name, which expectFailure must find in the message.
    const QString name = QStringLiteral("odd 12-7-2026.txt");
    const QString path = diary.entryFile(QStringLiteral("odd"), Today);
    QByteArray binary;
    // 4096 bytes with every byte value, written for the "binary" and "link in" kinds.
    for (int k = 0; k < 4096; ++k)
        binary.append(char(k * 7 % 256));
    if (kind == "folder") {
        QVERIFY(QDir(diary.entryFolder()).mkdir(name));
    } else if (kind == "pipe") {
        QVERIFY(makeFifo(path));
    } else if (kind == "huge") {
        QVERIFY(makeHugeFile(path));
    } else if (kind == "unreadable") {
        // A link to this process's memory file, which exists but fails when it is read.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
    } else if (kind == "binary" || kind == "link in") {
        // The "link in" kind writes the bytes to another entry file, "kept", in the same folder
        // and makes the odd name a link to it.
        const QString target = diary.entryFile(QStringLiteral("kept"), Today);
        writeFileBytes(kind == "binary" ? path : target, binary);
        if (kind == "link in")
            QVERIFY(QFile::link(target, path));
    }
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("someone's notes.txt"));
    if (kind == "link out") {
        writeFileBytes(outside, "not an entry\r\n");
        QVERIFY(QFile::link(outside, path));
    } else if (kind == "dangling link") {
        QVERIFY(QFile::link(outside, path));
    }
    // The grid row is added after the file is in place, so opening it meets whatever was put
    // there.
    diary.addEntry(Today, QStringLiteral("9:00:00 AM"), QStringLiteral("odd"));
    // Taken before opening, so the checks below show that opening neither made, grew nor replaced
    // anything.
    const QFileInfo before(path);

    ModalDialogs dialogs;
    QString shownText;
    if (opens) {
        dialogs.expect(QStringLiteral("frmDiaryDetails"), [&shownText](QWidget *d) {
            shownText = shownEntry(d).text;
            clickButton(d, "cmdCancel");
        });
    } else {
        expectFailure(dialogs, name);
    }
    if (byDay) {
        QLabel *today = diary.dayCell(7);
        // A single click first, then the double-click, on diary.dayCell(7).
        QTest::mouseClick(today, Qt::LeftButton);
        QTest::mouseDClick(today, Qt::LeftButton);
    } else {
        diary.grid().setCurrentCell(0, Diary::SubjectColumn);
        diary.triggerMenu(Menu::EntryEdit);
    }
    VERIFY_DIALOGS(dialogs);

    if (kind == "binary" || kind == "link in") {
        // Only the length of the shown text is compared with what EntryTextFile::textOf makes of
        // the bytes; the file itself must still hold the same bytes.
        QCOMPARE(shownText.size(), EntryTextFile::textOf(binary).size());
        QCOMPARE(fileBytes(path), binary);
    } else if (kind == "vanished") {
        // A text file that has gone opens as an empty text.
        QCOMPARE(shownText, QString());
    }
    const QFileInfo after(path);
    QCOMPARE(after.exists(), before.exists());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.isDir(), before.isDir());
    // The diary row stays as it was for every kind.
    QCOMPARE(entriesOf(diary.diary()), QStringList{"12-7-2026|9:00:00 AM|odd"});
    // Nothing was made or changed through a link.
    if (kind == "link out")
        QCOMPARE(fileBytes(outside), QByteArray("not an entry\r\n"));
    if (kind == "dangling link")
        QVERIFY(!QFile::exists(outside));
}

// A new entry whose file name is a link to nowhere is refused like one of
// another diary: saving must not make the link's target.
void tst_Faults::entrySaveMakesNothingThroughALink()
{
    // The entry file's name is made a link to a file in another folder that does not exist.
    TestDiary diary;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("made.txt"));
    QVERIFY(QFile::link(outside, diary.entryFile(QStringLiteral("plan"), Today)));
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [](QWidget *d) {
        typeEntry(d, QStringLiteral("plan"), QStringLiteral("secret"));
        clickButton(d, "cmdAdd");
    });
    // The information message comes first, then the entry dialog is shown again and is cancelled.
    dialogs.expectMessage(MessageText::OtherDiary, MessageText::OtherDiaryCaption,
                          QMessageBox::Information);
    dialogs.expect(QStringLiteral("frmDiaryDetails"),
                   [](QWidget *d) { clickButton(d, "cmdCancel"); });
    diary.triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);
    // The link's target must not have been created, and no entry may have been added.
    QVERIFY(!QFile::exists(outside));
    QCOMPARE(diary.diary().entryCount(), 0);
}

void tst_Faults::deleteWhereTheTrashCannotTakeTheText_data()
{
    // Each row gives a part that the delete question must contain and whether the user answers
    // Yes.
    QTest::addColumn<QString>("why");
    QTest::addColumn<bool>("forGood");

    QTest::newRow("trash that cannot be written, Enter keeps the entry") << "Read-only" << false;
    QTest::newRow("trash that cannot be written, Yes deletes it for good") << "Read-only" << true;
    // "relhome" has no leading slash, so the trash cannot be placed under this HOME.
    QTest::newRow("no trash under a relative HOME") << "HOME (\"relhome\")" << true;
}

// The trash's info folder is a read-only disk, as when another user owns it:
// the text cannot go there, and nothing waits for it.
void tst_Faults::deleteWhereTheTrashCannotTakeTheText()
{
    QFETCH(QString, why);
    QFETCH(bool, forGood);
    TestDiary diary;
    // A home made inside the test diary's folder, whose trash info folder is a small disk that is
    // then made read-only.
    const QString home = diary.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.local/share/Trash/info")));
    TinyDisk info("64k", home + QStringLiteral("/.local/share/Trash/info"));
    MOUNT_OR_SKIP(info);
    QVERIFY(info.makeReadOnly());
    // The relative-HOME row sets HOME to "relhome"; the others use the prepared home. Either way
    // the working folder is the entry folder, where the count at the end would show anything made
    // under "relhome".
    const auto restore =
        homeAt(why.startsWith(u'H') ? "relhome" : QFile::encodeName(home), diary.entryFolder());
    diary.addEntry(Today, QStringLiteral("8:00:00 AM"), QStringLiteral("e1"), "text\r\n");
    // Cleared so that the check below shows whether the delete itself marked the diary as changed.
    diary.diary().setModified(false);
    diary.grid().setCurrentCell(0, Diary::SubjectColumn);

    ModalDialogs dialogs;
    QString asked;
    // The first question is the usual delete question, answered Yes; the second asks whether to
    // delete for good, since the trash could not take the text.
    dialogs.expectMessage(MessageText::DeleteQuestion, MessageText::DeleteCaption,
                          QMessageBox::Question, QMessageBox::Yes);
    dialogs.expect(QStringLiteral("QMessageBox"), [&asked, forGood](QWidget *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        asked = box->windowTitle() + u'|' + box->text();
        // Enter answers No: what cannot be undone needs a deliberate Yes.
        if (forGood)
            box->button(QMessageBox::Yes)->click();
        else
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    diary.triggerMenu(Menu::EntryDelete);
    VERIFY_DIALOGS(dialogs);
    // The second box must carry the "Delete" caption and must contain this row's reason.
    QVERIFY2(asked.startsWith("Delete|The text of this entry could not go to the trash:\n") &&
                 asked.contains(why) && asked.endsWith("\n\nDelete it for good?"),
             qPrintable(asked));
    // Yes removes the entry, marks the diary as changed and removes the text file; Enter leaves
    // all three as they were.
    QCOMPARE(diary.diary().entryCount(), forGood ? 0 : 1);
    QCOMPARE(diary.diary().isModified(), forGood);
    QCOMPARE(QFile::exists(diary.entryFile(QStringLiteral("e1"), Today)), !forGood);
    // The text and "home", and nothing made for a relative HOME.
    QCOMPARE(QDir(diary.entryFolder())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                 .size(),
             forGood ? 1 : 2);
}

void tst_Faults::journalThatCannotBeWritten_data()
{
    // Each row names the way the journal folder cannot be written: a plain file in its place, a
    // read-only disk, a full disk, or a relative HOME that gives no folder at all.
    QTest::addColumn<QString>("kind");

    QTest::newRow("a file in the journal folder's place") << "file";
    QTest::newRow("a read-only disk") << "read-only";
    QTest::newRow("a full disk") << "full";
    QTest::newRow("a relative HOME") << "relhome";
}

// Told once, at the first change, naming the folder or why there is none;
// the diary works on.
void tst_Faults::journalThatCannotBeWritten()
{
    QFETCH(QString, kind);
    // Each row uses its own disk, so the emptiness checked at the end covers only this row.
    TinyDisk disk;
    MOUNT_OR_SKIP(disk);
    const QString folder = disk.filePath(QStringLiteral("journals"));
    if (kind == "file")
        writeFileBytes(folder, "not a folder");
    if (kind == "read-only")
        QVERIFY(disk.makeReadOnly());
    if (kind == "full")
        QVERIFY(disk.fillLeaving(0));
    // Only the relative-HOME row changes HOME; every row moves the working folder onto the disk,
    // where a relative "relhome" would be made.
    const auto restore = homeAt(kind == "relhome" ? "relhome" : qgetenv("HOME"), disk.path());
    Diary diary;
    // For the relative HOME, the journal folder comes from the environment as the program finds
    // it; for the others, the folder on the disk is given directly.
    DiaryJournal journal(diary, kind == "relhome" ? Environment::fromSystem().journalFolder()
                                                  : Result<QString>(folder));
    QSignalSpy failed(&journal, &DiaryJournal::failed);
    // Two changes are made, but failed must be emitted only once.
    for (const char *subject : {"first", "second"})
        diary.addEntry({Today, QStringLiteral("8:00:00 AM"), QString::fromLatin1(subject)});
    QCOMPARE(failed.size(), 1);
    const QString told = failed[0][0].toString();
    // The message must name the folder, or, for a relative HOME, say what HOME was.
    QVERIFY2(told.contains(kind == "relhome" ? QStringLiteral("HOME (\"relhome\")") : folder),
             qPrintable(told));
    QCOMPARE(diary.entryCount(), 2);
    if (kind != "relhome")
        return;
    // The spelling's personal word lists follow the same rule: a fresh copy
    // of the program, so that the dictionary is opened under this HOME.
    if (SpellingDictionary::builtIn()) {
        // The child is given the environment as it is now, with HOME set to "relhome", and without
        // the two variables that could send the word list elsewhere.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_CONFIG_HOME", "ENCHANT_CONFIG_DIR"})
            environment.remove(QString::fromLatin1(name));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(disk.path());
        // A fresh process opens the dictionary under this HOME; the check runs only when
        // SpellingDictionary::builtIn() is true.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--spell")});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
    }
    // Neither the journal nor the spelling child may have made anything on the disk, not even a
    // "relhome" folder.
    QCOMPARE(QDir(disk.path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
             QStringList());
}

// A journal that a Save cannot remove would be offered again at the next
// start: told once, at the Save, naming it and why.
void tst_Faults::journalThatCannotBeRemoved()
{
    TinyDisk disk;
    MOUNT_OR_SKIP(disk);
    const QDir folder(disk.filePath(QStringLiteral("journals")));
    Diary diary;
    // This journal is given a plain folder path, not a Result with an error.
    DiaryJournal journal(diary, folder.path());
    QSignalSpy notRemoved(&journal, &DiaryJournal::notRemoved);
    diary.addEntry({Today, QStringLiteral("8:00:00 AM"), QStringLiteral("first")});
    // The first change must write exactly one journal file.
    const QStringList journals = folder.entryList({QStringLiteral("*.journal")});
    QCOMPARE(journals.size(), 1);
    // The folder read-only from now on: a mount of its own, since this copy
    // holds the journal's lock open for writing on the disk's.
    const QByteArray at = QFile::encodeName(folder.path());
    // The folder is bind-mounted onto itself so that it alone can then be remounted read-only; the
    // guard detaches that mount when the test ends.
    QVERIFY(::mount(at.constData(), at.constData(), nullptr, MS_BIND, nullptr) == 0);
    const auto unmount = qScopeGuard([&at] { ::umount2(at.constData(), MNT_DETACH); });
    QVERIFY(::mount(nullptr, at.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
            0);
    // Clearing the modified flag, as a save does, makes the journal try to remove its file, which
    // the read-only mount refuses.
    diary.setModified(false); // as a Save leaves it
    QCOMPARE(notRemoved.size(), 1);
    const QString told = notRemoved[0][0].toString();
    // The message must name the journal's path and give the system's reason.
    QVERIFY2(told.contains(folder.filePath(journals[0])) && told.contains("Read-only file system"),
             qPrintable(told));
    // discard still reports success, and the journal file is left in place.
    QVERIFY(journal.discard().ok());
    QVERIFY(folder.exists(journals[0]));
}

void tst_Faults::oddDiaryFile_data()
{
    // Each row gives what the chosen name has become by the time it is read, and the part of the
    // message expected; an empty part means no message at all.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");

    QTest::newRow("gone: nothing happens, as for any missing name") << "gone" << QString();
    QTest::newRow("a pipe nobody writes to") << "pipe"
                                             << "It is not a file.";
    QTest::newRow("hundreds of megabytes") << "huge"
                                           << "It is larger than 95 MB";
}

void tst_Faults::oddDiaryFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    TestDiary diary;
    // A "kept" entry, not modified, shows that a refused open leaves the current diary as it was.
    diary.addEntry(Today, QStringLiteral("9:00:00 AM"), QStringLiteral("kept"));
    diary.diary().setModified(false);
    const QString path = diary.filePath(QStringLiteral("odd.dry"));

    ModalDialogs dialogs;
    // The name is chosen while it is a diary file, and has become something
    // else by the time it is read.
    writeFileBytes(path, dentistRecord + blankRecord);
    // Inside the file dialog, the file is removed and, for pipe or huge, replaced, so the name
    // changes between choosing and reading.
    dialogs.expect(QStringLiteral("QFileDialog"), [path, kind](QWidget *d) {
        QFile::remove(path);
        if (kind == "pipe")
            makeFifo(path);
        if (kind == "huge")
            makeHugeFile(path);
        auto *files = qobject_cast<QFileDialog *>(d);
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        // accept is called through QDialog, so the dialog closes with the typed name without going
        // through its own accept.
        static_cast<QDialog *>(files)->accept();
    });
    QString told;
    // For the "gone" row no message is expected, and told stays empty, which contains the empty
    // why.
    if (!why.isEmpty())
        expectFailure(dialogs, path, &told);
    diary.triggerMenu(Menu::FileOpen);
    VERIFY_DIALOGS(dialogs);

    QVERIFY2(told.contains(why), qPrintable(told));
    QCOMPARE(entriesOf(diary.diary()), QStringList{"12-7-2026|9:00:00 AM|kept"});
    // The caption must stay untitled, so the refused file was not made the current diary.
    QCOMPARE(diary.window().windowTitle(), frmDiary::UntitledCaption);
    QVERIFY(!diary.diary().isModified());
}

void tst_Faults::largeDiaryMemory_data()
{
    // Each row gives the file size to make and whether the open succeeds.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("opens");

    QTest::newRow("30 MB of entries opens") << qint64(30) * 1000 * 1000 << true;
    QTest::newRow("300 MB is refused unread") << qint64(300) * 1000 * 1000 << false;
}

void tst_Faults::largeDiaryMemory()
{
    QFETCH(qint64, size);
    QFETCH(bool, opens);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.dry"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The 30 MB file is written in whole chunks of 10000 records each, as many as fit in size,
        // so it holds only whole records and is at most 30 MB.
        if (opens) {
            QByteArray chunk;
            for (int k = 0; k < 10000; ++k)
                chunk += record("12-7-2026", "7:05:31 PM",
                                "an entry with a long subject, " + QByteArray::number(k));
            while (file.size() + chunk.size() <= size)
                QCOMPARE(file.write(chunk), chunk.size());
        } else {
            // The 300 MB file is sparse, so a refusal that reads nothing costs no time.
            QVERIFY(file.resize(size));
        }
    }
    const qint64 fileKb = QFileInfo(path).size() / 1024;

    // The open runs in a child process so that its peak memory is not raised by this test's own
    // earlier work.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open-diary"), path});
    // Waits up to four minutes for the child.
    QVERIFY(child.waitForFinished(240000));
    const QList<QByteArray> result = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(result.size(), 3);
    QCOMPARE(result[0], opens ? QByteArray("opened") : QByteArray("refused"));
    const qint64 grownKb = result[1].toLongLong();
    // The header row, a row per record and the blank last row.
    if (opens)
        QCOMPARE(result[2].toInt(), int(QFileInfo(path).size() / DiaryRecord::Length) + 1);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer keeps freed memory aside, so the peak says nothing here");
#endif
    // Growth must stay under six times the file's size; for the 300 MB file that refused it, it
    // must also stay under 10 MB.
    QVERIFY2(
        grownKb < 6 * fileKb,
        qPrintable(
            QStringLiteral("memory grew by %1 kB for a file of %2 kB").arg(grownKb).arg(fileKb)));
    if (!opens)
        QVERIFY2(grownKb < 10 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(grownKb)));
}

int main(int argc, char *argv[])
{
    // The child modes are chosen before any QApplication is made; openDiaryAndMeasure makes its
    // own.
    if (argc == 3 && qstrcmp(argv[1], "--write-diaries") == 0)
        return writeDiariesForever(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--open-diary") == 0)
        return openDiaryAndMeasure(QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && qstrcmp(argv[1], "--spell") == 0)
        return spellAndAddAWord();
    // With no child mode, the arguments go to Qt Test as usual.
    QApplication application(argc, argv);
    tst_Faults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"
