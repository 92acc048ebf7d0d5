#include "entries/frmdiarydetails.h"
#include "main_window/entrygrid.h"
#include "main_window/frmdiary.h"
#include "shared/clock.h"
#include "shared/moddiary.h"
#include "support/entryfixtures.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace
{

const QString today = QStringLiteral("12-7-2026");
const QString nowText = QStringLiteral("7:05:31 PM");

void triggerMenu(frmDiary &window, const char *name)
{
    window.findChild<QAction *>(QString::fromLatin1(name))->trigger();
}

QLineEdit *subjectBox(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("txtSubject"));
}

QPlainTextEdit *textBox(QWidget *dialog)
{
    return dialog->findChild<QPlainTextEdit *>(QStringLiteral("text"));
}

} // namespace

// The entry dialog: what it looks like, what its boxes accept and how Add
// saves an entry into the grid and its text file.
class tst_EntryDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layout();
    void subjectKeyFilter_data();
    void subjectKeyFilter();
    void boxesHoldOnlyWhatTheFileCanStore();
    void blankSubjectIsRefused();
    void refusedSubjectCharacters_data();
    void refusedSubjectCharacters();
    void firstEntryFillsTheBlankRow();
    void unchangedEditAsksToOverwrite_data();
    void unchangedEditAsksToOverwrite();
    void changedSubjectAddsASecondEntry();
    void matchInAnotherCaseTakesTheNewTime();
    void fileOfAnotherDiaryRefusesTheEntry();
    void failedWriteKeepsTheDialogAndTheDiary();
    void openingTheDialogKeepsTheModifiedMark_data();
    void openingTheDialogKeepsTheModifiedMark();
    void cancelChangesNothing();

private:
    std::unique_ptr<TestDiary> diary_;
    EntryGrid &grid() { return *diary_->window().grid(); }
    QString entryFile(const QString &name) { return diary_->filePath(name); }
};

void tst_EntryDialog::init()
{
    diary_ = std::make_unique<TestDiary>();
}

void tst_EntryDialog::cleanup()
{
    diary_.reset();
    QCOMPARE(leftoverWindows(), QString());
}

void tst_EntryDialog::layout()
{
    ModalDialogs dialogs;
    QRect subjectPlace;
    QString caption;
    QSize client;
    bool centred = false;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        caption = d->windowTitle();
        client = d->size();
        subjectPlace = subjectBox(d)->geometry();
        const QRect screen = d->screen()->geometry();
        centred = qAbs(d->x() - (screen.width() - d->width()) / 2) <= 1 &&
                  qAbs(d->y() - (screen.height() - d->height()) / 2) <= 1;
        clickButton(d, "cmdCancel");
    });
    triggerMenu(diary_->window(), "mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(caption, QStringLiteral("Dairy"));
    QCOMPARE(client, QSize(9360 / 15, 6180 / 15));
    QCOMPARE(subjectPlace, QRect(960 / 15, 1560 / 15, 8295 / 15, 315 / 15));
    QVERIFY(centred);
}

void tst_EntryDialog::subjectKeyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("parenthesis") << "a(b"
                                 << "ab";
    QTest::newRow("question mark") << "why?"
                                   << "why";
    QTest::newRow("all ten") << "\"()*/:<>?\\"
                             << "";
    QTest::newRow("vertical bar passes") << "a|b"
                                         << "a|b";
    QTest::newRow("accents pass") << "Café"
                                  << "Café";
}

void tst_EntryDialog::subjectKeyFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ModalDialogs dialogs;
    QString subject;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        typeKeys(subjectBox(d), typed);
        subject = subjectBox(d)->text();
        clickButton(d, "cmdCancel");
    });
    triggerMenu(diary_->window(), "mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(subject, shown);
}

