#include "frmdiary.h"

#include "about/frmabout.h"
#include "core/diary.h"
#include "core/diaryjournal.h"
#include "core/entrydays.h"
#include "core/entrytexts.h"
#include "core/environment.h"
#include "document/backupcommand.h"
#include "document/diarywatcher.h"
#include "document/exportcommand.h"
#include "document/filecommands.h"
#include "document/importcommand.h"
#include "document/passwordcommands.h"
#include "document/recovery.h"
#include "entries/entrycommands.h"
#include "printing/printcommand.h"
#include "search/frmfindtexts.h"
#include "search/frmsearch.h"
#include "widgets/entrygrid.h"
#include "widgets/fixedplaces.h"
#include "widgets/messages.h"
#include "widgets/monthcalendar.h"
#include "widgets/picturebutton.h"
#include "widgets/pictures.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <algorithm>

namespace
{

constexpr int clientWidth = 8775;
constexpr int clientHeight = 6135;
constexpr int gridLeft = 120;
constexpr int gridTop = 4080;

} // namespace

namespace
{

const char *const captionPrefix =
    QT_TRANSLATE_NOOP("frmDiary", "Tallowmere Information Technology Diary - ");
const char *const untitled = QT_TRANSLATE_NOOP("frmDiary", "Untitled");

} // namespace

const QString frmDiary::CaptionPrefix = QString::fromLatin1(captionPrefix);
const QString frmDiary::UntitledCaption = frmDiary::CaptionPrefix + QString::fromLatin1(untitled);

frmDiary::frmDiary(Diary &diary, const Environment &environment, QWidget *parent)
    : QMainWindow(parent), diary_(diary), environment_(environment)
{
    setObjectName(QStringLiteral("frmDiary"));
    // The icon's pictures are read once the window is up; the desktop shows
    // the desktop entry's icon until then.
    QMetaObject::invokeMethod(
        this, [this] { setWindowIcon(Pictures::windowIcon()); }, Qt::QueuedConnection);
    setCentralWidget(new QWidget(this));

    createToolbar();
    createCalendar();
    createGrid();
    files_ = std::make_unique<FileCommands>(this, diary_, *Grid, environment_);
    passwords_ = std::make_unique<PasswordCommands>(this, diary_, *files_, environment_);
    entries_ = std::make_unique<EntryCommands>(this, diary_, *Grid, environment_);
    printing_ = std::make_unique<PrintCommand>(this, diary_, *Grid, environment_);
    exports_ = std::make_unique<ExportCommand>(this, diary_, environment_);
    backups_ = std::make_unique<BackupCommand>(this, diary_, environment_, *files_);
    importedTexts_ = new ImportedTexts(diary_, this);
    imports_ = std::make_unique<ImportCommand>(this, diary_, *Grid, environment_, *importedTexts_);
    // The texts are read at the first search, and kept for the next one.
    entryTexts_ = new EntryTexts(diary_, environment_, this);
    watcher_ = new DiaryWatcher(this, diary_, *Grid, environment_, *files_, [this] {
        return runningCommands_ == 0 && !QApplication::activeModalWidget();
    });
    connect(watcher_, &DiaryWatcher::noteChanged, this, &frmDiary::showFileName);
    createMenus();
    resize(px(clientWidth), px(clientHeight) + menuBar()->sizeHint().height());

    showFileName();
    connect(&diary_, &Diary::fileNameChanged, this, &frmDiary::showFileName);
    // The window decides when the diary's unsaved changes may go. A journal
    // that fails is told once the command that changed the diary is done.
    journal_ = std::make_unique<DiaryJournal>(diary_, environment_.journalFolder());
    connect(
        journal_.get(), &DiaryJournal::failed, this,
        [this](const QString &message) {
            Messages::notify(this, message, tr("Diary"), Messages::Icon::Exclamation);
        },
        Qt::QueuedConnection);
    // Told at the Save, before the window may close.
    connect(journal_.get(), &DiaryJournal::notRemoved, this, [this](const QString &message) {
        Messages::notify(this, message, tr("Diary"), Messages::Icon::Exclamation);
    });
    formLoad();
}

