#include "about/frmabout.h"
#include "main_window/entrygrid.h"
#include "main_window/frmdiary.h"
#include "shared/busypointer.h"
#include "shared/moddiary.h"
#include "shared/twips.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// The main window as it starts: caption, where every control sits, the empty
// grid, how the grid follows the window's size, the picture buttons, the menus
// and the About box.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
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
    void pictureButtonDoesNothingWhileBusy();
    void menuBarOrder();
    void menuItem_data();
    void menuItem();
    void aboutBoxOpensModallyAndCloses_data();
    void aboutBoxOpensModallyAndCloses();

private:
    frmDiary &window() { return diary_->window(); }
    QWidget *client() { return window().centralWidget(); }
    template <typename T = QWidget> T *child(const QString &name)
    {
        auto *found = window().findChild<T *>(name);
        if (!found)
            qFatal("the main window has no %s", qPrintable(name));
        return found;
    }
    QAction *action(const QString &name) { return child<QAction>(name); }

    std::unique_ptr<TestDiary> diary_;
};

void tst_MainWindow::init()
{
    diary_ = std::make_unique<TestDiary>();
}

void tst_MainWindow::cleanup()
{
    diary_.reset();
    QVERIFY2(leftoverWindows().isEmpty(), qPrintable(leftoverWindows()));
}

void tst_MainWindow::startsUntitledAndUnmodified()
{
    QCOMPARE(window().windowTitle(),
             QStringLiteral("Tallowmere Information Technology Diary - Untitled"));
    QCOMPARE(client()->size(), QSize(px(8775), px(6135)));
    QVERIFY(!ModDiary::DiaryModified);
    QVERIFY(!BusyPointer::isBusy());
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

    const QList<QPair<const char *, QRect>> places = {
        {"PicTallowmere", twipRect(0, 0, 3675, 1035)},
        {"PicNewUp", twipRect(3720, 20, 990, 975)},
        {"PicNewDown", twipRect(3720, 20, 990, 975)},
        {"PicEditUp", twipRect(4800, 20, 990, 975)},
        {"PicEditDown", twipRect(4800, 20, 990, 975)},
        {"PicDeleteUp", twipRect(5880, 20, 990, 975)},
        {"PicDeleteDown", twipRect(5880, 20, 990, 975)},
        {"PicSearchUp", twipRect(6960, 20, 990, 975)},
        {"PicSearchDown", twipRect(6960, 20, 990, 975)},
        {"Shape1", twipRect(120, 1200, 8415, 2775)},
        {"lblDate", twipRect(120, 1200, 8415, 375)},
        {"cmdToday", twipRect(240, 1680, 1215, 375)},
        {"lblMonth", twipRect(2400, 1680, 2895, 375)},
        {"HSMonth", twipRect(5280, 1680, 375, 375)},
        {"lblYear", twipRect(6240, 1680, 1815, 375)},
        {"HSYear", twipRect(8040, 1680, 375, 375)},
        {"lblCalendarSunday", twipRect(120, 2160, 1215, 300)},
        {"lblCalendarWednesday", twipRect(3720, 2160, 1215, 300)},
        {"lblCalerndarFriday", twipRect(6120, 2160, 1215, 300)},
        {"lblCalendarSaturday", twipRect(7320, 2160, 1215, 300)},
        {"lblDay0", twipRect(120, 2520, 1215, 255)},
        {"lblDay6", twipRect(7320, 2520, 1215, 255)},
        {"lblDay17", twipRect(3720, 3000, 1215, 255)},
        {"lblDay35", twipRect(120, 3720, 1215, 255)},
        {"lblDay36", twipRect(1320, 3720, 1215, 255)},
    };
    for (const auto &[name, place] : places)
        QTest::newRow(name) << QString::fromLatin1(name) << place;
}

void tst_MainWindow::controlSitsAtItsPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);

    QWidget *control = child(name);
    QCOMPARE(QRect(control->mapTo(client(), QPoint(0, 0)), control->size()), place);
}

void tst_MainWindow::gridStartsWithHeadersAndOneBlankRow()
{
    EntryGrid *grid = child<EntryGrid>(QStringLiteral("Grid"));

    QCOMPARE(grid->pos(), QPoint(px(120), px(4080)));
    QCOMPARE(grid->rows(), 2);
    QCOMPARE(grid->row(), 0);
    QCOMPARE(grid->col(), 2);
    const QStringList headers{"Date", "Time", "Subject"};
    for (int col = 0; col < 3; ++col) {
        QCOMPARE(grid->cell(0, col), headers[col]);
        QCOMPARE(grid->cell(1, col), QString());
    }
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Time"));
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Subject"));
    QCOMPARE(grid->verticalHeader()->width(), px(2000));
    QCOMPARE(grid->columnWidth(0), px(2000));
    QCOMPARE(grid->columnWidth(1), px(7500));
}

