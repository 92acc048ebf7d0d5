/*
 * Tests the diary's search core without a window: EntryDays, the set of days that hold entries;
 * TextSearch's case fold, queries and shown lines; and EntryTexts, the entry texts read from disk
 * and searched. Each test builds a Diary in memory, attaches the object under test and drives the
 * diary through add, remove, replace, load or clear before comparing results. The text tests write
 * entry files into a QTemporaryDir through an Environment and always call readTexts with a
 * CaseFold before find or shownLine. Found rows are compared as indices in diary order, and shown
 * lines through marked(), which brackets the bold ranges.
 */
#include "core/diary.h"
#include "core/diarysearch.h"
#include "core/entrydays.h"
#include "core/entrytextfile.h"
#include "core/entrytexts.h"
#include "core/environment.h"
#include "core/regionalsettings.h"
#include "support/entryrows.h"
#include "support/testfiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The date keys in these tests are written month first under this setting, so 12-17-2026 and
// 12-7-2026 are different days.
const RegionalSettings unitedStates(QLocale(QStringLiteral("en_US")));

// A shown line with its bold words in brackets: "The [Dentist] said".
QString marked(const TextSearch::ShownLine &line)
{
    QString text = line.text;
    // Each range runs from first up to, not including, second. Walking backward keeps the offsets
    // of earlier ranges valid, and putting ']' in before '[' keeps first valid for the same range.
    // Example: "The Dentist said" with (4, 11) becomes "The Dentist] said", then "The [Dentist]
    // said".
    for (auto range = line.words.crbegin(); range != line.words.crend(); ++range) {
        text.insert(range->second, u']');
        text.insert(range->first, u'[');
    }
    return text;
}

// The diary's entries as "date|subject" in row order.
void addEntries(Diary &diary, const QStringList &entries)
{
    // Everything before the first bar is the date and everything after it is the subject; every
    // entry gets the same time.
    for (const QString &entry : entries)
        diary.addEntry(
            {entry.section(u'|', 0, 0), QStringLiteral("9:00:00 AM"), entry.section(u'|', 1)});
}

} // namespace

// What the diary finds without a window: the days that hold entries, and the
// entries whose subjects and texts hold the words typed.
class tst_Finding : public QObject
{
    Q_OBJECT

private slots:
    void entryDaysFollowTheDiary_data();
    void entryDaysFollowTheDiary();
    void dayMatchesAsTheSearchDoes_data();
    void dayMatchesAsTheSearchDoes();
    void queryMatches_data();
    void queryMatches();
    void queryNarrows_data();
    void queryNarrows();
    void shownLine_data();
    void shownLine();
    void textsInAnyScript_data();
    void textsInAnyScript();
    void textsAreReadAndSkipped();
    void textsFollowTheDiary();
};

void tst_Finding::entryDaysFollowTheDiary_data()
{
    // Each step is split on spaces; the word after the keyword is a date key or a row index, and
    // "date" takes both.
    QTest::addColumn<QStringList>(
        "steps"); // "add key", "remove row", "date row key", "load", "clear"
    QTest::addColumn<QStringList>("holding");
    // The expected number of EntryDays::changed signals. The rows expect one only when the set of
    // days changes: a second entry on a held day and removing one of two entries of a day add
    // nothing, while the date change counts as two (12-7 gone, 12-9 added), so 1 for the add plus
    // 2 makes 3.
    QTest::addColumn<int>("changes");

    QTest::newRow("added") << QStringList{"add 12-7-2026"} << QStringList{"12-7-2026"} << 1;
    QTest::newRow("a second entry of the day changes nothing")
        << QStringList{"add 12-7-2026", "add 12-7-2026"} << QStringList{"12-7-2026"} << 1;
    QTest::newRow("one of two removed") << QStringList{"add 12-7-2026", "add 12-7-2026", "remove 0"}
                                        << QStringList{"12-7-2026"} << 1;
    QTest::newRow("the day's last removed")
        << QStringList{"add 12-7-2026", "add 12-8-2026", "remove 0"} << QStringList{"12-8-2026"}
        << 3;
    QTest::newRow("date changed") << QStringList{"add 12-7-2026", "date 0 12-9-2026"}
                                  << QStringList{"12-9-2026"} << 3;
    // The loaded records hold 1-2-2027 twice; the day counts once, and the load gives one signal
    // after the add's one.
    QTest::newRow("a file read") << QStringList{"add 12-7-2026", "load"}
                                 << QStringList{"1-2-2027", "1-3-2027"} << 2;
    QTest::newRow("a new diary") << QStringList{"add 12-7-2026", "clear"} << QStringList{} << 2;
}

