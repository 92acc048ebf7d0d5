/*
 * Drives the diary's main window through a TestDiary fixture to check the entry commands: new,
 * edit and delete, the grid's double-click and the calendar day double-click. Each test gets a
 * fresh fixture in init, and cleanup destroys it and fails if a window is left open. Modal dialogs
 * are answered by a ModalDialogs object that is set up before the command is triggered.
 * openedEntry wraps this for the entry dialog, records what the dialog showed and cancels it.
 * Results are checked on the diary's rows, its modified flag, the grid's current cell and the
 * files inside and outside the entry folder.
 */
#include "main_window/frmdiary.h"
#include "support/diaryrows.h"
#include "support/entrydialog.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"
#include "widgets/entrygrid.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <unistd.h>

namespace
{

// Time a new entry opens with in these tests; wherever a new entry is expected, the shown time is
// compared with it.
const QString nowText = QStringLiteral("7:05:31 PM");

} // namespace

// New, edit, delete and the day double-click, started from the menu, the
// toolbar, the grid and the calendar.
class tst_EntryCommands : public QObject
{
    Q_OBJECT

private slots:
    // init runs before each test function and each data row, so every case starts from a fresh
    // window and diary.
    void init();
    void cleanup();
    void newStartsAnEmptyEntryOnTheSelectedDay_data();
    void newStartsAnEmptyEntryOnTheSelectedDay();
    void editOpensTheCurrentRow_data();
    void editOpensTheCurrentRow();
    void gridDoubleClickOpensTheRowClicked();
    void doubleClickOutsideTheCellsEditsTheCurrentRow_data();
    void doubleClickOutsideTheCellsEditsTheCurrentRow();
    void craftedRowsNeverReachFiles_data();
    void craftedRowsNeverReachFiles();
    void deleteWithoutAnEntryIsRefused_data();
    void deleteWithoutAnEntryIsRefused();
    void deleteAsks_data();
    void deleteAsks();
    void deleteOfAFileThatStaysNamesIt();
    void dayDoubleClick_data();
    void dayDoubleClick();

private:
    Diary &diary() { return test_->diary(); }
    EntryGrid &grid() { return test_->grid(); }
    void selectDay(int day);
    void doubleClickDay(int day);
    ShownEntry openedEntry(const std::function<void()> &command);
    bool inTrash(const QString &name) const;

    std::unique_ptr<TestDiary> test_;
};

void tst_EntryCommands::init()
{
    test_ = std::make_unique<TestDiary>();
}

// The fixture goes first so that its window closes; anything still open after that is reported by
// the comparison and fails the case.
void tst_EntryCommands::cleanup()
{
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
}

// Clicks the day's cell in the calendar; in these tests day 10 stands for the date key
// "12-10-2026".
void tst_EntryCommands::selectDay(int day)
{
    QTest::mouseClick(test_->dayCell(day), Qt::LeftButton);
}

// The single click selects the day first, so the double-click acts on a day that is already
// selected.
void tst_EntryCommands::doubleClickDay(int day)
{
    selectDay(day);
    QTest::mouseDClick(test_->dayCell(day), Qt::LeftButton);
}

// Runs the command, expecting it to open the entry dialog, and tells what
// the dialog showed; the dialog is cancelled.
ShownEntry tst_EntryCommands::openedEntry(const std::function<void()> &command)
{
    // The expectation is registered before the command runs, because the dialog opens inside it
    // and must be answered there. Problems found while answering are only collected, and they
    // become a failure once the command returns.
    ModalDialogs dialogs;
    ShownEntry shown;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        shown = shownEntry(d);
        // The busy cursor must be gone by the time the entry dialog shows.
        if (isBusy())
            dialogs.fail(QStringLiteral("the hourglass shows over the entry dialog"));
        clickButton(d, "cmdCancel");
    });
    command();
    if (!dialogs.problems().isEmpty())
        QTest::qFail(qPrintable(dialogs.problems()), __FILE__, __LINE__);
    return shown;
}

