/*
 * Drives the diary window's File menu end to end and checks what it leaves behind: the bytes
 * written to disk, the window caption, the modified mark, and where the grid's cursor lands. Each
 * test builds a TestDiary and queues the expected modal dialogs and their answers on a
 * ModalDialogs before triggering a menu command, closing the window or calling openNamedFile.
 * VERIFY_DIALOGS then checks the dialogs that appeared against that queue. Data-driven tests pair
 * a _data function that fills rows with a test that fetches them, and cleanup runs after every
 * test to confirm no window or busy cursor is left over.
 */
#include "core/diary.h"
#include "main_window/frmdiary.h"
#include "support/diaryrows.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"
#include "widgets/entrygrid.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QStandardPaths>
#include <QTest>

namespace
{

// Sample entries shared by the tests, as (date, time, text) rows the way diaryRows reports them.
const EntryRow dentist{"12-7-2026", "7:05:31 PM", "dentist"};
const EntryRow car{"12-8-2026", "9:00:00 AM", "car"};
// A default EntryRow stands for the empty row that follows the entries, both in the grid and in
// the saved file.
const EntryRow blank{};
// The bytes one entry takes on disk, so expected file contents can be built by concatenating
// records, ending with blankRecord.
const QByteArray dentistRecord = record("12-7-2026", "7:05:31 PM", "dentist");
const QByteArray carRecord = record("12-8-2026", "9:00:00 AM", "car");

// Expected caption for a diary saved or opened from path; captionNamesTheDiaryFile spells the full
// text out once so the prefix itself is also checked.
QString captionOf(const QString &path)
{
    return frmDiary::CaptionPrefix + path;
}

QStringList diaryFilesIn(const QString &folder)
{
    // Lists only regular files matching *.dry, so checks can show that a command left no extra
    // diary file behind and did not write under another name.
    return QDir(folder).entryList({QStringLiteral("*.dry")}, QDir::Files);
}

// Queues the save-changes question with its caption and Question icon, answered Yes or No as
// asked.
void expectSaveQuestion(ModalDialogs &dialogs, bool yes)
{
    dialogs.expectMessage(MessageText::SaveQuestion, MessageText::SaveCaption,
                          QMessageBox::Question, yes ? QMessageBox::Yes : QMessageBox::No);
}

// A failure is told in a box that names the file, with the normal pointer.
void expectFailure(ModalDialogs &dialogs, const QString &path)
{
    // The checks run when the box appears, and each mismatch is reported through dialogs.fail
    // rather than stopping the test, so every wrong property is listed. dialogs is captured by
    // reference, so the ModalDialogs must outlive the box. Ok is clicked last to dismiss it and
    // let the command finish.
    dialogs.expect(QStringLiteral("QMessageBox"), [&dialogs, path](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box->text().contains(path))
            dialogs.fail(QStringLiteral("failure \"%1\" does not name %2").arg(box->text(), path));
        if (box->windowTitle() != MessageText::Diary)
            dialogs.fail(QStringLiteral("failure caption \"%1\"").arg(box->windowTitle()));
        if (box->icon() != QMessageBox::Warning)
            dialogs.fail(QStringLiteral("failure icon %1").arg(int(box->icon())));
        if (box->standardButtons() != QMessageBox::Ok)
            dialogs.fail(QStringLiteral("failure buttons %1").arg(int(box->standardButtons())));
        // The busy cursor must already be restored when the box opens, not after it closes.
        if (isBusy())
            dialogs.fail(QStringLiteral("the hourglass shows over the failure"));
        box->button(QMessageBox::Ok)->click();
    });
}

// Runs a File command whose one dialog is the file dialog, answered with
// path. It answers the dialog itself, so no other ModalDialogs may be alive.
bool runWithFileDialog(TestDiary &test, const char *command, const QString &path)
{
    // A fresh ModalDialogs owned by this call; a null path answers the dialog as cancelled, as the
    // cancel rows elsewhere rely on.
    ModalDialogs dialogs;
    dialogs.expectFileDialog(path);
    test.triggerMenu(command);
    // True only when the file dialog came as expected and nothing else appeared, so callers can
    // wrap the call in QVERIFY.
    return dialogs.problems().isEmpty();
}

// Takes write permission away from a folder for the life of the guard, and
// tells whether that really stops this process from writing there.
class LockedFolder
{
public:
    // An empty path makes a guard that changes nothing and reports not locked, so tests can build
    // one unconditionally.
    explicit LockedFolder(const QString &path) : path_(path)
    {
        if (path_.isEmpty())
            return;
        // Leaves the owner read and search rights but not write, so existing files can still be
        // listed and read.
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(QDir(path_).filePath(QStringLiteral("probe")));
        // The probe is the real check: a process that may bypass permissions can still create the
        // file, and then the folder counts as not locked.
        locked_ = !probe.open(QIODevice::WriteOnly);
        // The probe file is removed so the folder's file list is not changed by the check.
        if (!locked_)
            probe.remove();
    }
    ~LockedFolder()
    {
        // Restores owner read, write and search whatever was set before, so the temporary test
        // folder can be cleaned up.
        if (!path_.isEmpty())
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool locked() const { return locked_; }

private:
    QString path_;
    // Stays false unless the constructor's probe could not be opened for writing.
    bool locked_ = false;
};

} // namespace