void tst_Finding::entryDaysFollowTheDiary()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, holding);

    Diary diary;
    EntryDays days(diary);
    QSignalSpy changed(&days, &EntryDays::changed);
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        if (words[0] == "add")
            diary.addEntry({words[1], QStringLiteral("9:00:00 AM"), QStringLiteral("a")});
        else if (words[0] == "remove")
            diary.removeEntry(words[1].toInt());
        else if (words[0] == "date")
            diary.replaceEntry(words[1].toInt(),
                               {words[2], QStringLiteral("9:00:00 AM"), QStringLiteral("a")});
        else if (words[0] == "load")
            diary.load(
                recordsOf({{"1-2-2027", "", "x"}, {"1-3-2027", "", "y"}, {"1-2-2027", "", "z"}}),
                QStringLiteral("other.dry"));
        else
            diary.clear();
    }
    // Every key used by any row is checked, so a day missing from holding must report false,
    // including the days removed or replaced.
    for (const QString key : {"12-7-2026", "12-8-2026", "12-9-2026", "1-2-2027", "1-3-2027"})
        QCOMPARE(days.holdsEntries(key, unitedStates), holding.contains(key));
    QCOMPARE(days.isEmpty(), holding.isEmpty());
    // QSignalSpy::count() is not an int, so it is cast to match the int column.
    QTEST(int(changed.count()), "changes");
}

void tst_Finding::dayMatchesAsTheSearchDoes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<bool>("holds");

    QTest::newRow("same") << "12-7-2026"
                          << "12-7-2026" << QByteArray("en_US") << true;
    QTest::newRow("asked with blanks") << "12-7-2026"
                                       << " 12-7-2026 " << QByteArray("en_US") << true;
    QTest::newRow("other day") << "12-17-2026"
                               << "12-7-2026" << QByteArray("en_US") << false;
    QTest::newRow("capitals in the row") << "7-DEC-2026"
                                         << "7-dec-2026" << QByteArray("en_US") << true;
    // The stored date is in capitals and the asked one is not; the row expects them to match under
    // the row's own locale.
    QTest::newRow("accented capitals") << "7-DÉC-2026"
                                       << "7-déc-2026" << QByteArray("fr_FR") << true;
    QTest::newRow("Turkish I") << "7-ARALIK"
                               << "7-aralik" << QByteArray("tr_TR") << true;
    QTest::newRow("dots") << "07.12.2026"
                          << "07.12.2026" << QByteArray("de_DE") << true;
}

void tst_Finding::dayMatchesAsTheSearchDoes()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    QFETCH(QByteArray, locale);

    const RegionalSettings regional{QLocale(QString::fromLatin1(locale))};
    Diary diary;
    EntryDays days(diary);
    // An unrelated entry takes row 0, so the entry under test is row 1 and both checks must look
    // past the first row.
    diary.addEntry({QStringLiteral("1-1-2020"), {}, QStringLiteral("other")});
    diary.addEntry({stored, {}, QStringLiteral("a")});
    QTEST(days.holdsEntries(asked, regional), "holds");
    // The calendar marks exactly the days on which the search finds an entry.
    QCOMPARE(days.holdsEntries(asked, regional),
             DiarySearch::findEntry(diary, regional, asked, QString()) >= 0);
}

