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

#include "baselines.h"
#include "benchdiaries.h"
#include "document/filecommands.h"
#include "entries/entrycommands.h"
#include "entries/entrynames.h"
#include "entries/entrytextfile.h"
#include "entries/frmdiarydetails.h"
#include "main_window/entrygrid.h"
#include "main_window/frmdiary.h"
#include "printing/printcommand.h"
#include "resulttable.h"
#include "search/frmsearch.h"
#include "shared/busypointer.h"
#include "shared/clock.h"
#include "shared/moddiary.h"
#include "shared/programfolder.h"
#include "shared/regionalsettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace
{

using Clock_ = std::chrono::steady_clock;

struct Setup {
    QTemporaryDir folder;
    std::unique_ptr<frmDiary> window;
    std::map<int, QString> diaryFiles;
};

Setup *setup = nullptr;

void useFixedSettings()
{
    Clock::setFixed(QDateTime(QDate(2026, 12, 7), QTime(19, 5, 31)));
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QStringLiteral("en_US"))));
}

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

std::unique_ptr<frmDiary> showWindow()
{
    auto window = std::make_unique<frmDiary>();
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

// The view follows the grid's cursor from a queued call; the commands are
// timed until it has. The repaint that follows is the same for any size of
// diary and is left to settle() between timings.
void letViewFollow()
{
    setup->window->grid()->syncView();
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void openDiary(int entries)
{
    FileCommands files(window());
    files.openDiaryFile(setup->diaryFiles.at(entries));
    settle();
    if (grid().rows() != entries + 2)
        qFatal("the diary of %d entries opened with %d rows", entries, grid().rows());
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

void benchBareDecode(benchmark::State &state, int entries)
{
    for (auto _ : state) {
        std::vector<Baselines::Record> records;
        timed(state, "Bare decode", entries,
              [&] { records = Baselines::bareDecode(setup->diaryFiles.at(entries)); });
        benchmark::DoNotOptimize(records.data());
    }
}

void benchBareScan(benchmark::State &state, int entries)
{
    const auto records = Baselines::bareDecode(setup->diaryFiles.at(entries));
    // The key of the day that the miss scans look for, so that the baseline
    // compares like with like.
    const QString key = EntryNames::dateKey(BenchDiaries::emptyDay());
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
    FileCommands files(window());
    for (auto _ : state) {
        // Each run opens the diary into a new, empty one, as after start-up;
        // the bare decode, too, starts from nothing.
        files.newFile();
        settle();
        timed(state, "Open", entries, [&] {
            files.openDiaryFile(setup->diaryFiles.at(entries));
            letViewFollow();
        });
    }
}

void benchSave(benchmark::State &state, int entries)
{
    openDiary(entries);
    FileCommands files(window());
    window().fileDialog().setFileName(setup->folder.filePath(QStringLiteral("saved.dry")));
    for (auto _ : state) {
        timed(state, "Save", entries, [&] {
            files.saveFile();
            letViewFollow();
        });
    }
}

void benchSaveNewEntry(benchmark::State &state, int entries)
{
    openDiary(entries);
    frmDiaryDetails dialog(grid(), &window());
    dialog.setDate(BenchDiaries::entry(0).dateKey);
    dialog.setTime(BenchDiaries::entry(0).time);
    dialog.setSubject(QStringLiteral("a new entry"));
    dialog.setText(BenchDiaries::entryText(0));
    const QString textFile = setup->folder.filePath(
        QStringLiteral("a new entry %1.txt").arg(BenchDiaries::entry(0).dateKey));
    for (auto _ : state) {
        timed(state, "Entry save (new)", entries, [&] {
            dialog.saveEntry();
            letViewFollow();
        });
        if (grid().rows() != entries + 3 || !QFile::remove(textFile))
            qFatal("the new entry was not saved");
        grid().removeItem(grid().rows() - 2);
        settle();
    }
}

void benchOverwriteEntry(benchmark::State &state, int entries)
{
    openDiary(entries);
    const BenchDiaries::Entry last = BenchDiaries::lastEntry();
    frmDiaryDetails dialog(grid(), &window());
    dialog.setDate(last.dateKey);
    dialog.setTime(last.time);
    dialog.setSubject(last.subject);
    dialog.setText(BenchDiaries::entryText(entries - 1));
    for (auto _ : state) {
        timed(state, "Entry save (overwrite)", entries, [&] {
            dialog.saveEntry(frmDiaryDetails::Overwrite::Agreed);
            letViewFollow();
        });
        if (grid().row() != entries)
            qFatal("the last entry was not overwritten");
    }
}

void benchDeleteFirst(benchmark::State &state, int entries)
{
    openDiary(entries);
    int deleted = 0;
    for (auto _ : state) {
        grid().setRow(1);
        const QString subject = grid().cell(1, 2);
        const QString dateKey = grid().cell(1, 0);
        settle();
        timed(state, "Delete first entry", entries, [&] {
            EntryCommands::deleteCurrentEntry(&window(), grid());
            letViewFollow();
        });
        if (grid().rows() != entries + 1 - deleted)
            qFatal("the first entry was not deleted");
        ++deleted;
        // The entry's text file comes back for the benchmarks that follow.
        EntryTextFile::write(EntryNames::textFilePath(subject, dateKey), QStringLiteral("text"));
    }
    BenchDiaries::writeTextFiles(deleted);
}

void benchSearch(benchmark::State &state, int entries, bool hit)
{
    openDiary(entries);
    frmSearch search(window());
    const BenchDiaries::Entry last = BenchDiaries::lastEntry();
    const QDate day = hit ? last.date : BenchDiaries::emptyDay();
    const QString subject = hit ? last.subject : QStringLiteral("nothing like it");
    for (auto _ : state) {
        bool found = false;
        timed(state, hit ? "Search hit (last entry)" : "Search miss", entries, [&] {
            found = search.findEntry(day, subject);
            letViewFollow();
        });
        if (found != hit || (hit && grid().row() != entries))
            qFatal("the search went wrong");
    }
}

void benchDayScan(benchmark::State &state, int entries)
{
    openDiary(entries);
    frmDiaryDetails dialog(grid(), &window());
    for (auto _ : state) {
        timed(state, "Day double-click scan", entries, [&] {
            EntryCommands::fillForDay(dialog, grid(), BenchDiaries::emptyDay());
            letViewFollow();
        });
        if (grid().row() != entries + 1)
            qFatal("the day scan did not end on the blank row");
    }
}

void benchPrintAll(benchmark::State &state, int entries)
{
    openDiary(entries);
    ModDiary::PrintAll = true;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(setup->folder.filePath(QStringLiteral("all.pdf")));
        QString problem;
        timed(state, "Print All to PDF", entries,
              [&] { problem = PrintCommand::printOn(printer, grid()); });
        if (!problem.isEmpty())
            qFatal("printing failed: %s", qPrintable(problem));
    }
    ModDiary::PrintAll = false;
}

void benchStartUp(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<frmDiary> shown;
        timed(state, "Start-up to first paint", 0, [&] { shown = showWindow(); });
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

void registerBenchmarks(const std::vector<int> &sizes)
{
    benchmark::RegisterBenchmark("Start-up to first paint", benchStartUp)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    add("Print All to PDF", sizes.front(), benchPrintAll, 3);
    for (int entries : sizes) {
        add("Bare decode", entries, benchBareDecode);
        add("Bare scan", entries, benchBareScan);
        add("Encode and write", entries, benchEncodeAndWrite);
        add("Open", entries, benchOpen);
        add("Save", entries, benchSave);
        add("Entry save (new)", entries, benchSaveNewEntry);
        add("Entry save (overwrite)", entries, benchOverwriteEntry);
        // Each run deletes the then first entry, so the runs are counted.
        add("Delete first entry", entries, benchDeleteFirst, 50);
        add("Search miss", entries,
            [](benchmark::State &state, int n) { benchSearch(state, n, false); });
        add("Search hit (last entry)", entries,
            [](benchmark::State &state, int n) { benchSearch(state, n, true); });
        add("Day double-click scan", entries, benchDayScan);
    }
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
// by record before the window exists and does not add to the peak.
int measureMemory(int entries)
{
    QTemporaryDir folder;
    ProgramFolder::setPath(folder.path());
    const QString path =
        entries > 0 ? BenchDiaries::writeDiaryFile(folder.path(), entries) : QString();
    auto shown = showWindow();
    if (entries > 0) {
        FileCommands files(*shown);
        files.openDiaryFile(path);
        FirstPaint painted(shown->grid()->viewport());
        shown->grid()->viewport()->update();
        painted.wait();
        if (shown->grid()->rows() != entries + 2)
            return 1;
    }
    std::printf("%.0f\n", peakMemoryKb());
    return 0;
}

double childPeakMemoryKb(int entries)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory=%1").arg(entries)});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        qFatal("the memory measurement with %d entries failed", entries);
    return child.readAllStandardOutput().trimmed().toDouble();
}

int runBenchmarks(int argc, char **argv, bool quick)
{
    const std::vector<int> sizes =
        quick ? std::vector<int>{1000, 10000} : std::vector<int>{1000, 10000, 100000};

    ResultTable::PeakMemory memory;
    memory.entries = sizes.back();
    memory.emptyKb = childPeakMemoryKb(0);
    memory.openKb = childPeakMemoryKb(sizes.back());

    Setup made;
    setup = &made;
    ProgramFolder::setPath(made.folder.path());
    std::fprintf(stderr, "Writing %d entry text files...\n", sizes.back());
    BenchDiaries::writeTextFiles(sizes.back());
    for (int entries : sizes)
        made.diaryFiles[entries] = BenchDiaries::writeDiaryFile(made.folder.path(), entries);
    made.window = showWindow();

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> rest;
    bool quick = false;
    int memoryEntries = -1;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--quick")
            quick = true;
        else if (argument.startsWith("--memory="))
            memoryEntries = argument.mid(9).toInt();
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QApplication app(restCount, rest.data());
    standardHandler = qInstallMessageHandler(quietPlatformNotes);
    useFixedSettings();
    BusyPointer::restore();
    if (memoryEntries >= 0)
        return measureMemory(memoryEntries);
    return runBenchmarks(restCount, rest.data(), quick);
}
