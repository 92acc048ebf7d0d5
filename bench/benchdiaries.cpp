/*
 * Builds the generated diaries and entry texts for the benchmarks from the entry's index alone, so
 * every call with the same index gives the same entry. entry and lastEntry make the rows, and
 * writeDiaryFile and writeTextFiles write them to disk through the program's own record and
 * text-file formats. Every date and time is formatted with the single settings object from
 * regional.
 */
#include "benchdiaries.h"

#include "core/diaryfile.h"
#include "core/entrynames.h"
#include "core/entrytextfile.h"
#include "core/regionalsettings.h"

#include <QDir>
#include <QFile>
#include <array>

namespace BenchDiaries
{

namespace
{

const std::array<const char *, 16> topics = {
    "dentist", "car service", "meeting",  "birthday", "garden",   "holiday", "invoice", "school",
    "doctor",  "plumber",     "football", "concert",  "shopping", "library", "taxes",   "visit"};
const std::array<const char *, 12> details = {"with anne",    "at noon", "cancelled", "moved",
                                              "to remember",  "notes",   "follow up", "again",
                                              "for the kids", "in town", "by phone",  "urgent"};

// The words of the long texts. A text of about 170 words holds most of them,
// so a search lists thousands of entries: the most work for the list.
const std::array<const char *, 64> everyday = {
    "morning", "evening", "garden",  "winter",   "summer", "letter",  "kitchen", "station",
    "doctor",  "teacher", "market",  "bread",    "coffee", "window",  "river",   "bridge",
    "meeting", "holiday", "weather", "rain",     "snow",   "sun",     "friend",  "sister",
    "brother", "mother",  "father",  "children", "school", "office",  "village", "town",
    "walked",  "talked",  "cooked",  "painted",  "called", "visited", "bought",  "found",
    "early",   "late",    "quiet",   "busy",     "long",   "short",   "warm",    "cold",
    "after",   "before",  "with",    "without",  "about",  "again",   "still",   "never",
    "apples",  "roses",   "tickets", "letters",  "music",  "dinner",  "plans",   "news"};

// Twenty-five years of days, visited in a scattered order: most days hold a
// few entries, and entries of one day lie far apart in the grid.
constexpr int daySpan = 9131;
// Every generated date is this day plus a non-negative offset, which emptyDay relies on.
const QDate firstDay(2001, 1, 1);

QString dateKey(QDate date)
{
    return EntryNames::dateKeyOf(regional().shortDate(date));
}

} // namespace

const RegionalSettings &regional()
{
    // Built once on first use, so every caller shares the same settings object.
    static const RegionalSettings unitedStates(QLocale(QStringLiteral("en_US")));
    return unitedStates;
}

Entry entry(int index)
{
    Entry made;
    // The product is taken in 64 bits before the remainder; index 2 gives 15838 % 9131 = 6707 days
    // after the first day.
    made.date = firstDay.addDays((qint64(index) * 7919) % daySpan);
    made.dateKey = dateKey(made.date);
    // A time of day in seconds; index 1 gives 4273 seconds, shown as 1:11:13 AM in these settings.
    const int seconds = int((qint64(index) * 4273) % 86400);
    made.time = regional().timeText(QTime(0, 0).addSecs(seconds));
    // The topic cycles with the index and the detail changes every 16 entries; index 17 gives "car
    // service at noon 17". The trailing index keeps subjects of different indexes apart.
    made.subject = QStringLiteral("%1 %2 %3")
                       .arg(QLatin1String(topics[std::size_t(index) % topics.size()]))
                       .arg(QLatin1String(details[std::size_t(index / 16) % details.size()]))
                       .arg(index);
    return made;
}

Entry lastEntry()
{
    Entry made;
    made.date = QDate(2013, 6, 14);
    made.dateKey = dateKey(made.date);
    made.time = regional().timeText(QTime(21, 30, 5));
    made.subject = QStringLiteral("the last entry");
    return made;
}

QString entryText(int index)
{
    return QStringLiteral("Entry number %1 of the generated diary.\n"
                          "A second line that says a little more about the day, long enough "
                          "that printing has to wrap it onto a further line of the page.\n"
                          "Last line.")
        .arg(index);
}

QString longEntryText(int index)
{
    // Words drawn by a small generator from the entry's number, so that every
    // run writes the same texts.
    quint32 state = quint32(index) * 2654435761u + 12345u;
    // Each call advances the state, and the word is taken from its upper 16 bits.
    auto nextWord = [&state] {
        state = state * 1664525u + 1013904223u;
        return QLatin1String(everyday[(state >> 16) % everyday.size()]);
    };
    QString text;
    QString line;
    bool sentenceStarts = true;
    int wordsInSentence = 0;
    // Stops once the text reaches 1000 characters, counting the line still being built.
    while (text.size() + line.size() < 1000) {
        QString word = nextWord();
        if (sentenceStarts)
            word[0] = word[0].toUpper();
        // Every ninth word ends a sentence with a period, and the word after it is capitalised.
        sentenceStarts = ++wordsInSentence == 9;
        if (sentenceStarts) {
            word += u'.';
            wordsInSentence = 0;
        }
        // A line is ended before it would pass 72 characters with the separating space counted.
        if (line.size() + word.size() + 1 > 72) {
            text += line + u'\n';
            line.clear();
        }
        line += line.isEmpty() ? word : u' ' + word;
    }
    // The last line is appended with no newline after it.
    return text + line;
}

QDate emptyDay()
{
    // The day before the first generated day; every generated date, and the last entry's date in
    // 2013, lie at or after the first day.
    return firstDay.addDays(-1);
}

QString writeDiaryFile(const QString &folder, int count)
{
    const QString path = QDir(folder).filePath(QStringLiteral("bench%1.dry").arg(count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray record;
    // Runs count + 1 times: indexes below count - 1 are generated entries, count - 1 is the last
    // entry, and index count writes a record from a DiaryRecord with no fields set. For count
    // 1000, records 0..998 are generated, 999 is the last entry and 1000 is the extra one.
    for (int index = 0; index <= count; ++index) {
        DiaryRecord made;
        if (index < count) {
            const Entry generated = index == count - 1 ? lastEntry() : entry(index);
            made.Date = generated.dateKey;
            made.Time = generated.time;
            made.Subject = generated.subject;
        }
        // The buffer is reused, so it is cleared before each record is appended.
        record.clear();
        made.appendTo(record);
        file.write(record);
    }
    return path;
}

void writeTextFiles(const QString &folder, int count, bool longTexts)
{
    for (int index = 0; index <= count; ++index) {
        // Index count takes the last entry, so count + 1 files are written, and the last entry's
        // text is made from index count.
        const Entry generated = index == count ? lastEntry() : entry(index);
        QFile file(
            QDir(folder).filePath(EntryNames::textFileName(generated.subject, generated.dateKey)));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.write(EntryTextFile::contentOf(longTexts ? longEntryText(index) : entryText(index)));
    }
}

} // namespace BenchDiaries