void tst_MainWindow::gridShowsCursorWithoutScrollingSideways()
{
    EntryGrid &grid = *window().grid();
    grid.setRows(40);
    grid.setRow(30);
    grid.setCol(2);
    grid.setText(QStringLiteral("a subject"));
    // The view catches up with the cursor when the event loop next runs.
    QTRY_COMPARE(grid.currentIndex(), grid.model()->index(29, 1));
    QVERIFY(grid.verticalScrollBar()->value() > 0);
    QCOMPARE(grid.horizontalScrollBar()->value(), 0);
}

void tst_MainWindow::gridFollowsWindowSize_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QSize>("gridSize");

    // Window sizes in pixels; 15 twips each. The grid is 400 twips narrower
    // than the window and ends 1000 twips above the window's bottom edge.
    QTest::newRow("wider and taller") << QSize(700, 500) << QSize(673, 161);
    QTest::newRow("900 wide") << QSize(900, 500) << QSize(873, 161);
    QTest::newRow("just taller than grid top + 1000") << QSize(600, 340) << QSize(573, 1);
    QTest::newRow("5 twips taller than grid top + 1000") << QSize(600, 339) << QSize(573, 0);
    QTest::newRow("10 twips shorter than grid top + 1000") << QSize(600, 338) << QSize(573, -1);
    QTest::newRow("very short") << QSize(600, 120) << QSize(573, -1);
}

void tst_MainWindow::gridFollowsWindowSize()
{
    QFETCH(QSize, windowSize);
    QFETCH(QSize, gridSize);

    EntryGrid *grid = child<EntryGrid>(QStringLiteral("Grid"));
    // The sizes are the window's outer size, its frame included.
    const QSize frame = window().frameGeometry().size() - window().size();
    auto resizeOuter = [&](QSize outer) {
        window().resize(outer - frame);
        QTRY_COMPARE(window().frameGeometry().size(), outer);
    };
    resizeOuter(QSize(700, 600));
    const int heightBefore = grid->height();
    QCOMPARE(heightBefore, px(600 * 15 - 4080 - 1000));

    resizeOuter(windowSize);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(grid->width(), gridSize.width());
    QCOMPARE(grid->height(), gridSize.height() < 0 ? heightBefore : gridSize.height());
    QCOMPARE(grid->pos(), QPoint(px(120), px(4080)));
    QCOMPARE(child(QStringLiteral("Shape1"))->geometry(), twipRect(120, 1200, 8415, 2775));
}

void tst_MainWindow::pictureButtonShowsPressedImageAndRunsOnRelease_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<QString>("opens");

    const QPoint inside(33, 32);
    const QString entryDialog = QStringLiteral("frmDiaryDetails");
    // Delete with no entry selected says so in a message box.
    QTest::newRow("New") << "New" << Qt::LeftButton << inside << entryDialog;
    QTest::newRow("Edit") << "Edit" << Qt::LeftButton << inside << entryDialog;
    QTest::newRow("Delete") << "Delete" << Qt::LeftButton << inside << "QMessageBox";
    QTest::newRow("Search") << "Search" << Qt::LeftButton << inside << "frmSearch";
    QTest::newRow("right button") << "New" << Qt::RightButton << inside << entryDialog;
    QTest::newRow("released outside")
        << "Edit" << Qt::LeftButton << QPoint(200, 200) << entryDialog;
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
    QWidget *target = up->parentWidget();
    QSignalSpy triggered(target, SIGNAL(triggered()));

    QTest::mousePress(target, mouseButton, {}, QPoint(33, 32));
    QVERIFY(!up->isVisible());
    QVERIFY(down->isVisible());
    QCOMPARE(triggered.count(), 0);

    ModalDialogs dialogs;
    dialogs.expect(opens, [up, &dialogs](QWidget *dialog) {
        // The raised picture is back before the command runs.
        if (!up->isVisible())
            dialogs.fail(QStringLiteral("the raised picture is hidden while the command runs"));
        qobject_cast<QDialog *>(dialog)->reject();
    });
    QTest::mouseRelease(target, mouseButton, {}, releaseAt);
    QVERIFY(up->isVisible());
    QCOMPARE(triggered.count(), 1);
    VERIFY_DIALOGS(dialogs);
}

