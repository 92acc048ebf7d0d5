/*
 * Drives the diary's main window through Qt Test slots. Before each test function and each data
 * row, init builds a fresh TestDiary, and cleanup tears it down. Cleanup then checks that no
 * window is left over and that isBusy() reports false. Data slots feed table rows into their
 * matching test slots, and the child helper finds a named control or stops the run. Dialog tests
 * follow one order: register an expectation with ModalDialogs, perform the action that opens the
 * dialog, then check with VERIFY_DIALOGS. Each expectation's handler inspects and closes its
 * dialog while it is open.
 */
#include "about/frmabout.h"
#include "main_window/frmdiary.h"
#include "support/diaryrows.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "widgets/entrygrid.h"
#include "widgets/twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace
{

// What keeps a command running: one of its dialogs is open.
enum class Blocker { None, AboutBox, MessageBox };

// Closes a dialog as its Cancel, Esc or only button would.
void closeDialog(QWidget *dialog)
{
    // Message boxes are closed by clicking the first entry of buttons(). Any other widget passed
    // here is cast to QDialog and rejected, as Esc would do.
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        box->buttons().constFirst()->click();
    else
        qobject_cast<QDialog *>(dialog)->reject();
}

} // namespace

// The main window as it starts: caption, where its controls sit, the empty
// grid, how the grid follows the window's size, the picture buttons and when
// they and the double-clicks run, the menus and the About box.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no row sees state left by another.
    void init();
    void cleanup();

    void startsUntitledAndUnmodified();
    void controlSitsAtItsPlace_data();
    void controlSitsAtItsPlace();
    void gridStartsWithHeadersAndOneBlankRow();
    void gridShowsCursorWithoutScrollingSideways();
    void gridFollowsWindowSize_data();
    void gridFollowsWindowSize();
    void pictureButtonShowsPressedImageAndRunsOnRelease_data();
    void pictureButtonShowsPressedImageAndRunsOnRelease();
    void startersWaitWhileAnotherCommandRuns_data();
    void startersWaitWhileAnotherCommandRuns();
    void menus();
    void aboutBoxOpensModallyAndCloses_data();
    void aboutBoxOpensModallyAndCloses();

private:
    // These shortcuts reach into the current TestDiary, so they are valid only between init and
    // cleanup, since test_ is empty outside them.
    frmDiary &window() { return test_->window(); }
    QWidget *client() { return window().centralWidget(); }
    // Searches the whole object tree below the main window by object name, with QWidget as the
    // default type. A missing name aborts the entire run with qFatal instead of failing one row,
    // because every caller would dereference the result.
    template <typename T = QWidget> T *child(const QString &name)
    {
        auto *found = window().findChild<T *>(name);
        if (!found)
            qFatal("the main window has no %s", qPrintable(name));
        return found;
    }
    // Clicks a picture button by its name, or double-clicks the grid or a day.
    void start(const QString &starter);

    // Owned here and replaced for each test, so the window, diary and grid never carry over
    // between rows.
    std::unique_ptr<TestDiary> test_;
};

void tst_MainWindow::init()
{
    test_ = std::make_unique<TestDiary>();
}

void tst_MainWindow::cleanup()
{
    // Reset first, so the window is destroyed before leftoverWindows() looks. An empty string
    // means nothing else was left open.
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
    QVERIFY(!isBusy());
}

