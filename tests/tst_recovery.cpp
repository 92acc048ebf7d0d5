// Two copies of the program at once, and a copy killed before its diary was
// saved: real processes, each a copy of the diary with its own window.
#include "core/diary.h"
#include "core/diaryfile.h"
#include "core/environment.h"
#include "document/filecommands.h"
#include "entries/entrycommands.h"
#include "main_window/frmdiary.h"
#include "support/diaryrows.h"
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
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace
{

const QString Changed = QStringLiteral(
    "The diary file has changed on disk since it was opened. Replace it with the entries shown "
    "here?");
const EntryRow dentist{"12-7-2026", "7:05:31 PM", "dentist"};
const EntryRow car{"12-8-2026", "9:00:00 AM", "car"};
const EntryRow lunch{"12-9-2026", "1:00:00 PM", "lunch"};
const QByteArray dentistRecord = record("12-7-2026", "7:05:31 PM", "dentist");
const QByteArray carRecord = record("12-8-2026", "9:00:00 AM", "car");

// The other copy of the program: a window of its own over the diary file,
// which it opens, changes through the entry commands as the entry dialog's
// Add and Delete do, and then either saves or leaves unsaved. It says "ready"
// and waits to be killed.
int runOtherCopy(const QStringList &arguments)
{
    const QString entryFolder = arguments.value(0);
    const QString journalFolder = arguments.value(1);
    const QString diaryFile = arguments.value(2);
    const QString changes = arguments.value(3);
    const bool save = arguments.value(4) == QStringLiteral("save");

    Environment environment(RegionalSettings(QLocale(QStringLiteral("en_US"))), entryFolder);
    environment.fixClock(TestDiary::Moment);
    environment.setJournalFolder(journalFolder);
    Diary diary;
    frmDiary window(diary, environment);
    EntryGrid &grid = *window.grid();
    FileCommands files(&window, diary, grid, environment);
    EntryCommands entries(&window, diary, grid, environment);
    if (!diaryFile.isEmpty())
        files.openDiaryFile(diaryFile);
    const auto yes = [] { return true; };
    // The journal's disk is filled up, and freed again.
    QFile filler(journalFolder + QStringLiteral("/../filler"));
    for (const QString &change : changes.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = change.split(u':');
        if (parts[0] == QStringLiteral("fill") &&
            filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            while (filler.write(QByteArray(4096, 'f')) > 0) {
            }
        else if (parts[0] == QStringLiteral("free"))
            filler.remove();
        else if (parts[0] == QStringLiteral("add"))
            entries.saveEntry({parts[1], QStringLiteral("8:00:00 AM"), parts[2], parts[2]}, &window,
                              yes);
        else if (parts[0] == QStringLiteral("overwrite"))
            entries.saveEntry(
                {parts[1], QStringLiteral("11:11:11 AM"), parts[2], QStringLiteral("again")},
                &window, yes);
        else if (parts[0] == QStringLiteral("delete")) {
            grid.setCurrentCell(diary.findEntry(parts[1], parts[2]), Diary::SubjectColumn);
            entries.deleteCurrentEntry();
        }
    }
    if (save)
        files.saveFile();
    // What the copy was told, as dialogs nobody expected.
    ModalDialogs told;
    QTest::qWait(100);
    std::printf("%s\nready\n", qPrintable(told.problems()));
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// A copy that starts as it is told to ("go" on its input) and offers what it
// finds, holding the question open for a second; it says when it waits,
// whether it asked, and how many entries it has then.
int offerWhenTold(const QString &journalFolder)
{
    TestDiary copy;
    copy.environment().setJournalFolder(journalFolder);
    std::printf("waiting\n");
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 1;
    bool asked = false;
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("QMessageBox"), [&asked](QWidget *d) {
        asked = true;
        QThread::sleep(1);
        qobject_cast<QMessageBox *>(d)->button(QMessageBox::Yes)->click();
    });
    copy.window().offerRecovery();
    std::printf("%s %d\n", asked ? "asked" : "not asked", copy.diary().entryCount());
    return 0;
}

} // namespace

class tst_Recovery : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void anotherCopysSaveIsNotUndoneSilently_data();
    void anotherCopysSaveIsNotUndoneSilently();
    void killedCopysChangesAreOffered_data();
    void killedCopysChangesAreOffered();
    void runningCopysJournalIsLeftAlone();
    void copiesStartedTogetherAfterKills();

private:
    // Starts the other copy and kills it with SIGKILL once it is ready; what
    // it printed, which is what it was told, or nothing when it failed.
    QByteArray runAndKill(const QStringList &arguments);
};

