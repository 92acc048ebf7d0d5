/*
 * Tests of the private diary, mostly driven through menu commands and dialogs answered by
 * ModalDialogs. protectedDiary saves a two-entry diary and protects it, and each test then opens,
 * damages, re-keys, scans or replays it. main doubles as a child process: given --cycle-protection
 * and a folder, it runs cycleProtection instead of the tests. killedAtAnyMomentLosesNothing starts
 * that child, kills it at a random moment and checks what it left on disk. TMPDIR is set in
 * initTestCase, and each test gets a fresh journal folder inside it.
 */
#include "core/diaryfile.h"
#include "core/diaryjournal.h"
#include "core/entrytextfile.h"
#include "core/entrytextreader.h"
#include "core/privatediaryfile.h"
#include "main_window/frmdiary.h"
#include "support/entrydialog.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"
#include "widgets/entrygrid.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>

namespace
{

// The password given when protecting the diary, and the first one tried when opening it.
const QString Password = QStringLiteral("correct horse battery staple");
// The date key used for every entry in these tests.
const QString Today = QStringLiteral("12-7-2026");

void typeInto(QWidget *dialog, const char *field, const QString &text)
{
    // Sets the text directly on the named QLineEdit, without typing key events.
    dialog->findChild<QLineEdit *>(QLatin1String(field))->setText(text);
}

// Answers Protect with Password and keeps the recovery key it shows.
void expectProtection(ModalDialogs &dialogs, QString *recoveryKey)
{
    // The password is typed twice, into the field and its repeat.
    dialogs.expect(QStringLiteral("frmPassword"), [](QWidget *d) {
        typeInto(d, "txtPassword", Password);
        typeInto(d, "txtRepeat", Password);
        clickButton(d, "cmdOK");
    });
    // The recovery key shown after protecting is copied out before OK, so that tests can unlock
    // with it later.
    dialogs.expect(QStringLiteral("frmRecoveryKey"), [recoveryKey](QWidget *d) {
        *recoveryKey = d->findChild<QLineEdit *>(QStringLiteral("txtRecoveryKey"))->text();
        clickButton(d, "cmdOK");
    });
}

// Types each of typed into the unlock dialog in turn; all but the last must
// be refused with a reason, the dialog staying open.
void expectUnlock(ModalDialogs &dialogs, const QStringList &typed, bool recoveryKey = false)
{
    // typed is captured by copy, and the loop runs over that copy, so comparing addresses
    // identifies the last element by position, not by value.
    dialogs.expect(QStringLiteral("frmUnlock"), [&dialogs, typed, recoveryKey](QWidget *d) {
        if (recoveryKey)
            clickButton(d, "cmdRecoveryKey");
        for (const QString &attempt : typed) {
            typeInto(d, "txtPassword", attempt);
            clickButton(d, "cmdOK");
            const QString why = d->findChild<QLabel *>(QStringLiteral("lblWrong"))->text();
            // Every attempt but the last must leave a reason in lblWrong while the dialog stays
            // shown.
            if (&attempt != &typed.last() && (why.isEmpty() || !d->isVisible()))
                dialogs.fail(QStringLiteral("a wrong entry was not refused: ") + attempt);
        }
        // After the last attempt the dialog must have closed.
        if (d->isVisible())
            dialogs.fail(QStringLiteral("the right entry did not open the diary"));
    });
}

// The password the child changes to in each cycle. The parent tries it when Password fails.
const QString OtherPassword = QStringLiteral("a second password");
// The number of entries the child writes. After each kill the parent expects exactly this many,
// each with its text.
constexpr int CycledEntries = 12;

QString cycledText(int entry)
{
    // The exact text of entry N that the parent expects to read back.
    return QStringLiteral("words of entry %1").arg(entry);
}

// Child: the entries of a diary in folder protected, saved, given another
// password and made plain again, over and over, until it is killed.
int cycleProtection(const QString &folder)
{
    // The child is a separate process with no QApplication of its own, so it builds a
    // QCoreApplication from a fixed argv.
    int argc = 1;
    char name[] = "tst_privacy";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    Environment environment(RegionalSettings(QLocale(QStringLiteral("en_US"))), folder);
    // Uses the smallest key limits for every password and key the child makes.
    environment.setKeyLimits(KeyLimits::smallest());
    Diary diary;
    const QString path = QDir(folder).filePath(QStringLiteral("cycled.dry"));
    // Writes each entry's text file before the plain diary is first saved.
    for (int entry = 0; entry < CycledEntries; ++entry) {
        const QString subject = QStringLiteral("entry %1").arg(entry);
        diary.addEntry({Today, QStringLiteral("9:00:00 AM"), subject});
        if (!EntryTextFile::write(environment.entryTextFile(subject, Today).value(),
                                  cycledText(entry))
                 .ok())
            return 1;
    }
    // A nonzero return from the child marks a failure; the loop below never returns normally.
    if (!DiaryFile::save(diary, path).ok())
        return 1;
    // The line is flushed so that the parent's waitForReadyRead returns only once the plain diary
    // and its texts are on disk.
    std::fputs("cycling\n", stdout);
    std::fflush(stdout);
    for (;;) {
        // Each cycle makes a new header and key from Password.
        SealResult<PrivateHeader::Protection> made =
            PrivateHeader::protect(Password, environment.keyLimits());
        const auto seal =
            std::make_shared<const PrivateSeal>(PrivateSeal{made->header, std::move(made->key)});
        if (!PrivateDiaryFile::protect(diary, seal, environment).ok() ||
            !DiaryFile::save(diary, path).ok())
            return 1;
        // Re-keys the same header to OtherPassword and unlocks it with that password, to build the
        // seal passed to changePassword.
        SealResult<PrivateHeader> header =
            seal->header.withPassword(OtherPassword, seal->key, environment.keyLimits());
        SealResult<DiaryKey> key = header->unlock(OtherPassword);
        // Changing the password and then removing protection returns the diary to plain before the
        // next cycle.
        if (!PrivateDiaryFile::changePassword(
                 diary, std::make_shared<const PrivateSeal>(
                            PrivateSeal{header.value(), std::move(key.value())}))
                 .ok() ||
            !PrivateDiaryFile::removeProtection(diary, environment).ok())
            return 1;
    }
}

// Every file below folder, its path and bytes.
QList<std::pair<QString, QByteArray>> filesBelow(const QString &folder)
{
    QList<std::pair<QString, QByteArray>> files;
    // Hidden and system files are included and subfolders are walked, so nothing below the folder
    // escapes the scan.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.append({path, fileBytes(path)});
    }
    return files;
}

} // namespace