// The File menu through its real actions and dialogs: the bytes on disk, the
// caption that names the diary, the save question, and that a failed or
// cancelled command leaves the diary as it was.
class tst_FileCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every test function and every data row, so each test must close
    // all its windows and end without a busy cursor.
    void cleanup();

    void captionNamesTheDiaryFile();
    void windowsKeepTheirOwnUnsavedMarks();
    // Each _data function fills the rows that the slot of the same name fetches with QFETCH.
    void saveUntitled_data();
    void saveUntitled();
    void saveNamedReplacesLongerFileWithoutAsking();
    void saveAs_data();
    void saveAs();
    void open_data();
    void open();
    void openNamedOnTheCommandLine_data();
    void openNamedOnTheCommandLine();
    void typedPatternFiltersTheOpenList();
    void fileDialogsKeepNoHistory();
    void unsavedChangesBeforeNewOrOpen_data();
    void unsavedChangesBeforeNewOrOpen();
    void exitAndClose_data();
    void exitAndClose();
    void failedSaveKeepsDiaryAndOldFile_data();
    void failedSaveKeepsDiaryAndOldFile();
    void failedSaveAtClosingKeepsWindowOpen();
    void unreadableFileLeavesDiaryUntouched_data();
    void unreadableFileLeavesDiaryUntouched();
};

void tst_FileCommands::cleanup()
{
    // leftoverWindows returns a description of windows still open, empty when there are none.
    QCOMPARE(leftoverWindows(), QString());
    QVERIFY(!isBusy());
}

void tst_FileCommands::captionNamesTheDiaryFile()
{
    TestDiary test;
    frmDiary &window = test.window();
    const QString saved = test.filePath(QStringLiteral("saved.dry"));
    const QString other = test.filePath(QStringLiteral("other.dry"));
    // other.dry holds one car entry, so opening it gives a named, unmodified diary.
    writeFileBytes(other, carRecord + blankRecord);
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Tallowmere Information Technology Diary - Untitled"));

    // One queue serves all three commands; each VERIFY_DIALOGS checks what was queued since the
    // last one.
    ModalDialogs dialogs;
    dialogs.expectFileDialog(saved);
    test.triggerMenu(Menu::FileSaveAs);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(window.windowTitle(), "Tallowmere Information Technology Diary - " + saved);

    dialogs.expectFileDialog(other);
    test.triggerMenu(Menu::FileOpen);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(window.windowTitle(), "Tallowmere Information Technology Diary - " + other);

    // With nothing queued, New must ask no save question, because the diary that was just opened
    // is unmodified.
    test.triggerMenu(Menu::FileNew);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Tallowmere Information Technology Diary - Untitled"));
}

// Each window asks about its own diary's changes, whatever the other holds.
void tst_FileCommands::windowsKeepTheirOwnUnsavedMarks()
{
    TestDiary changed;
    TestDiary saved;
    const QString path = saved.filePath(QStringLiteral("saved.dry"));
    // Entries are added through the diary model, which marks each window's own diary as changed.
    changed.diary().addEntry(dentist);
    saved.diary().addEntry(car);

    // FileSave on an untitled diary falls through to the file dialog, answered with path.
    QVERIFY(runWithFileDialog(saved, Menu::FileSave, path));
    QCOMPARE(fileBytes(path), carRecord + blankRecord);
    QCOMPARE(saved.window().windowTitle(), captionOf(path));
    // Saving one window must not rename the other or clear its modified mark.
    QCOMPARE(changed.window().windowTitle(), frmDiary::UntitledCaption);
    QVERIFY(changed.diary().isModified());

    ModalDialogs dialogs;
    // The saved window closes without any dialog, since nothing is queued.
    QVERIFY(saved.window().close());
    VERIFY_DIALOGS(dialogs);
    // Only the changed window asks, and No lets it close without writing.
    expectSaveQuestion(dialogs, false);
    QVERIFY(changed.window().close());
    VERIFY_DIALOGS(dialogs);
}

