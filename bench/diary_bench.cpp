// Drives the real main window, offscreen, on generated diaries of 1,000,
// 10,000 and 100,000 entries, next to baselines that do the same file and
// scan work with no grid, and prints a table against the limits.
//
// Where a command shows a dialog, the bench calls the entry point that the
// command itself calls once the dialog has been answered, so no dialog is
// ever shown and none is part of a timing.
//
//   diary_bench [--quick] [benchmark flags]   the run and the table
//   diary_bench --memory=N                    peak memory with N entries open
//   diary_bench --memory=N --private-diary=F  the same with the private diary F
//   diary_bench --empty-window                an empty Qt window, for start-up

#include "baselines.h"
#include "benchdiaries.h"
#include "core/diary.h"
#include "core/diarysearch.h"
#include "core/entrytextfile.h"
#include "core/entrytexts.h"
#include "core/environment.h"
#include "core/privatediaryfile.h"
#include "document/diarywatcher.h"
#include "document/filecommands.h"
#include "entries/entrycommands.h"
#include "exportbench.h"
#include "importbench.h"
#include "main_window/frmdiary.h"
#include "printing/printcommand.h"
#include "privatebench.h"
#include "resulttable.h"
#include "search/frmfindtexts.h"
#include "spellingbench.h"
#include "startuptime.h"
#include "unlockbench.h"
#include "widgets/entrygrid.h"
#include "widgets/monthcalendar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{

using Clock_ = std::chrono::steady_clock;

// United States settings and a fixed moment, with the entry texts in folder.
Environment benchEnvironment(const QString &folder)
{
    Environment environment(BenchDiaries::regional(), folder);
    environment.fixClock(QDateTime(QDate(2026, 12, 7), QTime(19, 5, 31)));
    return environment;
}

struct Setup {
    QTemporaryDir folder;
    // The texts of about a kilobyte that Find in Texts searches.
    QTemporaryDir longTexts;
    Environment environment = benchEnvironment(folder.path());
    Diary diary;
    std::unique_ptr<frmDiary> window;
    std::map<int, QString> diaryFiles;
};

Setup *setup = nullptr;

// Waits until the widget has been painted once.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *watched) : watched_(watched) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    bool wait()
    {
        QElapsedTimer limit;
        limit.start();
        while (!painted_ && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return painted_;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == watched_ && event->type() == QEvent::Paint)
            painted_ = true;
        return false;
    }

private:
    QWidget *watched_;
    bool painted_ = false;
};

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says, for every window shown, that it cannot do
// what the window asks of a real one; that is no news to the bench.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    standardHandler(type, context, message);
}

std::unique_ptr<frmDiary> showWindow(Diary &diary, const Environment &environment)
{
    auto window = std::make_unique<frmDiary>(diary, environment);
    FirstPaint painted(window->grid()->viewport());
    window->show();
    if (!painted.wait())
        qFatal("the main window was never painted");
    return window;
}

frmDiary &window()
{
    return *setup->window;
}

EntryGrid &grid()
{
    return *window().grid();
}

Diary &diary()
{
    return setup->diary;
}

const Environment &environment()
{
    return setup->environment;
}

FileCommands fileCommands()
{
    return FileCommands(&window(), diary(), grid(), environment());
}