// The private diary through the real windows: protecting it, opening it with
// its password or recovery key, changing and removing the password, a damaged
// file, and nothing of it on disk in the clear.
class tst_Privacy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void protectsAndOpens_data();
    void protectsAndOpens();
    void damagedDiaryOffersItsLastGoodCopy();
    void changesAndRemovesThePassword();
    void nothingReachesTheDiskInClear();
    void journalReplaysWithTheDiarysKeyAlone();
    void killedAtAnyMomentLosesNothing();

private:
    // A saved diary of two entries with texts, made private.
    QString protectedDiary(QString *recoveryKey);

    // Made after journals_ in init(), with the journal folder as its argument.
    std::unique_ptr<TestDiary> test_;
    // Created with the test object, before initTestCase, and holds the journal folders and,
    // through TMPDIR, temporary files.
    QTemporaryDir temporary_;
    // A fresh journal folder for each test, so the journal counts start from zero.
    std::unique_ptr<QTemporaryDir> journals_;
};

void tst_Privacy::initTestCase()
{
    // Temporary files are looked for in a folder of this test's own.
    qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
}

void tst_Privacy::init()
{
    journals_ = std::make_unique<QTemporaryDir>(temporary_.filePath(QStringLiteral("journals")));
    // Each test's TestDiary is given the journal folder just made.
    test_ = std::make_unique<TestDiary>(journals_->path());
}

void tst_Privacy::cleanup()
{
    // Destroyed before the check, so the diary's window is not counted as left over.
    test_.reset();
    QVERIFY2(leftoverWindows().isEmpty(), qPrintable(leftoverWindows()));
}