void tst_MainWindow::startsUntitledAndUnmodified()
{
    QCOMPARE(window().windowTitle(),
             QStringLiteral("Tallowmere Information Technology Diary - Untitled"));
    // The client area is 8775 by 6135 twips, turned into pixels by px.
    QCOMPARE(client()->size(), QSize(px(8775), px(6135)));
    QVERIFY(!test_->diary().isModified());
    // The fixture's selected date drives the three labels below: the long date, the lower-case
    // month name and the year.
    QCOMPARE(window().SelectedDate(), QDate(2026, 12, 7));
    QCOMPARE(child<QLabel>(QStringLiteral("lblDate"))->text(),
             QStringLiteral("Monday, December 7, 2026"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblMonth"))->text(), QStringLiteral("december"));
    QCOMPARE(child<QLabel>(QStringLiteral("lblYear"))->text(), QStringLiteral("2026"));
}

void tst_MainWindow::controlSitsAtItsPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    // One control of each kind; a picture button's two images lie on top of
    // each other, and the calendar's controls are placed relative to its frame.
    const QList<QPair<const char *, QRect>> places = {
        {"PicTallowmere", twipRect(0, 0, 3675, 1035)},
        {"PicNewUp", twipRect(3720, 20, 990, 975)},
        {"PicNewDown", twipRect(3720, 20, 990, 975)},
        {"PicSearchUp", twipRect(6960, 20, 990, 975)},
        {"Shape1", twipRect(120, 1200, 8415, 2775)},
        {"lblDate", twipRect(120, 1200, 8415, 375)},
        {"HSYear", twipRect(8040, 1680, 375, 375)},
        {"lblCalerndarFriday", twipRect(6120, 2160, 1215, 300)},
        {"lblDay0", twipRect(120, 2520, 1215, 255)},
        {"lblDay36", twipRect(1320, 3720, 1215, 255)},
    };
    // Each row is named after its control, so a failure names the control that moved.
    for (const auto &[name, place] : places)
        QTest::newRow(name) << QString::fromLatin1(name) << place;
}

void tst_MainWindow::controlSitsAtItsPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);

    QWidget *control = child(name);
    // Maps the control's origin into client coordinates, so controls inside the calendar frame are
    // compared by their place in the window rather than relative to their parent.
    QCOMPARE(QRect(control->mapTo(client(), QPoint(0, 0)), control->size()), place);
}

void tst_MainWindow::gridStartsWithHeadersAndOneBlankRow()
{
    EntryGrid &grid = test_->grid();

    QCOMPARE(grid.pos(), QPoint(px(120), px(4080)));
    QCOMPARE(diaryRows(test_->diary()), EntryRows{EntryRow()});
    // At start the blank row is shown, but no cell is current.
    QCOMPARE(grid.currentRow(), -1);
    // The date column is the fixed one: its heading is the corner's.
    QStringList shownHeaders;
    // Visible labels, which sit over the vertical header, come first. The model's headings for the
    // sections 0 to 2 that are not hidden follow, so the list reads left to right as drawn.
    for (QLabel *label : grid.findChildren<QLabel *>()) {
        if (label->isVisible())
            shownHeaders.append(label->text());
    }
    for (int section = 0; section < 3; ++section) {
        if (!grid.isColumnHidden(section))
            shownHeaders.append(grid.model()->headerData(section, Qt::Horizontal).toString());
    }
    QCOMPARE(shownHeaders, QStringList({"Date", "Time", "Subject"}));
    // Together wider than the grid: the Subject column runs past its edge.
    QCOMPARE(grid.verticalHeader()->width(), px(2000));
    QCOMPARE(grid.columnWidth(Diary::TimeColumn), px(2000));
    QCOMPARE(grid.columnWidth(Diary::SubjectColumn), px(7500));
}

void tst_MainWindow::gridShowsCursorWithoutScrollingSideways()
{
    EntryGrid &grid = test_->grid();
    // Forty rows are more than the viewport shows, so making row 29 current must scroll down. The
    // Subject column runs past the grid's edge, yet selecting column 2 must leave the horizontal
    // scroll bar at 0.
    for (int i = 0; i < 40; ++i)
        test_->diary().addEntry({QStringLiteral("12-7-2026"), QStringLiteral("7:05:31 PM"),
                                 QStringLiteral("subject %1").arg(i)});
    grid.setCurrentCell(29, 2);
    QVERIFY(grid.verticalScrollBar()->value() > 0);
    QCOMPARE(grid.horizontalScrollBar()->value(), 0);
}

