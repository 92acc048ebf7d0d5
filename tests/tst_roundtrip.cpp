#include "main_window/entrygrid.h"
#include "main_window/frmdiary.h"
#include "main_window/monthcalendar.h"
#include "support/entryfixtures.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"

#include <QAction>
#include <QLabel>
#include <QTest>

// A whole day with the diary: an entry written from the calendar, saved in a
// diary file, the window closed, and the diary opened again in a new window.
class tst_RoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void entryComesBackAfterSaveCloseAndOpen();
};

namespace
{

void trigger(frmDiary &window, const char *action)
{
    window.findChild<QAction *>(QString::fromLatin1(action))->trigger();
}

// December 2026 starts on a Tuesday, so the 15th is cell 16.
QLabel *cellOfThe15th(frmDiary &window)
{
    return window.calendar()->dayCell(16);
}

} // namespace

void tst_RoundTrip::entryComesBackAfterSaveCloseAndOpen()
{
    TestDiary diary;
    const QString diaryFile = diary.filePath(QStringLiteral("week.dry"));
    ModalDialogs dialogs;

    QTest::mouseClick(cellOfThe15th(diary.window()), Qt::LeftButton);
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [](QWidget *details) {
        typeEntry(details, QStringLiteral("Dentist"), QStringLiteral("Teeth fine.\nNext: June"));
        clickButton(details, "cmdAdd");
    });
    QTest::mouseDClick(cellOfThe15th(diary.window()), Qt::LeftButton);
    VERIFY_DIALOGS(dialogs);

    dialogs.expectFileDialog(diaryFile);
    trigger(diary.window(), "mnuFileItem3");
    VERIFY_DIALOGS(dialogs);
    QVERIFY(diary.window().close());

    QCOMPARE(fileBytes(diary.filePath(QStringLiteral("dentist 12-15-2026.txt"))),
             QByteArray("Teeth fine.\r\nNext: June\r\n"));

    frmDiary reopened;
    reopened.show();
    dialogs.expectFileDialog(diaryFile);
    trigger(reopened, "mnuFileItem1");
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(reopened.windowTitle(), frmDiary::CaptionPrefix + diaryFile);
    QCOMPARE(reopened.grid()->rows(), 3);
    QCOMPARE(gridRow(*reopened.grid(), 1), QStringLiteral("12-15-2026|7:05:31 PM|dentist"));

    ShownEntry shown;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&shown](QWidget *details) {
        shown = shownEntry(details);
        clickButton(details, "cmdCancel");
    });
    QTest::mouseClick(cellOfThe15th(reopened), Qt::LeftButton);
    QTest::mouseDClick(cellOfThe15th(reopened), Qt::LeftButton);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(shown.date, QStringLiteral("12-15-2026"));
    QCOMPARE(shown.time, QStringLiteral("7:05:31 PM"));
    QCOMPARE(shown.subject, QStringLiteral("dentist"));
    QCOMPARE(shown.text, QStringLiteral("Teeth fine.\nNext: June"));
}

QTEST_MAIN(tst_RoundTrip)
#include "tst_roundtrip.moc"
