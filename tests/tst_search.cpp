#include "main_window/entrygrid.h"
#include "main_window/frmdiary.h"
#include "main_window/monthcalendar.h"
#include "support/entryfixtures.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace
{

// The fixed day of TestDiary, as its date key under United States settings.
const QString today = QStringLiteral("12-7-2026");

void addEntry(EntryGrid &grid, const QString &date, const QString &subject)
{
    addEntryRow(grid, date, QStringLiteral("7:00:00 PM"), subject);
}

template <typename T> T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// What the entry dialog showed when the search opened it.
struct Opened {
    bool came = false;
    QString date;
    QString subject;
    bool searchStillOpen = false;
};

} // namespace

// The search dialog: finds the first entry of a day, optionally of a subject,
// and opens it in the entry dialog.
class tst_Search : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void emptyDiaryClosesSilently();
    void search_data();
    void search();
    void todayAfterPickingAnotherDaySearchesToday();
    void mainWindowCalendarIsUntouched();
    void opensFromMenuShortcutAndPictureButton();
    void subjectHasTheFocusAndOkIsDefault();

private:
    // Opens the search from the menu; fill sets up the dialog, then OK.
    void searchWith(TestDiary &diary, ModalDialogs &dialogs,
                    const std::function<void(QWidget *)> &fill, Opened *opened);
};

void tst_Search::cleanup()
{
    QCOMPARE(leftoverWindows(), QString());
}

void tst_Search::searchWith(TestDiary &diary, ModalDialogs &dialogs,
                            const std::function<void(QWidget *)> &fill, Opened *opened)
{
    dialogs.expect(QStringLiteral("frmSearch"), [=](QWidget *search) {
        fill(search);
        QTest::mouseClick(child<QPushButton>(search, "cmdOK"), Qt::LeftButton);
    });
    if (opened) {
        dialogs.expect(QStringLiteral("frmDiaryDetails"), [&diary, opened](QWidget *details) {
            opened->came = true;
            opened->date = child<QLabel>(details, "lblDate")->text();
            opened->subject = child<QLineEdit>(details, "txtSubject")->text();
            QWidget *search = diary.window().findChild<QWidget *>(QStringLiteral("frmSearch"));
            opened->searchStillOpen = search && search->isVisible();
            QTest::mouseClick(child<QPushButton>(details, "cmdCancel"), Qt::LeftButton);
        });
    }
    diary.window().findChild<QAction *>(QStringLiteral("mnuGridItem3"))->trigger();
}

void tst_Search::emptyDiaryClosesSilently()
{
    TestDiary diary;
    ModalDialogs dialogs;
    searchWith(
        diary, dialogs, [](QWidget *) {}, nullptr);
    VERIFY_DIALOGS(dialogs);
}

void tst_Search::search_data()
{
    QTest::addColumn<QStringList>("entries"); // "date|subject" in grid order
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("foundRow"); // 0: "Search Not Found."
    QTest::addColumn<bool>("searchClosedFirst");

    const QString dentist = today + QStringLiteral("|dentist");
    QTest::newRow("one entry, no subject") << QStringList{dentist} << "" << 1 << true;
    QTest::newRow("blank subject counts as none") << QStringList{dentist} << "   " << 1 << true;
    QTest::newRow("subject trimmed and lower-cased")
        << QStringList{dentist} << " Dentist " << 1 << false;
    QTest::newRow("no partial match") << QStringList{dentist} << "dent" << 0 << false;
    QTest::newRow("wrong subject") << QStringList{dentist} << "lunch" << 0 << false;
    QTest::newRow("two on one day, the upper opens")
        << QStringList{today + "|lunch", dentist} << "" << 1 << true;
    QTest::newRow("two on one day, by subject")
        << QStringList{today + "|lunch", dentist} << "dentist" << 2 << false;
    QTest::newRow("first match from the top")
        << QStringList{"12-6-2026|dentist", dentist, dentist} << "DENTIST" << 2 << false;
    QTest::newRow("other days only") << QStringList{"12-6-2026|dentist"} << "" << 0 << false;
    QTest::newRow("capitals in the diary file")
        << QStringList{today + "|Dentist", today + "|ROOM 12"} << "room 12" << 2 << false;
    QTest::newRow("capitals to the last letter")
        << QStringList{today + "|ROOM 12", today + "|DENTIST"} << "dentist" << 2 << false;
    QTest::newRow("capitals, other last digit")
        << QStringList{today + "|ROOM 12"} << "room 13" << 0 << false;
    QTest::newRow("key made under another short date")
        << QStringList{"07.12.2026|dentist"} << "dentist" << 0 << false;
}