QString tst_Privacy::protectedDiary(QString *recoveryKey)
{
    test_->addEntry(Today, QStringLiteral("7:05:31 PM"), QStringLiteral("dentist"),
                    QByteArray("filling\r\n"));
    test_->addEntry(Today, QStringLiteral("8:00:00 PM"), QStringLiteral("supper"),
                    QByteArray("soup\r\n"));
    const QString path = test_->filePath(QStringLiteral("week.dry"));
    // On a failed save it returns an empty path, which the caller's checks then trip over.
    if (!DiaryFile::save(test_->diary(), path).ok())
        return {};
    ModalDialogs dialogs;
    expectProtection(dialogs, recoveryKey);
    test_->triggerMenu("mnuFileProtect");
    // The helper returns a value and so cannot use QVERIFY. Dialog problems are logged as a
    // warning instead.
    if (!dialogs.problems().isEmpty())
        qWarning("%s", qPrintable(dialogs.problems()));
    return path;
}

void tst_Privacy::protectsAndOpens_data()
{
    QTest::addColumn<bool>("byRecoveryKey");
    QTest::addColumn<QStringList>("wrong");

    // Each row adds wrong attempts before the right one. "Correct horse…" differs from Password
    // only by a capital, and the other wrong attempt is empty.
    QTest::newRow("password") << false << QStringList();
    QTest::newRow("a wrong password first, and an empty one")
        << false << QStringList{QStringLiteral("Correct horse battery staple"), QString()};
    QTest::newRow("recovery key") << true << QStringList();
    QTest::newRow("a mistyped recovery key first")
        << true << QStringList{QStringLiteral("ABCD-EFGH")};
}

void tst_Privacy::protectsAndOpens()
{
    QFETCH(bool, byRecoveryKey);
    QFETCH(QStringList, wrong);
    QString recoveryKey;
    const QString path = protectedDiary(&recoveryKey);
    QVERIFY(test_->diary().isPrivate());
    // A protected diary is marked "(private)" in the window title.
    QVERIFY(test_->window().windowTitle().contains(QStringLiteral("(private)")));
    QVERIFY(!recoveryKey.isEmpty());
    // The clear texts are gone; the sealed ones tell nothing in their names.
    QVERIFY(!QFile::exists(test_->entryFile(QStringLiteral("dentist"), Today)));
    // A saved private diary file must start with a zero byte.
    QVERIFY(fileBytes(path).startsWith('\0'));

    // Cleared so that the entries seen afterwards can only have come from the opened file.
    test_->diary().clear();
    ModalDialogs dialogs;
    dialogs.expectFileDialog(path);
    // The right password or recovery key comes last, after the row's wrong attempts.
    expectUnlock(dialogs, wrong + QStringList{byRecoveryKey ? recoveryKey : Password},
                 byRecoveryKey);
    test_->triggerMenu(Menu::FileOpen);
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(test_->diary().entryCount(), 2);
    QVERIFY(test_->diary().isPrivate());
    // Reads through the seal of the opened diary. Row 1's stored "soup\r\n" reads back as "soup".
    EntryTextReader reader(test_->environment(), test_->diary().seal().get());
    QCOMPARE(reader.read(test_->diary(), 1).text(), QStringLiteral("soup"));
}

