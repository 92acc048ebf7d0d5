/*
 * Drives the diary's entry dialog through its menu commands and checks what reaches the diary
 * rows, the grid's current cell and the entry text files. Each test gets a fresh TestDiary from
 * init. It queues on a ModalDialogs the windows it expects, in the order they should appear, each
 * with a handler that reads or types into the window and then closes it. Only then does it trigger
 * the menu command that opens the dialog. The expectations are checked with VERIFY_DIALOGS once
 * the command returns, and cleanup destroys the diary and requires that no window is left over.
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
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// These are the date key and time text a new entry is expected to carry: fresh rows are compared
// against them, and the entry file names are built from today.
const QString today = QStringLiteral("12-7-2026");
const QString nowText = QStringLiteral("7:05:31 PM");

// Both helpers look a widget up by its object name, and findChild returns null when none matches,
// so these names must stay in step with the dialog's widgets.
QLineEdit *subjectBox(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("txtSubject"));
}

QPlainTextEdit *textBox(QWidget *dialog)
{
    return dialog->findChild<QPlainTextEdit *>(QStringLiteral("text"));
}

} // namespace

// The entry dialog: what its boxes accept and how Add saves an entry into the
// diary and its text file, or refuses it and keeps the dialog open.
class tst_EntryDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void captionSizeAndPlace();
    void subjectKeyFilter_data();
    void subjectKeyFilter();
    void subjectKeepsToTheCodePageTextTakesAnyScript();
    void refusedSaveKeepsTheDialogOpen_data();
    void refusedSaveKeepsTheDialogOpen();
    void firstEntryFillsTheBlankRow();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void changedSubjectAddsASecondEntry();
    void failedWriteKeepsTheDialogAndTheDiary_data();
    void failedWriteKeepsTheDialogAndTheDiary();
    void cancelChangesNothing_data();
    void cancelChangesNothing();

private:
    // Both forward to the test diary, which exists only between init and cleanup.
    Diary &diary() { return test_->diary(); }
    EntryGrid &grid() { return test_->grid(); }

    // Rebuilt before every test function and every data row, so no entry, file or modified flag
    // carries over between them.
    std::unique_ptr<TestDiary> test_;
};

void tst_EntryDialog::init()
{
    test_ = std::make_unique<TestDiary>();
}

void tst_EntryDialog::cleanup()
{
    // The diary is destroyed first, so that its windows are closed before leftoverWindows looks;
    // an empty description means no window remains.
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
}

void tst_EntryDialog::captionSizeAndPlace()
{
    ModalDialogs dialogs;
    QString caption;
    QSize client;
    bool centred = false;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        caption = d->windowTitle();
        client = d->size();
        const QRect screen = d->screen()->geometry();
        // The dialog counts as centred when its corner is within one pixel of the middle position.
        // For a 1920-pixel screen and a 624-pixel dialog the expected x is (1920 - 624) / 2 = 648,
        // and the tolerance absorbs the integer halving.
        centred = qAbs(d->x() - (screen.width() - d->width()) / 2) <= 1 &&
                  qAbs(d->y() - (screen.height() - d->height()) / 2) <= 1;
        clickButton(d, "cmdCancel");
    });
    test_->triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(caption, QStringLiteral("Dairy"));
    // 9360 / 15 by 6180 / 15 is 624 by 412 pixels.
    QCOMPARE(client, QSize(9360 / 15, 6180 / 15));
    QVERIFY(centred);
}

void tst_EntryDialog::subjectKeyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Each row is typed key by key. The subject box drops the ten characters of the third row,
    // while the vertical bar, apostrophe and accented letter in these rows get through.
    QTest::newRow("parenthesis") << "a(b"
                                 << "ab";
    QTest::newRow("question mark") << "why?"
                                   << "why";
    QTest::newRow("all ten") << "\"()*/:<>?\\"
                             << "";
    QTest::newRow("vertical bar passes") << "a|b"
                                         << "a|b";
    QTest::newRow("apostrophe and accents pass") << "Café's"
                                                 << "Café's";
}

void tst_EntryDialog::subjectKeyFilter()
{
    QFETCH(QString, typed);
    ModalDialogs dialogs;
    QString subject;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        // Typing is what the filter acts on; the refused-save test pastes instead to get such
        // characters into the box.
        typeKeys(subjectBox(d), typed);
        subject = subjectBox(d)->text();
        clickButton(d, "cmdCancel");
    });
    test_->triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);
    QTEST(subject, "shown");
}