void tst_Recovery::cleanup()
{
    QCOMPARE(leftoverWindows(), QString());
}

QByteArray tst_Recovery::runAndKill(const QStringList &arguments)
{
    QProcess copy;
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.start(QCoreApplication::applicationFilePath(),
               QStringList{QStringLiteral("--other-copy")} + arguments);
    if (!copy.waitForReadyRead(30000))
        return {};
    ::kill(pid_t(copy.processId()), SIGKILL);
    if (!copy.waitForFinished(30000) || copy.exitStatus() != QProcess::CrashExit)
        return {};
    return copy.readAllStandardOutput();
}

void tst_Recovery::anotherCopysSaveIsNotUndoneSilently_data()
{
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("replace");
    QTest::newRow("merged") << true << false;
    QTest::newRow("not this diary's any more: No keeps the other copy's file") << false << false;
    QTest::newRow("not this diary's any more: Yes replaces it") << false << true;
}

// Copies A and B open one diary; B adds an entry and saves. A's Save merges
// B's entry with its own; where B's file cannot be read as a version of this
// diary, A asks before it would drop it.
void tst_Recovery::anotherCopysSaveIsNotUndoneSilently()
{
    QFETCH(bool, readable);
    QFETCH(bool, replace);
    TestDiary a;
    const QString path = a.filePath(QStringLiteral("shared.dry"));
    writeFileBytes(path, dentistRecord + blankRecord);
    {
        ModalDialogs opening;
        opening.expectFileDialog(path);
        a.triggerMenu(Menu::FileOpen);
        VERIFY_DIALOGS(opening);
    }
    QVERIFY(!runAndKill({a.entryFolder(), QString(), path, QStringLiteral("add:12-8-2026:car"),
                         QStringLiteral("save")})
                 .isEmpty());
    const QByteArray carOfB = record("12-8-2026", "8:00:00 AM", "car");
    QCOMPARE(fileBytes(path), dentistRecord + carOfB + blankRecord);
    // Larger than any diary: read as none.
    if (!readable) {
        QFile file(path);
        QVERIFY(file.resize(DiaryFile::MaxBytes + 1));
    }

    a.diary().addEntry(lunch);
    const QByteArray lunchRecord = record("12-9-2026", "1:00:00 PM", "lunch");
    ModalDialogs saving;
    if (!readable)
        saving.expectMessage(Changed, MessageText::Diary, QMessageBox::Question,
                             replace ? QMessageBox::Yes : QMessageBox::No);
    a.triggerMenu(Menu::FileSave);
    VERIFY_DIALOGS(saving);
    if (readable) {
        QCOMPARE(fileBytes(path), dentistRecord + lunchRecord + carOfB + blankRecord);
        QVERIFY(!a.diary().isModified());
        return;
    }
    if (!replace) {
        QCOMPARE(QFileInfo(path).size(), DiaryFile::MaxBytes + 1);
        QVERIFY(a.diary().isModified());
        return;
    }
    QCOMPARE(fileBytes(path), dentistRecord + lunchRecord + blankRecord);
    QVERIFY(!a.diary().isModified());
    // Saved here, the file is this copy's again: the next Save asks nothing.
    a.diary().addEntry(car);
    ModalDialogs again;
    a.triggerMenu(Menu::FileSave);
    VERIFY_DIALOGS(again);
}