// A damaged private diary is never told as a wrong password: the message
// says it is damaged and offers the copy kept at the last save.
void tst_Privacy::damagedDiaryOffersItsLastGoodCopy()
{
    QString recoveryKey;
    const QString path = protectedDiary(&recoveryKey);
    test_->addEntry(Today, QStringLiteral("9:00:00 PM"), QStringLiteral("late"));
    // This save keeps a copy of the file as the previous save left it, two entries without "late".
    QVERIFY(DiaryFile::save(test_->diary(), path).ok());
    QByteArray bytes = fileBytes(path);
    // Flips the lowest bit of one byte twenty bytes from the end.
    bytes[bytes.size() - 20] = char(bytes[bytes.size() - 20] ^ 0x01);
    writeFileBytes(path, bytes);

    test_->diary().clear();
    ModalDialogs dialogs;
    dialogs.expectFileDialog(path);
    expectUnlock(dialogs, {Password});
    // The message must say "damaged" and must not mention a password. Yes accepts the copy it
    // offers.
    dialogs.expect(QStringLiteral("QMessageBox"), [&dialogs](QWidget *d) {
        const QString text = static_cast<QMessageBox *>(d)->text();
        if (!text.contains(QStringLiteral("damaged")) || text.contains(QStringLiteral("password")))
            dialogs.fail(QStringLiteral("not told as damaged: ") + text);
        static_cast<QMessageBox *>(d)->button(QMessageBox::Yes)->click();
    });
    // The offered copy is private too, and asks for the password again.
    expectUnlock(dialogs, {Password});
    test_->triggerMenu(Menu::FileOpen);
    VERIFY_DIALOGS(dialogs);
    // The copy as it was before the last save: the two first entries.
    QCOMPARE(test_->diary().entryCount(), 2);
    // The diary now open is the previous copy, not the damaged file.
    QCOMPARE(test_->diary().fileName(), PrivateDiaryFile::previousCopyOf(path));
}

void tst_Privacy::changesAndRemovesThePassword()
{
    QString recoveryKey;
    const QString path = protectedDiary(&recoveryKey);
    // A password in several scripts, to check how non-ASCII passwords are handled.
    const QString newPassword = QStringLiteral("ünïcödé, نص, 文字");
    ModalDialogs dialogs;
    // Changing the password first asks for the current one, after a refused wrong attempt.
    expectUnlock(dialogs, {QStringLiteral("wrong"), Password});
    dialogs.expect(QStringLiteral("frmPassword"), [newPassword](QWidget *d) {
        typeInto(d, "txtPassword", newPassword);
        typeInto(d, "txtRepeat", newPassword);
        clickButton(d, "cmdOK");
    });
    test_->triggerMenu("mnuFileChangePassword");
    VERIFY_DIALOGS(dialogs);

    // The old password opens nothing now; the new one and the recovery key do.
    QString why;
    // The header is read straight from the saved file, away from the windows.
    const SealResult<PrivateHeader> header = PrivateDiaryFile::readHeader(path, why);
    QVERIFY(header.ok());
    QCOMPARE(header->unlock(Password).error(), SealError::WrongPassword);
    // Unlocking with the NFD form of the new password must succeed.
    QVERIFY(header->unlock(newPassword.normalized(QString::NormalizationForm_D)).ok());
    // The recovery key made at protection still opens the re-keyed header.
    QVERIFY(header->unlockWithRecoveryKey(recoveryKey).ok());

    expectUnlock(dialogs, {newPassword});
    // Removing the password also asks for the current one, then asks for confirmation, which is
    // answered Yes.
    dialogs.expectMessage(
        QStringLiteral("The diary and the texts of its entries will be readable by anyone who "
                       "gets the files. Remove the password?"),
        QStringLiteral("Remove Password"), QMessageBox::Question, QMessageBox::Yes);
    test_->triggerMenu("mnuFileRemovePassword");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(!test_->diary().isPrivate());
    QVERIFY(!PrivateDiaryFile::isPrivate(path));
    // The entry's text is back in the clear with exactly its first bytes, CRLF included.
    QCOMPARE(fileBytes(test_->entryFile(QStringLiteral("supper"), Today)), QByteArray("soup\r\n"));
    // No previous copy of the private file is left once protection is removed.
    QVERIFY(!QFile::exists(PrivateDiaryFile::previousCopyOf(path)));
}

