/*
 * Gathers every timed run by command and diary size, along with single readings of Find in Texts
 * memory and start-up, and prints them after the run as one table of medians. Benchmarks call
 * record, recordTextMemory and recordStartUp while they run, and other benches add sections
 * through addSection; all of this must happen before print. print builds the table from samples
 * and runs each section. When judging, it also checks each command against its bare baseline,
 * single-entry commands against the bare scan, and growth between the two largest sizes. Every
 * limit goes through one Checks, whose verdict print returns.
 */
#include "resulttable.h"

#include "exportbench.h"

#include <QMap>
#include <algorithm>
#include <cstdio>

namespace ResultTable
{

namespace
{

// Each command's runs, keyed by diary size. Size 0 holds runs timed with an empty diary. QMap
// keeps commands in key order, which becomes the order of the table's rows.
QMap<QString, QMap<int, std::vector<double>>> samples;

// Set only by recordTextMemory. A negative heapBytes means Find in Texts was not measured, and
// checkFindInTexts then adds nothing.
struct TextMemory {
    int entries = 0;
    double heapBytes = -1;
    double diskBytes = 0;
} textMemory;

// Filled by addSection and run by print in the order added, each with a LimitCheck that feeds the
// same Checks as the diary limits.
std::vector<std::function<QString(const LimitCheck &)>> sections;

// Open may take at most 1.5 times the bare decode of the same diary, checked at every size.
constexpr double openRatioLimit = 1.5;
// Noticing that the file changed on disk and showing it again, against Open.
constexpr double noticeRatioLimit = 2;
// Save against encoding and writing the same diary, at the largest size only.
constexpr double saveRatioLimit = 1.5;
// Each single-entry command is held to both of these at the largest size: at most 5 bare scans and
// at most 50 ms.
constexpr double singleRatioLimit = 5;
constexpr double singleMillisecondsLimit = 50;
// Growth from the second largest size to the largest: 2 ms at 1000 entries and 20 ms at 10000
// gives 10, under 12.
constexpr double growthLimit = 12;
// Megabytes of peak memory above the empty program's.
constexpr double memoryLimitMb = 35;
// Peak memory above the empty program's, against the size of the diary file.
constexpr double memoryRatioLimit = 2;
// The diary's start-up may be at most 20% slower than an empty Qt window's.
constexpr double startUpRatioLimit = 1.2;

// -1 until recordStartUp; a programMs above 0 is what makes the start-up line print.
struct StartUp {
    double programMs = -1;
    double emptyWindowMs = -1;
} startUp;
// The marks of the month shown may add a bare scan of the Date column.
constexpr double marksRatioLimit = 1;
// The first search of Find in Texts against the bare read of the same texts.
constexpr double firstSearchRatioLimit = 3;
constexpr double keystrokeMillisecondsLimit = 20;
// Heap kept after the first search against the texts' size on disk.
constexpr double textMemoryRatioLimit = 2;

// Each of these is judged twice at the largest size: against the bare scan and against
// singleMillisecondsLimit.
const char *const singleEntryCommands[] = {
    "Entry save (new)", "Entry save (journal)",    "Entry save (overwrite)", "Delete first entry",
    "Search miss",      "Search hit (last entry)", "Day double-click scan"};

// The reference rows, which time the bare work without the program. They are left out of the
// growth checks: every name starting with Bare, and Encode and write, the baseline of Save.
bool isBaseline(const QString &name)
{
    return name.startsWith(QLatin1String("Bare")) || name == QLatin1String("Encode and write");
}

// -1 when the command or the size has no runs: value gives an empty vector for an absent key, and
// median turns that into -1.
double timeOf(const QString &command, int entries)
{
    const auto bySize = samples.value(command);
    return median(bySize.value(entries));
}

QString cell(double milliseconds)
{
    if (milliseconds < 0)
        return QStringLiteral("-");
    return QString::number(milliseconds, 'f', milliseconds < 10 ? 3 : 1);
}

// One line per limit, plus whether all passed so far; a single miss leaves allPassed false.
struct Checks {
    bool allPassed = true;
    QStringList lines;

