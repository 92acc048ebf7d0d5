#pragma once

#include "core/privateseal.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class Diary;
class EntryGrid;
class Environment;
class QWidget;

// A private diary against the same diary in the clear: Open, Save, the entry
// save of a new entry, and the reading of every text by Find in Texts' first
// search against the bare read of the plain texts; and the peak memory of
// opening a private diary. Its key is made with the cheapest limits: the
// unlock, which turns the password into the key, has its own row.
namespace PrivateBench
{

// The password of the private diaries the bench writes.
QString password();

// The seal of the private diary at path, unlocked with the bench's password;
// none where it does not open.
SharedSeal unlock(const QString &path);

// Measures the peak memory of the program with a private diary of entries
// open, through child, which runs the bench with arguments and gives back the
// peak (VmHWM) and the file's size in kB; emptyKb is the empty program's peak.
using MemoryChild = std::function<std::pair<double, double>(const QStringList &arguments)>;
void measurePeakMemory(int entries, double emptyKb, const MemoryChild &child);

// The argument that has the child open the private diary at path.
QString memoryArgument(const QString &path);
// The path that argument names, or an empty one for another argument.
QString memoryPathOf(const QString &argument);

// The timings at each of sizes, on the diaries of diaryFiles, opened into the
// window's diary with the texts in environment's entry folder.
void registerBenchmarks(const std::vector<int> &sizes, const std::map<int, QString> &diaryFiles,
                        QWidget *window, Diary &diary, EntryGrid &grid, Environment &environment);

} // namespace PrivateBench