EntryCommands entryCommands()
{
    return EntryCommands(&window(), diary(), grid(), environment());
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void openDiary(int entries)
{
    fileCommands().openDiaryFile(setup->diaryFiles.at(entries));
    settle();
    if (diary().entryCount() != entries)
        qFatal("the diary of %d entries opened with %d", entries, diary().entryCount());
}

// Times one run of work; the time goes to the benchmark and to the table.
void timed(benchmark::State &state, const char *command, int entries,
           const std::function<void()> &work)
{
    const auto start = Clock_::now();
    work();
    const std::chrono::duration<double> took = Clock_::now() - start;
    state.SetIterationTime(took.count());
    ResultTable::record(QLatin1String(command), entries, took.count() * 1000);
    settle();
}

void benchBareScan(benchmark::State &state, int entries)
{
    const auto records = Baselines::bareDecode(setup->diaryFiles.at(entries));
    // The key of the day that the miss scans look for, so that the baseline
    // compares like with like.
    const QString key = environment().dateKey(BenchDiaries::emptyDay());
    int matches = 0;
    for (auto _ : state) {
        timed(state, "Bare scan", entries, [&] { matches = Baselines::bareScan(records, key); });
        benchmark::DoNotOptimize(matches);
    }
}

void benchEncodeAndWrite(benchmark::State &state, int entries)
{
    const auto records = Baselines::bareDecode(setup->diaryFiles.at(entries));
    const QString path = setup->folder.filePath(QStringLiteral("baseline.dry"));
    for (auto _ : state)
        timed(state, "Encode and write", entries,
              [&] { Baselines::encodeAndWrite(records, path); });
}

void benchOpen(benchmark::State &state, int entries)
{
    FileCommands files = fileCommands();
    const QString path = setup->diaryFiles.at(entries);
    for (auto _ : state) {
        // Each run opens the diary into a new, empty one, as after start-up.
        files.newFile();
        settle();
        timed(state, "Open", entries, [&] { files.openDiaryFile(path); });
        // The bare decode, too, starts from nothing, and is timed in turns
        // with Open, after the same look for copies and the same new diary:
        // timed alone, thousands of times in a row, it would find the file
        // and itself in the processor's caches, as no Open does.
        files.newFile();
        settle();
        const auto start = Clock_::now();
        const std::vector<Baselines::Record> records = Baselines::bareDecode(path);
        const std::chrono::duration<double, std::milli> took = Clock_::now() - start;
        benchmark::DoNotOptimize(records.data());
        ResultTable::record(QStringLiteral("Bare decode"), entries, took.count());
        files.openDiaryFile(path);
        settle();
    }
}

// Another computer saved the diary and the sync tool renamed its file into
// place: the window notices it and shows the rows read again, the current
// entry kept current. Timed from the look at the file until the grid shows
// that entry; the search for conflict copies that follows is not part of it.
void benchNoticeChange(benchmark::State &state, int entries)
{
    openDiary(entries);
    const QString path = setup->diaryFiles.at(entries);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the diary of %d entries cannot be read", entries);
    const QByteArray bytes = file.readAll();
    file.close();
    const QString incoming = path + QStringLiteral(".incoming");
    for (auto _ : state) {
        grid().setCurrentCell(entries - 1, Diary::SubjectColumn);
        QFile written(incoming);
        if (!written.open(QIODevice::WriteOnly) || written.write(bytes) != bytes.size())
            qFatal("the diary of %d entries cannot be written again", entries);
        written.close();
        QFile::remove(path);
        QFile::rename(incoming, path);
        timed(state, "Notice a change", entries, [] { window().watcher()->check(); });
        if (diary().entryCount() != entries || grid().currentRow() != entries - 1 ||
            diary().fileStamp().changedOnDisk(path))
            qFatal("the change was not shown");
    }
}

void benchSave(benchmark::State &state, int entries)
{
    openDiary(entries);
    FileCommands files = fileCommands();
    // A name of no file yet, also when the benchmark runs this again: Save
    // then has nothing on disk that another copy could have changed.
    const QString saved = setup->folder.filePath(QStringLiteral("saved%1.dry").arg(entries));
    QFile::remove(saved);
    diary().setFileName(saved);
    for (auto _ : state) {
        timed(state, "Save", entries, [&] { files.saveFile(); });
    }
}

// The entry save once the dialog has been answered; the overwrite question,
// where it comes, is answered Yes.
void saveEntry(EntryCommands &commands, const EntryDraft &draft)
{
    if (commands.saveEntry(draft, &window(), [] { return true; }) != EntryCommands::Saved::Yes)
        qFatal("the entry was not saved");
}

void benchSaveNewEntry(benchmark::State &state, int entries)
{
    openDiary(entries);
    EntryCommands commands = entryCommands();
    const BenchDiaries::Entry first = BenchDiaries::entry(0);
    const EntryDraft draft{first.dateKey, first.time, QStringLiteral("a new entry"),
                           BenchDiaries::entryText(0)};
    const QString textFile = environment().entryTextFile(draft.subject, draft.date).value();
    for (auto _ : state) {
        timed(state, "Entry save (new)", entries, [&] { saveEntry(commands, draft); });
        if (diary().entryCount() != entries + 1 || !QFile::remove(textFile))
            qFatal("the new entry was not saved");
        diary().removeEntry(entries);
        settle();
    }
}

// The same save in a window that keeps a recovery journal of unsaved
// changes, as the program does for its user.
void benchSaveNewEntryWithJournal(benchmark::State &state, int entries)
{
    QTemporaryDir journals;
    Environment journaling = environment();
    journaling.setJournalFolder(journals.path());
    Diary diary;
    frmDiary window(diary, journaling);
    EntryGrid &grid = *window.grid();
    FileCommands(&window, diary, grid, journaling).openDiaryFile(setup->diaryFiles.at(entries));
    EntryCommands commands(&window, diary, grid, journaling);
    const BenchDiaries::Entry first = BenchDiaries::entry(0);
    const EntryDraft draft{first.dateKey, first.time, QStringLiteral("a journaled entry"),
                           BenchDiaries::entryText(0)};
    const QString textFile = journaling.entryTextFile(draft.subject, draft.date).value();
    for (auto _ : state) {
        timed(state, "Entry save (journal)", entries, [&] {
            if (commands.saveEntry(draft, &window, [] { return true; }) !=
                EntryCommands::Saved::Yes)
                qFatal("the entry was not saved");
        });
        if (diary.entryCount() != entries + 1 || !QFile::remove(textFile) ||
            QDir(journals.path()).entryList({QStringLiteral("*.journal")}).size() != 1)
            qFatal("the new entry was not saved and journaled");
        diary.removeEntry(entries);
        settle();
    }
}

void benchOverwriteEntry(benchmark::State &state, int entries)
{
    openDiary(entries);
    EntryCommands commands = entryCommands();
    const BenchDiaries::Entry last = BenchDiaries::lastEntry();
    const EntryDraft draft{last.dateKey, last.time, last.subject,
                           BenchDiaries::entryText(entries - 1)};
    for (auto _ : state) {
        timed(state, "Entry save (overwrite)", entries, [&] { saveEntry(commands, draft); });
        if (grid().currentRow() != entries - 1)
            qFatal("the last entry was not overwritten");
    }
}

void benchDeleteFirst(benchmark::State &state, int entries)
{
    openDiary(entries);
    EntryCommands commands = entryCommands();
    int deleted = 0;
    for (auto _ : state) {
        grid().setCurrentCell(0, Diary::SubjectColumn);
        const EntryRow first = diary().row(0);
        settle();
        timed(state, "Delete first entry", entries, [&] { commands.deleteCurrentEntry(); });
        if (diary().entryCount() != entries - 1 - deleted)
            qFatal("the first entry was not deleted");
        ++deleted;
        // The entry's text file comes back for the benchmarks that follow.
        if (!EntryTextFile::write(environment().entryTextFile(first.subject, first.date).value(),
                                  QStringLiteral("text"))
                 .ok())
            qFatal("the text of the entry deleted was not written again");
    }
    BenchDiaries::writeTextFiles(setup->folder.path(), deleted);
}

void benchSearch(benchmark::State &state, int entries, bool hit)
{
    openDiary(entries);
    const BenchDiaries::Entry last = BenchDiaries::lastEntry();
    const QDate day = hit ? last.date : BenchDiaries::emptyDay();
    const QString subject = hit ? last.subject : QStringLiteral("nothing like it");
    for (auto _ : state) {
        int found = -1;
        // The scan behind OK, and the cursor moved to where it stopped.
        timed(state, hit ? "Search hit (last entry)" : "Search miss", entries, [&] {
            found = DiarySearch::findEntry(diary(), environment().regional(),
                                           environment().dateKey(day), subject);
            if (found < 0)
                grid().setCurrentCell(diary().entryCount(), Diary::DateColumn);
            else
                grid().setCurrentCell(found, Diary::SubjectColumn);
        });
        if ((found >= 0) != hit || (hit && grid().currentRow() != entries - 1))
            qFatal("the search went wrong");
    }
}

void benchDayScan(benchmark::State &state, int entries)
{
    openDiary(entries);
    EntryCommands commands = entryCommands();
    for (auto _ : state) {
        timed(state, "Day double-click scan", entries,
              [&] { benchmark::DoNotOptimize(commands.entryForDay(BenchDiaries::emptyDay())); });
        if (grid().currentRow() != entries)
            qFatal("the day scan did not end on the blank row");
    }
}

void benchPrintAll(benchmark::State &state, int entries)
{
    openDiary(entries);
    PrintCommand printing(&window(), diary(), grid(), environment());
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(setup->folder.filePath(QStringLiteral("all.pdf")));
        Result<> printed;
        timed(state, "Print All to PDF", entries,
              [&] { printed = printing.printOn(printer, true); });
        if (!printed.ok())
            qFatal("printing failed: %s", qPrintable(printed.message()));
    }
}