void tst_FileCommands::saveUntitled_data()
{
    QTest::addColumn<EntryRows>("entries");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("bytes");

    // Even an empty diary is written as one blank record, matching the blank row the grid always
    // shows.
    QTest::newRow("empty diary is one blank record") << EntryRows{} << "new.dry"
                                                     << "new.dry" << blankRecord;
    QTest::newRow("entries and the blank row")
        << EntryRows{dentist, car} << "new.dry"
        << "new.dry" << dentistRecord + carRecord + blankRecord;
    // A typed name with no extension is written with .dry added; a name that has any extension is
    // used as typed.
    QTest::newRow("name without extension gets .dry") << EntryRows{dentist} << "week"
                                                      << "week.dry" << dentistRecord + blankRecord;
    QTest::newRow("any extension is taken") << EntryRows{dentist} << "week.txt"
                                            << "week.txt" << dentistRecord + blankRecord;
    // A null typed name makes the file dialog be cancelled, so nothing is written.
    QTest::newRow("dialog cancelled writes nothing")
        << EntryRows{dentist} << QString() << QString() << QByteArray();
}

void tst_FileCommands::saveUntitled()
{
    QFETCH(EntryRows, entries);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, bytes);
    TestDiary test;
    for (const EntryRow &entry : entries)
        test.diary().addEntry(entry);
    // Forced modified so the empty-diary row still has changes to save.
    test.diary().setModified(true);

    ModalDialogs dialogs;
    // Typed names are resolved inside the test's entry folder; an empty one answers the dialog
    // with a null path, which cancels it.
    dialogs.expectFileDialog(typed.isEmpty() ? QString() : test.filePath(typed));
    test.triggerMenu(Menu::FileSave);
    VERIFY_DIALOGS(dialogs);

    if (written.isEmpty()) {
        // After a cancel, the entry folder holds no files at all, the diary keeps no file name,
        // and it stays modified.
        QCOMPARE(QDir(test.entryFolder()).entryList(QDir::Files), QStringList());
        QCOMPARE(test.window().windowTitle(), frmDiary::UntitledCaption);
        QCOMPARE(test.diary().fileName(), QString());
        QVERIFY(test.diary().isModified());
        return;
    }
    const QString path = test.filePath(written);
    QCOMPARE(fileBytes(path), bytes);
    QCOMPARE(test.window().windowTitle(), captionOf(path));
    QCOMPARE(test.diary().fileName(), path);
    QVERIFY(!test.diary().isModified());
    // After a save the cursor sits on the blank row, whose index equals the entry count, in column
    // 2.
    QCOMPARE(test.grid().currentRow(), test.diary().entryCount());
    QCOMPARE(test.grid().currentIndex().column(), 2);
}

void tst_FileCommands::saveNamedReplacesLongerFileWithoutAsking()
{
    TestDiary test;
    const QString path = test.filePath(QStringLiteral("diary.dry"));
    // Four entries plus the blank record, so rowCount is 5 once opened.
    writeFileBytes(path, dentistRecord + carRecord + dentistRecord + carRecord + blankRecord);
    QVERIFY(runWithFileDialog(test, Menu::FileOpen, path));
    QCOMPARE(test.diary().rowCount(), 5);

    // Removals shift later rows up: car,dentist,car,blank becomes car,car,blank and then
    // car,blank, leaving one entry.
    test.diary().removeEntry(0);
    test.diary().removeEntry(1);
    test.diary().removeEntry(1);
    ModalDialogs dialogs;
    // Nothing is queued: a diary that already has a file saves without any file dialog or replace
    // question, even though the old file is longer.
    test.triggerMenu(Menu::FileSave);
    VERIFY_DIALOGS(dialogs);

    // The file holds exactly the two new records, so no bytes from the longer old file survive at
    // its end.
    QCOMPARE(fileBytes(path), carRecord + blankRecord);
    QVERIFY(!test.diary().isModified());
    // One entry is left, so the cursor's row 1 is the blank row.
    QCOMPARE(test.grid().currentRow(), 1);
    QCOMPARE(test.grid().currentIndex().column(), 2);
    // No temporary or backup file with a .dry name is left beside the diary.
    QCOMPARE(diaryFilesIn(test.entryFolder()), QStringList{"diary.dry"});
}

void tst_FileCommands::saveAs_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("replace");

    // Columns: whether second.dry exists before Save As, and whether the replace question is
    // answered Yes.
    QTest::newRow("new name asks nothing") << false << false;
    QTest::newRow("existing file, replaced") << true << true;
    QTest::newRow("existing file, kept") << true << false;
}