void tst_EntryDialog::subjectKeepsToTheCodePageTextTakesAnyScript()
{
    ModalDialogs dialogs;
    ShownEntry shown;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        // One clipboard text goes into both boxes. The subject turns Ω into a question mark, while
        // the text keeps it along with every script typed after it.
        QApplication::clipboard()->setText(QStringLiteral("Ωmega"));
        subjectBox(d)->paste();
        textBox(d)->paste();
        typeKeys(textBox(d), QStringLiteral(" π€ Привет 日本語 łř"));
        shown = shownEntry(d);
        clickButton(d, "cmdCancel");
    });
    test_->triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(shown.subject, QStringLiteral("?mega"));
    QCOMPARE(shown.text, QStringLiteral("Ωmega π€ Привет 日本語 łř"));
}

void tst_EntryDialog::refusedSaveKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("subjectFocused");

    const QString refused = MessageText::SubjectRefused;
    const QString diaryCaption = MessageText::Diary;
    // Only the blank-subject row leaves the focus unchecked; every other row expects the refusal
    // to put the focus on the subject box.
    QTest::newRow("blank subject") << "   " << MessageText::SubjectMissing << diaryCaption << false;
    QTest::newRow("slash") << "a/b" << refused << diaryCaption << true;
    // The last check of the test looks in the entry folder's parent, to see that this subject
    // wrote no file there.
    QTest::newRow("reaching outside the folder") << "..\\..\\x" << refused << diaryCaption << true;
    QTest::newRow("colon") << "c:x" << refused << diaryCaption << true;
    // Ω cannot be stored, so it becomes a question mark in the subject, and the question mark is
    // one of the refused characters.
    QTest::newRow("question mark of an unstorable character")
        << "Ω" << refused << diaryCaption << true;
    QTest::newRow("tab") << "a\tb" << refused << diaryCaption << true;
    // The other diary's file is named in lower case, so the clash must be found whatever the
    // subject's case.
    QTest::newRow("file of another diary, other case")
        << "Party" << MessageText::OtherDiary << MessageText::OtherDiaryCaption << true;
}

void tst_EntryDialog::refusedSaveKeepsTheDialogOpen()
{
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    QFETCH(bool, subjectFocused);
    // Another diary's entry of the same day and subject.
    const QString otherFile = test_->entryFile(QStringLiteral("party"), today);
    // The end of the test compares these bytes again, so a save over the other diary's file would
    // show.
    writeFileBytes(otherFile, QByteArray("someone else's\r\n"));

    ModalDialogs dialogs;
    ShownEntry shownAfter;
    bool subjectHasFocus = false;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        // Pasted, since typing would not let most of these characters in.
        QApplication::clipboard()->setText(pasted);
        subjectBox(d)->paste();
        typeKeys(textBox(d), QStringLiteral("mine"));
        clickButton(d, "cmdAdd");
    });
    // After Add comes the refusal message, then the same dialog again, still open with its text,
    // which a second Cancel closes.
    dialogs.expectMessage(message, caption, QMessageBox::Information);
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        shownAfter = shownEntry(d);
        subjectHasFocus = d->focusWidget() == subjectBox(d);
        clickButton(d, "cmdCancel");
    });
    test_->triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(shownAfter.text, QStringLiteral("mine"));
    if (subjectFocused)
        QVERIFY(subjectHasFocus);
    // One row is only the blank row. The diary stays unmodified, and the entry folder still holds
    // nothing but the other diary's file.
    QCOMPARE(diary().rowCount(), 1);
    QVERIFY(!diary().isModified());
    QCOMPARE(QDir(test_->entryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"party 12-7-2026.txt"});
    QCOMPARE(fileBytes(otherFile), QByteArray("someone else's\r\n"));
    QVERIFY(!QDir(test_->entryFolder() + QStringLiteral("/.."))
                 .exists(QStringLiteral("x 12-7-2026.txt")));
}

void tst_EntryDialog::firstEntryFillsTheBlankRow()
{
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        // The capital L comes back lowered, as lunch, in both the row and the file name.
        typeEntry(d, QStringLiteral(" Lunch "), QStringLiteral("line one\nline two"));
        clickButton(d, "cmdAdd");
    });
    test_->triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);
    // The blanks around the subject go, so that file and record agree.
    QCOMPARE(diaryRows(diary()), (EntryRows{{today, nowText, "lunch"}, {}}));
    // The entry fills row 0 and a blank row follows it; the grid selects the new row at column 2.
    QCOMPARE(grid().currentRow(), 0);
    QCOMPARE(grid().currentIndex().column(), 2);
    QVERIFY(diary().isModified());
    // Line feeds become CR LF pairs and a final CR LF is added, so "line one\nline two" is saved
    // as "line one\r\nline two\r\n".
    QCOMPARE(fileBytes(test_->entryFile(QStringLiteral("lunch"), today)),
             QByteArray("line one\r\nline two\r\n"));
}

