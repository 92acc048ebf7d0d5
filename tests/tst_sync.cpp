/*
 * Tests how an open diary window reacts when its file or entry texts are changed elsewhere, as by
 * a sync tool. Each test gets a fresh TestDiary from init(), and cleanup() checks that no window
 * is left over. Other computers' writes are simulated with replaceByRename. The questions the
 * program asks are answered through ModalDialogs expectations. pressing() clicks the named
 * cmdKeepMine, cmdKeepTheirs or cmdKeepBoth button. The cases are: a file re-read after a change,
 * a conflict asked about at Save, a text changed while its dialog is open, merging conflict
 * copies, a private diary merged with its own key, and where journals live.
 */
#include "core/diary.h"
#include "core/diaryfile.h"
#include "core/environment.h"
#include "core/privatediaryfile.h"
#include "core/privateheader.h"
#include "main_window/frmdiary.h"
#include "support/entrydialog.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"
#include "widgets/entrygrid.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace
{

// Saved files are compared byte for byte, so the order these records are joined in is the order
// expected on disk.
const QByteArray dentist = record("12-7-2026", "7:05:31 PM", "dentist");
const QByteArray car = record("12-8-2026", "9:00:00 AM", "car");
const QByteArray lunch = record("12-9-2026", "1:00:00 PM", "lunch");

// Writes the file as sync tools do: a new file renamed onto the old one.
void replaceByRename(const QString &path, const QByteArray &bytes)
{
    // The incoming file sits beside the target, so the rename stays in one folder.
    const QString incoming = path + QStringLiteral(".incoming");
    writeFileBytes(incoming, bytes);
    // QFile::rename does not overwrite an existing file, so the old one is removed first.
    QFile::remove(path);
    QVERIFY(QFile::rename(incoming, path));
}

// Answers the question of two versions with the button of that name.
ModalDialogs::Answer pressing(const char *button)
{
    // Only the pointer is captured: the caller's bytes must outlive the dialog, as the fetched
    // QByteArray does for the whole test.
    return [button](QWidget *box) {
        auto *pressed = box->findChild<QPushButton *>(QLatin1String(button));
        // A missing button fails the test with the box's text, and the box is closed so its modal
        // loop ends instead of waiting.
        if (!pressed) {
            QTest::qFail(qPrintable(QStringLiteral("no %1 in: %2")
                                        .arg(QLatin1String(button),
                                             static_cast<QMessageBox *>(box)->text())),
                         __FILE__, __LINE__);
            box->close();
            return;
        }
        QTest::mouseClick(pressed, Qt::LeftButton);
    };
}

} // namespace

class tst_Sync : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void changedFileIsShownAgain();
    void changedOnBothSidesIsAsked_data();
    void changedOnBothSidesIsAsked();
    void entryTextChangedWhileOpen_data();
    void entryTextChangedWhileOpen();
    void conflictCopiesAreOffered_data();
    void conflictCopiesAreOffered();
    void privateDiaryIsMergedWithItsKey();
    void journalsStayOutOfTheDataFolder();

private:
    void open(const QByteArray &bytes);
    QString diaryPath() const { return test_->filePath(QStringLiteral("shared.dry")); }

    // Rebuilt in init() for each test, so no diary, file or window carries over.
    std::unique_ptr<TestDiary> test_;
};

void tst_Sync::init()
{
    test_ = std::make_unique<TestDiary>();
}

void tst_Sync::cleanup()
{
    // The window is destroyed first, so leftoverWindows() sees only windows that outlived it.
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
}

void tst_Sync::open(const QByteArray &bytes)
{
    // The bytes are written before the Open dialog is answered with that path.
    writeFileBytes(diaryPath(), bytes);
    ModalDialogs opening;
    opening.expectFileDialog(diaryPath());
    test_->triggerMenu(Menu::FileOpen);
    VERIFY_DIALOGS(opening);
}

// Saved elsewhere: the window shows the new rows without being asked, the
// current entry stays current; with unsaved changes here it waits for Save.
void tst_Sync::changedFileIsShownAgain()
{
    open(dentist + car + blankRecord);
    // Row 1 holds car.
    test_->grid().setCurrentCell(1, Diary::SubjectColumn);
    // Lunch is put first, so car moves from row 1 to row 2; the current cell follows the entry,
    // not the row number.
    replaceByRename(diaryPath(), lunch + dentist + car + blankRecord);
    // The file is read again through the event loop, so the count is polled.
    QTRY_COMPARE(test_->diary().entryCount(), 3);
    QCOMPARE(test_->grid().currentRow(), 2);
    QCOMPARE(test_->grid().currentText(), QStringLiteral("car"));
    QVERIFY(!test_->diary().isModified());
    QVERIFY2(test_->window().windowTitle().endsWith(
                 QStringLiteral("shared.dry (read again from disk at 7:05:31 PM)")),
             qPrintable(test_->window().windowTitle()));

    // Removing an entry leaves the diary modified, so the next change on disk is not read in: it
    // is only announced, and the count stays at 2.
    test_->diary().removeEntry(0);
    replaceByRename(diaryPath(), dentist + blankRecord);
    QTRY_VERIFY(test_->window().windowTitle().contains(QStringLiteral("changed on disk")));
    QCOMPARE(test_->diary().entryCount(), 2);
}