void tst_FileCommands::saveAs()
{
    QFETCH(bool, exists);
    QFETCH(bool, replace);
    TestDiary test;
    const QString first = test.filePath(QStringLiteral("first.dry"));
    const QString second = test.filePath(QStringLiteral("second.dry"));
    // Three car records make old differ in length and content from what the diary would write.
    const QByteArray old = carRecord + carRecord + carRecord + blankRecord;
    if (exists)
        writeFileBytes(second, old);
    test.diary().addEntry(dentist);
    // first.dry gets dentist alone; adding car afterwards leaves the diary modified for the Save
    // As.
    QVERIFY(runWithFileDialog(test, Menu::FileSave, first));
    test.diary().addEntry(car);

    ModalDialogs dialogs;
    dialogs.expectFileDialog(second);
    // The replace question appears only when the chosen name already exists.
    if (exists)
        dialogs.expectMessage(MessageText::DiaryOverwriteQuestion, MessageText::OverwriteCaption,
                              QMessageBox::Question, replace ? QMessageBox::Yes : QMessageBox::No);
    test.triggerMenu(Menu::FileSaveAs);
    VERIFY_DIALOGS(dialogs);

    const QByteArray diaryBytes = dentistRecord + carRecord + blankRecord;
    // Answering No to replacing leaves the existing file untouched, the diary still named after
    // first.dry, and still modified.
    if (exists && !replace) {
        QCOMPARE(fileBytes(second), old);
        QCOMPARE(test.window().windowTitle(), captionOf(first));
        QVERIFY(test.diary().isModified());
        // A later Save still goes to the diary's own file.
        test.triggerMenu(Menu::FileSave);
        VERIFY_DIALOGS(dialogs);
        QCOMPARE(fileBytes(first), diaryBytes);
        QCOMPARE(fileBytes(second), old);
        return;
    }
    QCOMPARE(fileBytes(second), diaryBytes);
    // A successful Save As leaves the earlier file as it was last saved, with only dentist in it.
    QCOMPARE(fileBytes(first), dentistRecord + blankRecord);
    QCOMPARE(test.window().windowTitle(), captionOf(second));
    QVERIFY(!test.diary().isModified());
}

void tst_FileCommands::open_data()
{
    QTest::addColumn<QString>("name");
    // What is typed in the dialog, when it is not the name itself.
    QTest::addColumn<QString>("typed");
    // A null text makes no file.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<EntryRows>("opened");

    // The file's order, car then dentist, must come back unchanged in the rows.
    const QByteArray diaryBytes = carRecord + dentistRecord + blankRecord;
    const EntryRows twoEntries{car, dentist, blank};
    // A null text, so the typed column falls back to the name itself.
    const QString same;
    QTest::newRow("diary file") << "other.dry" << same << diaryBytes << twoEntries;
    QTest::newRow("upper-case DRY") << "OTHER.DRY" << same << diaryBytes << twoEntries;
    // A name ending in dry without a dot before it still counts as a diary, as the command-line
    // rows show too.
    QTest::newRow("dry without a dot") << "week.laundry" << same << diaryBytes << twoEntries;
    QTest::newRow("no extension, named as it is") << "laundry" << same << diaryBytes << twoEntries;
    // The file on disk is other.dry but the dialog is answered with "other", so the opener must
    // add .dry when no file of that name exists.
    QTest::newRow("a name of no file gets .dry") << "other.dry"
                                                 << "other" << diaryBytes << twoEntries;
    QTest::newRow("empty file is an empty diary")
        << "empty.dry" << same << QByteArray("") << EntryRows{blank};
    // Columns for refused rows: an empty opened list means the current diary must stay loaded.
    QTest::newRow("text file refused") << "other.txt" << same << diaryBytes << EntryRows{};
    QTest::newRow("missing file refused") << "missing.dry" << same << QByteArray() << EntryRows{};
    // An empty name makes a null path, which cancels the dialog.
    QTest::newRow("dialog cancelled") << QString() << same << QByteArray() << EntryRows{};
}

void tst_FileCommands::open()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    QFETCH(EntryRows, opened);
    TestDiary test;
    const QString current = test.filePath(QStringLiteral("current.dry"));
    const QString other = name.isEmpty() ? QString() : test.filePath(name);
    // Only a non-null bytes value creates the file, so the missing and cancel rows leave no file
    // under that name.
    if (!bytes.isNull())
        writeFileBytes(other, bytes);
    test.diary().addEntry(dentist);
    // Start from a saved diary so a refused open can be told apart by its caption and later Save.
    QVERIFY(runWithFileDialog(test, Menu::FileSave, current));

    ModalDialogs dialogs;
    // When typed is set, the dialog is answered with that path instead of the file's own.
    dialogs.expectFileDialog(typed.isEmpty() ? other : test.filePath(typed));
    test.triggerMenu(Menu::FileOpen);
    VERIFY_DIALOGS(dialogs);

    if (!opened.empty()) {
        QCOMPARE(diaryRows(test.diary()), opened);
        QCOMPARE(test.window().windowTitle(), captionOf(other));
        QCOMPARE(test.grid().currentRow(), test.diary().entryCount());
        QCOMPARE(test.grid().currentIndex().column(), 2);
        QVERIFY(!test.diary().isModified());
        return;
    }
    // A refused or cancelled open keeps the diary, its caption and its file name exactly as they
    // were.
    QCOMPARE(diaryRows(test.diary()), (EntryRows{dentist, blank}));
    QCOMPARE(test.window().windowTitle(), captionOf(current));
    // A later Save still writes the diary's own file, not the refused one.
    test.diary().addEntry(car);
    // Save must target current.dry without any dialog; the refused file's bytes are checked
    // unchanged afterwards.
    test.triggerMenu(Menu::FileSave);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(fileBytes(current), dentistRecord + carRecord + blankRecord);
    if (!bytes.isNull())
        QCOMPARE(fileBytes(other), bytes);
}