void tst_Recovery::killedCopysChangesAreOffered_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<EntryRows>("restored");
    QTest::addColumn<bool>("restore");

    const EntryRow carAdded{"12-8-2026", "8:00:00 AM", "car"};
    const EntryRow dentistAgain{"12-7-2026", "11:11:11 AM", "dentist"};
    QTest::newRow("entry saves") << true << "add:12-8-2026:car" << EntryRows{dentist, carAdded, {}}
                                 << true;
    QTest::newRow("an overwrite") << true << "overwrite:12-7-2026:dentist"
                                  << EntryRows{dentistAgain, {}} << true;
    QTest::newRow("a delete") << true << "delete:12-7-2026:dentist" << EntryRows{{}} << true;
    QTest::newRow("save, delete and overwrite")
        << true << "add:12-8-2026:car,delete:12-7-2026:dentist,overwrite:12-8-2026:car"
        << EntryRows{{"12-8-2026", "11:11:11 AM", "car"}, {}} << true;
    QTest::newRow("an untitled diary")
        << false << "add:12-8-2026:car" << EntryRows{carAdded, {}} << true;
    QTest::newRow("No drops them") << true << "add:12-8-2026:car" << EntryRows{} << false;

    // The journal's disk fills up after the first entry and is freed before
    // the last; the records grow past the journal's last page.
    QString changes = QStringLiteral("add:12-8-2026:car,fill");
    EntryRows all{dentist, carAdded};
    for (int k = 0; k < 30; ++k) {
        const QString subject =
            QStringLiteral("an entry whose subject takes most of its letters %1").arg(k);
        changes += QStringLiteral(",add:12-9-2026:") + subject;
        all.push_back({QStringLiteral("12-9-2026"), QStringLiteral("8:00:00 AM"), subject});
    }
    changes += QStringLiteral(",free,add:12-10-2026:gym");
    all.insert(all.end(), {{"12-10-2026", "8:00:00 AM", "gym"}, {}});
    QTest::newRow("a full disk on the way") << true << changes << all << true;
}