void tst_EntryCommands::newStartsAnEmptyEntryOnTheSelectedDay_data()
{
    QTest::addColumn<bool>("fromToolbar");
    QTest::newRow("menu") << false;
    QTest::newRow("toolbar") << true;
}

void tst_EntryCommands::newStartsAnEmptyEntryOnTheSelectedDay()
{
    QFETCH(bool, fromToolbar);
    // An entry of that day on the current row must not fill the new one.
    test_->addEntry(QStringLiteral("12-10-2026"), QStringLiteral("9:00:00 AM"), QStringLiteral("x"),
                    QByteArray("x\r\n"));
    grid().setCurrentCell(0, Diary::SubjectColumn);
    // Day 10 is selected after the cell is set, and gives the date the new entry must take.
    selectDay(10);
    const ShownEntry shown = openedEntry([&] {
        // PicNew is the toolbar's New button, found by its object name.
        if (fromToolbar)
            QTest::mouseClick(test_->window().findChild<QWidget *>(QStringLiteral("PicNew")),
                              Qt::LeftButton);
        else
            test_->triggerMenu(Menu::EntryNew);
    });
    // The date comes from the selected day and the time from now; the subject and the text stay
    // empty although the current row holds an entry.
    QCOMPARE(shown.date, QStringLiteral("12-10-2026"));
    QCOMPARE(shown.time, nowText);
    QCOMPARE(shown.subject, QString());
    QCOMPARE(shown.text, QString());
}

void tst_EntryCommands::editOpensTheCurrentRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("text");

    QTest::newRow("entry with its file") << 0 << "12-1-2026"
                                         << "8:00:00 AM"
                                         << "dentist"
                                         << "teeth\nclean";
    QTest::newRow("entry whose file is missing") << 1 << "12-3-2026"
                                                 << "9:30:00 AM"
                                                 << "lost"
                                                 << "";
    QTest::newRow("blank last row: a new entry") << 2 << "12-10-2026" << nowText << ""
                                                 << "";
    QTest::newRow("no current row: a new entry") << -1 << "12-10-2026" << nowText << ""
                                                 << "";
}

void tst_EntryCommands::editOpensTheCurrentRow()
{
    QFETCH(int, row);
    // Row 0 has a text file, row 1 has none, row 2 is the blank last row, and -1 leaves no current
    // row.
    test_->addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"),
                    QStringLiteral("dentist"), QByteArray("teeth\r\nclean\r\n"));
    test_->addEntry(QStringLiteral("12-3-2026"), QStringLiteral("9:30:00 AM"),
                    QStringLiteral("lost"));
    selectDay(10);
    grid().setCurrentCell(row, 2);

    const ShownEntry shown = openedEntry([&] { test_->triggerMenu(Menu::EntryEdit); });
    // Line ends in the file show as "\n" and the last one is dropped, so "teeth\r\nclean\r\n"
    // shows as "teeth\nclean".
    QTEST(shown.date, "date");
    QTEST(shown.time, "time");
    QTEST(shown.subject, "subject");
    QTEST(shown.text, "text");
    // Edit keeps the row current but moves the cell to the date column; with no current row the
    // column stays -1.
    QCOMPARE(grid().currentRow(), row);
    QCOMPARE(grid().currentIndex().column(), row >= 0 ? int(Diary::DateColumn) : -1);
}

void tst_EntryCommands::gridDoubleClickOpensTheRowClicked()
{
    test_->addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"),
                    QStringLiteral("one"), QByteArray("1\r\n"));
    test_->addEntry(QStringLiteral("12-2-2026"), QStringLiteral("8:00:00 AM"),
                    QStringLiteral("two"), QByteArray("2\r\n"));
    // Row 0 is current first, so seeing "two" open shows that the click moved the current row.
    grid().setCurrentCell(0, Diary::SubjectColumn);
    // The view's rows start below the header: its row 1 is the grid's row 2.
    const QPoint subjectOfTwo =
        grid().visualRect(grid().model()->index(1, Diary::SubjectColumn)).center();

    const ShownEntry shown = openedEntry([&] {
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, subjectOfTwo);
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, subjectOfTwo);
    });
    QCOMPARE(shown.subject, QStringLiteral("two"));
    QCOMPARE(shown.text, QStringLiteral("2"));
    QCOMPARE(grid().currentRow(), 1);
}