void tst_EntryDialog::boxesHoldOnlyWhatTheFileCanStore()
{
    ModalDialogs dialogs;
    ShownEntry shown;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        QApplication::clipboard()->setText(QStringLiteral("Ωmega"));
        subjectBox(d)->paste();
        textBox(d)->paste();
        typeKeys(textBox(d), QStringLiteral(" π€"));
        shown = shownEntry(d);
        clickButton(d, "cmdCancel");
    });
    triggerMenu(diary_->window(), "mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(shown.subject, QStringLiteral("?mega"));
    QCOMPARE(shown.text, QStringLiteral("?mega ?€"));
}

void tst_EntryDialog::blankSubjectIsRefused()
{
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        typeEntry(d, QStringLiteral("   "), QStringLiteral("text"));
        clickButton(d, "cmdAdd");
    });
    dialogs.expectMessage(QStringLiteral("Subject must be entered."), QStringLiteral("Diary"),
                          QMessageBox::Information);
    dialogs.expect(QStringLiteral("frmDiaryDetails"),
                   [&](QWidget *d) { clickButton(d, "cmdCancel"); });
    triggerMenu(diary_->window(), "mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(grid().rows(), 2);
    QVERIFY(!ModDiary::DiaryModified);
    QCOMPARE(QDir(diary_->programFolder()).entryList(QDir::Files), QStringList());
}

void tst_EntryDialog::refusedSubjectCharacters_data()
{
    QTest::addColumn<QString>("pasted");

    QTest::newRow("slash") << "a/b";
    QTest::newRow("reaching outside the folder") << "..\\..\\x";
    QTest::newRow("colon") << "c:x";
    QTest::newRow("question mark of an unstorable character") << "Ω";
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("line break") << "a\nb";
}

void tst_EntryDialog::refusedSubjectCharacters()
{
    QFETCH(QString, pasted);
    ModalDialogs dialogs;
    bool subjectHasFocus = false;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        QApplication::clipboard()->setText(pasted);
        subjectBox(d)->paste();
        textBox(d)->setFocus();
        clickButton(d, "cmdAdd");
    });
    dialogs.expectMessage(
        QStringLiteral("Subject must not contain any of these characters: \" ( ) * / : < > ? \\"),
        QStringLiteral("Diary"), QMessageBox::Information);
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        subjectHasFocus = d->focusWidget() == subjectBox(d);
        clickButton(d, "cmdCancel");
    });
    triggerMenu(diary_->window(), "mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(subjectHasFocus);
    QCOMPARE(grid().rows(), 2);
    QVERIFY(!ModDiary::DiaryModified);
    QDir folder(diary_->programFolder());
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QDir(diary_->programFolder() + QStringLiteral("/.."))
                 .exists(QStringLiteral("x 12-7-2026.txt")));
}

void tst_EntryDialog::firstEntryFillsTheBlankRow()
{
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        typeEntry(d, QStringLiteral(" Lunch "), QStringLiteral("line one\nline two"));
        clickButton(d, "cmdAdd");
    });
    triggerMenu(diary_->window(), "mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(grid().rows(), 3);
    QCOMPARE(gridRow(grid(), 1), QStringLiteral("12-7-2026|7:05:31 PM| lunch "));
    QCOMPARE(gridRow(grid(), 2), QStringLiteral("||"));
    QCOMPARE(grid().row(), 1);
    QCOMPARE(grid().col(), 2);
    QVERIFY(ModDiary::DiaryModified);
    QCOMPARE(fileBytes(entryFile(QStringLiteral(" lunch  12-7-2026.txt"))),
             QByteArray("line one\r\nline two\r\n"));
}

void tst_EntryDialog::unchangedEditAsksToOverwrite_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Yes, text as it was: same bytes")
        << true << "" << QByteArray("old\r\nlines\r\n");
    QTest::newRow("Yes, text added") << true << " more" << QByteArray("old\r\nlines more\r\n");
    QTest::newRow("No") << false << " more" << QByteArray("old\r\nlines\r\n");
}

