// The windows whose controls are sized from their outer size, frame included,
// shown on a real X server by a window manager that frames them.
#include "entries/frmdiarydetails.h"
#include "main_window/frmdiary.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "widgets/entrygrid.h"
#include "widgets/twips.h"

#include <QPlainTextEdit>
#include <QTest>

namespace
{

// Waits until the window manager has framed the window.
bool framed(QWidget *window)
{
    return QTest::qWaitFor([window] { return window->frameGeometry().size() != window->size(); },
                           3000);
}

} // namespace

class tst_WindowFrame : public QObject
{
    Q_OBJECT

private slots:
    void gridFollowsTheOuterSizeFromTheFirstShow();
    void entryTextBoxFollowsTheOuterWidth();
};

void tst_WindowFrame::gridFollowsTheOuterSizeFromTheFirstShow()
{
    TestDiary diary;
    frmDiary &window = diary.window();
    QVERIFY2(framed(&window), "the window manager did not frame the window");
    QTest::qWait(100);

    // Nothing has resized the window since it was shown.
    const QSize outer = window.frameGeometry().size();
    const int width = px(twips(outer.width()) - 400);
    const int height = px(twips(outer.height()) - 4080 - 1000);
    QCOMPARE(diary.grid().size(), QSize(width, height));
}

void tst_WindowFrame::entryTextBoxFollowsTheOuterWidth()
{
    TestDiary diary;
    QVERIFY(framed(&diary.window()));
    int expected = -1;
    int shown = -2;
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *dialog) {
        if (framed(dialog)) {
            QTest::qWait(100);
            expected = px(twips(dialog->frameGeometry().width()) - 100);
            shown = dialog->findChild<QPlainTextEdit *>(QStringLiteral("text"))->width();
        }
        static_cast<QDialog *>(dialog)->reject();
    });
    diary.triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);
    QVERIFY2(expected > 0, "the window manager did not frame the entry dialog");
    QCOMPARE(shown, expected);
}

QTEST_MAIN(tst_WindowFrame)
#include "tst_windowframe.moc"