// A copy killed between its entry saves and the diary's Save: at the next
// start the changes are offered, and Yes brings them back unsaved.
void tst_Recovery::killedCopysChangesAreOffered()
{
    QFETCH(bool, named);
    QFETCH(QString, changes);
    QFETCH(EntryRows, restored);
    QFETCH(bool, restore);
    QTemporaryDir journals;
    const bool full = changes.contains(QStringLiteral("fill"));
    TinyDisk disk;
    if (full)
        MOUNT_OR_SKIP(disk);
    const QString journalFolder =
        full ? disk.filePath(QStringLiteral("journals")) : journals.path();
    TestDiary next;
    next.environment().setJournalFolder(journalFolder);
    const QString path = next.filePath(QStringLiteral("diary.dry"));
    const QByteArray saved = dentistRecord + blankRecord;
    writeFileBytes(path, saved);
    const QByteArray told = runAndKill({next.entryFolder(), journalFolder, named ? path : QString(),
                                        changes, QStringLiteral("keep")});
    QVERIFY(told.endsWith("ready\n"));
    QCOMPARE(fileBytes(path), saved);
    // A full disk is told once, with its reason.
    QCOMPARE(told.count("Unsaved changes can no longer be recovered after a crash: "),
             full ? 1 : 0);
    QCOMPARE(told.contains("No space left on device"), full);

    QString asked;
    {
        ModalDialogs dialogs;
        dialogs.expect(QStringLiteral("QMessageBox"), [&](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            asked = box->text();
            box->button(restore ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        next.window().offerRecovery();
        VERIFY_DIALOGS(dialogs);
    }
    // The journal keeps the real time it began, whatever the test's clock says.
    const QString diaryName = named ? path : QStringLiteral("Untitled");
    const QRegularExpression question(
        QStringLiteral("^Unsaved entries of %1 from %2 \\d+:\\d\\d:\\d\\d [AP]M were found\\. "
                       "Restore them\\?$")
            .arg(QRegularExpression::escape(diaryName),
                 QDate::currentDate().toString(QStringLiteral("M/d/yyyy"))));
    QVERIFY2(question.match(asked).hasMatch(), qPrintable(asked));
    if (restore) {
        QCOMPARE(diaryRows(next.diary()), restored);
        QVERIFY(next.diary().isModified());
        QCOMPARE(next.diary().fileName(), named ? path : QString());
        QCOMPARE(fileBytes(path), saved);
    } else {
        QCOMPARE(diaryRows(next.diary()), EntryRows{{}});
    }
    // Either way the journal is dealt with: nothing is offered a second time.
    ModalDialogs none;
    next.window().offerRecovery();
    VERIFY_DIALOGS(none);
}

// The journal of a copy that is still running is not offered to another.
void tst_Recovery::runningCopysJournalIsLeftAlone()
{
    QTemporaryDir journals;
    TestDiary first;
    first.environment().setJournalFolder(journals.path());
    Diary diary;
    frmDiary running(diary, first.environment());
    diary.addEntry(car);
    QCOMPARE(QDir(journals.path()).entryList({QStringLiteral("*.journal")}).size(), 1);

    TestDiary second;
    second.environment().setJournalFolder(journals.path());
    ModalDialogs none;
    second.window().offerRecovery();
    VERIFY_DIALOGS(none);
    // Closing with the changes dropped removes the journal.
    diary.setModified(false);
    QCOMPARE(QDir(journals.path()).entryList({QStringLiteral("*.journal")}), QStringList());
}

// Copies killed after their diary was saved leave a lock without a journal,
// and one killed before leaves its journal. Two copies started together then:
// only one of them asks about the journal and replays it, and the stale
// locks are gone.
void tst_Recovery::copiesStartedTogetherAfterKills()
{
    QTemporaryDir journals;
    TestDiary test;
    const QString path = test.filePath(QStringLiteral("diary.dry"));
    writeFileBytes(path, dentistRecord + blankRecord);
    for (const char *kill : {"car,save", "lunch,save", "tea,keep"}) {
        const QStringList what = QString::fromLatin1(kill).split(u',');
        QVERIFY(
            !runAndKill({test.entryFolder(), journals.path(), what[1] == "save" ? path : QString(),
                         QStringLiteral("add:12-8-2026:") + what[0], what[1]})
                 .isEmpty());
    }
    QCOMPARE(QDir(journals.path()).entryList({QStringLiteral("*.lock")}).size(), 3);
    QProcess copies[2];
    for (QProcess &copy : copies)
        copy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--offer"), journals.path()});
    for (QProcess &copy : copies)
        QVERIFY(copy.waitForReadyRead(30000) && copy.readLine() == "waiting\n");
    // The second scans while the first asks.
    for (QProcess &copy : copies) {
        QVERIFY(copy.write("go\n") == 3 && copy.waitForBytesWritten(30000));
        QTest::qWait(200);
    }
    QStringList said;
    for (QProcess &copy : copies) {
        QVERIFY(copy.state() == QProcess::NotRunning || copy.waitForFinished(30000));
        said.append(QString::fromLocal8Bit(copy.readAllStandardOutput().trimmed()));
    }
    said.sort();
    QCOMPARE(said, (QStringList{"asked 1", "not asked 0"}));
    QCOMPARE(QDir(journals.path()).entryList({QStringLiteral("*.lock")}), QStringList());
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--other-copy") == 0)
        return runOtherCopy(QCoreApplication::arguments().mid(2));
    if (argc >= 2 && qstrcmp(argv[1], "--offer") == 0)
        return offerWhenTold(QCoreApplication::arguments().value(2));
    tst_Recovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
