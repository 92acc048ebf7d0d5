#include "frmdiary.h"

#include "about/frmabout.h"
#include "document/filecommands.h"
#include "entries/entrycommands.h"
#include "entrygrid.h"
#include "monthcalendar.h"
#include "picturebutton.h"
#include "printing/printcommand.h"
#include "search/frmsearch.h"
#include "shared/busypointer.h"
#include "shared/moddiary.h"
#include "shared/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>

namespace
{

constexpr int clientWidth = 8775;
constexpr int clientHeight = 6135;
constexpr int gridLeft = 120;
constexpr int gridTop = 4080;

} // namespace

const QString frmDiary::CaptionPrefix =
    QStringLiteral("Tallowmere Information Technology Diary - ");
const QString frmDiary::UntitledCaption = frmDiary::CaptionPrefix + QStringLiteral("Untitled");

frmDiary::frmDiary(QWidget *parent)
    : QMainWindow(parent), files_(std::make_unique<FileCommands>(*this))
{
    setObjectName(QStringLiteral("frmDiary"));
    setWindowTitle(UntitledCaption);
    setWindowIcon(QIcon(QStringLiteral(":/diary.png")));
    setCentralWidget(new QWidget(this));

    createMenus();
    createToolbar();
    createCalendar();
    createGrid();
    connectEntryCommands();
    resize(px(clientWidth), px(clientHeight) + menuBar()->sizeHint().height());
    formLoad();
}

frmDiary::~frmDiary() = default;

