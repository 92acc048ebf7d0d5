#include "main_window/entrygrid.h"
#include "main_window/frmdiary.h"
#include "main_window/monthcalendar.h"
#include "shared/busypointer.h"
#include "shared/moddiary.h"
#include "support/entryfixtures.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace
{

const QString nowText = QStringLiteral("7:05:31 PM");
const QString deleteQuestion = QStringLiteral("Delete the existing Diary Entry?");
const QString nothingSelected =
    QStringLiteral("A Diary Entry must be selected from the grid to Delete.");

} // namespace

// New, edit, delete and the day double-click, started from the menu, the
// toolbar, the grid and the calendar.
class tst_EntryCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newStartsAnEmptyEntryOnTheSelectedDay_data();
    void newStartsAnEmptyEntryOnTheSelectedDay();
    void newDoesNothingWhileBusy_data();
    void newDoesNothingWhileBusy();
    void editOpensTheCurrentRow_data();
    void editOpensTheCurrentRow();
    void gridDoubleClickEditsOnlyWithTheNormalPointer_data();
    void gridDoubleClickEditsOnlyWithTheNormalPointer();
    void editFromTheMenuRunsWhileBusy();
    void deleteWithoutAnEntryIsRefused_data();
    void deleteWithoutAnEntryIsRefused();
    void deleteDeclinedChangesNothing();
    void deleteRemovesRowAndFile_data();
    void deleteRemovesRowAndFile();
    void deleteOfAFileThatStaysNamesIt();
    void dayDoubleClick_data();
    void dayDoubleClick();
    void dayDoubleClickDoesNothingWhileBusy();
    void newEntryFromADayIsOpenedAgainFromIt();

private:
    EntryGrid &grid() { return *diary_->window().grid(); }
    QString entryFile(const QString &name) { return diary_->filePath(name); }
    void trigger(const char *action);
    void pressPicture(const char *name);
    void selectDay(int day);
    void doubleClickDay(int day);
    QLabel *dayCell(int day);
    void addEntry(const QString &key, const QString &time, const QString &subject,
                  const QByteArray &file);
    ShownEntry openedEntry(const std::function<void()> &command);

    std::unique_ptr<TestDiary> diary_;
};

void tst_EntryCommands::init()
{
    diary_ = std::make_unique<TestDiary>();
}

void tst_EntryCommands::cleanup()
{
    diary_.reset();
    QCOMPARE(leftoverWindows(), QString());
}

void tst_EntryCommands::trigger(const char *action)
{
    diary_->window().findChild<QAction *>(QString::fromLatin1(action))->trigger();
}

void tst_EntryCommands::pressPicture(const char *name)
{
    auto *picture = diary_->window().findChild<QWidget *>(QString::fromLatin1(name));
    QTest::mouseClick(picture, Qt::LeftButton);
}

QLabel *tst_EntryCommands::dayCell(int day)
{
    MonthCalendar *calendar = diary_->window().calendar();
    for (int index = 0; index < MonthCalendar::CellCount; ++index) {
        if (calendar->dayCell(index)->text() == QString::number(day))
            return calendar->dayCell(index);
    }
    return nullptr;
}

void tst_EntryCommands::selectDay(int day)
{
    QTest::mouseClick(dayCell(day), Qt::LeftButton);
}

void tst_EntryCommands::doubleClickDay(int day)
{
    selectDay(day);
    QTest::mouseDClick(dayCell(day), Qt::LeftButton);
}

void tst_EntryCommands::addEntry(const QString &key, const QString &time, const QString &subject,
                                 const QByteArray &file)
{
    addEntryRow(grid(), key, time, subject);
    if (!file.isNull())
        writeFileBytes(entryFile(subject + u' ' + key + QStringLiteral(".txt")), file);
}