void tst_MainWindow::gridFollowsWindowSize_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QSize>("gridSize");

    // Window sizes in pixels; 15 twips each. The grid is 400 twips narrower
    // than the window and ends 1000 twips above the window's bottom edge,
    // while the window is taller than that; otherwise (-1) it keeps its height.
    QTest::newRow("wider and taller") << QSize(900, 500) << QSize(873, 161);
    // 340 px is 5100 twips, 20 past 4080 + 1000 = 5080, which becomes 1 pixel. The width, 9000 -
    // 400 = 8600 twips, becomes 573.
    QTest::newRow("just taller than grid top + 1000") << QSize(600, 340) << QSize(573, 1);
    // 339 px is 5085 twips, only 5 past 5080, which is less than a pixel, so the grid is 0 high.
    QTest::newRow("5 twips taller than grid top + 1000") << QSize(600, 339) << QSize(573, 0);
    // 338 px is 5070 twips, short of 5080, so the grid keeps the height it had.
    QTest::newRow("10 twips shorter than grid top + 1000") << QSize(600, 338) << QSize(573, -1);
    QTest::newRow("very short") << QSize(600, 120) << QSize(573, -1);
}

void tst_MainWindow::gridFollowsWindowSize()
{
    QFETCH(QSize, windowSize);
    QFETCH(QSize, gridSize);

    EntryGrid &grid = test_->grid();
    // The sizes are the window's outer size, its frame included.
    const QSize frame = window().frameGeometry().size() - window().size();
    auto resizeOuter = [&](QSize outer) {
        window().resize(outer - frame);
        // QTRY_COMPARE keeps polling while events are processed, giving the window system time to
        // apply the new size.
        QTRY_COMPARE(window().frameGeometry().size(), outer);
    };
    resizeOuter(QSize(700, 600));
    const int heightBefore = grid.height();
    // Baseline: an outer height of 600 px is 9000 twips. Taking away the grid's top at 4080 and
    // the 1000-twip margin leaves 3920 twips. The rows marked -1 compare against this height.
    QCOMPARE(heightBefore, px(600 * 15 - 4080 - 1000));

    resizeOuter(windowSize);
    // A failed QTRY_COMPARE inside the lambda only returns from the lambda, so the test has to
    // stop here itself.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(grid.width(), gridSize.width());
    QCOMPARE(grid.height(), gridSize.height() < 0 ? heightBefore : gridSize.height());
    QCOMPARE(grid.pos(), QPoint(px(120), px(4080)));
    // The calendar frame keeps its fixed place however the window is sized.
    QCOMPARE(child(QStringLiteral("Shape1"))->geometry(), twipRect(120, 1200, 8415, 2775));
}

void tst_MainWindow::pictureButtonShowsPressedImageAndRunsOnRelease_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<QString>("opens");

    // (33, 32) lies inside each picture. The Search row releases at (200, 200), outside it, and
    // still expects frmSearch to open.
    const QPoint inside(33, 32);
    QTest::newRow("left button") << "New" << Qt::LeftButton << inside << "frmDiaryDetails";
    QTest::newRow("right button") << "Edit" << Qt::RightButton << inside << "frmDiaryDetails";
    QTest::newRow("released outside")
        << "Search" << Qt::LeftButton << QPoint(200, 200) << "frmSearch";
}

void tst_MainWindow::pictureButtonShowsPressedImageAndRunsOnRelease()
{
    QFETCH(QString, button);
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPoint, releaseAt);
    QFETCH(QString, opens);

    QWidget *up = child(QStringLiteral("Pic%1Up").arg(button));
    QWidget *down = child(QStringLiteral("Pic%1Down").arg(button));
    // The mouse lands on the button that holds both pictures.
    QWidget *target = child(QStringLiteral("Pic%1").arg(button));

    // Pressing swaps the pictures: the raised image hides and the pressed image shows.
    QTest::mousePress(target, mouseButton, {}, QPoint(33, 32));
    QVERIFY(!up->isVisible());
    QVERIFY(down->isVisible());

    // The expectation is set before the release that runs the command. The handler checks the
    // pictures while the dialog is open, records any mismatch through dialogs.fail, and then
    // closes the dialog.
    ModalDialogs dialogs;
    dialogs.expect(opens, [up, &dialogs](QWidget *dialog) {
        // The raised picture is back before the command runs.
        if (!up->isVisible())
            dialogs.fail(QStringLiteral("the raised picture is hidden while the command runs"));
        closeDialog(dialog);
    });
    QTest::mouseRelease(target, mouseButton, {}, releaseAt);
    VERIFY_DIALOGS(dialogs);
    // Once the dialog has closed, the raised picture must still be showing.
    QVERIFY(up->isVisible());
}

