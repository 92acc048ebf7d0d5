/*
 * Times spell checking in a shown plain-text box. One benchmark checks a fixed 100 KB text once;
 * two find the slowest key of a short typing sequence, without and with checking, so their
 * difference is what checking adds per key. registerBenchmarks adds the section to the result
 * table, times the first opening of the dictionary, and registers the three benchmarks only when
 * the dictionary opens. The benchmarks push their runs into samples, and section reads them back
 * as medians when the table prints and judges two limits.
 */
#include "spellingbench.h"

#include "resulttable.h"
#include "spelling/spellingdictionary.h"
#include "spelling/textspelling.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMap>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace SpellingBench
{

namespace
{

using Clock_ = std::chrono::steady_clock;

// The same locale opens the dictionary and each TextSpelling in the benchmarks.
const QString language = QStringLiteral("en_US");
const QString checkOnce = QStringLiteral("Spelling: check a 100 KB text once");
const QString slowestUnchecked = QStringLiteral("Spelling: slowest keystroke, unchecked");
const QString slowestChecked = QStringLiteral("Spelling: slowest keystroke, checked");
// The median of checking once must stay within 100 ms. The slowest checked keystroke may exceed
// the unchecked one by at most 5 ms.
constexpr double checkOnceLimit = 100;
constexpr double keystrokeAddedLimit = 5;

// Runs by row name, kept apart from the result table's samples. section needs all three rows, so
// fewer than three names means the benchmarks did not run.
QMap<QString, std::vector<double>> samples;
// Stays -1 when the dictionary does not open, which section reports as no dictionary installed.
double dictionaryOpening = -1;

double milliseconds(Clock_::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock_::now() - start).count();
}

const char *const everyday[] = {
    "the",     "and",    "was",       "with",   "after",   "before",  "morning", "evening",
    "garden",  "winter", "summer",    "letter", "kitchen", "station", "doctor",  "teacher",
    "market",  "bread",  "coffee",    "window", "river",   "bridge",  "meeting", "holiday",
    "weather", "rain",   "friend",    "sister", "brother", "mother",  "father",  "children",
    "school",  "office", "village",   "walked", "talked",  "cooked",  "painted", "called",
    "visited", "bought", "found",     "early",  "late",    "quiet",   "busy",    "long",
    "warm",    "cold",   "about",     "again",  "still",   "never",   "apples",  "tickets",
    "music",   "dinner", "plans",     "news",   "we",      "she",     "they",    "our",
    "it",      "a",      "in",        "on",     "at",      "to",      "of",      "didn't",
    "I'm",     "it's",   "well-known"};

// The other words: every twentieth plain word of the installed English word
// list, a few thousand, or made-up ones where the list is not where Debian
// puts it.
QStringList rarerWords()
{
    QStringList words;
    QFile list(QStringLiteral("/usr/share/hunspell/en_US.dic"));
    // Each line's word is the text before the first slash, trimmed. Only lines whose number is a
    // multiple of 20 are kept, and of those only words over three characters that start with a
    // lower-case letter.
    if (list.open(QIODevice::ReadOnly)) {
        int line = 0;
        while (!list.atEnd()) {
            const QString word = QString::fromUtf8(list.readLine()).section(u'/', 0, 0).trimmed();
            if (++line % 20 == 0 && word.size() > 3 && word[0].isLower())
                words.append(word);
        }
    }
    const char *const syllables[] = {"ka", "ro", "mi",  "ten", "dor",
                                     "lu", "sa", "ver", "ni",  "pol"};
    // Tops the list up to 3000 with made-up three-syllable words. For i = 123 the syllables are
    // indices 3, 2 and 1, giving tenmiro. With no file, all 3000 are made up.
    for (int i = 0; words.size() < 3000; ++i)
        words.append(QLatin1String(syllables[i % 10]) + QLatin1String(syllables[(i / 10) % 10]) +
                     QLatin1String(syllables[(i / 100) % 10]));
    return words;
}

// About 100 KB in paragraphs of 60 to 160 words, as a long entry is typed:
// mostly everyday words, one word in four a rarer one, one in forty
// misspelled, numbers and addresses now and then. The same text every run.
QString hundredKilobytes()
{
    const QStringList rarer = rarerWords();
    // A fixed seed and a linear congruential step make the same text every run. next drops the low
    // 8 bits, then returns a value in [0, below).
    quint32 state = 20261207u;
    const auto next = [&state](quint32 below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    QString text;
    // size counts characters, and the loop only checks it between paragraphs, so the text ends a
    // little past 102400 at the end of a whole paragraph.
    while (text.size() < 100 * 1024) {
        // Each paragraph has 60 to 159 words.
        const quint32 words = 60 + next(100);
        for (quint32 w = 0; w < words; ++w) {
            QString word;
            // kind picks the word: 0 to 2 a number below 3000 (3 in 100), 3 a link (1 in 100), 4
            // to 28 a rarer word (25 in 100), and the rest an everyday word.
            const quint32 kind = next(100);
            if (kind < 3)
                word = QString::number(next(3000));
            else if (kind < 4)
                word = QStringLiteral("https://example.org/page%1").arg(next(50));
            else if (kind < 29)
                word = rarer[next(quint32(rarer.size()))];
            else
                word = QLatin1String(everyday[next(std::size(everyday))]);
            // One word in forty that is longer than three characters has its second and third
            // characters swapped: garden becomes graden.
            if (next(40) == 0 && word.size() > 3)
                std::swap(word[1], word[2]);
            if (w == 0)
                word[0] = word[0].toUpper();
            // The last word ends with a period and a newline, so each paragraph is one block of
            // the box.
            text += word + (w + 1 == words ? QStringLiteral(".\n") : QStringLiteral(" "));
        }
    }
    return text;
}

const QString &theText()
{
    // Built once on first use and shared by every run and by section's KB figure.
    static const QString text = hundredKilobytes();
    return text;
}

void settle()
{
    // Three rounds of posted and pending events let queued work, such as layout or spelling
    // passes, finish before the caller goes on.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A box of the entry dialog's size with the text, shown.
std::unique_ptr<QPlainTextEdit> shownBox()
{
    auto box = std::make_unique<QPlainTextEdit>();
    box->resize(624, 275);
    box->setPlainText(theText());
    box->show();
    // Settling here keeps the box's own first layout and painting out of the timed span that
    // follows.
    settle();
    return box;
}

int underlinedWords(const QPlainTextEdit &box)
{
    // Counts the extra format ranges on every block's layout. The benchmarks treat zero after
    // checking as the spelling having marked nothing.
    int underlined = 0;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        underlined += int(block.layout()->formats().size());
    return underlined;
}

// From the spelling's start in a shown box until the box has been painted
// again with every misspelling underlined.
void benchCheckOnce(benchmark::State &state)
{
    for (auto _ : state) {
        const auto box = shownBox();
        // The timed span covers making the spelling, the events it queues and a forced repaint.
        const auto start = Clock_::now();
        new TextSpelling(box.get(), QLocale(language));
        settle();
        // repaint paints at once, so drawing the underlines falls inside the time.
        box->viewport()->repaint();
        const double took = milliseconds(start);
        // Manual time is given in seconds, hence the division by 1000.
        state.SetIterationTime(took / 1000);
        samples[checkOnce].push_back(took);
        // The count is taken after the timer stops, so verifying costs no time.
        if (underlinedWords(*box) == 0)
            qFatal("the spelling marked nothing");
    }
}

// A word typed in the middle of a paragraph in the middle of the text, a
// misspelling corrected with Backspace, each key timed until the box has
// been painted again.
const char *const keys[] = {"w",  "o",  "n", "d", "e", "r", "f", "u",  "l",  "l", " ", "\b",
                            "\b", "\b", "l", " ", "t", "e", "h", "\b", "\b", "h", "e", " "};

void benchKeystrokes(benchmark::State &state, bool checked)
{
    for (auto _ : state) {
        const auto box = shownBox();
        if (checked)
            new TextSpelling(box.get(), QLocale(language));
        QTextCursor cursor = box->textCursor();
        // The cursor goes just after the first space past the middle of the paragraph that holds
        // the text's middle character. If that half has no space, indexOf gives -1 and the cursor
        // lands at the paragraph's start.
        const QTextBlock middle = box->document()->findBlock(theText().size() / 2);
        cursor.setPosition(middle.position() +
                           int(middle.text().indexOf(u' ', middle.length() / 2)) + 1);
        box->setTextCursor(cursor);
        box->ensureCursorVisible();
        settle();
        double slowest = 0;
        for (const char *key : keys) {
            // "\b" stands for Backspace, which is sent with no text. Other keys are sent as
            // Key_unknown with their character as the event's text.
            const bool back = key[0] == '\b';
            QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backspace : Qt::Key_unknown,
                            Qt::NoModifier, back ? QString() : QString::fromLatin1(key));
            // Each key is timed from delivery through a forced repaint. settle runs after the time
            // is taken, so work a key queues is left out of its time but done before the next key.
            const auto start = Clock_::now();
            QCoreApplication::sendEvent(box.get(), &press);
            box->viewport()->repaint();
            slowest = std::max(slowest, milliseconds(start));
            settle();
        }
        // An iteration's time is its slowest key, not the sum of its keys.
        state.SetIterationTime(slowest / 1000);
        samples[checked ? slowestChecked : slowestUnchecked].push_back(slowest);
        if (checked && underlinedWords(*box) == 0)
            qFatal("the spelling marked nothing");
    }
}

QString section(const ResultTable::LimitCheck &check)
{
    // A missing dictionary is reported before the run check, since the benchmarks were never
    // registered in that case.
    if (dictionaryOpening < 0)
        return QStringLiteral("\nSpelling: no %1 dictionary is installed, nothing timed\n")
            .arg(language);
    if (samples.size() < 3)
        return QStringLiteral("\nSpelling: not run\n");
    QString out = QStringLiteral("\nSpelling (%1), a text of %2 KB in paragraphs\n")
                      .arg(language)
                      .arg(theText().size() / 1024);
    for (const QString &row : {checkOnce, slowestUnchecked, slowestChecked})
        out += QStringLiteral("%1%2 ms\n")
                   .arg(row, -44)
                   .arg(ResultTable::median(samples.value(row)), 0, 'f', 3);
    out += QStringLiteral("%1%2 ms\n")
               .arg(QStringLiteral("Spelling: first opening of the dictionary"), -44)
               .arg(dictionaryOpening, 0, 'f', 1);
    check(checkOnce, ResultTable::median(samples.value(checkOnce)), checkOnceLimit,
          QStringLiteral(" ms"));
    // The added cost is clamped at 0, so a checked median below the unchecked one counts as
    // nothing added.
    check(QStringLiteral("Spelling: slowest keystroke, added by checking"),
          std::max(0.0, ResultTable::median(samples.value(slowestChecked)) -
                            ResultTable::median(samples.value(slowestUnchecked))),
          keystrokeAddedLimit, QStringLiteral(" ms"));
    return out;
}

} // namespace

void registerBenchmarks()
{
    // The section is added before the dictionary is opened, so a missing dictionary still gets its
    // line in the table.
    ResultTable::addSection(section);
    // The time covers only the first opening of the dictionary; later TextSpellings are timed in
    // the benchmarks.
    const auto start = Clock_::now();
    if (!SpellingDictionary::open(language))
        return;
    dictionaryOpening = milliseconds(start);
    // Each benchmark runs exactly 10 iterations and reports the times it sets, in milliseconds.
    benchmark::RegisterBenchmark(qPrintable(checkOnce), benchCheckOnce)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark(qPrintable(slowestUnchecked),
                                 [](benchmark::State &state) { benchKeystrokes(state, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark(qPrintable(slowestChecked),
                                 [](benchmark::State &state) { benchKeystrokes(state, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
}

} // namespace SpellingBench