void tst_EntryCommands::doubleClickOutsideTheCellsEditsTheCurrentRow_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("header row") << "header";
    QTest::newRow("corner") << "corner";
    QTest::newRow("past the last row") << "below";
    QTest::newRow("row headers past the last row") << "below the row headers";
}

// Wherever the grid is double-clicked, the current row is edited.
void tst_EntryCommands::doubleClickOutsideTheCellsEditsTheCurrentRow()
{
    QFETCH(QString, where);
    test_->addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"),
                    QStringLiteral("one"), QByteArray("1\r\n"));
    test_->addEntry(QStringLiteral("12-2-2026"), QStringLiteral("8:00:00 AM"),
                    QStringLiteral("two"), QByteArray("2\r\n"));
    grid().setCurrentCell(0, 2);

    QWidget *target = grid().viewport();
    // The default point is 3 pixels above the bottom of the viewport, below the two entries and
    // the blank row.
    QPoint at(10, grid().viewport()->height() - 3);
    if (where == QStringLiteral("header")) {
        target = grid().horizontalHeader()->viewport();
        at = QPoint(grid().columnViewportPosition(Diary::TimeColumn) + 10, 5);
    } else if (where == QStringLiteral("corner")) {
        // The corner is the grid's QLabel child, the first one findChild returns.
        target = grid().findChild<QLabel *>();
        at = QPoint(5, 5);
    } else if (where == QStringLiteral("below the row headers")) {
        target = grid().verticalHeader()->viewport();
        at = QPoint(5, target->height() - 3);
    }
    const ShownEntry shown =
        openedEntry([&] { QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at); });
    // Every one of these double-clicks opens row 0, the current row.
    QCOMPARE(shown.subject, QStringLiteral("one"));
    QCOMPARE(shown.text, QStringLiteral("1"));
}

void tst_EntryCommands::craftedRowsNeverReachFiles_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("subject");
    // outsideName is the file, under the outside folder, that joining the entry folder, the
    // subject, a space, the date key and ".txt" would reach; when it is empty, no such file is
    // made.
    QTest::addColumn<QString>("outsideName");

    // "%1" becomes the outside folder's path, making the subject absolute: "<outside>/notes
    // 2024.txt".
    QTest::newRow("absolute subject")
        << QByteArray("2024") << QByteArray("%1/notes") << "notes 2024.txt";
    // "entries/../victim/plan 2025.txt" resolves to "victim/plan 2025.txt" in the outside folder.
    QTest::newRow("subject up and out")
        << QByteArray("2025") << QByteArray("../victim/plan") << "victim/plan 2025.txt";
    QTest::newRow("date with a slash") << QByteArray("../x") << QByteArray("plan") << "x.txt";
    // A control character names no file, so nothing outside is set up.
    QTest::newRow("control character") << QByteArray("12-1-2026") << QByteArray("a\x01b") << "";
}