void tst_EntryDialog::unchangedEditAsksToOverwrite()
{
    QFETCH(bool, overwrite);
    QFETCH(QString, typed);
    addEntryRow(grid(), QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"),
                QStringLiteral("first"));
    addEntryRow(grid(), today, QStringLiteral("9:15:00 AM"), QStringLiteral("dentist"));
    const QString file = entryFile(QStringLiteral("dentist 12-7-2026.txt"));
    writeFileBytes(file, QByteArray("old\r\nlines\r\n"));
    grid().setRow(2);

    ModalDialogs dialogs;
    ShownEntry shown;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        shown = shownEntry(d);
        QTest::keyClick(textBox(d), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(textBox(d), typed);
        clickButton(d, "cmdAdd");
    });
    dialogs.expectMessage(
        QStringLiteral("This Subject and Date already exists for this Diary "
                       "file. Modify this existing Subject code by over writing?"),
        QStringLiteral("Over Write?"), QMessageBox::Question,
        overwrite ? QMessageBox::Yes : QMessageBox::No);
    if (!overwrite)
        dialogs.expect(QStringLiteral("frmDiaryDetails"),
                       [&](QWidget *d) { clickButton(d, "cmdCancel"); });
    triggerMenu(diary_->window(), "mnuGridItem1");
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(shown.date, today);
    QCOMPARE(shown.time, QStringLiteral("9:15:00 AM"));
    QCOMPARE(shown.subject, QStringLiteral("dentist"));
    QCOMPARE(shown.text, QStringLiteral("old\nlines"));
    QCOMPARE(grid().rows(), 4);
    QCOMPARE(gridRow(grid(), 2), QStringLiteral("12-7-2026|9:15:00 AM|dentist"));
    QCOMPARE(grid().row(), 2);
    QCOMPARE(ModDiary::DiaryModified, overwrite);
    QTEST(fileBytes(file), "bytes");
}

void tst_EntryDialog::changedSubjectAddsASecondEntry()
{
    addEntryRow(grid(), today, QStringLiteral("9:15:00 AM"), QStringLiteral("dentist"));
    writeFileBytes(entryFile(QStringLiteral("dentist 12-7-2026.txt")), QByteArray("teeth\r\n"));
    grid().setRow(1);

    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        QTest::keyClick(subjectBox(d), Qt::Key_End);
        QTest::keyClicks(subjectBox(d), QStringLiteral(" again"));
        clickButton(d, "cmdAdd");
    });
    triggerMenu(diary_->window(), "mnuGridItem1");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(grid().rows(), 4);
    QCOMPARE(gridRow(grid(), 1), QStringLiteral("12-7-2026|9:15:00 AM|dentist"));
    QCOMPARE(gridRow(grid(), 2), QStringLiteral("12-7-2026|9:15:00 AM|dentist again"));
    QCOMPARE(fileBytes(entryFile(QStringLiteral("dentist 12-7-2026.txt"))),
             QByteArray("teeth\r\n"));
    QCOMPARE(fileBytes(entryFile(QStringLiteral("dentist again 12-7-2026.txt"))),
             QByteArray("teeth\r\n"));
}

void tst_EntryDialog::matchInAnotherCaseTakesTheNewTime()
{
    addEntryRow(grid(), today, QStringLiteral("9:15:00 AM"), QStringLiteral("lunch"));
    writeFileBytes(entryFile(QStringLiteral("lunch 12-7-2026.txt")), QByteArray("old\r\n"));

    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        typeEntry(d, QStringLiteral("LUNCH"), QStringLiteral("new"));
        clickButton(d, "cmdAdd");
    });
    dialogs.expectMessage(
        QStringLiteral("This Subject and Date already exists for this Diary "
                       "file. Modify this existing Subject code by over writing?"),
        QStringLiteral("Over Write?"), QMessageBox::Question, QMessageBox::Yes);
    triggerMenu(diary_->window(), "mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(grid().rows(), 3);
    QCOMPARE(gridRow(grid(), 1), QStringLiteral("12-7-2026|7:05:31 PM|lunch"));
    QCOMPARE(fileBytes(entryFile(QStringLiteral("lunch 12-7-2026.txt"))), QByteArray("new\r\n"));
}