void tst_FileCommands::openNamedOnTheCommandLine_data()
{
    QTest::addColumn<QString>("name");
    // A null text makes no file.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("unsaved");
    // Why the name is refused, after the line that names it; empty when the
    // diary opens.
    QTest::addColumn<QString>("refusal");

    const QByteArray diaryBytes = carRecord + dentistRecord + blankRecord;
    // A null refusal means the named file opens.
    const QString opens;
    // The reason sentence that follows the box's first line, which names the path.
    const QString notADiary =
        QStringLiteral("Only a file whose name ends in dry is opened as a diary.");
    QTest::newRow("diary file") << "week.dry" << diaryBytes << false << opens;
    QTest::newRow("upper-case DRY") << "WEEK.DRY" << diaryBytes << false << opens;
    QTest::newRow("dry without a dot") << "week.laundry" << diaryBytes << false << opens;
    // Unsaved rows add a dentist entry first, so the save question comes before any opening or
    // refusal.
    QTest::newRow("unsaved entries are asked about first")
        << "week.dry" << diaryBytes << true << opens;
    QTest::newRow("text file refused") << "notes.txt" << diaryBytes << false << notADiary;
    QTest::newRow("missing file refused")
        << "missing.dry" << QByteArray() << false << QStringLiteral("There is no such file.");
    QTest::newRow("refused after unsaved entries were asked about")
        << "notes.txt" << diaryBytes << true << notADiary;
}

// "diary FILE": Open with that name chosen, where a refused name is told,
// naming the file, since there is no dialog to choose again.
void tst_FileCommands::openNamedOnTheCommandLine()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, unsaved);
    QFETCH(QString, refusal);
    TestDiary test;
    // The path is built even for the missing row, because the refusal box must name it.
    const QString path = test.filePath(name);
    if (!bytes.isNull())
        writeFileBytes(path, bytes);
    if (unsaved)
        test.diary().addEntry(dentist);

    ModalDialogs dialogs;
    if (unsaved)
        expectSaveQuestion(dialogs, false);
    // The exact refusal text is expected: a first line naming the path, a blank line, then the
    // reason.
    if (!refusal.isEmpty())
        dialogs.expectMessage(
            QStringLiteral("The diary %1 could not be opened.\n\n%2").arg(path, refusal),
            MessageText::Diary, QMessageBox::Warning);
    test.window().openNamedFile(path);
    VERIFY_DIALOGS(dialogs);
    // allAnswered also catches a queued dialog that never appeared, such as a refusal box that was
    // never shown.
    QVERIFY(dialogs.allAnswered());

    if (refusal.isEmpty()) {
        QCOMPARE(diaryRows(test.diary()), (EntryRows{car, dentist, blank}));
        QCOMPARE(test.window().windowTitle(), captionOf(path));
        QVERIFY(!test.diary().isModified());
    } else {
        // Answering No to the save question keeps the unsaved entry when the name is refused, and
        // the diary stays modified.
        QCOMPARE(diaryRows(test.diary()), unsaved ? (EntryRows{dentist, blank}) : EntryRows{blank});
        QCOMPARE(test.window().windowTitle(), frmDiary::UntitledCaption);
        QCOMPARE(test.diary().isModified(), unsaved);
    }
    if (!bytes.isNull())
        QCOMPARE(fileBytes(path), bytes);
}