// Words written into a private diary are found in no file: not in the
// diary, its texts or their names, the journal, the trash, temporary files.
void tst_Privacy::nothingReachesTheDiskInClear()
{
    QString recoveryKey;
    const QString path = protectedDiary(&recoveryKey);
    // Marker words that appear nowhere else, one of them with non-ASCII letters.
    const QStringList markers{QStringLiteral("zebrafinch"), QStringLiteral("quetzalmoth"),
                              QStringLiteral("Ålandsgrötz")};
    ModalDialogs dialogs;
    for (const QString &marker : markers) {
        // Each marker becomes an entry's subject, and its text is "a day of" plus the marker.
        dialogs.expect(QStringLiteral("frmDiaryDetails"), [marker](QWidget *d) {
            typeEntry(d, marker, QStringLiteral("a day of ") + marker);
            clickButton(d, "cmdAdd");
        });
        test_->triggerMenu(Menu::EntryNew);
    }
    VERIFY_DIALOGS(dialogs);
    test_->triggerMenu(Menu::FileSave);
    // Selects the last of the five entries (two plus three) so that the Delete command removes one
    // marker entry.
    test_->grid().setCurrentCell(test_->diary().entryCount() - 1, 2);
    dialogs.expectMessage(QStringLiteral("Delete the existing Diary Entry?"),
                          QStringLiteral("Delete"), QMessageBox::Question, QMessageBox::Yes);
    test_->triggerMenu(Menu::EntryDelete);
    dialogs.expectFileDialog(test_->filePath(QStringLiteral("copy.dry")));
    // Saving under a second name gives the scan another file to search.
    test_->triggerMenu(Menu::FileSaveAs);
    // One more, not saved: its recovery journal is on disk.
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&markers](QWidget *d) {
        typeEntry(d, QStringLiteral("unsaved ") + markers[0], markers[1]);
        clickButton(d, "cmdAdd");
    });
    test_->triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);
    // 2 + 3 − 1 + 1 = 5 entries.
    QCOMPARE(test_->diary().entryCount(), 5);
    // Only the unsaved entry's journal remains in the journal folder.
    QCOMPARE(QDir(journals_->path()).entryList({QStringLiteral("*.journal")}).size(), 1);

    // QDir::tempPath follows TMPDIR, so this is the test's own temporary folder.
    QStringList folders{test_->entryFolder(), QDir::tempPath()};
    for (const auto location :
         {QStandardPaths::GenericDataLocation, QStandardPaths::GenericConfigLocation,
          QStandardPaths::GenericCacheLocation})
        folders.append(QStandardPaths::writableLocation(location));
    for (const QString &folder : folders) {
        for (const auto &[file, bytes] : filesBelow(folder)) {
            for (const QString &marker : markers) {
                // File names are searched only for the lower-case form of each marker.
                QVERIFY2(!file.contains(marker.toLower()), qPrintable(file));
                for (const QString &written : {marker, marker.toLower()}) {
                    QByteArray utf16Le;
                    QByteArray utf16Be;
                    // The UTF-16 forms are built one code unit at a time, low byte first or high
                    // byte first.
                    for (const QChar letter : written) {
                        utf16Le.append(char(letter.unicode() & 0xFF))
                            .append(char(letter.unicode() >> 8));
                        utf16Be.append(char(letter.unicode() >> 8))
                            .append(char(letter.unicode() & 0xFF));
                    }
                    // Each marker, as typed and in lower case, is searched for in UTF-8, Latin-1
                    // and both UTF-16 byte orders.
                    for (const QByteArray &form :
                         {written.toUtf8(), written.toLatin1(), utf16Le, utf16Be})
                        QVERIFY2(!bytes.contains(form),
                                 qPrintable(file + QStringLiteral(" holds ") + written));
                }
            }
        }
    }
    // The original file must still be private after all of these changes.
    QVERIFY(PrivateDiaryFile::isPrivate(path));
}