frmDiary::~frmDiary() = default;

void frmDiary::offerRecovery()
{
    ::offerRecovery(this, diary_, *Grid, environment_);
}

void frmDiary::openNamedFile(const QString &fileName)
{
    run([this, &fileName] { files_->openNamedFile(fileName); });
}

QMenu *frmDiary::addMenu(const QString &title, const QString &name)
{
    QMenu *menu = menuBar()->addMenu(title);
    menu->setObjectName(name);
    return menu;
}

void frmDiary::createMenus()
{
    // Items are named by their place in the menu, separators counted; the
    // items added later have names of their own and are not counted.
    auto itemName = [](QMenu *menu) {
        const QString prefix = menu->objectName() + QStringLiteral("Item");
        const QList<QAction *> actions = menu->actions();
        return prefix + QString::number(std::count_if(
                            actions.begin(), actions.end() - 1, [&prefix](const QAction *action) {
                                return action->objectName().startsWith(prefix);
                            }));
    };
    auto add = [this, itemName](QMenu *menu, const QString &caption, const QKeySequence &shortcut,
                                auto command) {
        QAction *action = menu->addAction(caption);
        action->setShortcut(shortcut);
        action->setObjectName(itemName(menu));
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        return action;
    };
    auto separate = [itemName](QMenu *menu) {
        QAction *separator = menu->addSeparator();
        separator->setObjectName(itemName(menu));
        return separator;
    };
    FileCommands &files = *files_;

    QMenu *mnuFile = addMenu(tr("&File"), QStringLiteral("mnuFile"));
    add(mnuFile, tr("&New"), {}, [&files] { files.newFile(); });
    add(mnuFile, tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), [&files] { files.openFile(); });
    separate(mnuFile);
    add(mnuFile, tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [&files] { files.saveFile(); });
    add(mnuFile, tr("Save &As"), QKeySequence(Qt::CTRL | Qt::Key_A),
        [&files] { files.saveFileAs(); });
    separate(mnuFile);
    add(mnuFile, tr("&Import..."), {}, [this] {
        imports_->run();
    })->setObjectName(QStringLiteral("mnuFileImport"));
    add(mnuFile, tr("&Export..."), {}, [this] {
        exports_->run();
    })->setObjectName(QStringLiteral("mnuFileExport"));
    add(mnuFile, tr("&Back Up..."), {}, [this] {
        backups_->backUp();
    })->setObjectName(QStringLiteral("mnuFileBackUp"));
    add(mnuFile, tr("&Restore from Backup..."), {}, [this] {
        backups_->restore();
    })->setObjectName(QStringLiteral("mnuFileRestore"));
    separate(mnuFile)->setObjectName(QStringLiteral("mnuFileSeparatorBackUp"));
    createPasswordItems(mnuFile);
    add(mnuFile, tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { print(); });
    separate(mnuFile);
    add(mnuFile, tr("E&xit"), {}, [&files] { files.exitProgram(); });

    QMenu *mnuGrid = addMenu(tr("&Diary Entry"), QStringLiteral("mnuGrid"));
    add(mnuGrid, tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NewDiary(); });
    add(mnuGrid, tr("&Edit"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { EditDiary(); });
    add(mnuGrid, tr("&Delete"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { DeleteDiary(); });
    add(mnuGrid, tr("&Search"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { showSearch(); });
    add(mnuGrid, tr("Find in &Texts..."), QKeySequence(Qt::CTRL | Qt::Key_F),
        [this] { showFindTexts(); });

    QMenu *mnuHelp = addMenu(tr("&Help"), QStringLiteral("mnuHelp"));
    add(mnuHelp, tr("&About"), {}, [this] { showAbout(); });
}

// Protect with Password, or Change and Remove Password of a private diary.
void frmDiary::createPasswordItems(QMenu *mnuFile)
{
    auto add = [this, mnuFile](const QString &caption, const char *name, auto command) {
        QAction *action = mnuFile->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        return action;
    };
    QAction *protect =
        add(tr("Protect with Pass&word..."), "mnuFileProtect", [this] { passwords_->protect(); });
    QAction *change = add(tr("C&hange Password..."), "mnuFileChangePassword",
                          [this] { passwords_->changePassword(); });
    QAction *remove = add(tr("Re&move Password..."), "mnuFileRemovePassword",
                          [this] { passwords_->removePassword(); });
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSeparatorPassword"));
    const auto follow = [protect, change, remove](bool isPrivate) {
        protect->setEnabled(!isPrivate);
        change->setEnabled(isPrivate);
        remove->setEnabled(isPrivate);
    };
    follow(diary_.isPrivate());
    connect(&diary_, &Diary::privateChanged, this, follow);
    connect(&diary_, &Diary::privateChanged, this, &frmDiary::showFileName);
}

void frmDiary::createToolbar()
{
    QWidget *client = centralWidget();
    PicTallowmere = Pictures::newLogo(client, twipRect(0, 0, 3675, 1035));

    // A screen reader names each button; the buttons still have no tool tip.
    auto addButton = [this, client](const QString &name, const QString &word, int left,
                                    const QString &spoken, auto command) {
        auto *button = new PictureButton(client, name, word, name.toLower());
        button->setAccessibleName(spoken);
        place(button, twipRect(left, 20, 990, 975));
        connect(button, &PictureButton::triggered, this,
                [this, command] { runUnlessBusy(command); });
        return button;
    };
    PicNew =
        addButton(QStringLiteral("New"), tr("New"), 3720, tr("New entry"), [this] { NewDiary(); });
    PicEdit = addButton(QStringLiteral("Edit"), tr("Edit"), 4800, tr("Edit entry"),
                        [this] { EditDiary(); });
    PicDelete = addButton(QStringLiteral("Delete"), tr("Delete"), 5880, tr("Delete entry"),
                          [this] { DeleteDiary(); });
    PicSearch = addButton(QStringLiteral("Search"), tr("Search"), 6960, tr("Search"),
                          [this] { showSearch(); });
}

void frmDiary::createCalendar()
{
    calendar_ = new MonthCalendar(centralWidget(), 1200, environment_);
    entryDays_ = new EntryDays(diary_, this);
    calendar_->setMarkedDays(dayHoldsEntries());
    connect(entryDays_, &EntryDays::changed, calendar_, &MonthCalendar::showMarks);
    connect(calendar_, &MonthCalendar::dayDoubleClicked, this,
            [this] { runUnlessBusy([this] { entries_->openDay(SelectedDate()); }); });
}

// The day's key is made when the calendar asks, so that the marks follow the
// regional settings in force.
std::function<bool(QDate)> frmDiary::dayHoldsEntries() const
{
    return [this](QDate day) {
        return !entryDays_->isEmpty() &&
               entryDays_->holdsEntries(dayKey(day), environment_.regional());
    };
}

// Each day's key is made once while the regional settings stay the same:
// formatting the days of a month takes longer than reading a small diary,
// and the marks are asked for again at every Open.
QString frmDiary::dayKey(QDate day) const
{
    if (dayKeysLocale_ != environment_.regional().locale() || dayKeys_.size() > 1000) {
        dayKeys_.clear();
        dayKeysLocale_ = environment_.regional().locale();
    }
    auto found = dayKeys_.constFind(day);
    if (found == dayKeys_.constEnd())
        found = dayKeys_.insert(day, environment_.dateKey(day));
    return *found;
}

void frmDiary::createGrid()
{
    Grid = new EntryGrid(diary_, centralWidget());
    place(Grid, twipRect(gridLeft, gridTop, 8535, 1935));
    connect(Grid, &EntryGrid::gridDoubleClicked, this,
            [this] { runUnlessBusy([this] { EditDiary(); }); });
}

void frmDiary::formLoad()
{
    Grid->setColWidth(Diary::DateColumn, 2000);
    Grid->setColWidth(Diary::TimeColumn, 2000);
    Grid->setColWidth(Diary::SubjectColumn, 7500);
    calendar_->today();
}

void frmDiary::showFileName()
{
    const QString fileName = diary_.fileName();
    const QString shown = fileName.isEmpty() ? tr(untitled) : fileName;
    QString caption =
        tr(captionPrefix) + (diary_.isPrivate() ? tr("%1 (private)").arg(shown) : shown);
    // What happened to the file on disk, until the next change here.
    if (watcher_ && !watcher_->note().isEmpty())
        caption = tr("%1 (%2)").arg(caption, watcher_->note());
    setWindowTitle(caption);
}

QDate frmDiary::SelectedDate() const
{
    return calendar_->selectedDate();
}

void frmDiary::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layoutGrid();
}

// The window's frame is known only once the window manager has framed the
// window, which moves it; the grid takes its size again then.
void frmDiary::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    layoutGrid();
}