void tst_EntryDialog::fileOfAnotherDiaryRefusesTheEntry()
{
    const QString file = entryFile(QStringLiteral("party 12-7-2026.txt"));
    writeFileBytes(file, QByteArray("someone else's\r\n"));

    ModalDialogs dialogs;
    bool subjectHasFocus = false;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        typeEntry(d, QStringLiteral("Party"), QStringLiteral("mine"));
        clickButton(d, "cmdAdd");
    });
    dialogs.expectMessage(QStringLiteral("Already Exist for another Diary"),
                          QStringLiteral("Already Exist"), QMessageBox::Information);
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        subjectHasFocus = d->focusWidget() == subjectBox(d);
        clickButton(d, "cmdCancel");
    });
    triggerMenu(diary_->window(), "mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(subjectHasFocus);
    QCOMPARE(grid().rows(), 2);
    QVERIFY(!ModDiary::DiaryModified);
    QCOMPARE(fileBytes(file), QByteArray("someone else's\r\n"));
}

void tst_EntryDialog::failedWriteKeepsTheDialogAndTheDiary()
{
    // A new entry on an entry of the open diary whose file name is taken by a
    // folder: the overwrite is confirmed, but the text cannot be written.
    addEntryRow(grid(), today, QStringLiteral("9:15:00 AM"), QStringLiteral("blocked"));
    QVERIFY(QDir(diary_->programFolder()).mkdir(QStringLiteral("blocked 12-7-2026.txt")));
    grid().setRow(1);
    ModDiary::DiaryModified = false;

    ModalDialogs dialogs;
    QString failure;
    ShownEntry shownAfter;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        typeEntry(d, QStringLiteral("blocked"), QStringLiteral("keep me"));
        clickButton(d, "cmdAdd");
    });
    dialogs.expectMessage(
        QStringLiteral("This Subject and Date already exists for this Diary "
                       "file. Modify this existing Subject code by over writing?"),
        QStringLiteral("Over Write?"), QMessageBox::Question, QMessageBox::Yes);
    dialogs.expect(QStringLiteral("QMessageBox"), [&](QWidget *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        if (box->windowTitle() != QStringLiteral("Diary") || box->icon() != QMessageBox::Warning)
            dialogs.fail(QStringLiteral("the write failure is not an exclamation of \"Diary\""));
        failure = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        shownAfter = shownEntry(d);
        clickButton(d, "cmdCancel");
    });
    triggerMenu(diary_->window(), "mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
    QVERIFY2(failure.contains(QStringLiteral("blocked 12-7-2026.txt")), qPrintable(failure));
    QCOMPARE(shownAfter.subject, QStringLiteral("blocked"));
    QCOMPARE(shownAfter.text, QStringLiteral("keep me"));
    QCOMPARE(grid().rows(), 3);
    QCOMPARE(gridRow(grid(), 1), QStringLiteral("12-7-2026|9:15:00 AM|blocked"));
    QVERIFY(!ModDiary::DiaryModified);
}

void tst_EntryDialog::openingTheDialogKeepsTheModifiedMark_data()
{
    QTest::addColumn<bool>("modified");
    QTest::newRow("unsaved changes") << true;
    QTest::newRow("saved") << false;
}

void tst_EntryDialog::openingTheDialogKeepsTheModifiedMark()
{
    QFETCH(bool, modified);
    ModDiary::DiaryModified = modified;
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"),
                   [&](QWidget *d) { clickButton(d, "cmdCancel"); });
    triggerMenu(diary_->window(), "mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(ModDiary::DiaryModified, modified);
}

void tst_EntryDialog::cancelChangesNothing()
{
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        typeEntry(d, QStringLiteral("Lunch"), QStringLiteral("text"));
        clickButton(d, "cmdCancel");
    });
    triggerMenu(diary_->window(), "mnuGridItem0");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(grid().rows(), 2);
    QVERIFY(!ModDiary::DiaryModified);
    QVERIFY(!QFile::exists(entryFile(QStringLiteral("lunch 12-7-2026.txt"))));
}

QTEST_MAIN(tst_EntryDialog)
#include "tst_entrydialog.moc"