MonthCalendar &calendar()
{
    return *window().findChild<MonthCalendar *>();
}

QScrollBar &calendarBar(const char *name)
{
    return *calendar().findChild<QScrollBar *>(QLatin1String(name));
}

// Steps through the months of 2017, every day of which holds entries in the
// largest diary; with no entries, through an empty diary.
void benchShowMonth(benchmark::State &state, int entries)
{
    if (entries > 0)
        openDiary(entries);
    else
        diary().clear();
    calendarBar("HSYear").setValue(-10);
    settle();
    int month = 0;
    for (auto _ : state) {
        month = month % 12 + 1;
        timed(state, "Show another month", entries,
              [&] { calendarBar("HSMonth").setValue(month); });
    }
    calendar().today();
    settle();
}

// The marks' share of an entry save on a day of the month shown that held
// no entry. The diary announces the new row to the grid, and then the entry
// to those that follow entries, the marks among them; a probe connected
// after them all times what lies between.
void benchMarksAfterSave(benchmark::State &state, int entries)
{
    openDiary(entries);
    calendar().today();
    EntryCommands commands = entryCommands();
    const QDate day(2026, 12, 20);
    const EntryDraft draft{environment().dateKey(day), QStringLiteral("7:00:00 PM"),
                           QStringLiteral("a day of its own"), QStringLiteral("text")};
    const QString textFile = environment().entryTextFile(draft.subject, draft.date).value();
    const QLabel *cell = nullptr;
    for (const QLabel *label : calendar().findChildren<QLabel *>()) {
        if (label->objectName().startsWith(QLatin1String("lblDay")) && label->isVisible() &&
            label->text() == QString::number(day.day()))
            cell = label;
    }
    Clock_::time_point announced;
    std::chrono::duration<double> took{};
    QObject probe;
    QObject::connect(&diary(), &Diary::rowsInserted, &probe, [&] { announced = Clock_::now(); });
    QObject::connect(&diary(), &Diary::entryAdded, &probe,
                     [&] { took = Clock_::now() - announced; });
    for (auto _ : state) {
        saveEntry(commands, draft);
        state.SetIterationTime(took.count());
        ResultTable::record(QStringLiteral("Marks after entry save"), entries, took.count() * 1000);
        if (!cell->font().bold() || !QFile::remove(textFile))
            qFatal("the day of the entry saved was not marked");
        diary().removeEntry(entries);
        if (cell->font().bold())
            qFatal("the mark stayed after the entry was deleted");
        settle();
    }
    // The diary is as it was opened: nothing for a later File command to ask.
    diary().setModified(false);
}