void tst_EntryDialog::overwriteQuestion_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QByteArray>("bytes");

    // Each row gives the command, what is typed into the subject, what is appended to the text,
    // the answer to the overwrite question, and the time and bytes dentist should end with. Every
    // row meets the question: an edit saves over its own file, and a new dentist entry in any case
    // collides with the existing one.
    const QByteArray old("old\r\nlines\r\n");
    QTest::newRow("edit unchanged, Yes: the same bytes") << QByteArray(Menu::EntryEdit) << ""
                                                         << "" << true << "9:15:00 AM" << old;
    QTest::newRow("edit, text added, Yes")
        << QByteArray(Menu::EntryEdit) << ""
        << " more" << true << "9:15:00 AM" << QByteArray("old\r\nlines more\r\n");
    QTest::newRow("edit, No") << QByteArray(Menu::EntryEdit) << ""
                              << " more" << false << "9:15:00 AM" << old;
    QTest::newRow("new entry in capitals, Yes: the new time")
        << QByteArray(Menu::EntryNew) << "DENTIST"
        << "new" << true << nowText << QByteArray("new\r\n");
    QTest::newRow("new entry, No") << QByteArray(Menu::EntryNew) << "Dentist"
                                   << "new" << false << "9:15:00 AM" << old;
}

void tst_EntryDialog::overwriteQuestion()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, subject);
    QFETCH(QString, added);
    QFETCH(bool, yes);
    QFETCH(QString, time);
    const EntryRow first{"12-1-2026", "8:00:00 AM", "first"};
    // The first entry puts dentist in row 1, so the test can see that the row keeps its place and
    // that row 0 comes through unchanged.
    test_->addEntry(first.date, first.time, first.subject, QByteArray("1\r\n"));
    test_->addEntry(today, QStringLiteral("9:15:00 AM"), QStringLiteral("dentist"),
                    QByteArray("old\r\nlines\r\n"));
    // Clearing the flag after setup lets the final isModified comparison reflect only what the
    // dialog did.
    diary().setModified(false);
    grid().setCurrentCell(1, Diary::SubjectColumn);

    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        // Edit rows type nothing, leaving dentist in the box; new-entry rows type DENTIST or
        // Dentist into the new dialog's subject.
        typeKeys(subjectBox(d), subject);
        // Ctrl+End puts the caret at the end of the text. The expected bytes show the box holding
        // old and lines without the final line break, so " more" lands on the last line and the
        // save adds the break back.
        QTest::keyClick(textBox(d), Qt::Key_End, Qt::ControlModifier);
        typeKeys(textBox(d), added);
        clickButton(d, "cmdAdd");
    });
    dialogs.expectMessage(MessageText::EntryOverwriteQuestion, MessageText::OverwriteCaption,
                          QMessageBox::Question, yes ? QMessageBox::Yes : QMessageBox::No);
    // After No the dialog stays open with the typed entry, and only a Cancel ends it.
    if (!yes)
        dialogs.expect(QStringLiteral("frmDiaryDetails"),
                       [&](QWidget *d) { clickButton(d, "cmdCancel"); });
    test_->triggerMenu(command.constData());
    VERIFY_DIALOGS(dialogs);

    // There is still one dentist row, in row 1. Yes overwrites it in place and takes the current
    // time only for a new entry, while No leaves it as it was.
    QCOMPARE(diaryRows(diary()), (EntryRows{first, {today, time, "dentist"}, {}}));
    QCOMPARE(grid().currentRow(), 1);
    // The flag follows the answer, even for an edit that saved the same bytes.
    QCOMPARE(diary().isModified(), yes);
    QTEST(fileBytes(test_->entryFile(QStringLiteral("dentist"), today)), "bytes");
}