void tst_MainWindow::start(const QString &starter)
{
    // The first row is clicked first so it becomes current, then double-clicked at the centre of
    // its Subject cell.
    if (starter == QStringLiteral("grid double-click")) {
        EntryGrid &grid = test_->grid();
        const QPoint cell = grid.visualRect(grid.model()->index(0, Diary::SubjectColumn)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    } else if (starter == QStringLiteral("day double-click")) {
        QTest::mouseDClick(test_->dayCell(7), Qt::LeftButton);
    } else {
        // Any other starter is taken as a control's object name and clicked once with the left
        // button.
        QTest::mouseClick(child(starter), Qt::LeftButton);
    }
}

void tst_MainWindow::startersWaitWhileAnotherCommandRuns_data()
{
    QTest::addColumn<QString>("starter");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<int>("blocker");

    // On an empty diary nothing is selected, so Delete only says so.
    const QList<QPair<const char *, const char *>> starters = {
        {"PicNew", "frmDiaryDetails"},
        {"PicEdit", "frmDiaryDetails"},
        {"PicDelete", "QMessageBox"},
        {"PicSearch", "frmSearch"},
        {"grid double-click", "frmDiaryDetails"},
        {"day double-click", "frmDiaryDetails"},
    };
    const QList<QPair<Blocker, const char *>> blockers = {
        {Blocker::None, "runs"},
        {Blocker::AboutBox, "waits for the About box"},
        {Blocker::MessageBox, "waits for a message box"},
    };
    // Every starter is crossed with every blocker, giving 6 × 3 = 18 rows named like "PicNew waits
    // for the About box".
    for (const auto &[starter, opens] : starters) {
        for (const auto &[blocker, how] : blockers)
            QTest::addRow("%s %s", starter, how)
                << QString::fromLatin1(starter) << QString::fromLatin1(opens) << int(blocker);
    }
}

// A command that waits for its dialog is still running; the toolbar and the
// double-clicks start nothing until it ends. QTest sends its events straight
// to the widgets, past the dialog's modality, as events already queued when
// the dialog opened would come; the window itself must ignore them.
void tst_MainWindow::startersWaitWhileAnotherCommandRuns()
{
    QFETCH(QString, starter);
    QFETCH(QString, opens);
    QFETCH(int, blocker);

    ModalDialogs dialogs;
    // With nothing blocking, the starter must open its own dialog, which is closed at once.
    if (Blocker(blocker) == Blocker::None) {
        dialogs.expect(opens, closeDialog);
        start(starter);
        VERIFY_DIALOGS(dialogs);
        return;
    }
    // A dialog that the starter opened now would be one that nobody expects.
    const auto startWhileOpen = [this, starter](QWidget *dialog) {
        start(starter);
        closeDialog(dialog);
    };
    if (Blocker(blocker) == Blocker::AboutBox) {
        dialogs.expect(QStringLiteral("frmAbout"), startWhileOpen);
        test_->triggerMenu(Menu::HelpAbout);
    } else {
        dialogs.expect(QStringLiteral("QMessageBox"), startWhileOpen);
        // Delete on the empty diary opens a message box, which serves as the blocking dialog here.
        test_->triggerMenu(Menu::EntryDelete);
    }
    VERIFY_DIALOGS(dialogs);
}

void tst_MainWindow::menus()
{
    QStringList shown;
    // Every menu-bar action is expected to carry a menu. Separators are written as "-", and
    // shortcuts are added in PortableText form, so the list does not depend on the platform's key
    // names.
    for (QAction *bar : window().menuBar()->actions()) {
        QMenu *menu = bar->menu();
        shown.append(menu->objectName() + ' ' + menu->title());
        for (QAction *item : menu->actions()) {
            QString line = "  " + item->objectName() + ' ';
            line += item->isSeparator() ? QStringLiteral("-") : item->text();
            if (!item->shortcut().isEmpty())
                line += ' ' + item->shortcut().toString(QKeySequence::PortableText);
            shown.append(line);
        }
    }
    const QStringList designed{
        "mnuFile &File",
        "  mnuFileItem0 &New",
        "  mnuFileItem1 &Open Ctrl+O",
        "  mnuFileItem2 -",
        "  mnuFileItem3 &Save Ctrl+S",
        "  mnuFileItem4 Save &As Ctrl+A",
        "  mnuFileItem5 -",
        "  mnuFileImport &Import...",
        "  mnuFileExport &Export...",
        "  mnuFileBackUp &Back Up...",
        "  mnuFileRestore &Restore from Backup...",
        "  mnuFileSeparatorBackUp -",
        "  mnuFileProtect Protect with Pass&word...",
        "  mnuFileChangePassword C&hange Password...",
        "  mnuFileRemovePassword Re&move Password...",
        "  mnuFileSeparatorPassword -",
        "  mnuFileItem6 &Print Ctrl+P",
        "  mnuFileItem7 -",
        "  mnuFileItem8 E&xit",
        "mnuGrid &Diary Entry",
        "  mnuGridItem0 &New Ctrl+N",
        "  mnuGridItem1 &Edit Ctrl+E",
        "  mnuGridItem2 &Delete Ctrl+D",
        "  mnuGridItem3 &Search Ctrl+C",
        "  mnuGridItem4 Find in &Texts... Ctrl+F",
        "mnuHelp &Help",
        "  mnuHelpItem0 &About",
    };
    // Comparing whole lists catches any added, removed, renamed or reordered item.
    QCOMPARE(shown, designed);
}

void tst_MainWindow::aboutBoxOpensModallyAndCloses_data()
{
    QTest::addColumn<QString>("closeWith");

    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Esc") << "Esc";
}

void tst_MainWindow::aboutBoxOpensModallyAndCloses()
{
    QFETCH(QString, closeWith);

    ModalDialogs dialogs;
    QString caption;
    QSize clientSize;
    QPoint topLeft;
    QRect screen;
    QString title;
    QString version;
    bool modal = false;
    // Everything is captured inside the handler, while the box is still open. Modality needs both
    // the isModal flag and the box being the active modal widget.
    dialogs.expect(QStringLiteral("frmAbout"), [&](QWidget *about) {
        caption = about->windowTitle();
        clientSize = about->size();
        topLeft = about->pos();
        screen = about->screen()->geometry();
        modal = about->isModal() && QApplication::activeModalWidget() == about;
        title = about->findChild<QLabel *>(QStringLiteral("lblTitle"))->text();
        version = about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text();
        // Each data row closes the box a different way: clicking cmdOK, pressing Return, or
        // pressing Escape.
        if (closeWith == QStringLiteral("OK"))
            QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        else if (closeWith == QStringLiteral("Enter"))
            QTest::keyClick(about, Qt::Key_Return);
        else
            QTest::keyClick(about, Qt::Key_Escape);
    });

    test_->triggerMenu(Menu::HelpAbout);

    VERIFY_DIALOGS(dialogs);
    QVERIFY(modal);
    QCOMPARE(caption, QStringLiteral("About"));
    QCOMPARE(clientSize, QSize(px(4335), px(5310)));
    // The box is centred on its screen. For example, a screen 1920 wide at x 0 and a box of
    // px(4335) = 289 pixels give x = (1920 - 289) / 2 = 815, using integer division.
    QCOMPARE(topLeft, QPoint(screen.x() + (screen.width() - clientSize.width()) / 2,
                             screen.y() + (screen.height() - clientSize.height()) / 2));
    QVERIFY2(title.startsWith(QStringLiteral("Tallowmere Information Technology Diary")),
             qPrintable(title));
    QCOMPARE(version, QStringLiteral("Version 1"));
    // Closing must also destroy the box, so no frmAbout remains among the window's children.
    QVERIFY(window().findChildren<frmAbout *>().isEmpty());
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