// The text files of the open diary's entries.
QStringList textPaths()
{
    QStringList paths;
    for (int row = 0; row < diary().entryCount(); ++row)
        paths.append(environment()
                         .entryTextFile(diary().cell(row, Diary::SubjectColumn),
                                        diary().cell(row, Diary::DateColumn))
                         .value());
    return paths;
}

// Bytes of the heap in use, where the C library tells; -1 elsewhere.
double heapInUse()
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

// Find in Texts runs on the diary whose texts are about a kilobyte each.
class LongTexts
{
public:
    LongTexts() { setup->environment.setEntryFolder(setup->longTexts.path()); }
    ~LongTexts() { setup->environment.setEntryFolder(setup->folder.path()); }
};

void benchBareRead(benchmark::State &state, int entries)
{
    LongTexts longTexts;
    openDiary(entries);
    const QStringList paths = textPaths();
    for (auto _ : state) {
        qint64 bytes = 0;
        timed(state, "Bare read of texts", entries, [&] { bytes = Baselines::bareRead(paths); });
        benchmark::DoNotOptimize(bytes);
    }
}

// After the first letter, two words typed, the second taken back and
// another typed in its place; "\b" is Backspace.
const char *const furtherKeys[] = {"a",  "r",  "d",  "e",  "n",  " ",  "w", "i", "n", "t", "e", "r",
                                   "\b", "\b", "\b", "\b", "\b", "\b", "m", "u", "s", "i", "c"};