void frmDiary::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    layoutGrid();
}

void frmDiary::layoutGrid()
{
    if (!Grid)
        return;
    // The grid follows the window's outer size, frame and menu bar included.
    const QSize outer = frameGeometry().size();
    const float windowWidth = float(twips(outer.width()));
    const float windowHeight = float(twips(outer.height()));
    // A window narrower than the margin leaves an empty grid, not a negative one.
    const int width = qMax(0, px(int(windowWidth - 400)));
    int height = placeOf(Grid).height();
    if (gridTop + 1000 < windowHeight)
        height = px(int(windowHeight - gridTop - 1000));
    place(Grid, QRect(placeOf(Grid).topLeft(), QSize(width, height)));
}

void frmDiary::closeEvent(QCloseEvent *event)
{
    if (!files_->mayCloseWindow()) {
        event->ignore();
        return;
    }
    // Saved, or the user chose to drop the changes: nothing is left to
    // recover, and the texts of entries imported since the last save go with
    // their rows.
    if (const Result<> removed = journal_->discard(); !removed.ok())
        Messages::notify(this, removed.message(), tr("Diary"), Messages::Icon::Exclamation);
    importedTexts_->dropUnsaved();
    event->accept();
}

// Coming back to the window, the user may have saved on another computer
// meanwhile.
void frmDiary::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && watcher_)
        watcher_->check();
}