// Runs the command, expecting it to open the entry dialog, and tells what
// the dialog showed; the dialog is cancelled.
ShownEntry tst_EntryCommands::openedEntry(const std::function<void()> &command)
{
    ModalDialogs dialogs;
    ShownEntry shown;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        shown = shownEntry(d);
        if (BusyPointer::isBusy())
            dialogs.fail(QStringLiteral("the busy pointer shows over the entry dialog"));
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
    addEntry(QStringLiteral("12-10-2026"), QStringLiteral("9:00:00 AM"), QStringLiteral("x"),
             QByteArray("x\r\n"));
    grid().setRow(1);
    selectDay(10);
    const ShownEntry shown =
        openedEntry([&] { fromToolbar ? pressPicture("PicNewUp") : trigger("mnuGridItem0"); });
    QCOMPARE(shown.date, QStringLiteral("12-10-2026"));
    QCOMPARE(shown.time, nowText);
    QCOMPARE(shown.subject, QString());
    QCOMPARE(shown.text, QString());
}

void tst_EntryCommands::newDoesNothingWhileBusy_data()
{
    QTest::addColumn<bool>("fromToolbar");
    QTest::newRow("menu") << false;
    QTest::newRow("toolbar") << true;
}

void tst_EntryCommands::newDoesNothingWhileBusy()
{
    QFETCH(bool, fromToolbar);
    ModalDialogs dialogs;
    BusyPointer::show();
    fromToolbar ? pressPicture("PicNewUp") : trigger("mnuGridItem0");
    QTest::qWait(50);
    VERIFY_DIALOGS(dialogs);
    QVERIFY(BusyPointer::isBusy());
}

void tst_EntryCommands::editOpensTheCurrentRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("text");

    QTest::newRow("entry with its file") << 1 << "12-1-2026"
                                         << "8:00:00 AM"
                                         << "dentist"
                                         << "teeth\nclean";
    QTest::newRow("entry whose file is missing") << 2 << "12-3-2026"
                                                 << "9:30:00 AM"
                                                 << "lost"
                                                 << "";
    QTest::newRow("blank last row: a new entry") << 3 << "12-10-2026" << nowText << ""
                                                 << "";
    QTest::newRow("header row: a new entry") << 0 << "12-10-2026" << nowText << ""
                                             << "";
}

void tst_EntryCommands::editOpensTheCurrentRow()
{
    QFETCH(int, row);
    addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"), QStringLiteral("dentist"),
             QByteArray("teeth\r\nclean\r\n"));
    addEntry(QStringLiteral("12-3-2026"), QStringLiteral("9:30:00 AM"), QStringLiteral("lost"),
             QByteArray());
    selectDay(10);
    grid().setRow(row);
    grid().setCol(2);

    const ShownEntry shown = openedEntry([&] { trigger("mnuGridItem1"); });
    QTEST(shown.date, "date");
    QTEST(shown.time, "time");
    QTEST(shown.subject, "subject");
    QTEST(shown.text, "text");
    QCOMPARE(grid().row(), row);
    QCOMPARE(grid().col(), 0);
    QVERIFY(!ModDiary::DiaryModified);
}

void tst_EntryCommands::gridDoubleClickEditsOnlyWithTheNormalPointer_data()
{
    QTest::addColumn<bool>("busy");
    QTest::newRow("normal pointer") << false;
    QTest::newRow("busy pointer") << true;
}

void tst_EntryCommands::gridDoubleClickEditsOnlyWithTheNormalPointer()
{
    QFETCH(bool, busy);
    addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"), QStringLiteral("one"),
             QByteArray("1\r\n"));
    addEntry(QStringLiteral("12-2-2026"), QStringLiteral("8:00:00 AM"), QStringLiteral("two"),
             QByteArray("2\r\n"));
    grid().setRow(1);
    grid().syncView();
    const QRect cell = grid().visualRect(grid().model()->index(1, 1));

    ModalDialogs dialogs;
    QString subject;
    if (!busy) {
        dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
            subject = shownEntry(d).subject;
            clickButton(d, "cmdCancel");
        });
    }
    if (busy)
        BusyPointer::show();
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::qWait(50);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(subject, busy ? QString() : QStringLiteral("two"));
}