void frmDiary::createMenus()
{
    struct Item {
        const char *caption;
        QKeySequence shortcut;
    };
    auto addItems = [this](QMenu *menu, auto &actions, std::initializer_list<Item> items,
                           void (frmDiary::*handler)(int)) {
        int index = 0;
        for (const Item &item : items) {
            QAction *action = nullptr;
            if (qstrcmp(item.caption, "-") == 0) {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(tr(item.caption));
                action->setShortcut(item.shortcut);
                connect(action, &QAction::triggered, this,
                        [this, handler, index] { (this->*handler)(index); });
            }
            action->setObjectName(
                QStringLiteral("%1%2").arg(menu->objectName() + "Item").arg(index));
            actions[std::size_t(index++)] = action;
        }
    };

    QMenu *mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    addItems(mnuFile, mnuFileItem,
             {{"&New", {}},
              {"&Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
              {"-", {}},
              {"&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
              {"Save &As", QKeySequence(Qt::CTRL | Qt::Key_A)},
              {"-", {}},
              {"&Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
              {"-", {}},
              {"E&xit", {}}},
             &frmDiary::fileMenuClicked);

    QMenu *mnuGrid = menuBar()->addMenu(tr("&Diary Entry"));
    mnuGrid->setObjectName(QStringLiteral("mnuGrid"));
    addItems(mnuGrid, mnuGridItem,
             {{"&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
              {"&Edit", QKeySequence(Qt::CTRL | Qt::Key_E)},
              {"&Delete", QKeySequence(Qt::CTRL | Qt::Key_D)},
              {"&Search", QKeySequence(Qt::CTRL | Qt::Key_C)}},
             &frmDiary::entryMenuClicked);

    QMenu *mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    addItems(mnuHelp, mnuHelpItem, {{"&About", {}}}, &frmDiary::helpMenuClicked);
}

void frmDiary::createToolbar()
{
    QWidget *client = centralWidget();
    PicTallowmere = new QLabel(client);
    PicTallowmere->setObjectName(QStringLiteral("PicTallowmere"));
    PicTallowmere->setPixmap(QPixmap(QStringLiteral(":/logo.png")));
    PicTallowmere->setGeometry(twipRect(0, 0, 3675, 1035));

    auto addButton = [client](const QString &name, const QString &image, int left) {
        auto *button = new PictureButton(client, name, QStringLiteral(":/%1_up.png").arg(image),
                                         QStringLiteral(":/%1_down.png").arg(image));
        button->setGeometry(twipRect(left, 20, 990, 975));
        return button;
    };
    PicNew = addButton(QStringLiteral("New"), QStringLiteral("new"), 3720);
    PicEdit = addButton(QStringLiteral("Edit"), QStringLiteral("edit"), 4800);
    PicDelete = addButton(QStringLiteral("Delete"), QStringLiteral("delete"), 5880);
    PicSearch = addButton(QStringLiteral("Search"), QStringLiteral("search"), 6960);
    connect(PicSearch, &PictureButton::triggered, this, &frmDiary::showSearch);
}

void frmDiary::createCalendar()
{
    calendar_ = new MonthCalendar(centralWidget(), 1200);
}

void frmDiary::createGrid()
{
    Grid = new EntryGrid(centralWidget());
    Grid->setGeometry(twipRect(gridLeft, gridTop, 8535, 1935));
}

void frmDiary::formLoad()
{
    ModDiary::DiaryModified = false;
    BusyPointer::restore();

    Grid->setColWidth(0, 2000);
    Grid->setColWidth(1, 2000);
    Grid->setColWidth(2, 7500);
    Grid->setRow(0);
    Grid->setCol(0);
    Grid->setText(tr("Date"));
    Grid->setCol(1);
    Grid->setText(tr("Time"));
    Grid->setCol(2);
    Grid->setText(tr("Subject"));

    calendar_->today();
}

QDate frmDiary::SelectedDate() const
{
    return calendar_->selectedDate();
}

void frmDiary::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!Grid)
        return;
    // The grid follows the window's outer size, frame and menu bar included.
    const QSize outer = frameGeometry().size();
    const float windowWidth = float(twips(outer.width()));
    const float windowHeight = float(twips(outer.height()));
    // A window narrower than the margin leaves an empty grid, not a negative one.
    const int width = qMax(0, px(int(windowWidth - 400)));
    int height = Grid->height();
    if (gridTop + 1000 < windowHeight)
        height = px(int(windowHeight - gridTop - 1000));
    Grid->resize(width, height);
}

void frmDiary::fileMenuClicked(int index)
{
    switch (index) {
    case 0:
        files_->newFile();
        break;
    case 1:
        files_->openFile();
        break;
    case 3:
        files_->saveFile();
        break;
    case 4:
        files_->saveFileAs();
        break;
    case 6:
        PrintCommand::run(this, *Grid);
        break;
    case 8:
        files_->exitProgram();
        break;
    default:
        break;
    }
}

void frmDiary::closeEvent(QCloseEvent *event)
{
    if (files_->mayCloseWindow())
        event->accept();
    else
        event->ignore();
}

void frmDiary::entryMenuClicked(int index)
{
    switch (index) {
    case 0:
        NewDiary();
        break;
    case 1:
        EditDiary();
        break;
    case 2:
        DeleteDiary();
        break;
    case 3:
        showSearch();
        break;
    default:
        break;
    }
}

void frmDiary::helpMenuClicked(int index)
{
    if (index == 0)
        showAbout();
}

void frmDiary::showSearch()
{
    frmSearch search(*this);
    search.exec();
}

void frmDiary::showAbout()
{
    frmAbout about(this);
    about.exec();
}

void frmDiary::EditDiary()
{
    EntryCommands::editDiary(this, *Grid, SelectedDate());
}

void frmDiary::NewDiary()
{
    EntryCommands::newDiary(this, *Grid, SelectedDate());
}

void frmDiary::DeleteDiary()
{
    EntryCommands::deleteDiary(this, *Grid);
}

void frmDiary::connectEntryCommands()
{
    connect(PicNew, &PictureButton::triggered, this, &frmDiary::NewDiary);
    connect(PicEdit, &PictureButton::triggered, this, &frmDiary::EditDiary);
    connect(PicDelete, &PictureButton::triggered, this, &frmDiary::DeleteDiary);
    connect(Grid, &EntryGrid::gridDoubleClicked, this, [this] {
        if (!BusyPointer::isBusy())
            EditDiary();
    });
    connect(calendar_, &MonthCalendar::dayDoubleClicked, this,
            [this] { EntryCommands::openDay(this, *Grid, SelectedDate()); });
}