void tst_Finding::queryMatches_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QByteArray>("locale");

    const QByteArray us("en_US");
    const QString text = QStringLiteral("Teeth checked.\nThe Dentist said: no sweets!");
    // The subject and text are joined with a line break, so the rows below probe words found in
    // either part but never across that break.
    QTest::newRow("middle of a word, other case") << "ENTIS"
                                                  << "visit" << text << true << us;
    // Two spaces between the words still give two words, and both must occur somewhere.
    QTest::newRow("all words, any order") << "sweets  teeth"
                                          << "visit" << text << true << us;
    QTest::newRow("one word missing") << "teeth cake"
                                      << "visit" << text << false << us;
    QTest::newRow("one word in the subject") << "visit sweets"
                                             << "visit" << text << true << us;
    QTest::newRow("not across subject and text") << "visitteeth"
                                                 << "visit" << text << false << us;
    QTest::newRow("not across lines") << "checked.the"
                                      << "visit" << text << false << us;
    // Punctuation is kept in a word, so "said:" is matched with its colon.
    QTest::newRow("signs are part of a word") << "said:"
                                              << "visit" << text << true << us;
    QTest::newRow("accented capitals") << "été"
                                       << "x"
                                       << "ÉTÉ À PARIS" << true << us;
    QTest::newRow("code page capitals") << "œuvre"
                                        << "x"
                                        << "Œuvre" << true << us;
    QTest::newRow("a word the texts cannot hold") << "teeth дом"
                                                  << "visit" << text << false << us;
    QTest::newRow("at the very end") << "sweets!"
                                     << "visit" << text << true << us;
    QTest::newRow("at the very start") << "visi"
                                       << "visit" << text << true << us;
    // The letter z occurs in "zap" and "zone" before "zoo", so finding the word must not stop at
    // the letter's first occurrence.
    QTest::newRow("its rarest letter seen before")
        << "zoo" << QString("x") << "zap zone zoo" << true << us;
    QTest::newRow("its rarest letter opens the subject")
        << "az" << QString("zaz") << "x" << true << us;
    // Both z's of "xyzz" are never side by side in "xy xyz", so the letter is found while the word
    // is not.
    QTest::newRow("its rarest letter seen, the word not")
        << "xyzz" << QString("x") << "xy xyz" << false << us;
    // A typed word of 2000 letters against the six characters of "aa\naaa" must simply fail to
    // match.
    QTest::newRow("longer than subject and text") << QString(2000, u'a') << "aa"
                                                  << "aaa" << false << us;
    QTest::newRow("Turkish capital I") << "kiwi"
                                       << "x"
                                       << "KIWI" << true << QByteArray("tr_TR");
    // Blanks alone give no words, and a query without words matches nothing.
    QTest::newRow("nothing typed") << "  "
                                   << "visit" << text << false << us;
}

void tst_Finding::queryMatches()
{
    QFETCH(QString, typed);
    QFETCH(QString, subject);
    QFETCH(QString, text);
    QFETCH(QByteArray, locale);

    // The query and the searched text are lowered by the same fold, built from the row's locale; a
    // different fold on one side could miss matches.
    const TextSearch::CaseFold fold(RegionalSettings(QLocale(QString::fromLatin1(locale))));
    const TextSearch::Query query(typed, fold);
    QTEST(query.matches(fold.lowered(subject + u'\n' + text)), "matches");
}

void tst_Finding::queryNarrows_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("narrows");

    // A query narrows a previous one when every previous word lies inside some typed word, as
    // "den" inside "dent" or "ent" inside "dent".
    QTest::newRow("a letter more") << "den"
                                   << "dent" << true;
    QTest::newRow("a word more") << "dentist"
                                 << "dentist sweets" << true;
    QTest::newRow("a letter in front") << "ent"
                                       << "dent" << true;
    QTest::newRow("a letter less") << "dent"
                                   << "den" << false;
    QTest::newRow("a word replaced") << "dentist"
                                     << "doctor" << false;
    // An empty previous query is expected never to be narrowed, even though its empty word list is
    // contained in anything.
    QTest::newRow("from nothing") << ""
                                  << "d" << false;
    QTest::newRow("case aside") << "Den"
                                << "dENT" << true;
    QTest::newRow("another script") << QStringLiteral("Вра") << QStringLiteral("вРАЧ") << true;
    // Dropping "вра" leaves a query that can match more entries, so it does not narrow.
    QTest::newRow("a word the code page lacks, dropped")
        << QStringLiteral("dent вра") << "dent" << false;
}

void tst_Finding::queryNarrows()
{
    QFETCH(QString, previous);
    QFETCH(QString, typed);

    const TextSearch::CaseFold fold(unitedStates);
    QTEST(TextSearch::Query(typed, fold).narrows(TextSearch::Query(previous, fold)), "narrows");
}

void tst_Finding::shownLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // The text opens with an empty line, and "visit" appears in no line of it.
    const QString text = QStringLiteral("\nTeeth checked at nine.\nThe Dentist said: no "
                                        "sweets.\nSweets only at Christmas.");
    QTest::newRow("the first line with the word") << text << "sweets"
                                                  << "The Dentist said: no [sweets].";
    // "Sweets" also occurs in the second line, but only the third holds both words, so the third
    // is shown.
    QTest::newRow("the first line with all words") << text << "christmas sweets"
                                                   << "[Sweets] only at [Christmas].";
    // No line holds both words, so the first line holding either is shown, with only that word in
    // bold.
    QTest::newRow("words spread over lines: the first with any") << text << "nine christmas"
                                                                 << "Teeth checked at [nine].";
    QTest::newRow("words only in the subject: the first written line") << text << "visit"
                                                                       << "Teeth checked at nine.";
    // "dent" lies inside "Dentist"; the two matches overlap and are bolded once as one range.
    QTest::newRow("a word within another, once in bold") << text << "dent dentist"
                                                         << "The [Dentist] said: no sweets.";
    // A word far into a long line is shown starting a little before it, with an ellipsis marking
    // the cut text.
    QTest::newRow("a word far in: from a little before it")
        << QStringLiteral("On the way home from work I stopped at the baker for bread and cake.")
        << "cake"
        << "…for bread and [cake].";
    // The 305-character line is cut to 240 characters plus an ellipsis; the overlapping matches of
    // "xx" merge into one bold range that ends at the cut.
    QTest::newRow("a long line is cut") << QString(300, u'x') + QStringLiteral(" cake") << "xx"
                                        << "[" + QString(240, u'x') + "]…";
}