void tst_MainWindow::pictureButtonDoesNothingWhileBusy()
{
    QWidget *up = child(QStringLiteral("PicDeleteUp"));
    QWidget *target = up->parentWidget();
    QSignalSpy triggered(target, SIGNAL(triggered()));

    BusyPointer::show();
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!up->isVisible());
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(up->isVisible());
    QCOMPARE(triggered.count(), 0);

    BusyPointer::restore();
    ModalDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("A Diary Entry must be selected from the grid to Delete."),
                          QStringLiteral("Diary"), QMessageBox::Information);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(triggered.count(), 1);
    VERIFY_DIALOGS(dialogs);
}

void tst_MainWindow::menuBarOrder()
{
    QStringList titles;
    for (QAction *menu : window().menuBar()->actions())
        titles.append(menu->text());
    QCOMPARE(titles, (QStringList{"&File", "&Diary Entry", "&Help"}));
    QCOMPARE(child<QMenu>(QStringLiteral("mnuFile"))->title(), QStringLiteral("&File"));
    QCOMPARE(child<QMenu>(QStringLiteral("mnuGrid"))->title(), QStringLiteral("&Diary Entry"));
    QCOMPARE(child<QMenu>(QStringLiteral("mnuHelp"))->title(), QStringLiteral("&Help"));
}

void tst_MainWindow::menuItem_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");

    const QString separator = QStringLiteral("-");
    auto add = [](const char *menu, int index, const QString &caption, QKeySequence shortcut) {
        QTest::addRow("%s%d", menu, index)
            << QString::fromLatin1(menu) << index << caption << shortcut;
    };
    add("mnuFile", 0, "&New", {});
    add("mnuFile", 1, "&Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    add("mnuFile", 2, separator, {});
    add("mnuFile", 3, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    add("mnuFile", 4, "Save &As", QKeySequence(Qt::CTRL | Qt::Key_A));
    add("mnuFile", 5, separator, {});
    add("mnuFile", 6, "&Print", QKeySequence(Qt::CTRL | Qt::Key_P));
    add("mnuFile", 7, separator, {});
    add("mnuFile", 8, "E&xit", {});
    add("mnuGrid", 0, "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
    add("mnuGrid", 1, "&Edit", QKeySequence(Qt::CTRL | Qt::Key_E));
    add("mnuGrid", 2, "&Delete", QKeySequence(Qt::CTRL | Qt::Key_D));
    add("mnuGrid", 3, "&Search", QKeySequence(Qt::CTRL | Qt::Key_C));
    add("mnuHelp", 0, "&About", {});
}

void tst_MainWindow::menuItem()
{
    QFETCH(QString, menu);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);

    QAction *item = action(QStringLiteral("%1Item%2").arg(menu).arg(index));
    const QList<QAction *> items = child<QMenu>(menu)->actions();
    QCOMPARE(items.indexOf(item), index);
    QCOMPARE(item->isSeparator(), caption == QStringLiteral("-"));
    if (!item->isSeparator())
        QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(items.size(), menu == QStringLiteral("mnuFile")   ? 9
                           : menu == QStringLiteral("mnuGrid") ? 4
                                                               : 1);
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
    QRect okPlace;
    bool modal = false;
    dialogs.expect(QStringLiteral("frmAbout"), [&](QWidget *about) {
        caption = about->windowTitle();
        clientSize = about->size();
        topLeft = about->pos();
        screen = about->screen()->geometry();
        modal = about->isModal() && QApplication::activeModalWidget() == about;
        title = about->findChild<QLabel *>(QStringLiteral("lblTitle"))->text();
        version = about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text();
        auto *ok = about->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        okPlace = ok->geometry();
        if (closeWith == QStringLiteral("OK"))
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (closeWith == QStringLiteral("Enter"))
            QTest::keyClick(about, Qt::Key_Return);
        else
            QTest::keyClick(about, Qt::Key_Escape);
    });

    action(QStringLiteral("mnuHelpItem0"))->trigger();

    VERIFY_DIALOGS(dialogs);
    QVERIFY(modal);
    QCOMPARE(caption, QStringLiteral("About"));
    QCOMPARE(clientSize, QSize(px(4335), px(5310)));
    QCOMPARE(topLeft, QPoint(screen.x() + (screen.width() - clientSize.width()) / 2,
                             screen.y() + (screen.height() - clientSize.height()) / 2));
    QVERIFY2(title.startsWith(QStringLiteral("Tallowmere Information Technology Diary")),
             qPrintable(title));
    QCOMPARE(version, QStringLiteral("Version 1"));
    QCOMPARE(okPlace, twipRect(2940, 4680, 1260, 345));
    QVERIFY(window().findChildren<frmAbout *>().isEmpty());
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