void tst_EntryCommands::editFromTheMenuRunsWhileBusy()
{
    addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"), QStringLiteral("one"),
             QByteArray("1\r\n"));
    grid().setRow(1);
    BusyPointer::show();
    const ShownEntry shown = openedEntry([&] { trigger("mnuGridItem1"); });
    QCOMPARE(shown.subject, QStringLiteral("one"));
    QCOMPARE(shown.text, QStringLiteral("1"));
}

void tst_EntryCommands::deleteWithoutAnEntryIsRefused_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("busy");

    QTest::newRow("empty diary") << 0 << 1 << false;
    QTest::newRow("header row") << 1 << 0 << false;
    QTest::newRow("blank last row") << 1 << 2 << false;
    QTest::newRow("busy pointer") << 1 << 1 << true;
}

void tst_EntryCommands::deleteWithoutAnEntryIsRefused()
{
    QFETCH(int, entries);
    QFETCH(int, row);
    QFETCH(bool, busy);
    if (entries > 0)
        addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"), QStringLiteral("one"),
                 QByteArray("1\r\n"));
    grid().setRow(row);
    grid().setCol(0);
    if (busy)
        BusyPointer::show();

    ModalDialogs dialogs;
    dialogs.expectMessage(nothingSelected, QStringLiteral("Diary"), QMessageBox::Information);
    trigger("mnuGridItem2");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(grid().rows(), entries + 2);
    QVERIFY(!ModDiary::DiaryModified);
    if (entries > 0)
        QVERIFY(QFile::exists(entryFile(QStringLiteral("one 12-1-2026.txt"))));
}

void tst_EntryCommands::deleteDeclinedChangesNothing()
{
    addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"), QStringLiteral("one"),
             QByteArray("1\r\n"));
    grid().setRow(1);
    ModalDialogs dialogs;
    dialogs.expectMessage(deleteQuestion, QStringLiteral("Delete"), QMessageBox::Question,
                          QMessageBox::No);
    pressPicture("PicDeleteUp");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(grid().rows(), 3);
    QCOMPARE(gridRow(grid(), 1), QStringLiteral("12-1-2026|8:00:00 AM|one"));
    QVERIFY(!ModDiary::DiaryModified);
    QCOMPARE(fileBytes(entryFile(QStringLiteral("one 12-1-2026.txt"))), QByteArray("1\r\n"));
}

void tst_EntryCommands::deleteRemovesRowAndFile_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("fileMissing");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("only entry") << 1 << 1 << false << QStringList{"||"};
    QTest::newRow("middle of three")
        << 3 << 2 << false
        << QStringList{"12-1-2026|8:00:00 AM|e1", "12-3-2026|8:00:00 AM|e3", "||"};
    QTest::newRow("text file missing") << 1 << 1 << true << QStringList{"||"};
}

void tst_EntryCommands::deleteRemovesRowAndFile()
{
    QFETCH(int, entries);
    QFETCH(int, row);
    QFETCH(bool, fileMissing);
    QFETCH(QStringList, left);
    for (int i = 1; i <= entries; ++i)
        addEntry(QStringLiteral("12-%1-2026").arg(i), QStringLiteral("8:00:00 AM"),
                 QStringLiteral("e%1").arg(i), fileMissing ? QByteArray() : QByteArray("text\r\n"));
    const QString deleted = entryFile(QStringLiteral("e%1 12-%1-2026.txt").arg(row));
    grid().setRow(row);
    grid().setCol(1);

    ModalDialogs dialogs;
    dialogs.expectMessage(deleteQuestion, QStringLiteral("Delete"), QMessageBox::Question,
                          QMessageBox::Yes);
    trigger("mnuGridItem2");
    VERIFY_DIALOGS(dialogs);
    QStringList rows;
    for (int r = 1; r < grid().rows(); ++r)
        rows.append(gridRow(grid(), r));
    QCOMPARE(rows, left);
    QVERIFY(ModDiary::DiaryModified);
    QVERIFY(!QFile::exists(deleted));
    QCOMPARE(QDir(diary_->programFolder()).entryList(QDir::Files).size(),
             fileMissing ? 0 : entries - 1);
}