// A diary file is data from anywhere: a row whose subject or date key could
// not have come from the entry dialog opens without a text, prints nothing
// and is deleted without touching a file, and no file outside the entry
// folder is read, written or removed.
void tst_EntryCommands::craftedRowsNeverReachFiles()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, subject);
    QFETCH(QString, outsideName);
    QTemporaryDir outside;
    // The entry folder sits inside the outside folder, so that ".." leads there.
    const QString folder = outside.filePath(QStringLiteral("entries"));
    // Both folders must exist for the joined paths to resolve to real files.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("victim"))));
    test_->environment().setEntryFolder(folder);
    subject.replace("%1", outside.path().toUtf8());
    QString victim;
    if (!outsideName.isEmpty()) {
        victim = outside.filePath(outsideName);
        // The file that must come through every command unchanged.
        writeFileBytes(victim, "secret\r\n");
    }
    const QString diaryFile = test_->filePath(QStringLiteral("crafted.dry"));
    // One crafted record and the blank record, written straight as bytes, since the entry dialog
    // would not make such a row.
    writeFileBytes(diaryFile, record(date, "8:00:00 AM", subject) + blankRecord);
    {
        ModalDialogs opening;
        // Opened through File Open, with its file dialog answered with this path.
        opening.expectFileDialog(diaryFile);
        test_->triggerMenu(Menu::FileOpen);
        VERIFY_DIALOGS(opening);
    }
    // The crafted row is loaded, not dropped.
    QCOMPARE(diary().entryCount(), 1);
    grid().setCurrentCell(0, 2);

    // Edit says why, then opens the entry without a text. (One answerer of
    // dialogs at a time: each lives in a block of its own.)
    {
        ModalDialogs editing;
        editing.expectMessage(MessageText::CannotNameFile, MessageText::Diary,
                              QMessageBox::Information);
        ShownEntry shown;
        editing.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
            shown = shownEntry(d);
            clickButton(d, "cmdCancel");
        });
        test_->triggerMenu(Menu::EntryEdit);
        VERIFY_DIALOGS(editing);
        QCOMPARE(shown.text, QString());
    }

    // Print stops with the same message before the print dialog.
    grid().setCurrentCell(0, 2);
    {
        ModalDialogs printing;
        printing.expect(QStringLiteral("frmPrint"), [](QWidget *d) {
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        });
        // The print message is the file-name message after a fixed first sentence, shown as a
        // warning.
        printing.expectMessage("Nothing was printed.\n\n" + MessageText::CannotNameFile,
                               MessageText::Diary, QMessageBox::Warning);
        test_->triggerMenu(Menu::FilePrint);
        VERIFY_DIALOGS(printing);
    }

    // Delete takes the row and no file.
    grid().setCurrentCell(0, 2);
    ModalDialogs deleting;
    deleting.expectMessage(MessageText::DeleteQuestion, MessageText::DeleteCaption,
                           QMessageBox::Question, QMessageBox::Yes);
    test_->triggerMenu(Menu::EntryDelete);
    VERIFY_DIALOGS(deleting);
    QCOMPARE(diary().entryCount(), 0);
    if (!victim.isEmpty())
        QCOMPARE(fileBytes(victim), QByteArray("secret\r\n"));
    // The entry folder ends empty: neither the edit, the print nor the delete left a file there.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_EntryCommands::deleteWithoutAnEntryIsRefused_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    // Each row gives the diary's entry count and the cell made current.
    QTest::newRow("empty diary") << 0 << 0 << 0;
    QTest::newRow("no current row") << 1 << -1 << 0;
    QTest::newRow("blank last row") << 1 << 1 << 0;
    QTest::newRow("blank cell of an entry") << 1 << 0 << 1;
}

void tst_EntryCommands::deleteWithoutAnEntryIsRefused()
{
    QFETCH(int, entries);
    QFETCH(int, row);
    QFETCH(int, col);
    if (entries > 0)
        test_->addEntry(QStringLiteral("12-1-2026"), QString(), QStringLiteral("one"),
                        QByteArray("1\r\n"));
    // Cleared so that the check that a refusal leaves the diary unmodified means something.
    diary().setModified(false);
    const EntryRows before = diaryRows(diary());
    grid().setCurrentCell(row, col);

    ModalDialogs dialogs;
    dialogs.expectMessage(MessageText::NothingToDelete, MessageText::Diary,
                          QMessageBox::Information);
    test_->triggerMenu(Menu::EntryDelete);
    VERIFY_DIALOGS(dialogs);
    // The refusal changes neither the rows nor the flag, nor the entry's text file.
    QCOMPARE(diaryRows(diary()), before);
    QVERIFY(!diary().isModified());
    if (entries > 0)
        QCOMPARE(fileBytes(test_->entryFile(QStringLiteral("one"), QStringLiteral("12-1-2026"))),
                 QByteArray("1\r\n"));
}