// A typed pattern shows the files it matches instead of closing the dialog.
void tst_FileCommands::typedPatternFiltersTheOpenList()
{
    TestDiary test;
    // A .txt file must show in the list once "*" is typed, even though it is not a diary.
    writeFileBytes(test.filePath(QStringLiteral("notes.txt")), carRecord);
    writeFileBytes(test.filePath(QStringLiteral("week.dry")), dentistRecord);
    QStringList listed;
    bool stayedOpen = false;
    ModalDialogs dialogs;
    // This dialog is driven by hand through its child widgets, found by object name, instead of
    // expectFileDialog.
    dialogs.expect(QStringLiteral("QFileDialog"), [&](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        files->setDirectory(test.entryFolder());
        auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setText(QStringLiteral("*"));
        // Calls accept through the QDialog base, so the file dialog's own accept handling decides
        // whether a typed pattern closes it.
        static_cast<QDialog *>(files)->accept();
        // Read straight after accept: a dialog still visible shows the pattern was taken as a
        // filter, not as a file name.
        stayedOpen = files->isVisible();
        // Gives the file model time to list the folder before its rows are read.
        QTest::qWait(200);
        auto *list = files->findChild<QListView *>(QStringLiteral("listView"));
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
        name->setText(QStringLiteral("week.dry"));
        // The second accept picks a real file and closes the dialog, so the open completes.
        static_cast<QDialog *>(files)->accept();
    });
    test.triggerMenu(Menu::FileOpen);
    VERIFY_DIALOGS(dialogs);
    QVERIFY(stayedOpen);
    QVERIFY2(listed.contains(QStringLiteral("notes.txt")), qPrintable(listed.join(u',')));
    // Only week.dry's dentist entry is loaded, so the pattern itself was never opened as a file.
    QCOMPARE(diaryRows(test.diary()), (EntryRows{dentist, blank}));
}

// The file dialogs leave no settings file with the folders of diaries behind.
void tst_FileCommands::fileDialogsKeepNoHistory()
{
    // The file checked is QtProject.conf in the generic config location.
    const QString settings =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/QtProject.conf");
    // Removed first so any file found afterwards must come from these dialogs.
    QFile::remove(settings);
    TestDiary test;
    const QString path = test.filePath(QStringLiteral("kept.dry"));
    // Both dialog kinds are used on the same path, so each gets the chance to write the file.
    QVERIFY(runWithFileDialog(test, Menu::FileSaveAs, path));
    QVERIFY(runWithFileDialog(test, Menu::FileOpen, path));
    QCOMPARE(test.diary().fileName(), path);
    // On failure, the message shows the settings file's contents.
    QVERIFY2(!QFile::exists(settings), qPrintable(fileBytes(settings)));
}

void tst_FileCommands::unsavedChangesBeforeNewOrOpen_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<bool>("replaced");

    // Three rows for each command: No drops changes, Yes saves and proceeds, and Yes with the save
    // dialog cancelled stops the command.
    for (const bool open : {false, true}) {
        const char *command = open ? "Open" : "New";
        QTest::addRow("%s, No drops the changes", command) << open << false << QString() << true;
        QTest::addRow("%s, Yes saves first", command) << open << true << "saved.dry" << true;
        // A null saveName with yes cancels the save dialog, and replaced false says the diary must
        // stay as it was.
        QTest::addRow("%s, Yes but save cancelled", command) << open << true << QString() << false;
    }
}

void tst_FileCommands::unsavedChangesBeforeNewOrOpen()
{
    QFETCH(bool, open);
    QFETCH(bool, yes);
    QFETCH(QString, saveName);
    QFETCH(bool, replaced);
    TestDiary test;
    const QString other = test.filePath(QStringLiteral("other.dry"));
    // other.dry exists before the command, so the folder check below can show whether a second
    // diary file appeared.
    writeFileBytes(other, carRecord + blankRecord);
    test.diary().addEntry(dentist);

    ModalDialogs dialogs;
    expectSaveQuestion(dialogs, yes);
    // Yes on an untitled diary opens the save dialog first; it is queued before any open dialog.
    if (yes)
        dialogs.expectFileDialog(saveName.isEmpty() ? QString() : test.filePath(saveName));
    // The open dialog comes only after the changes were dealt with; a cancelled save stops Open
    // before it.
    if (open && replaced)
        dialogs.expectFileDialog(other);
    test.triggerMenu(open ? Menu::FileOpen : Menu::FileNew);
    VERIFY_DIALOGS(dialogs);

    const QStringList files =
        saveName.isEmpty() ? QStringList{"other.dry"} : QStringList{"other.dry", saveName};
    QCOMPARE(diaryFilesIn(test.entryFolder()), files);
    if (!saveName.isEmpty())
        QCOMPARE(fileBytes(test.filePath(saveName)), dentistRecord + blankRecord);
    // A cancelled save leaves the entry, the untitled caption and the modified mark unchanged.
    if (!replaced) {
        QCOMPARE(diaryRows(test.diary()), (EntryRows{dentist, blank}));
        QCOMPARE(test.window().windowTitle(), frmDiary::UntitledCaption);
        QVERIFY(test.diary().isModified());
        return;
    }
    QVERIFY(!test.diary().isModified());
    QCOMPARE(test.grid().currentRow(), test.diary().entryCount());
    QCOMPARE(test.grid().currentIndex().column(), 2);
    if (open) {
        QCOMPARE(diaryRows(test.diary()), (EntryRows{car, blank}));
        QCOMPARE(test.window().windowTitle(), captionOf(other));
    } else {
        QCOMPARE(diaryRows(test.diary()), EntryRows{blank});
        QCOMPARE(test.window().windowTitle(), frmDiary::UntitledCaption);
    }
}