template <typename Command> void frmDiary::run(Command command)
{
    ++runningCommands_;
    command();
    --runningCommands_;
}

template <typename Command> void frmDiary::runUnlessBusy(Command command)
{
    if (runningCommands_ == 0)
        run(command);
}

void frmDiary::EditDiary()
{
    entries_->editEntry(SelectedDate());
}

void frmDiary::NewDiary()
{
    entries_->newEntry(SelectedDate());
}

void frmDiary::DeleteDiary()
{
    // The command that is running is this one.
    entries_->deleteEntry(runningCommands_ > 1);
}

// Opens an entry that a search found: the grid shows its row, and Edit opens it.
void frmDiary::openEntry(int row)
{
    Grid->setCurrentCell(row, Diary::SubjectColumn);
    EditDiary();
}

void frmDiary::showSearch()
{
    frmSearch search(diary_, environment_, this);
    search.markDays(dayHoldsEntries());
    connect(&search, &frmSearch::searched, this, [this](int row) {
        // A search that finds nothing has looked at every row down to the last.
        if (row < 0)
            Grid->setCurrentCell(diary_.entryCount(), Diary::DateColumn);
        else
            openEntry(row);
    });
    search.exec();
}

void frmDiary::showFindTexts()
{
    frmFindTexts find(diary_, *entryTexts_, environment_, this);
    connect(&find, &frmFindTexts::entryChosen, this, &frmDiary::openEntry);
    find.exec();
}

void frmDiary::showAbout()
{
    frmAbout about(this);
    about.exec();
}

void frmDiary::print()
{
    printing_->run();
}