// Each run types into a new dialog over a diary just opened, whose texts are
// not read yet. A keystroke is timed until the list has been painted again.
void benchFindInTexts(benchmark::State &state, int entries)
{
    LongTexts longTexts;
    bool measured = false;
    for (auto _ : state) {
        openDiary(entries);
        EntryTexts texts(diary(), environment());
        frmFindTexts find(diary(), texts, environment(), &window());
        auto *box = find.findChild<QLineEdit *>(QStringLiteral("txtFind"));
        auto *list = find.findChild<QTreeView *>(QStringLiteral("lstFound"));
        FirstPaint painted(list->viewport());
        find.show();
        if (!painted.wait())
            qFatal("Find in Texts was never painted");
        const auto type = [&](const char *key) {
            if (key[0] == '\b')
                box->backspace();
            else
                box->insert(QLatin1String(key));
            list->viewport()->repaint();
        };

        const double heapBefore = heapInUse();
        timed(state, "Find: first search", entries, [&] { type("g"); });
        if (!measured) {
            qint64 onDisk = 0;
            for (const QString &path : textPaths())
                onDisk += QFileInfo(path).size();
            ResultTable::recordTextMemory(entries, heapInUse() - heapBefore, double(onDisk));
            measured = true;
        }
        double slowest = 0;
        int listedMost = 0;
        for (const char *key : furtherKeys) {
            const auto start = Clock_::now();
            type(key);
            const double took =
                std::chrono::duration<double, std::milli>(Clock_::now() - start).count();
            ResultTable::record(QStringLiteral("Find: keystroke"), entries, took);
            slowest = std::max(slowest, took);
            listedMost = std::max(listedMost, list->model()->rowCount());
            settle();
        }
        ResultTable::record(QStringLiteral("Find: slowest keystroke"), entries, slowest);
        if (listedMost == 0 || list->model()->rowCount() == 0)
            qFatal("Find in Texts found nothing");
        find.close();
        settle();
    }
}

void benchStartUp(benchmark::State &state)
{
    for (auto _ : state) {
        Diary empty;
        std::unique_ptr<frmDiary> shown;
        timed(state, "Start-up to first paint", 0,
              [&] { shown = showWindow(empty, environment()); });
    }
}

using Bench = std::function<void(benchmark::State &, int)>;