void tst_EntryCommands::deleteAsks_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("entry"); // the one deleted: 1 for e1
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("withFiles");
    QTest::addColumn<EntryRows>("left");

    const EntryRow e1{"12-1-2026", "8:00:00 AM", "e1"};
    const EntryRow e2{"12-2-2026", "8:00:00 AM", "e2"};
    const EntryRow e3{"12-3-2026", "8:00:00 AM", "e3"};
    const EntryRow blank;
    // No keeps e1 and its file; the third row deletes e2 of three; the last has no text files at
    // all.
    QTest::newRow("No keeps everything") << 1 << 1 << false << true << EntryRows{e1, blank};
    QTest::newRow("only entry") << 1 << 1 << true << true << EntryRows{blank};
    QTest::newRow("middle of three") << 3 << 2 << true << true << EntryRows{e1, e3, blank};
    QTest::newRow("text file missing") << 2 << 1 << true << false << EntryRows{e2, blank};
}

void tst_EntryCommands::deleteAsks()
{
    QFETCH(int, entries);
    QFETCH(int, entry);
    QFETCH(bool, yes);
    QFETCH(bool, withFiles);
    QFETCH(EntryRows, left);
    QStringList files;
    for (int i = 1; i <= entries; ++i) {
        const QString subject = QStringLiteral("e%1").arg(i);
        const QString key = QStringLiteral("12-%1-2026").arg(i);
        test_->addEntry(key, QStringLiteral("8:00:00 AM"), subject,
                        withFiles ? QByteArray("text\r\n") : QByteArray());
        // Expected files after the delete: each entry's file, less the deleted one on Yes;
        // deleting e2 of three leaves "e1 12-1-2026.txt" and "e3 12-3-2026.txt".
        if (withFiles && (!yes || i != entry))
            files.append(subject + u' ' + key + QStringLiteral(".txt"));
    }
    diary().setModified(false);
    // entry counts from 1, so its row is entry - 1.
    grid().setCurrentCell(entry - 1, 1);

    ModalDialogs dialogs;
    dialogs.expectMessage(MessageText::DeleteQuestion, MessageText::DeleteCaption,
                          QMessageBox::Question, yes ? QMessageBox::Yes : QMessageBox::No);
    // PicDelete is the toolbar's Delete button.
    QTest::mouseClick(test_->window().findChild<QWidget *>(QStringLiteral("PicDelete")),
                      Qt::LeftButton);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(diaryRows(diary()), left);
    // Only Yes marks the diary modified.
    QCOMPARE(diary().isModified(), yes);
    // Listed by name, which matches the order the files were added.
    QCOMPARE(QDir(test_->entryFolder()).entryList(QDir::Files, QDir::Name), files);
    // The deleted text waits in the desktop's trash, should the diary then
    // not be saved.
    if (yes && withFiles)
        QVERIFY(inTrash(QStringLiteral("e%1 12-%1-2026.txt").arg(entry)));
}

// Whether a file of this name is in the user's trash or in the trash of the
// disk that holds the entry folder.
bool tst_EntryCommands::inTrash(const QString &name) const
{
    // The home trash under the generic data folder, and the trash at the root of the disk holding
    // the entry folder, named with the user's id, as the freedesktop.org trash layout places them.
    const QStringList trashes = {
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/Trash/files"),
        QStorageInfo(test_->entryFolder()).rootPath() +
            QStringLiteral("/.Trash-%1/files").arg(::getuid())};
    for (const QString &trash : trashes) {
        for (const QString &file : QDir(trash).entryList(QDir::Files)) {
            // Matched by the start of the base name: for "e2 12-2-2026.txt", any file starting "e2
            // 12-2-2026" counts, so a name the trash lengthened still matches.
            if (file.startsWith(QFileInfo(name).completeBaseName()))
                return true;
        }
    }
    return false;
}