void tst_Sync::changedOnBothSidesIsAsked_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("saved");
    // Both versions share the date and subject of the opened entry and differ only in time: mine
    // says 9:00, theirs says 11:00.
    const QByteArray mine = record("12-7-2026", "9:00:00 AM", "dentist");
    const QByteArray theirs = record("12-7-2026", "11:00:00 AM", "dentist");
    // In every choice the other side's car is kept; with both, mine is written before theirs.
    QTest::newRow("mine") << QByteArray("cmdKeepMine") << mine + car + blankRecord;
    QTest::newRow("theirs") << QByteArray("cmdKeepTheirs") << theirs + car + blankRecord;
    QTest::newRow("both") << QByteArray("cmdKeepBoth") << mine + theirs + car + blankRecord;
    // An empty button means Cancel: the file keeps the other side's bytes and the diary stays
    // modified.
    QTest::newRow("cancel: nothing saved") << QByteArray() << theirs + car + blankRecord;
}

// The same entry changed here and in the file: Save asks which to keep; the
// other side's new entry is kept either way.
void tst_Sync::changedOnBothSidesIsAsked()
{
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, saved);
    open(dentist + blankRecord);
    test_->diary().replaceEntry(0, {"12-7-2026", "9:00:00 AM", "dentist"});
    replaceByRename(diaryPath(), record("12-7-2026", "11:00:00 AM", "dentist") + car + blankRecord);

    ModalDialogs saving;
    if (button.isEmpty())
        saving.expect(QStringLiteral("QMessageBox"), [](QWidget *box) {
            static_cast<QMessageBox *>(box)->button(QMessageBox::Cancel)->click();
        });
    else
        saving.expect(QStringLiteral("QMessageBox"), pressing(button.constData()));
    test_->triggerMenu(Menu::FileSave);
    VERIFY_DIALOGS(saving);
    QCOMPARE(fileBytes(diaryPath()), saved);
    QCOMPARE(test_->diary().isModified(), button.isEmpty());
}

void tst_Sync::entryTextChangedWhileOpen_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("text");
    // Keeping both joins mine, a separator line, and the other version, each text ending in CRLF.
    QTest::newRow("mine") << QByteArray("cmdKeepMine") << QByteArray("mine\r\n");
    QTest::newRow("theirs") << QByteArray("cmdKeepTheirs") << QByteArray("written elsewhere\r\n");
    QTest::newRow("both") << QByteArray("cmdKeepBoth")
                          << QByteArray("mine\r\n\r\n----- The other version of this text, "
                                        "written elsewhere -----\r\n\r\nwritten elsewhere\r\n");
}

// Another computer writes the entry's text while the dialog shows it: Add
// asks before it overwrites those words.
void tst_Sync::entryTextChangedWhileOpen()
{
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, text);
    test_->addEntry(QStringLiteral("12-7-2026"), QStringLiteral("7:05:31 PM"),
                    QStringLiteral("dentist"), QByteArray("before\r\n"));
    const QString textFile =
        test_->entryFile(QStringLiteral("dentist"), QStringLiteral("12-7-2026"));
    test_->grid().setCurrentCell(0, Diary::SubjectColumn);

    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        // The file is replaced while the dialog still shows "before", so Add finds it changed
        // since the dialog read it.
        replaceByRename(textFile, "written elsewhere\r\n");
        auto *box = d->findChild<QPlainTextEdit *>(QStringLiteral("text"));
        box->selectAll();
        typeKeys(box, QStringLiteral("mine"));
        clickButton(d, "cmdAdd");
    });
    // First the overwrite question is answered Yes, then the question of two versions.
    dialogs.expectMessage(MessageText::EntryOverwriteQuestion, MessageText::OverwriteCaption,
                          QMessageBox::Question, QMessageBox::Yes);
    dialogs.expect(QStringLiteral("QMessageBox"), pressing(button.constData()));
    test_->triggerMenu(Menu::EntryEdit);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(fileBytes(textFile), text);
}

void tst_Sync::conflictCopiesAreOffered_data()
{
    QTest::addColumn<bool>("merge");
    QTest::newRow("merged") << true;
    QTest::newRow("left where they are") << false;
}