void tst_EntryDialog::changedSubjectAddsASecondEntry()
{
    test_->addEntry(today, QStringLiteral("9:15:00 AM"), QStringLiteral("dentist"),
                    QByteArray("teeth\r\n"));
    grid().setCurrentCell(0, Diary::SubjectColumn);

    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        // End moves the caret past dentist, so the typed text extends the subject to dentist
        // again.
        QTest::keyClick(subjectBox(d), Qt::Key_End);
        typeKeys(subjectBox(d), QStringLiteral(" again"));
        clickButton(d, "cmdAdd");
    });
    test_->triggerMenu(Menu::EntryEdit);
    VERIFY_DIALOGS(dialogs);
    // A changed subject is a new name, so no overwrite question comes. The old row and file stay,
    // and a second row with the original date and time, not the current time, gets a copy of the
    // text.
    QCOMPARE(
        diaryRows(diary()),
        (EntryRows{{today, "9:15:00 AM", "dentist"}, {today, "9:15:00 AM", "dentist again"}, {}}));
    QCOMPARE(fileBytes(test_->entryFile(QStringLiteral("dentist"), today)),
             QByteArray("teeth\r\n"));
    QCOMPARE(fileBytes(test_->entryFile(QStringLiteral("dentist again"), today)),
             QByteArray("teeth\r\n"));
}

void tst_EntryDialog::failedWriteKeepsTheDialogAndTheDiary_data()
{
    QTest::addColumn<bool>("folderInTheWay");
    QTest::addColumn<int>("icon");
    // A folder at the file's path gives an Information box that mentions a folder; a symbolic link
    // to a file outside gives a Warning box.
    QTest::newRow("a folder of the file's name") << true << int(QMessageBox::Information);
    QTest::newRow("a link out of the entry folder") << false << int(QMessageBox::Warning);
}

void tst_EntryDialog::failedWriteKeepsTheDialogAndTheDiary()
{
    QFETCH(bool, folderInTheWay);
    QFETCH(int, icon);
    // An entry of the open diary whose text file cannot be written: the
    // overwrite is confirmed, but the text goes nowhere.
    const EntryRow blocked{today, "9:15:00 AM", "blocked"};
    test_->addEntry(blocked.date, blocked.time, blocked.subject);
    const QString path = test_->entryFile(QStringLiteral("blocked"), today);
    // The temporary folder and outside.txt last until the test function returns, so the link
    // target exists throughout.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("outside.txt"));
    writeFileBytes(outside, "not an entry");
    // Either way, something other than a plain file takes the entry's path before the dialog
    // opens.
    if (folderInTheWay)
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(QFile::link(outside, path));
    diary().setModified(false);

    ModalDialogs dialogs;
    QString failure;
    ShownEntry shownAfter;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        typeEntry(d, QStringLiteral("blocked"), QStringLiteral("keep me"));
        clickButton(d, "cmdAdd");
    });
    dialogs.expectMessage(MessageText::EntryOverwriteQuestion, MessageText::OverwriteCaption,
                          QMessageBox::Question, QMessageBox::Yes);
    dialogs.expect(QStringLiteral("QMessageBox"), [&](QWidget *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        // A wrong caption or icon is reported through dialogs.fail, but the box is still closed
        // with OK so the expected dialog can follow.
        if (box->windowTitle() != MessageText::Diary || box->icon() != icon)
            dialogs.fail(QStringLiteral("the failure is not told in a box of \"Diary\""));
        failure = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        shownAfter = shownEntry(d);
        clickButton(d, "cmdCancel");
    });
    test_->triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);
    // The message must name the path in the platform's own separators.
    QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
    if (folderInTheWay)
        QVERIFY2(failure.contains(QStringLiteral("folder")), qPrintable(failure));
    QCOMPARE(shownAfter.subject, QStringLiteral("blocked"));
    QCOMPARE(shownAfter.text, QStringLiteral("keep me"));
    // The failed write leaves the row, the modified flag and the file behind the link as they
    // were.
    QCOMPARE(diaryRows(diary()), (EntryRows{blocked, {}}));
    QVERIFY(!diary().isModified());
    QCOMPARE(fileBytes(outside), QByteArray("not an entry"));
}

void tst_EntryDialog::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("modified");
    // Both flag values are tried, so Cancel is seen to leave the flag as it found it rather than
    // set or clear it.
    QTest::newRow("with unsaved changes") << true;
    QTest::newRow("saved") << false;
}

void tst_EntryDialog::cancelChangesNothing()
{
    QFETCH(bool, modified);
    diary().setModified(modified);
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        typeEntry(d, QStringLiteral("Lunch"), QStringLiteral("text"));
        clickButton(d, "cmdCancel");
    });
    test_->triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(diary().rowCount(), 1);
    QCOMPARE(diary().isModified(), modified);
    // The entry folder stays empty, with nothing written for Lunch.
    QCOMPARE(QDir(test_->entryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_MAIN(tst_EntryDialog)
#include "tst_entrydialog.moc"