void tst_EntryCommands::deleteOfAFileThatStaysNamesIt()
{
    addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"), QStringLiteral("stuck"),
             QByteArray());
    QVERIFY(QDir(diary_->programFolder()).mkdir(QStringLiteral("stuck 12-1-2026.txt")));
    grid().setRow(1);

    ModalDialogs dialogs;
    QString notice;
    dialogs.expectMessage(deleteQuestion, QStringLiteral("Delete"), QMessageBox::Question,
                          QMessageBox::Yes);
    dialogs.expect(QStringLiteral("QMessageBox"), [&](QWidget *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        if (box->windowTitle() != QStringLiteral("Diary") || box->icon() != QMessageBox::Warning)
            dialogs.fail(QStringLiteral("the file that stays is not an exclamation of \"Diary\""));
        notice = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    trigger("mnuGridItem2");
    VERIFY_DIALOGS(dialogs);
    QVERIFY2(notice.contains(QStringLiteral("stuck 12-1-2026.txt")), qPrintable(notice));
    QCOMPARE(grid().rows(), 2);
    QVERIFY(ModDiary::DiaryModified);
}

void tst_EntryCommands::dayDoubleClick_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    QTest::newRow("day without entries") << 9 << "12-9-2026|" + nowText + "|"
                                         << "" << 5 << 0;
    QTest::newRow("two entries: the upper one") << 4 << "12-4-2026|9:00:00 AM|first"
                                                << "one\ntwo" << 2 << 2;
    QTest::newRow("first entry without its file") << 5 << "12-5-2026|8:00:00 AM|bare"
                                                  << "" << 4 << 2;
}

void tst_EntryCommands::dayDoubleClick()
{
    QFETCH(int, day);
    QFETCH(QString, shown);
    addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"), QStringLiteral("a"),
             QByteArray("a\r\n"));
    addEntry(QStringLiteral("12-4-2026"), QStringLiteral("9:00:00 AM"), QStringLiteral("first"),
             QByteArray("one\r\ntwo\r\n"));
    addEntry(QStringLiteral("12-4-2026"), QStringLiteral("7:00:00 AM"), QStringLiteral("earlier"),
             QByteArray("e\r\n"));
    addEntry(QStringLiteral("12-5-2026"), QStringLiteral("8:00:00 AM"), QStringLiteral("bare"),
             QByteArray());

    const ShownEntry entry = openedEntry([&] { doubleClickDay(day); });
    QCOMPARE(entry.date + u'|' + entry.time + u'|' + entry.subject, shown);
    QTEST(entry.text, "text");
    QTEST(grid().row(), "row");
    QTEST(grid().col(), "col");
}

void tst_EntryCommands::dayDoubleClickDoesNothingWhileBusy()
{
    ModalDialogs dialogs;
    selectDay(9);
    BusyPointer::show();
    QTest::mouseDClick(dayCell(9), Qt::LeftButton);
    QTest::qWait(50);
    VERIFY_DIALOGS(dialogs);
}

void tst_EntryCommands::newEntryFromADayIsOpenedAgainFromIt()
{
    {
        ModalDialogs dialogs;
        dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
            typeEntry(d, QStringLiteral("Dentist"), QStringLiteral("at ten\nbring card"));
            clickButton(d, "cmdAdd");
        });
        doubleClickDay(15);
        VERIFY_DIALOGS(dialogs);
    }
    QCOMPARE(fileBytes(entryFile(QStringLiteral("dentist 12-15-2026.txt"))),
             QByteArray("at ten\r\nbring card\r\n"));

    selectDay(3);
    const ShownEntry entry = openedEntry([&] { doubleClickDay(15); });
    QCOMPARE(entry.date + u'|' + entry.time + u'|' + entry.subject,
             QStringLiteral("12-15-2026|7:05:31 PM|dentist"));
    QCOMPARE(entry.text, QStringLiteral("at ten\nbring card"));
}

QTEST_MAIN(tst_EntryCommands)
#include "tst_entrycommands.moc"