void tst_Finding::shownLine()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);

    const TextSearch::CaseFold fold(unitedStates);
    const TextSearch::Query query(typed, fold);
    // Every character of these texts fits Latin-1, so the bytes hold the text one byte per
    // character; shownLine gets both the raw bytes and their lowered form.
    const QByteArray bytes = text.toLatin1();
    QTEST(marked(TextSearch::shownLine(bytes, fold.lowered(QByteArrayView(bytes)), query)),
          "shown");
}

void tst_Finding::textsInAnyScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    // An empty string means the query finds no row, so no shown line is checked.
    QTest::addColumn<QString>("shown"); // empty: not found

    const QString cyrillic = QStringLiteral("Понедельник\nВстреча с ВРАЧОМ, café и чай");
    QTest::newRow("a word of another script, in another case")
        << cyrillic << QStringLiteral("врачом") << QStringLiteral("Встреча с [ВРАЧОМ], café и чай");
    QTest::newRow("typed in capitals")
        << cyrillic << QStringLiteral("ПОНЕДЕЛЬНИК") << QStringLiteral("[Понедельник]");
    // The accented Latin word and the Cyrillic word are both found in a text that holds Cyrillic.
    QTest::newRow("a code page word in a UTF-8 text")
        << cyrillic << QStringLiteral("CAFÉ чай")
        << QStringLiteral("Встреча с ВРАЧОМ, [café] и [чай]");
    // "notes" is only the subject, so the whole query matches but only the text's word is bold.
    QTest::newRow("the subject and a word of the text")
        << cyrillic << QStringLiteral("notes чай")
        << QStringLiteral("Встреча с ВРАЧОМ, café и [чай]");
    QTest::newRow("a word no text holds") << cyrillic << QStringLiteral("врачи") << QString();
    QTest::newRow("a word of another script in a code page text")
        << QStringLiteral("Meeting the doctor") << QStringLiteral("doctor чай") << QString();
    // The capital Σ lowers to the ordinary sigma, yet the word ends in the final sigma; the row
    // expects a match.
    QTest::newRow("capitals find the final sigma")
        << QStringLiteral("Ο δρόμος προς το σπίτι") << QStringLiteral("ΔΡΌΜΟΣ")
        << QStringLiteral("Ο [δρόμος] προς το σπίτι");
    // The long s and ß are expected to match the typed "S" and "ß", with the bold ranges still
    // covering the letters as written.
    QTest::newRow("a letter folded into fewer bytes")
        << QStringLiteral("Das Wachſtum der Straße") << QStringLiteral("WACHSTUM straße")
        << QStringLiteral("Das [Wachſtum] der [Straße]");
    // The typed Greek capital mu is expected to find the micro sign in the text.
    QTest::newRow("a letter the code page lacks, folded as one it holds")
        << QStringLiteral("Holes of 5 µm") << QStringLiteral("ΜM")
        << QStringLiteral("Holes of 5 [µm]");
    // The emoji takes two UTF-16 units, and the bold range after it must still land on "Łódź".
    QTest::newRow("signs beyond the basic plane")
        << QStringLiteral("Tea 🍵 at Łódź") << QStringLiteral("łódź")
        << QStringLiteral("Tea 🍵 at [Łódź]");
}

void tst_Finding::textsInAnyScript()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    QTemporaryDir folder;
    const Environment environment(unitedStates, folder.path());
    Diary diary;
    addEntries(diary, {"12-1-2026|notes"});
    // The text is written through EntryTextFile, which chooses how it is stored, so the rows cover
    // both code page and UTF-8 files.
    QVERIFY(
        EntryTextFile::write(environment.entryTextFile("notes", "12-1-2026").value(), text).ok());

    EntryTexts texts(diary, environment);
    const TextSearch::CaseFold fold(unitedStates);
    texts.readTexts(fold);
    const TextSearch::Query query(typed, fold);
    // The diary holds one entry, so a match can only be row 0.
    QCOMPARE(texts.find(query), shown.isEmpty() ? std::vector<int>{} : std::vector<int>{0});
    if (!shown.isEmpty())
        QCOMPARE(marked(texts.shownLine(0, query)), shown);
}

