#include "resulttable.h"

#include <QMap>
#include <algorithm>
#include <cstdio>

namespace ResultTable
{

namespace
{

QMap<QString, QMap<int, std::vector<double>>> samples;

constexpr double openRatioLimit = 1.5;
constexpr double saveRatioLimit = 1.5;
constexpr double singleRatioLimit = 5;
constexpr double singleMillisecondsLimit = 50;
constexpr double growthLimit = 12;
constexpr double memoryLimitMb = 35;

const char *const singleEntryCommands[] = {
    "Entry save (new)", "Entry save (journal)",    "Entry save (overwrite)", "Delete first entry",
    "Search miss",      "Search hit (last entry)", "Day double-click scan"};

bool isBaseline(const QString &name)
{
    return name.startsWith(QLatin1String("Bare")) || name == QLatin1String("Encode and write");
}

// The median resists the odd slow run that a busy machine gives.
double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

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

struct Checks {
    bool allPassed = true;
    QStringList lines;

    void check(const QString &what, double value, double limit, const QString &unit = {})
    {
        const bool passed = value >= 0 && value <= limit;
        allPassed = allPassed && passed;
        lines.append(QStringLiteral("%1 %2%4 (limit %3%4)")
                         .arg(what, -58)
                         .arg(QString::number(value, 'f', 2), 9)
                         .arg(QString::number(limit, 'g', 3), QString(unit)) +
                     (passed ? QStringLiteral("  PASS") : QStringLiteral("  FAIL")));
    }
};

} // namespace

void record(const QString &command, int entries, double milliseconds)
{
    samples[command][entries].push_back(milliseconds);
}

bool print(const std::vector<int> &sizes, const PeakMemory &memory, bool judge)
{
    QString out = QStringLiteral("\nMedian milliseconds per command\n\n%1").arg("command", -28);
    for (int size : sizes)
        out += QStringLiteral("%1").arg(QStringLiteral("%1 entries").arg(size), 16);
    out += u'\n';
    QString unsized;
    for (auto command = samples.cbegin(); command != samples.cend(); ++command) {
        // A command timed without a diary (start-up) has a line of its own.
        if (command->contains(0)) {
            unsized += QStringLiteral("%1%2 ms, empty diary\n")
                           .arg(command.key(), -28)
                           .arg(cell(timeOf(command.key(), 0)));
            continue;
        }
        out += QStringLiteral("%1").arg(command.key(), -28);
        for (int size : sizes)
            out += QStringLiteral("%1").arg(cell(timeOf(command.key(), size)), 16);
        out += u'\n';
    }
    out += u'\n' + unsized;

    if (!judge) {
        out += QStringLiteral("\nPeak memory (VmHWM): empty diary %1 MB, %2 entries open %3 MB\n"
                              "\nA quick run: the limits are judged by the full run only.\n")
                   .arg(memory.emptyKb / 1024, 0, 'f', 1)
                   .arg(memory.entries)
                   .arg(memory.openKb / 1024, 0, 'f', 1);
        std::fputs(qPrintable(out), stdout);
        std::fflush(stdout);
        return true;
    }

    const int largest = sizes.back();
    const int previous = sizes.size() > 1 ? sizes[sizes.size() - 2] : largest;
    const QString at = QStringLiteral(" at %1").arg(largest);
    Checks checks;
    checks.check(QStringLiteral("Open / bare decode") + at,
                 timeOf(QStringLiteral("Open"), largest) /
                     timeOf(QStringLiteral("Bare decode"), largest),
                 openRatioLimit);
    checks.check(QStringLiteral("Save / encode and write") + at,
                 timeOf(QStringLiteral("Save"), largest) /
                     timeOf(QStringLiteral("Encode and write"), largest),
                 saveRatioLimit);
    const double scan = timeOf(QStringLiteral("Bare scan"), largest);
    for (const char *command : singleEntryCommands) {
        const double time = timeOf(QLatin1String(command), largest);
        checks.check(QStringLiteral("%1 / bare scan").arg(QLatin1String(command)) + at, time / scan,
                     singleRatioLimit);
        checks.check(QStringLiteral("%1").arg(QLatin1String(command)) + at, time,
                     singleMillisecondsLimit, QStringLiteral(" ms"));
    }
    if (previous != largest) {
        for (auto command = samples.cbegin(); command != samples.cend(); ++command) {
            if (isBaseline(command.key()))
                continue;
            const double small = timeOf(command.key(), previous);
            const double large = timeOf(command.key(), largest);
            if (small <= 0 || large < 0)
                continue;
            checks.check(
                QStringLiteral("%1 growth %2 / %3").arg(command.key()).arg(largest).arg(previous),
                large / small, growthLimit);
        }
    }
    if (memory.openKb > 0) {
        out += QStringLiteral("\nPeak memory (VmHWM): empty diary %1 MB, %2 entries open %3 MB\n")
                   .arg(memory.emptyKb / 1024, 0, 'f', 1)
                   .arg(memory.entries)
                   .arg(memory.openKb / 1024, 0, 'f', 1);
        checks.check(QStringLiteral("Peak memory above empty with %1 entries").arg(memory.entries),
                     (memory.openKb - memory.emptyKb) / 1024, memoryLimitMb, QStringLiteral(" MB"));
    }
    out += QStringLiteral("\nLimits\n\n") + checks.lines.join(u'\n') + u'\n';
    out += checks.allPassed ? QStringLiteral("\nEvery limit met.\n")
                            : QStringLiteral("\nSome limits missed.\n");
    std::fputs(qPrintable(out), stdout);
    std::fflush(stdout);
    return checks.allPassed;
}

} // namespace ResultTable
