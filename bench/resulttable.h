#pragma once

#include <QString>
#include <functional>
#include <vector>

// Collects the time of every measured run of every command and prints, after
// the run, the medians and the limits they must keep.
namespace ResultTable
{

void record(const QString &command, int entries, double milliseconds);

// The median of a command's runs: it resists the odd slow run that a busy
// machine gives. -1 for none.
double median(std::vector<double> values);

// The heap that the first search of Find in Texts kept, and the size of the
// texts it read on disk.
void recordTextMemory(int entries, double heapBytes, double diskBytes);

// Peak memory of the program with an empty diary, and with a diary of
// entries open, whose file is of fileKb; the same for a diary of a million
// entries when it was measured.
struct PeakMemory {
    int entries = 0;
    double emptyKb = 0;
    double openKb = 0;
    double fileKb = 0;
    double millionOpenKb = -1;
    double millionFileKb = 0;
};

// Start-up of the program until its first window, and of an empty Qt window.
void recordStartUp(double programMs, double emptyWindowMs);

// Rows timed in files of their own, apart from the diaries: each section
// gives its lines under the table and judges its limits through check.
using LimitCheck =
    std::function<void(const QString &what, double value, double limit, const QString &unit)>;
void addSection(std::function<QString(const LimitCheck &check)> section);

// Prints the table for the given diary sizes, smallest first, and, when
// judging, the limits; returns false when a limit is missed.
bool print(const std::vector<int> &sizes, const PeakMemory &memory, bool judge);

} // namespace ResultTable