void add(const char *name, int entries, const Bench &bench, int iterations = 0)
{
    auto *registered = benchmark::RegisterBenchmark(
        QStringLiteral("%1/%2").arg(QLatin1String(name)).arg(entries).toUtf8().constData(),
        [bench, entries](benchmark::State &state) { bench(state, entries); });
    registered->UseManualTime()->Unit(benchmark::kMillisecond);
    if (iterations > 0)
        registered->Iterations(iterations);
}

// Find in Texts runs on the middle size, or on the smaller of a quick run.
int searchedSize(const std::vector<int> &sizes)
{
    return sizes[sizes.size() > 2 ? 1 : 0];
}

void registerBenchmarks(const std::vector<int> &sizes)
{
    benchmark::RegisterBenchmark("Start-up to first paint", benchStartUp)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    add("Print All to PDF", sizes.front(), benchPrintAll, 3);
    for (int entries : sizes) {
        add("Bare scan", entries, benchBareScan);
        add("Encode and write", entries, benchEncodeAndWrite);
        // Each Open and each change noticed is followed, untimed, by the look
        // for sync tools' copies in the folder of 100,000 texts: the runs are
        // counted, so that the bench ends in minutes.
        add("Open", entries, benchOpen, 50);
        add("Save", entries, benchSave);
        add("Notice a change", entries, benchNoticeChange, 50);
        add("Entry save (new)", entries, benchSaveNewEntry);
        add("Entry save (journal)", entries, benchSaveNewEntryWithJournal);
        add("Entry save (overwrite)", entries, benchOverwriteEntry);
        // Each run deletes the then first entry, so the runs are counted.
        add("Delete first entry", entries, benchDeleteFirst, 50);
        add("Search miss", entries,
            [](benchmark::State &state, int n) { benchSearch(state, n, false); });
        add("Search hit (last entry)", entries,
            [](benchmark::State &state, int n) { benchSearch(state, n, true); });
        add("Day double-click scan", entries, benchDayScan);
        add("Show another month", entries, benchShowMonth);
        add("Marks after entry save", entries, benchMarksAfterSave);
    }
    add("Show another month", 0, benchShowMonth);
    const int searched = searchedSize(sizes);
    add("Bare read of texts", searched, benchBareRead);
    add("Find in Texts", searched, benchFindInTexts, 5);
    SpellingBench::registerBenchmarks();
    UnlockBench::registerBenchmarks();
    PrivateBench::registerBenchmarks(sizes, setup->diaryFiles, &window(), diary(), grid(),
                                     setup->environment);
    add("Export", searched, [](benchmark::State &state, int entries) {
        LongTexts longTexts;
        openDiary(entries);
        ExportBench::run(state, entries, &window(), diary(), environment(), timed);
    });
    // Every text an import writes is flushed to the disk: a quick run imports
    // the smallest diary's number of entries.
    ImportBench::registerBenchmarks(sizes.size() > 2 ? sizes.back() : sizes.front(), &window(),
                                    diary(), grid(), setup->environment);
}

double peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble();
    }
    return -1;
}

// The child process of the memory measurement: the program with an empty
// diary, or with a diary of entries opened. The diary file is written record
// by record before the window exists and does not add to the peak; a private
// diary's file, privateFile, the bench wrote before, and its key, made with
// the cheapest limits, is unlocked before the window exists.
int measureMemory(int entries, const QString &privateFile)
{
    QTemporaryDir folder;
    const Environment environment = benchEnvironment(folder.path());
    const SharedSeal seal =
        privateFile.isEmpty() ? SharedSeal() : PrivateBench::unlock(privateFile);
    if (!privateFile.isEmpty() && !seal)
        return 1;
    const QString path = !privateFile.isEmpty() ? privateFile
                         : entries > 0 ? BenchDiaries::writeDiaryFile(folder.path(), entries)
                                       : QString();
    const qint64 fileBytes = entries > 0 ? QFileInfo(path).size() : 0;
    Diary diary;
    auto shown = showWindow(diary, environment);
    if (entries > 0) {
        if (seal) {
            if (!PrivateDiaryFile::open(diary, path, seal, environment).ok())
                return 1;
        } else {
            FileCommands(shown.get(), diary, *shown->grid(), environment).openDiaryFile(path);
        }
        FirstPaint painted(shown->grid()->viewport());
        shown->grid()->viewport()->update();
        painted.wait();
        if (diary.entryCount() != entries)
            return 1;
    }
    std::printf("%.0f %.0f\n", peakMemoryKb(), double(fileBytes) / 1024);
    return 0;
}