void tst_FileCommands::exitAndClose_data()
{
    QTest::addColumn<bool>("byExit");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<bool>("closes");

    // Four rows for each way of closing: no changes, No, Yes with a save, and Yes with the save
    // cancelled.
    for (const bool byExit : {true, false}) {
        const char *how = byExit ? "Exit" : "close box";
        QTest::addRow("%s, no changes: no question", how)
            << byExit << false << false << QString() << true;
        QTest::addRow("%s, changes, No", how) << byExit << true << false << QString() << true;
        QTest::addRow("%s, changes, Yes and saved", how)
            << byExit << true << true << "end.dry" << true;
        // Only this row keeps the window open, because the save it asked for never happened.
        QTest::addRow("%s, changes, Yes but save cancelled", how)
            << byExit << true << true << QString() << false;
    }
}

void tst_FileCommands::exitAndClose()
{
    QFETCH(bool, byExit);
    QFETCH(bool, modified);
    QFETCH(bool, yes);
    QFETCH(QString, saveName);
    QFETCH(bool, closes);
    TestDiary test;
    test.diary().addEntry(dentist);
    // setModified decides whether the added entry counts as a change to ask about.
    test.diary().setModified(modified);

    // Exit asks once: its own question, never the closing one as well.
    ModalDialogs dialogs;
    // The question is queued at most once, so a second question during Exit would show as an
    // unexpected dialog.
    if (modified)
        expectSaveQuestion(dialogs, yes);
    if (yes)
        dialogs.expectFileDialog(saveName.isEmpty() ? QString() : test.filePath(saveName));
    if (byExit)
        test.triggerMenu(Menu::FileExit);
    else
        QCOMPARE(test.window().close(), closes);
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(test.window().isVisible(), !closes);
    // Only a saved name may appear as a .dry file; every other row writes nothing.
    QCOMPARE(diaryFilesIn(test.entryFolder()),
             saveName.isEmpty() ? QStringList() : QStringList{saveName});
    if (!saveName.isEmpty())
        QCOMPARE(fileBytes(test.filePath(saveName)), dentistRecord + blankRecord);
    if (!closes) {
        QCOMPARE(diaryRows(test.diary()), (EntryRows{dentist, blank}));
        QVERIFY(test.diary().isModified());
    }
}

void tst_FileCommands::failedSaveKeepsDiaryAndOldFile_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("diaryName");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("lockFolder");

    // Each row fails a different way: a folder that cannot be written, a name too long for a copy
    // beside it, a missing folder, and a path under a regular file.
    const QString diaryName = QStringLiteral("diary.dry");
    // No temporary file can be made beside a name this long, so the new copy
    // cannot be written while the old file stays in place; root cannot either.
    const QString longName = QString(248, QLatin1Char('d')) + QStringLiteral(".dry");
    QTest::newRow("Save into a folder that cannot be written")
        << false << diaryName << QString() << true;
    QTest::newRow("Save where no new copy can be made") << false << longName << QString() << false;
    // Save As rows target a path relative to the entry folder, while Save rows fail on the diary's
    // own path.
    QTest::newRow("Save As into a missing folder")
        << true << diaryName << "missing/diary.dry" << false;
    QTest::newRow("Save As under a file") << true << diaryName << "plain.txt/diary.dry" << false;
}

void tst_FileCommands::failedSaveKeepsDiaryAndOldFile()
{
    QFETCH(bool, saveAs);
    QFETCH(QString, diaryName);
    QFETCH(QString, target);
    QFETCH(bool, lockFolder);
    TestDiary test;
    const QString folder = test.filePath(QStringLiteral("diaries"));
    QVERIFY(QDir(test.entryFolder()).mkdir(QStringLiteral("diaries")));
    // plain.txt is a regular file, so "plain.txt/diary.dry" names a path under a file.
    writeFileBytes(test.filePath(QStringLiteral("plain.txt")), "plain");
    const QString path = QDir(folder).filePath(diaryName);
    writeFileBytes(path, dentistRecord + blankRecord);
    // The diary is opened from disk and then changed, so a failed save has changes to lose and an
    // old file to spoil.
    QVERIFY(runWithFileDialog(test, Menu::FileOpen, path));
    test.diary().addEntry(car);
    QCOMPARE(test.window().windowTitle(), captionOf(path));

    // The guard locks the folder only for the locking row and unlocks it when the test ends.
    LockedFolder locked(lockFolder ? folder : QString());
    // Skipped when the probe could still write, since the save could then succeed.
    if (lockFolder && !locked.locked())
        QSKIP("this user may write into folders without write permission (root)");
    // The failure box must name the path that was being written.
    const QString failing = target.isEmpty() ? path : test.filePath(target);

    ModalDialogs dialogs;
    if (saveAs)
        dialogs.expectFileDialog(failing);
    expectFailure(dialogs, failing);
    test.triggerMenu(saveAs ? Menu::FileSaveAs : Menu::FileSave);
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(fileBytes(path), dentistRecord + blankRecord);
    // The folder holds only the diary's own file, so no partial or temporary copy is left.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{diaryName});
    // The file under which Save As tried to write must keep its contents.
    QCOMPARE(fileBytes(test.filePath(QStringLiteral("plain.txt"))), QByteArray("plain"));
    // A failed Save As keeps the old caption and file name, not the chosen one.
    QCOMPARE(test.window().windowTitle(), captionOf(path));
    QVERIFY(test.diary().isModified());
    QCOMPARE(diaryRows(test.diary()), (EntryRows{dentist, car, blank}));
}