    void check(const QString &what, double value, double limit, const QString &unit = {})
    {
        // A negative value, which is what timeOf gives for a command never timed, fails. So does a
        // value above the limit, while one equal to it passes.
        const bool passed = value >= 0 && value <= limit;
        allPassed = allPassed && passed;
        // The description is left-aligned in 58 columns and the value right-aligned in 9 with two
        // decimals. The limit gets at most three significant digits, and the unit %4 follows both
        // numbers.
        lines.append(QStringLiteral("%1 %2%4 (limit %3%4)")
                         .arg(what, -58)
                         .arg(QString::number(value, 'f', 2), 9)
                         .arg(QString::number(limit, 'g', 3), QString(unit)) +
                     (passed ? QStringLiteral("  PASS") : QStringLiteral("  FAIL")));
    }
};

} // namespace

// Takes the vector by value, so sorting leaves the caller's runs alone. An even count averages the
// two middle runs: {3, 1, 4, 2} sorts to {1, 2, 3, 4} and gives 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void record(const QString &command, int entries, double milliseconds)
{
    // Creates the command and size on first use; repeated runs pile up for the median.
    samples[command][entries].push_back(milliseconds);
}

void addSection(std::function<QString(const LimitCheck &check)> section)
{
    sections.push_back(std::move(section));
}

void recordTextMemory(int entries, double heapBytes, double diskBytes)
{
    // Replaces any earlier reading, so only the last call counts.
    textMemory = {entries, heapBytes, diskBytes};
}

void recordStartUp(double programMs, double emptyWindowMs)
{
    startUp = {programMs, emptyWindowMs};
}

namespace
{

// Peak memory and start-up: what they add to the table, and their limits.
void checkMemoryAndStartUp(QString &out, Checks &checks, const PeakMemory &memory, bool judge)
{
    // VmHWM readings are in kB; dividing by 1024 gives MB.
    out += QStringLiteral("\nPeak memory (VmHWM): empty diary %1 MB, %2 entries open %3 MB "
                          "(file %4 MB)\n")
               .arg(memory.emptyKb / 1024, 0, 'f', 1)
               .arg(memory.entries)
               .arg(memory.openKb / 1024, 0, 'f', 1)
               .arg(memory.fileKb / 1024, 0, 'f', 1);
    // millionOpenKb stays at its -1 default unless the million-entry diary was measured.
    if (memory.millionOpenKb > 0)
        out += QStringLiteral("Peak memory (VmHWM): 1000000 entries open %1 MB (file %2 MB)\n")
                   .arg(memory.millionOpenKb / 1024, 0, 'f', 1)
                   .arg(memory.millionFileKb / 1024, 0, 'f', 1);
    if (startUp.programMs > 0)
        out += QStringLiteral("Start-up to the first window: the diary %1 ms, an empty Qt window "
                              "%2 ms\n")
                   .arg(startUp.programMs, 0, 'f', 1)
                   .arg(startUp.emptyWindowMs, 0, 'f', 1);
    // A quick run prints the readings but adds no limit lines.
    if (!judge)
        return;
    // Limits apply to the increase over the empty program: 80 MB open against 50 MB empty is 30
    // MB, under 35, and with a 20 MB file a ratio of 1.5.
    checks.check(QStringLiteral("Peak memory above empty with %1 entries").arg(memory.entries),
                 (memory.openKb - memory.emptyKb) / 1024, memoryLimitMb, QStringLiteral(" MB"));
    checks.check(
        QStringLiteral("Peak memory above empty / file with %1 entries").arg(memory.entries),
        (memory.openKb - memory.emptyKb) / memory.fileKb, memoryRatioLimit);
    if (memory.millionOpenKb > 0)
        checks.check(QStringLiteral("Peak memory above empty / file with 1000000 entries"),
                     (memory.millionOpenKb - memory.emptyKb) / memory.millionFileKb,
                     memoryRatioLimit);
    checks.check(QStringLiteral("Start-up to the first window / an empty Qt window's"),
                 startUp.programMs / startUp.emptyWindowMs, startUpRatioLimit);
}

// Find in Texts: what it adds to the table, and its limits.
void checkFindInTexts(QString &out, Checks &checks, bool judge)
{
    // Nothing is printed when Find in Texts was not measured.
    if (textMemory.heapBytes < 0)
        return;
    const int entries = textMemory.entries;
    out += QStringLiteral("\nFind in Texts at %1 entries: texts %2 MB on disk, %3 MB of heap kept "
                          "after the first search\n")
               .arg(entries)
               .arg(textMemory.diskBytes / 1048576, 0, 'f', 2)
               .arg(textMemory.heapBytes / 1048576, 0, 'f', 2);
    if (!judge)
        return;
    const QString at = QStringLiteral(" at %1").arg(entries);
    // Judged at the size where the text memory was recorded, not at the largest size.
    checks.check(QStringLiteral("Find: first search / bare read of texts") + at,
                 timeOf(QStringLiteral("Find: first search"), entries) /
                     timeOf(QStringLiteral("Bare read of texts"), entries),
                 firstSearchRatioLimit);
    checks.check(QStringLiteral("Find: slowest keystroke") + at,
                 timeOf(QStringLiteral("Find: slowest keystroke"), entries),
                 keystrokeMillisecondsLimit, QStringLiteral(" ms"));
    checks.check(QStringLiteral("Find: heap kept / texts on disk") + at,
                 textMemory.heapBytes / textMemory.diskBytes, textMemoryRatioLimit);
}

} // namespace

bool print(const std::vector<int> &sizes, const PeakMemory &memory, bool judge)
{
    // The header pads "command" to 28 columns and gives each size a right-aligned column 16 wide.
    QString out = QStringLiteral("\nMedian milliseconds per command\n\n%1").arg("command", -28);
    for (int size : sizes)
        out += QStringLiteral("%1").arg(QStringLiteral("%1 entries").arg(size), 16);
    out += u'\n';
    QString unsized;
    for (auto command = samples.cbegin(); command != samples.cend(); ++command) {
        // A command timed with an empty diary (start-up) has a line of its own.
        if (command->contains(0))
            unsized += QStringLiteral("%1%2 ms, empty diary\n")
                           .arg(command.key(), -28)
                           .arg(cell(timeOf(command.key(), 0)));
        // int(contains(0)) is 1 when size 0 has runs, so a command timed only with an empty diary
        // gets no sized row. A command without size 0 needs at least one size to get a row.
        if (command->size() == int(command->contains(0)))
            continue;
        out += QStringLiteral("%1").arg(command.key(), -28);
        for (int size : sizes)
            out += QStringLiteral("%1").arg(cell(timeOf(command.key(), size)), 16);
        out += u'\n';
    }
    // The empty-diary lines follow the table.
    out += u'\n' + unsized;

    Checks checks;
    // Sections run in quick and full runs alike, but the limit lines they add to checks are
    // printed only when judging.
    for (const auto &section : sections)
        out += section([&checks](const QString &what, double value, double limit,
                                 const QString &unit) { checks.check(what, value, limit, unit); });
    if (!judge) {
        checkFindInTexts(out, checks, judge);
        checkMemoryAndStartUp(out, checks, memory, judge);
        out += QStringLiteral("\nA quick run: the limits are judged by the full run only.\n");
        std::fputs(qPrintable(out), stdout);
        std::fflush(stdout);
        return true;
    }

    // sizes is smallest first and must not be empty. With one size, previous equals largest and
    // the growth checks are skipped.
    const int largest = sizes.back();
    const int previous = sizes.size() > 1 ? sizes[sizes.size() - 2] : largest;
    const QString at = QStringLiteral(" at %1").arg(largest);
    // Open's fixed work (the grid, the calendar's marks) weighs most in a
    // small diary, its copying of records in a large one: every size counts.
    for (int size : sizes)
        checks.check(QStringLiteral("Open / bare decode at %1").arg(size),
                     timeOf(QStringLiteral("Open"), size) /
                         timeOf(QStringLiteral("Bare decode"), size),
                     openRatioLimit);
    checks.check(QStringLiteral("Notice a change / Open") + at,
                 timeOf(QStringLiteral("Notice a change"), largest) /
                     timeOf(QStringLiteral("Open"), largest),
                 noticeRatioLimit);
    checks.check(QStringLiteral("Save / encode and write") + at,
                 timeOf(QStringLiteral("Save"), largest) /
                     timeOf(QStringLiteral("Encode and write"), largest),
                 saveRatioLimit);
    // The bare scan of the largest diary is the yardstick for single-entry commands and marks.
    const double scan = timeOf(QStringLiteral("Bare scan"), largest);
    for (const char *command : singleEntryCommands) {
        const double time = timeOf(QLatin1String(command), largest);
        checks.check(QStringLiteral("%1 / bare scan").arg(QLatin1String(command)) + at, time / scan,
                     singleRatioLimit);
        checks.check(QStringLiteral("%1").arg(QLatin1String(command)) + at, time,
                     singleMillisecondsLimit, QStringLiteral(" ms"));
    }
    const QString month = QStringLiteral("Show another month");
    // Show another month is also timed with an empty diary, and the difference is what the marks
    // add. It is clamped at 0 so noise cannot make it negative: 3 ms minus 1 ms empty over a 4 ms
    // scan gives 0.5.
    checks.check(QStringLiteral("%1, added by the marks / bare scan").arg(month) + at,
                 std::max(0.0, timeOf(month, largest) - timeOf(month, 0)) / scan, marksRatioLimit);
    checks.check(QStringLiteral("Marks after entry save / bare scan") + at,
                 timeOf(QStringLiteral("Marks after entry save"), largest) / scan, marksRatioLimit);
    if (previous != largest) {
        for (auto command = samples.cbegin(); command != samples.cend(); ++command) {
            if (isBaseline(command.key()))
                continue;
            const double small = timeOf(command.key(), previous);
            const double large = timeOf(command.key(), largest);
            // Commands missing at either size, or taking 0 ms at the smaller one, are skipped, so
            // the division is always by a positive time.
            if (small <= 0 || large < 0)
                continue;
            checks.check(
                QStringLiteral("%1 growth %2 / %3").arg(command.key()).arg(largest).arg(previous),
                large / small, growthLimit);
        }
    }
    checkFindInTexts(out, checks, judge);
    // Export is judged at every size it was timed at, against its own bare read.
    for (const int entries : samples.value(ExportBench::command()).keys())
        checks.check(ExportBench::limitLine(entries),
                     timeOf(ExportBench::command(), entries) /
                         timeOf(ExportBench::bareRead(), entries),
                     ExportBench::ratioLimit);
    checkMemoryAndStartUp(out, checks, memory, judge);
    // All limit lines, from the sections and the diary checks, are printed together after every
    // reading.
    out += QStringLiteral("\nLimits\n\n") + checks.lines.join(u'\n') + u'\n';
    out += checks.allPassed ? QStringLiteral("\nEvery limit met.\n")
                            : QStringLiteral("\nSome limits missed.\n");
    std::fputs(qPrintable(out), stdout);
    std::fflush(stdout);
    return checks.allPassed;
}

} // namespace ResultTable
