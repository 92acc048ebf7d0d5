#pragma once

class Diary;
class EntryGrid;
class Environment;
class QWidget;

// Import timed on a jrnl JSON export of entries with texts of about a
// kilobyte each, into an empty diary of the real window, against the bare
// work it cannot do without: parsing that JSON with QJsonDocument and writing
// the same texts into entry text files.
namespace ImportBench
{

// Import at most this many times the bare parse and write.
constexpr double ratioLimit = 3;

// Registers the import and its baselines at a number of entries, and the
// section of the table that shows them and checks the limit.
void registerBenchmarks(int entries, QWidget *window, Diary &diary, EntryGrid &grid,
                        Environment &environment);

} // namespace ImportBench
