#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <functional>

class Diary;
class Environment;
class QWidget;

// Export timed on the diary that is open, whose texts are about a kilobyte
// each, against the bare read of the same texts in the same order.
namespace ExportBench
{

// The command's line in the table, and that of its baseline.
QString command();
QString bareRead();
// Export at most this many times the bare read of its texts.
constexpr double ratioLimit = 2;
// The line of the limit at that many entries.
QString limitLine(int entries);

using Timed = void (*)(benchmark::State &, const char *, int, const std::function<void()> &);

// Exports every entry of the diary as Markdown, the format that asks the most
// of each line, as File Export does once its dialogs have been answered.
void run(benchmark::State &state, int entries, QWidget *window, const Diary &diary,
         const Environment &environment, Timed timed);

} // namespace ExportBench