void tst_Finding::textsAreReadAndSkipped()
{
    QTemporaryDir folder;
    const Environment environment(unitedStates, folder.path());
    Diary diary;
    addEntries(diary,
               {"12-1-2026|read", "12-2-2026|missing", "12-3-2026|folder", "12-4-2026|no/file"});
    // The bytes are not valid UTF-8 and end their lines with CR LF; the expected shown line below
    // gives the characters they are read as.
    writeFileBytes(environment.entryTextFile("read", "12-1-2026").value(),
                   "First line\r\n\xC0 l'\xC9"
                   "cole, the \x8Cuvre of DENT\r\n");
    // A folder takes the name of the entry's text file, so the file exists but cannot be read.
    QDir(folder.path()).mkdir(QStringLiteral("folder 12-3-2026.txt"));

    EntryTexts texts(diary, environment);
    const TextSearch::CaseFold fold(unitedStates);
    texts.readTexts(fold);
    QCOMPARE(texts.missingCount(), 1);
    // The two unreadable texts are the folder and the subject holding a slash; the one missing
    // text is the entry that has no file.
    QCOMPARE(texts.unreadableCount(), 2);

    const auto find = [&](const QString &typed) {
        return texts.find(TextSearch::Query(typed, fold));
    };
    // The lower-case words are found in a text written in capitals, École and DENT.
    QCOMPARE(find("école dent"), std::vector<int>{0});
    // An entry whose text is skipped is still found by its subject.
    QCOMPARE(find("missing"), std::vector<int>{1});
    QCOMPARE(find("folder"), std::vector<int>{2});
    // The text comes back with its capitals, as the entry dialog shows it.
    QCOMPARE(marked(texts.shownLine(0, TextSearch::Query("œuvre", fold))),
             "À l'École, the [Œuvre] of DENT");
    // A skipped text has no line to show.
    QCOMPARE(texts.shownLine(1, TextSearch::Query("missing", fold)).text, QString());
}

void tst_Finding::textsFollowTheDiary()
{
    QTemporaryDir folder;
    Environment environment(unitedStates, folder.path());
    Diary diary;
    addEntries(diary, {"12-1-2026|a", "12-2-2026|b", "12-3-2026|c"});
    for (const char *subject : {"a", "b", "c"})
        writeFileBytes(
            environment
                .entryTextFile(subject, QStringLiteral("12-%1-2026").arg(subject[0] - 'a' + 1))
                .value(),
            QByteArray("apple ") + subject + "\r\n");
    EntryTexts texts(diary, environment);
    const TextSearch::CaseFold fold(unitedStates);
    const auto found = [&](const QString &typed) {
        // readTexts runs before every find, so each call sees what the diary holds at that moment.
        texts.readTexts(fold);
        return texts.find(TextSearch::Query(typed, fold));
    };
    QCOMPARE(found("apple"), (std::vector<int>{0, 1, 2}));

    // A text saved again is read again when its row changes; the others are
    // not: the file of c changes on disk alone and keeps its old text.
    writeFileBytes(environment.entryTextFile("b", "12-2-2026").value(), "banana\r\n");
    writeFileBytes(environment.entryTextFile("c", "12-3-2026").value(), "cherry\r\n");
    // Replacing row 1 makes its text be read again, giving banana; c's file also changed but its
    // row did not, so c still holds apple.
    diary.replaceEntry(1, {"12-2-2026", "10:00:00 AM", "b"});
    QCOMPARE(found("apple"), (std::vector<int>{0, 2}));
    QCOMPARE(found("banana"), std::vector<int>{1});

    // After the removal b is row 0 and c row 1; d is added as row 2, so apple is found in c's old
    // text and in d.
    diary.removeEntry(0);
    addEntries(diary, {"12-4-2026|d"});
    writeFileBytes(environment.entryTextFile("d", "12-4-2026").value(), "apple d\r\n");
    QCOMPARE(found("apple"), (std::vector<int>{1, 2}));
    QCOMPARE(found("banana"), std::vector<int>{0});

    // Loading a new diary reads its text again, so c now holds cherry at row 0.
    diary.load(recordsOf({{"12-3-2026", "", "c"}}), QStringLiteral("other.dry"));
    QCOMPARE(found("cherry"), std::vector<int>{0});
}

QTEST_GUILESS_MAIN(tst_Finding)
#include "tst_finding.moc"
