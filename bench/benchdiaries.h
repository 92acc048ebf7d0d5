#pragma once

#include <QDate>
#include <QString>

class RegionalSettings;

// Generated diaries for the benchmarks. Entry k is the same in every size, so
// one set of entry text files serves them all; and every diary ends with the
// same last entry, so that a command on the last entry does the same work at
// every size but for the rows before it.
namespace BenchDiaries
{

struct Entry {
    QDate date;
    QString dateKey;
    QString time;
    QString subject;
};

Entry entry(int index);
Entry lastEntry();

// The free text of an entry, a few lines long.
QString entryText(int index);

// A free text of about a kilobyte: some lines of everyday words.
QString longEntryText(int index);

// A day that no generated entry falls on.
QDate emptyDay();

// Writes the diary file of count entries, the first count - 1 generated ones
// and the last entry, into folder and returns its path; record by record, so
// that making it costs no memory to speak of.
QString writeDiaryFile(const QString &folder, int count);

// The regional settings every generated entry is made with (United States).
const RegionalSettings &regional();

// Writes the text files of the first count generated entries and of the last
// entry into folder; with long texts, those of longEntryText.
void writeTextFiles(const QString &folder, int count, bool longTexts = false);

} // namespace BenchDiaries