void tst_Search::search()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, typed);
    QFETCH(int, foundRow);
    QFETCH(bool, searchClosedFirst);

    TestDiary diary;
    EntryGrid &grid = *diary.window().grid();
    for (const QString &entry : entries)
        addEntry(grid, entry.section(u'|', 0, 0), entry.section(u'|', 1));

    ModalDialogs dialogs;
    Opened opened;
    const auto typeSubject = [typed](QWidget *search) {
        QTest::keyClicks(child<QLineEdit>(search, "txtSubject"), typed);
    };
    if (foundRow == 0) {
        dialogs.expect(QStringLiteral("frmSearch"), [typeSubject](QWidget *search) {
            typeSubject(search);
            QTest::mouseClick(child<QPushButton>(search, "cmdOK"), Qt::LeftButton);
        });
        dialogs.expectMessage(QStringLiteral("Search Not Found."), QStringLiteral("Diary"),
                              QMessageBox::Information);
        diary.window().findChild<QAction *>(QStringLiteral("mnuGridItem3"))->trigger();
    } else {
        searchWith(diary, dialogs, typeSubject, &opened);
    }
    VERIFY_DIALOGS(dialogs);

    if (foundRow == 0) {
        QCOMPARE(grid.row(), grid.rows() - 1);
        return;
    }
    QVERIFY(opened.came);
    QCOMPARE(grid.row(), foundRow);
    QCOMPARE(opened.date, grid.cell(foundRow, 0));
    QCOMPARE(opened.subject, grid.cell(foundRow, 2));
    QCOMPARE(opened.searchStillOpen, !searchClosedFirst);
}

void tst_Search::todayAfterPickingAnotherDaySearchesToday()
{
    TestDiary diary;
    addEntry(*diary.window().grid(), today, QStringLiteral("dentist"));
    ModalDialogs dialogs;
    Opened opened;
    searchWith(
        diary, dialogs,
        [](QWidget *search) {
            // December 2026 starts on a Tuesday: cell 4 holds the 3rd.
            QTest::mouseClick(child<QLabel>(search, "lblDay4"), Qt::LeftButton);
            QCOMPARE(child<QLabel>(search, "lblDate")->text(),
                     QStringLiteral("Thursday, December 3, 2026"));
            QTest::mouseClick(child<QPushButton>(search, "cmdToday"), Qt::LeftButton);
            QCOMPARE(child<QLabel>(search, "lblDate")->text(),
                     QStringLiteral("Monday, December 7, 2026"));
        },
        &opened);
    VERIFY_DIALOGS(dialogs);
    QVERIFY(opened.came);
    QCOMPARE(opened.subject, QStringLiteral("dentist"));
}

void tst_Search::mainWindowCalendarIsUntouched()
{
    TestDiary diary;
    addEntry(*diary.window().grid(), QStringLiteral("1-7-2027"), QStringLiteral("party"));
    MonthCalendar *calendar = diary.window().calendar();
    QTest::mouseClick(calendar->dayCell(16), Qt::LeftButton); // the 15th
    QCOMPARE(diary.window().SelectedDate(), QDate(2026, 12, 15));

    ModalDialogs dialogs;
    Opened opened;
    searchWith(
        diary, dialogs,
        [](QWidget *search) {
            child<QScrollBar>(search, "HSMonth")->setValue(1); // January 7, 2027
        },
        &opened);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(opened.subject, QStringLiteral("party"));
    QCOMPARE(diary.window().SelectedDate(), QDate(2026, 12, 15));
    QCOMPARE(calendar->monthStart(), QDate(2026, 12, 1));
    QCOMPARE(calendar->findChild<QScrollBar *>(QStringLiteral("HSMonth"))->value(), 0);
}

void tst_Search::opensFromMenuShortcutAndPictureButton()
{
    TestDiary diary;
    ModalDialogs dialogs;
    const auto cancel = [](QWidget *search) {
        QTest::mouseClick(child<QPushButton>(search, "cmdCancel"), Qt::LeftButton);
    };
    dialogs.expect(QStringLiteral("frmSearch"), cancel);
    QTest::keyClick(&diary.window(), Qt::Key_C, Qt::ControlModifier);

    dialogs.expect(QStringLiteral("frmSearch"), cancel);
    QTest::mouseClick(child<QWidget>(&diary.window(), "PicSearch"), Qt::LeftButton);
    VERIFY_DIALOGS(dialogs);
}

void tst_Search::subjectHasTheFocusAndOkIsDefault()
{
    TestDiary diary;
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmSearch"), [&](QWidget *search) {
        if (QApplication::focusWidget() != child<QLineEdit>(search, "txtSubject"))
            dialogs.fail(QStringLiteral("the subject box does not have the focus"));
        if (!child<QPushButton>(search, "cmdOK")->isDefault())
            dialogs.fail(QStringLiteral("OK is not the default button"));
        if (search->windowTitle() != QStringLiteral("Tallowmere Information Technology Search"))
            dialogs.fail(QStringLiteral("caption is ") + search->windowTitle());
        // Enter runs the search; with no entries it closes silently.
        QTest::keyClick(child<QLineEdit>(search, "txtSubject"), Qt::Key_Return);
    });
    diary.window().findChild<QAction *>(QStringLiteral("mnuGridItem3"))->trigger();
    VERIFY_DIALOGS(dialogs);
}

QTEST_MAIN(tst_Search)
#include "tst_search.moc"
