#pragma once

#include <QDate>
#include <QString>

// Generated diaries for the benchmarks. Entry k is the same in every size, so
// the diary of 1,000 entries is the start of the one of 100,000, and one set
// of entry text files serves them all.
namespace BenchDiaries
{

struct Entry {
    QDate date;
    QString dateKey;
    QString time;
    QString subject;
};

Entry entry(int index);

// The free text of an entry, a few lines long.
QString entryText(int index);

// A day that no generated entry falls on.
QDate emptyDay();

// Writes the diary file of the first count entries into folder and returns
// its path; record by record, so that making it costs no memory to speak of.
QString writeDiaryFile(const QString &folder, int count);

// Writes the text files of the first count entries into the program folder.
void writeTextFiles(int count);

} // namespace BenchDiaries