void tst_EntryCommands::deleteOfAFileThatStaysNamesIt()
{
    // The entry's name leads to a file outside the entry folder, which the
    // diary must not remove.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("someone's.txt"));
    writeFileBytes(outside, QByteArray("keep\r\n"));
    test_->addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"),
                    QStringLiteral("stuck"));
    // A link at the entry's file path points to the file outside the entry folder.
    QVERIFY(QFile::link(outside,
                        test_->entryFile(QStringLiteral("stuck"), QStringLiteral("12-1-2026"))));
    grid().setCurrentCell(0, Diary::SubjectColumn);

    ModalDialogs dialogs;
    QString notice;
    dialogs.expectMessage(MessageText::DeleteQuestion, MessageText::DeleteCaption,
                          QMessageBox::Question, QMessageBox::Yes);
    // After Yes a second box must appear: a warning titled Diary, whose text is kept to check for
    // the file's name.
    dialogs.expect(QStringLiteral("QMessageBox"), [&](QWidget *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        if (box->windowTitle() != MessageText::Diary || box->icon() != QMessageBox::Warning)
            dialogs.fail(QStringLiteral("the file that stays is not an exclamation of \"Diary\""));
        notice = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    test_->triggerMenu(Menu::EntryDelete);
    VERIFY_DIALOGS(dialogs);
    QVERIFY2(notice.contains(QStringLiteral("stuck 12-1-2026.txt")), qPrintable(notice));
    // The row is removed and the diary is modified even though the file stays.
    QCOMPARE(diaryRows(diary()), EntryRows{EntryRow()});
    QVERIFY(diary().isModified());
    QCOMPARE(fileBytes(outside), QByteArray("keep\r\n"));
}

void tst_EntryCommands::dayDoubleClick_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    // A day without entries opens a new entry and makes the blank last row, 4, current at column
    // 0; a day with entries makes its upper entry current at column 2.
    QTest::newRow("day without entries") << 9 << "12-9-2026|" + nowText + "|"
                                         << "" << 4 << 0;
    // Day 4's upper row is opened although "earlier" has the earlier time.
    QTest::newRow("two entries: the upper one") << 4 << "12-4-2026|9:00:00 AM|first"
                                                << "one\ntwo" << 1 << 2;
    // Day 5's entry has no file, so its text is empty.
    QTest::newRow("first entry without its file") << 5 << "12-5-2026|8:00:00 AM|bare"
                                                  << "" << 3 << 2;
}

void tst_EntryCommands::dayDoubleClick()
{
    QFETCH(int, day);
    QFETCH(QString, shown);
    test_->addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"), QStringLiteral("a"),
                    QByteArray("a\r\n"));
    test_->addEntry(QStringLiteral("12-4-2026"), QStringLiteral("9:00:00 AM"),
                    QStringLiteral("first"), QByteArray("one\r\ntwo\r\n"));
    // Added after "first", so it sits below it in the grid.
    test_->addEntry(QStringLiteral("12-4-2026"), QStringLiteral("7:00:00 AM"),
                    QStringLiteral("earlier"), QByteArray("e\r\n"));
    test_->addEntry(QStringLiteral("12-5-2026"), QStringLiteral("8:00:00 AM"),
                    QStringLiteral("bare"));

    const ShownEntry entry = openedEntry([&] { doubleClickDay(day); });
    QCOMPARE(entry.date + u'|' + entry.time + u'|' + entry.subject, shown);
    QTEST(entry.text, "text");
    QTEST(grid().currentRow(), "row");
    QTEST(grid().currentIndex().column(), "col");
}

QTEST_MAIN(tst_EntryCommands)
#include "tst_entrycommands.moc"