// The peak memory of the child run with arguments, and the size of the file
// it opened, in kB.
std::pair<double, double> childPeakMemoryKb(const QStringList &arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        qFatal("the memory measurement %s failed", qPrintable(arguments.join(u' ')));
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    return {figures.value(0).toDouble(), figures.value(1).toDouble()};
}

std::pair<double, double> childPeakMemoryKb(int entries)
{
    return childPeakMemoryKb({QStringLiteral("--memory=%1").arg(entries)});
}

int runBenchmarks(int argc, char **argv, bool quick)
{
    const std::vector<int> sizes =
        quick ? std::vector<int>{1000, 10000} : std::vector<int>{1000, 10000, 100000};

    ResultTable::PeakMemory memory;
    memory.entries = sizes.back();
    memory.emptyKb = childPeakMemoryKb(0).first;
    std::tie(memory.openKb, memory.fileKb) = childPeakMemoryKb(sizes.back());
    if (!quick)
        std::tie(memory.millionOpenKb, memory.millionFileKb) = childPeakMemoryKb(1000000);
    PrivateBench::measurePeakMemory(sizes.back(), memory.emptyKb, [](const QStringList &arguments) {
        return childPeakMemoryKb(arguments);
    });
    const StartUpTime::Figures startUp = StartUpTime::measure(
        QStringLiteral(DIARY_PROGRAM),
        {QCoreApplication::applicationFilePath(), QStringLiteral("--empty-window")}, quick ? 3 : 7);
    ResultTable::recordStartUp(startUp.programMs, startUp.emptyWindowMs);

    Setup made;
    setup = &made;
    std::fprintf(stderr, "Writing %d entry text files...\n", sizes.back());
    BenchDiaries::writeTextFiles(made.folder.path(), sizes.back());
    BenchDiaries::writeTextFiles(made.longTexts.path(), searchedSize(sizes), true);
    for (int entries : sizes)
        made.diaryFiles[entries] = BenchDiaries::writeDiaryFile(made.folder.path(), entries);
    made.window = showWindow(made.diary, made.environment);

    benchmark::Initialize(&argc, argv);
    registerBenchmarks(sizes);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const bool passed = ResultTable::print(sizes, memory, !quick);
    made.window.reset();
    setup = nullptr;
    return passed ? 0 : 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--empty-window") == 0)
        return StartUpTime::showEmptyWindow(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The entries that Delete moves to the trash go to a trash of the
    // benchmark's own, beside its diaries, rather than the user's: Qt takes
    // the trash of the home folder where the file lies on the home's disk.
    const QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    std::vector<char *> rest;
    bool quick = false;
    int memoryEntries = -1;
    QString privateFile;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--quick")
            quick = true;
        else if (argument.startsWith("--memory="))
            memoryEntries = argument.mid(9).toInt();
        else if (!PrivateBench::memoryPathOf(QFile::decodeName(argument)).isEmpty())
            privateFile = PrivateBench::memoryPathOf(QFile::decodeName(argument));
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QApplication app(restCount, rest.data());
    standardHandler = qInstallMessageHandler(quietPlatformNotes);
    if (memoryEntries >= 0)
        return measureMemory(memoryEntries, privateFile);
    return runBenchmarks(restCount, rest.data(), quick);
}