// The changes of a private diary come back after a crash onto the same
// diary opened with its key, and onto no other.
void tst_Privacy::journalReplaysWithTheDiarysKeyAlone()
{
    QString recoveryKey;
    const QString path = protectedDiary(&recoveryKey);
    // Added straight to the diary model without saving, so the change exists only in the journal.
    test_->diary().addEntry({Today, QStringLiteral("9:00:00 PM"), QStringLiteral("late")});
    const QStringList journals = QDir(journals_->path()).entryList({QStringLiteral("*.journal")});
    QCOMPARE(journals.size(), 1);
    const QString journal = journals_->filePath(journals.first());

    Diary plain;
    // Replaying into a plain diary with no key must fail and add nothing.
    QVERIFY(!DiaryJournal::replay(journal, plain).ok());
    QCOMPARE(plain.entryCount(), 0);

    QString why;
    const SealResult<PrivateHeader> header = PrivateDiaryFile::readHeader(path, why);
    SealResult<DiaryKey> key = header->unlock(Password);
    QVERIFY(key.ok());
    Diary reopened;
    // Opens the saved two-entry file with a seal unlocked by Password.
    QVERIFY(PrivateDiaryFile::open(reopened, path,
                                   std::make_shared<const PrivateSeal>(
                                       PrivateSeal{header.value(), std::move(key.value())}),
                                   test_->environment())
                .ok());
    QVERIFY(DiaryJournal::replay(journal, reopened).ok());
    // Two saved entries plus the replayed one, with "late" last at row 2.
    QCOMPARE(reopened.entryCount(), 3);
    QCOMPARE(reopened.row(2).subject, QStringLiteral("late"));
}

// Killed while it protects, saves, changes the password or removes it, the
// diary opens afterwards, plain or with one of its passwords, every entry
// with its text.
void tst_Privacy::killedAtAnyMomentLosesNothing()
{
    QTemporaryDir folder;
    Environment environment(RegionalSettings(QLocale(QStringLiteral("en_US"))), folder.path());
    const QString path = folder.filePath(QStringLiteral("cycled.dry"));
    // A fixed seed gives the same kill delays on every run.
    QRandomGenerator random(28);
    int privateAfterKill = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--cycle-protection"), folder.path()});
        QVERIFY(child.waitForReadyRead(30000));
        // Kills after 0 to 299 milliseconds, once the child has reported that it is cycling.
        QThread::msleep(random.bounded(300));
        ::kill(pid_t(child.processId()), SIGKILL);
        // SIGKILL allows no cleanup, so the file is left as the child last wrote it.
        QVERIFY(child.waitForFinished(30000));

        Diary diary;
        if (PrivateDiaryFile::isPrivate(path)) {
            ++privateAfterKill;
            QString why;
            // A private file must have a readable header after any kill.
            const SealResult<PrivateHeader> header = PrivateDiaryFile::readHeader(path, why);
            QVERIFY2(header.ok(), qPrintable(why));
            // Whichever password the header last received must open it.
            SealResult<DiaryKey> key = header->unlock(Password);
            if (!key.ok())
                key = header->unlock(OtherPassword);
            QVERIFY2(key.ok(),
                     qPrintable(QStringLiteral("round %1: no password opens it").arg(round)));
            QVERIFY(PrivateDiaryFile::open(diary, path,
                                           std::make_shared<const PrivateSeal>(
                                               PrivateSeal{header.value(), std::move(key.value())}),
                                           environment)
                        .ok());
        } else {
            // Otherwise the file must open as a plain diary.
            QVERIFY(DiaryFile::open(diary, path).ok());
        }
        QCOMPARE(diary.entryCount(), CycledEntries);
        // The seal is the one this diary was opened with, so the texts are read the same way
        // whether it is plain or private.
        EntryTextReader reader(environment, diary.seal().get());
        for (int entry = 0; entry < CycledEntries; ++entry)
            QCOMPARE(reader.read(diary, entry).text(), cycledText(entry));
        // The next round starts from whatever this one left.
        if (diary.isPrivate())
            QVERIFY(PrivateDiaryFile::removeProtection(diary, environment).ok());
    }
    // The kills came while the diary was private, not only while it was plain.
    QVERIFY(privateAfterKill > 0);
}

int main(int argc, char *argv[])
{
    // The child mode is chosen only for exactly this argument and one folder. Anything else runs
    // the tests.
    if (argc == 3 && qstrcmp(argv[1], "--cycle-protection") == 0)
        return cycleProtection(QString::fromLocal8Bit(argv[2]));
    QApplication application(argc, argv);
    tst_Privacy test;
    // Sets the source path used by the QtTest data-lookup helpers, as QTEST_MAIN would.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_privacy.moc"