// Copies that Syncthing made of the diary file and of a text while two
// computers changed them apart: offered when the diary opens; merged, the
// diary is saved and the copies go to the trash.
void tst_Sync::conflictCopiesAreOffered()
{
    QFETCH(bool, merge);
    const QString diaryCopy =
        test_->filePath(QStringLiteral("shared.sync-conflict-20261207-190000-ABCD234.dry"));
    // The copy has lunch where the diary has car; merged, the saved file holds dentist, car,
    // lunch.
    writeFileBytes(diaryCopy, dentist + lunch + blankRecord);
    const QString textFile =
        test_->entryFile(QStringLiteral("dentist"), QStringLiteral("12-7-2026"));
    writeFileBytes(textFile, "here\r\n");
    // Every entry in either version has a text file.
    for (const char *other : {"lunch 12-9-2026.txt", "car 12-8-2026.txt"})
        writeFileBytes(test_->filePath(QLatin1String(other)), "text\r\n");
    const QString textCopy = test_->filePath(
        QStringLiteral("dentist 12-7-2026.sync-conflict-20261207-190000-ABCD234.txt"));
    writeFileBytes(textCopy, "there\r\n");

    writeFileBytes(diaryPath(), dentist + car + blankRecord);
    ModalDialogs dialogs;
    dialogs.expectFileDialog(diaryPath());
    // The offer must name both copies in native separators; the test fails otherwise.
    dialogs.expect(QStringLiteral("QMessageBox"), [&](QWidget *box) {
        const QString text = static_cast<QMessageBox *>(box)->text();
        if (!text.contains(QDir::toNativeSeparators(diaryCopy)) ||
            !text.contains(QDir::toNativeSeparators(textCopy)))
            dialogs.fail(QStringLiteral("the copies are not named: ") + text);
        static_cast<QMessageBox *>(box)
            ->button(merge ? QMessageBox::Yes : QMessageBox::No)
            ->click();
    });
    // Merging the text copy asks about two versions; keeping theirs puts "there" into the text
    // file.
    if (merge)
        dialogs.expect(QStringLiteral("QMessageBox"), pressing("cmdKeepTheirs"));
    test_->triggerMenu(Menu::FileOpen);
    // The offer comes after the file has opened, through the event loop, so the test waits for
    // every answer.
    QTRY_VERIFY(dialogs.allAnswered());
    VERIFY_DIALOGS(dialogs);

    if (!merge) {
        QVERIFY(QFile::exists(diaryCopy));
        QCOMPARE(fileBytes(textCopy), QByteArray("there\r\n"));
        QCOMPARE(fileBytes(textFile), QByteArray("here\r\n"));
        return;
    }
    QCOMPARE(fileBytes(diaryPath()), dentist + car + lunch + blankRecord);
    QCOMPARE(fileBytes(textFile), QByteArray("there\r\n"));
    QVERIFY(!QFile::exists(diaryCopy));
    QVERIFY(!QFile::exists(textCopy));
}

// The other computer's version of a private diary is read with the diary's
// own key, and what Save writes is sealed with it still.
void tst_Sync::privateDiaryIsMergedWithItsKey()
{
    // The header and key from protect form the seal that both diaries share.
    auto protection = PrivateHeader::protect(QStringLiteral("pass word"), KeyLimits::smallest());
    QVERIFY(protection.ok());
    const SharedSeal seal = std::make_shared<const PrivateSeal>(
        PrivateSeal{protection.value().header, std::move(protection.value().key)});
    // A second Diary stands for the other computer; loaded with the same seal, what it saves is
    // sealed too.
    Diary elsewhere;
    elsewhere.load({}, diaryPath(), {}, seal);
    elsewhere.addEntry({"12-7-2026", "7:05:31 PM", "dentist"});
    QVERIFY(DiaryFile::save(elsewhere, diaryPath()).ok());
    QVERIFY(PrivateDiaryFile::open(test_->diary(), diaryPath(), seal, test_->environment()).ok());

    // Apart, each side adds its own entry: lunch here, car in the file.
    test_->diary().addEntry({"12-9-2026", "1:00:00 PM", "lunch"});
    elsewhere.addEntry({"12-8-2026", "9:00:00 AM", "car"});
    QVERIFY(DiaryFile::save(elsewhere, diaryPath()).ok());
    ModalDialogs saving;
    // No dialog is expected: entries that differ merge without a question.
    test_->triggerMenu(Menu::FileSave);
    VERIFY_DIALOGS(saving);

    QVERIFY(PrivateDiaryFile::isPrivate(diaryPath()));
    DiaryRecords saved;
    FileStamp stamp;
    QVERIFY(PrivateDiaryFile::read(diaryPath(), *seal, saved, stamp).ok());
    QByteArray records;
    saved.writeRecords(0, saved.count(), records);
    // The entry added here comes before the one from the file: dentist, lunch, car.
    QCOMPARE(records, dentist + lunch + car);
}

// The data folder holds the entry texts and is what a user syncs: the
// journals and their locks are this computer's and live elsewhere.
void tst_Sync::journalsStayOutOfTheDataFolder()
{
    // The organisation and application names form the Tallowmere/diary part of both expected
    // paths.
    QCoreApplication::setOrganizationName(QStringLiteral("Tallowmere"));
    QCoreApplication::setApplicationName(QStringLiteral("diary"));
    const Environment system = Environment::fromSystem();
    // The expected paths are built from XDG_STATE_HOME and XDG_DATA_HOME, so both must be set when
    // the test runs.
    QCOMPARE(system.journalFolder().value(),
             qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Tallowmere/diary/journals"));
    QCOMPARE(system.earlierJournalFolder(),
             qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Tallowmere/diary/journals"));
}

// Windows are created here, so a full QApplication is needed.
QTEST_MAIN(tst_Sync)
#include "tst_sync.moc"