void tst_FileCommands::failedSaveAtClosingKeepsWindowOpen()
{
    TestDiary test;
    test.diary().addEntry(dentist);
    // The missing folder makes the save fail after the user already chose a name.
    const QString failing = test.filePath(QStringLiteral("missing/diary.dry"));

    ModalDialogs dialogs;
    expectSaveQuestion(dialogs, true);
    dialogs.expectFileDialog(failing);
    expectFailure(dialogs, failing);
    // The failed save must cancel the close, so close() returns false.
    QVERIFY(!test.window().close());
    VERIFY_DIALOGS(dialogs);

    QVERIFY(test.window().isVisible());
    // The diary stays untitled because the failed name is never taken.
    QCOMPARE(test.window().windowTitle(), frmDiary::UntitledCaption);
    QVERIFY(test.diary().isModified());
    QCOMPARE(diaryRows(test.diary()), (EntryRows{dentist, blank}));

    // The user can still save elsewhere, and then the window closes.
    const QString path = test.filePath(QStringLiteral("elsewhere.dry"));
    // The same queue is reused; closing again asks the question once more and saves to a writable
    // place.
    expectSaveQuestion(dialogs, true);
    dialogs.expectFileDialog(path);
    QVERIFY(test.window().close());
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(fileBytes(path), dentistRecord + blankRecord);
}

void tst_FileCommands::unreadableFileLeavesDiaryUntouched_data()
{
    QTest::addColumn<bool>("readError");
    // A file with only write permission, which cannot be opened for reading unless the user
    // bypasses permissions.
    QTest::newRow("no read permission") << false;
#ifdef Q_OS_LINUX
    // Reading the process's own memory from address 0 fails, for root too.
    QTest::newRow("reading fails") << true;
#endif
}

void tst_FileCommands::unreadableFileLeavesDiaryUntouched()
{
    QFETCH(bool, readError);
    TestDiary test;
    const QString current = test.filePath(QStringLiteral("current.dry"));
    const QString unreadable = test.filePath(QStringLiteral("unreadable.dry"));
    // current.dry is saved with dentist, then car is added unsaved, so the open must first ask
    // about changes.
    test.diary().addEntry(dentist);
    QVERIFY(runWithFileDialog(test, Menu::FileSave, current));
    test.diary().addEntry(car);
    if (readError) {
        // A symbolic link with a .dry name, so the file opens but reading from its start fails.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), unreadable));
    } else {
        writeFileBytes(unreadable, carRecord + blankRecord);
        // Owner write only, so opening for reading should fail.
        QVERIFY(QFile::setPermissions(unreadable, QFile::WriteOwner));
        QFile probe(unreadable);
        // Skipped when the file could still be read, since the open could then succeed.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user may read files without read permission (root)");
    }

    ModalDialogs dialogs;
    // No drops nothing yet: the diary must still hold its unsaved car entry after the failed open.
    expectSaveQuestion(dialogs, false);
    dialogs.expectFileDialog(unreadable);
    expectFailure(dialogs, unreadable);
    test.triggerMenu(Menu::FileOpen);
    VERIFY_DIALOGS(dialogs);

    // A failed read leaves the rows, caption, file name and modified mark as they were before
    // Open.
    QCOMPARE(diaryRows(test.diary()), (EntryRows{dentist, car, blank}));
    QCOMPARE(test.window().windowTitle(), captionOf(current));
    QCOMPARE(test.diary().fileName(), current);
    QVERIFY(test.diary().isModified());
}

// Builds the QApplication and runs every private slot of tst_FileCommands; the .moc include
// supplies the meta-object code for this file's Q_OBJECT class.
QTEST_MAIN(tst_FileCommands)
#include "tst_filecommands.moc"
