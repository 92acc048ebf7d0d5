/*
 * Tests the import pipeline without a window, from sample files to texts on disk. Each sample is
 * written into a fresh source folder by writeSource, with zipOf building archives in memory.
 * ImportSource::recognise and ImportSource::read then turn the sample into an ImportBatch under US
 * regional settings. DiaryImport::plan matches that batch against a Diary, and DiaryImport::apply
 * writes its texts into the entries folder. The shown helpers flatten entries and planned rows
 * into one-line strings, so a whole batch or plan compares as one QStringList. ImportedTexts is
 * checked for removing the texts of imports that were never saved.
 */
#include "core/diary.h"
#include "core/entrytextfile.h"
#include "core/environment.h"
#include "exchange/diaryimport.h"
#include "exchange/importsource.h"
#include "exchange/ziparchive.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Lets ImportFormat be a QTest data column and be taken back with QFETCH; without it the _data
// functions do not compile.
Q_DECLARE_METATYPE(ImportFormat)

namespace
{

using Files = QList<std::pair<QString, QByteArray>>;

// US settings for every read and plan; the plan rows expected below show the resulting
// month-day-year dates without leading zeros and 12-hour times, such as "3-19-2024 7:05:00 AM".
const RegionalSettings unitedStates(QLocale(QStringLiteral("en_US")));

// A source written into folder: files by their path under it; a name ending
// in ".zip/" puts the files after it into that zip.
void writeSource(const QString &folder, const Files &files)
{
    for (const auto &[name, bytes] : files) {
        const QString path = QDir(folder).filePath(name);
        // Nested names such as "j/2024/03/19.txt" need their folders made first, or the write has
        // nowhere to go.
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFileBytes(path, bytes);
    }
}

QByteArray zipOf(const Files &members)
{
    // The archive is built in memory and returned as bytes, so a zip sample can sit in a Files
    // list like any other file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ZipArchive::Writer zip(buffer);
    for (const auto &[name, bytes] : members) {
        // Every member gets the same fixed time rather than the current one; a member the writer
        // refuses only warns, and the test then sees whatever archive came out.
        if (!zip.add(name, bytes, QDateTime(QDate(2024, 3, 19), QTime(12, 0))).ok())
            qWarning("the sample zip did not take %s", qPrintable(name));
    }
    if (!zip.finish().ok())
        qWarning("the sample zip was not finished");
    // Read after finish, so the returned bytes hold the whole archive.
    return buffer.data();
}

// An entry as "day time | title | body | tags | attachments".
QString shown(const ImportedEntry &entry)
{
    // A missing time shows as "-", and a star adds " *" after the time; empty fields still keep
    // their separators, so "2024-03-20 21:05 * | Starred one |  |  | " is a starred entry with no
    // body, tags or attachments.
    return entry.day.toString(Qt::ISODate) + u' ' +
           (entry.time ? entry.time->toString(QStringLiteral("HH:mm")) : QStringLiteral("-")) +
           (entry.starred ? QStringLiteral(" *") : QString()) + QStringLiteral(" | ") +
           entry.title + QStringLiteral(" | ") + entry.body + QStringLiteral(" | ") +
           entry.tags.join(u',') + QStringLiteral(" | ") + entry.attachments.join(u',');
}

QString shown(const DiaryImport::PlannedEntry &entry)
{
    // With no time the row's time is empty, which leaves two spaces, as in "3-19-2024  | big news
    // | x".
    return entry.row.date + u' ' + entry.row.time + QStringLiteral(" | ") + entry.row.subject +
           QStringLiteral(" | ") + entry.text;
}

// Builds an export of count entries, all on one day at one time; only the titles differ, "Entry 0"
// to "Entry 99999", so none is a duplicate of another.
QByteArray jrnlJson(int count)
{
    QByteArray json = "{\"tags\": {}, \"entries\": [";
    for (int k = 0; k < count; ++k) {
        // Commas go only between entries, so a count of 0 gives an empty entries array.
        if (k > 0)
            json += ',';
        json += "{\"title\": \"Entry " + QByteArray::number(k) +
                "\", \"body\": \"Text\", \"date\": \"2020-01-01\", \"time\": \"10:00\", "
                "\"tags\": [], \"starred\": false}";
    }
    return json + "]}";
}

} // namespace

// The import without a window: each format read from a sample written as that
// program writes it, the sources that must be refused, and the plan of what
// comes into a diary and its texts.
class tst_Import : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsEachFormat_data();
    void readsEachFormat();
    void refusesBrokenSources_data();
    void refusesBrokenSources();
    void plan_data();
    void plan();
    void applyWritesEverythingOrNothing();
    void droppedImportTakesItsTexts();
    void hundredThousandEntries();

private:
    // Remade by init before each test row, so one row's samples never meet the next.
    std::unique_ptr<QTemporaryDir> source_;
    // Where planned texts are written; hundredThousandEntries may swap it for a folder in memory.
    std::unique_ptr<QTemporaryDir> entries_;
};

void tst_Import::init()
{
    source_ = std::make_unique<QTemporaryDir>();
    entries_ = std::make_unique<QTemporaryDir>();
}

// An empty expected entries list marks a row whose read must fail; leftOut counts the items the
// reader skipped as invalid.
void tst_Import::readsEachFormat_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<ImportFormat>("format");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("leftOut");

    // The title runs up to the first sentence end, @words become tags without the "@", and a
    // trailing " *" stars the entry; 30 February is no day, so it is left out.
    QTest::newRow("jrnl text") << Files{{"journal.txt",
                                         "[2024-03-19 09:15] Lunch with @Ann. It rained.\n"
                                         "Soup and @bread.\n\n"
                                         "[2024-03-20 21:05] Starred one *\n\n"
                                         "[2024-02-30 10:00] No such day.\nGone.\n"}}
                               << "journal.txt" << ImportFormat::JrnlText
                               << QStringList{"2024-03-19 09:15 | Lunch with @Ann | It rained.\n"
                                              "Soup and @bread. | Ann,bread | ",
                                              "2024-03-20 21:05 * | Starred one |  |  | "}
                               << 1;
    // The CRLF in the body comes back as a single newline, and the "@work" tag loses its "@"; the
    // year nought entry is left out.
    QTest::newRow("jrnl JSON") << Files{{"export.json",
                                         R"({"tags": {"@work": 1}, "entries": [
                     {"title": "Meeting", "body": "Long\r\nday", "date": "2024-03-19",
                      "time": "14:30", "tags": ["@work"], "starred": true},
                     {"title": "Year nought", "body": "", "date": "0000-01-01", "time": "10:00",
                      "tags": [], "starred": false}]})"}}
                               << "export.json" << ImportFormat::JrnlJson
                               << QStringList{"2024-03-19 14:30 * | Meeting | Long\nday | work | "}
                               << 1;
    // A folder of one file per day reads as one entry per file, in day order.
    QTest::newRow("jrnl folder") << Files{{"j/2024/03/19.txt", "[2024-03-19 08:00] Early.\n"},
                                          {"j/2024/03/20.txt", "[2024-03-20 08:00] Later.\n"}}
                                 << "j" << ImportFormat::JrnlFolder
                                 << QStringList{"2024-03-19 08:00 | Early |  |  | ",
                                                "2024-03-20 08:00 | Later |  |  | "}
                                 << 0;
    // Written at 23:30 UTC in Berlin: the next day there, at half past midnight.
    const QByteArray dayOne =
        R"({"metadata": {"version": "1.0"}, "entries": [
           {"uuid": "A1", "creationDate": "2024-03-19T23:30:00Z", "timeZone": "Europe/Berlin",
            "text": "# Night\n\nEnds here\\. Really\\!\n![](dayone-moment://P1)\n",
            "tags": ["late"], "photos": [{"identifier": "P1", "md5": "abc", "type": "jpeg"}]}]})";
    // The stored time 23:30 UTC becomes 00:30 on the 20th in the entry's time zone. The markdown
    // escapes are removed, and the moment reference line leaves the body. The photo is listed
    // under photos/ by its md5 and type.
    const QStringList dayOneEntries = {
        "2024-03-20 00:30 |  | # Night\n\nEnds here. Really!\n | late | photos/abc.jpeg"};
    // The zipped export and the unpacked folder must give exactly the same entries.
    QTest::newRow("Day One zip") << Files{{"export.zip", zipOf({{"Journal.json", dayOne},
                                                                {"photos/abc.jpeg", "JPEG"}})}}
                                 << "export.zip" << ImportFormat::DayOne << dayOneEntries << 0;
    QTest::newRow("Day One folder") << Files{{"unpacked/Journal.json", dayOne}} << "unpacked"
                                    << ImportFormat::DayOne << dayOneEntries << 0;
    // Month files are named year-month and keyed by day, and the entries come out sorted, the 2nd
    // before the 19th. The Work category becomes a "Work: Meeting" paragraph, the Tags category
    // becomes tags, and day 32 cannot exist.
    QTest::newRow("RedNotebook")
        << Files{{"data/2024-03.txt", "19: {text: \"First line\\nSecond\", Work: {Meeting: null},"
                                      " Tags: {home: null}}\n"
                                      "32: {text: \"no such day\"}\n"
                                      "2:\n  text: |\n    Block text\n"},
                 {"data/notes.txt", "not a month"}}
        << "data" << ImportFormat::RedNotebook
        << QStringList{"2024-03-02 - |  | Block text\n |  | ",
                       "2024-03-19 - |  | First line\nSecond\n\nWork: Meeting | home | "}
        << 1;
    // Entries are keyed by date, and month 13 cannot be read as one.
    QTest::newRow("Mini Diary")
        << Files{{"mini.json", R"({"metadata": {"application": "Mini Diary"}, "entries": {
                    "2024-03-19": {"dateUpdated": "x", "title": "Title", "text": "Body"},
                    "2024-13-01": {"dateUpdated": "x", "title": "Bad", "text": ""}}})"}}
        << "mini.json" << ImportFormat::MiniDiary
        << QStringList{"2024-03-19 - | Title | Body |  | "} << 1;
    // A date is taken from dashes, from digits with a title after them, or from year/month/day
    // folders. The picture and the undated readme give no entry, and the trailing line end is
    // dropped from the body.
    QTest::newRow("dated files") << Files{{"notes/2024-03-19.txt", "By dashes\r\n"},
                                          {"notes/20240320 Trip to Rome.md", "By digits"},
                                          {"notes/2024/03/21.md", "By folders"},
                                          {"notes/2024-03-22.jpg", "picture"},
                                          {"notes/readme.txt", "no date"}}
                                 << "notes" << ImportFormat::DatedFiles
                                 << QStringList{"2024-03-19 - |  | By dashes |  | ",
                                                "2024-03-20 - | Trip to Rome | By digits |  | ",
                                                "2024-03-21 - |  | By folders |  | "}
                                 << 1;
    // The notebook file marks the folder; only pages under Journal become entries. The time comes
    // from the Creation-Date header, and the header lines and the heading are dropped from the
    // body.
    QTest::newRow("Zim journal")
        << Files{{"zim/notebook.zim", "[Notebook]\nname=Notes\n"},
                 {"zim/Journal/2024/03/19.txt",
                  "Content-Type: text/x-zim-wiki\nWiki-Format: zim 0.6\n"
                  "Creation-Date: 2024-03-19T10:45:00+01:00\n\n"
                  "====== Tuesday 19 Mar 2024 ======\nCreated Tuesday 19 March 2024\n\n"
                  "The day's text\n"},
                 {"zim/Other/2023-01-01.txt", "not in the journal"}}
        << "zim" << ImportFormat::DatedFiles
        << QStringList{"2024-03-19 10:45 |  | The day's text |  | "} << 0;
    // The reader follows header names. "9:15 PM" becomes 21:15, doubled quotes unquote, and
    // "3/20/2024" is read month first under US settings. A row with every field empty gives no
    // entry.
    QTest::newRow("CSV, commas")
        << Files{{"sheet.csv",
                  "\xEF\xBB\xBF"
                  "Date,Time,Title,Body\r\n"
                  "2024-03-19,9:15 PM,\"Quoted, title\",\"Two\r\nlines, \"\"quoted\"\"\"\r\n"
                  "3/20/2024,,Plain,\r\n"
                  "2/30/2024,,Bad day,x\r\n"
                  ",,,\r\n"}}
        << "sheet.csv" << ImportFormat::Csv
        << QStringList{"2024-03-19 21:15 | Quoted, title | Two\nlines, \"quoted\" |  | ",
                       "2024-03-20 - | Plain |  |  | "}
        << 1;
    QTest::newRow("CSV, semicolons, date and time together")
        << Files{{"sheet.csv", "Subject;Date;Text\n"
                               "Lunch;2024-03-19 12:30;Soup; and bread\n"}}
        << "sheet.csv" << ImportFormat::Csv << QStringList() << 0;
    // Quoted, the same line reads, and a date field with a time in it also sets the time.
    QTest::newRow("CSV, semicolons")
        << Files{{"sheet.csv", "Subject;Date;Text\n"
                               "Lunch;2024-03-19 12:30;\"Soup; and bread\"\n"}}
        << "sheet.csv" << ImportFormat::Csv
        << QStringList{"2024-03-19 12:30 | Lunch | Soup; and bread |  | "} << 0;
}

void tst_Import::readsEachFormat()
{
    QFETCH(Files, files);
    QFETCH(QString, chosen);
    QFETCH(ImportFormat, format);
    QFETCH(QStringList, entries);
    QFETCH(int, leftOut);
    writeSource(source_->path(), files);
    const QString path = source_->filePath(chosen);

    const Result<ImportFormat> recognised = ImportSource::recognise(path);
    QVERIFY2(recognised.ok(), qPrintable(recognised.message()));
    QCOMPARE(recognised.value(), format);
    const Result<ImportBatch> batch = ImportSource::read(path, format, unitedStates);
    // Only the rows meant to fail reach this branch; such a row must fail and name the line.
    if (entries.isEmpty()) {
        // A field more than the header names.
        QVERIFY(!batch.ok());
        QVERIFY2(batch.message().contains(QLatin1String("line 2")), qPrintable(batch.message()));
        return;
    }
    QVERIFY2(batch.ok(), qPrintable(batch.message()));
    QStringList read;
    for (const ImportedEntry &entry : batch->entries)
        read.append(shown(entry));
    QCOMPARE(read, entries);
    // The left-out count is checked apart from the entries, because skipped items never show in
    // the list.
    QCOMPARE(int(batch->leftOut.size()), leftOut);
}

void tst_Import::refusesBrokenSources_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("said");

    QTest::newRow("JSON cut short")
        << Files{{"export.json", "{\"tags\": {},\n\"entries\": [\n{"}} << "export.json"
        << "(line 3)";
    QTest::newRow("YAML broken") << Files{{"data/2024-03.txt", "19: {text: \"a\"}\n20: {text: [\n"}}
                                 << "data"
                                 << "line 3";
    QTest::newRow("CSV quote never closed")
        << Files{{"sheet.csv", "Date,Text\n2024-03-19,ok\n2024-03-20,\"open\nstill\n"}}
        << "sheet.csv"
        << "line 3";
    QTest::newRow("not UTF-8") << Files{{"journal.txt", "[2024-03-19 09:15] Caf\xE9.\n"}}
                               << "journal.txt"
                               << "byte 22 (line 1)";
    QTest::newRow("zip without a journal")
        << Files{{"other.zip", zipOf({{"notes.json", "{\"entries\": {}}"}})}} << "other.zip"
        << "not an export of Day One";
    // A member whose path leads out of the archive is refused, and the message names it.
    QTest::newRow("zip leading out")
        << Files{{"evil.zip", zipOf({{"../Journal.json", "{}"}})}} << "evil.zip"
        << "../Journal.json";
    QTest::newRow("unknown") << Files{{"letter.txt", "Dear diary"}} << "letter.txt"
                             << "none of the formats";
}

void tst_Import::refusesBrokenSources()
{
    QFETCH(Files, files);
    QFETCH(QString, chosen);
    QFETCH(QString, said);
    writeSource(source_->path(), files);
    const QString path = source_->filePath(chosen);
    const QByteArray before = fileBytes(path);

    const Result<ImportFormat> format = ImportSource::recognise(path);
    // A recognise failure is passed on as the batch's failure, so the one message check covers
    // both stages.
    const Result<ImportBatch> batch =
        format.ok() ? ImportSource::read(path, format.value(), unitedStates) : format.failure();
    QVERIFY(!batch.ok());
    QVERIFY2(batch.message().contains(said), qPrintable(batch.message()));
    // Refusing must leave the source bytes exactly as they were.
    QCOMPARE(fileBytes(path), before);
}

void tst_Import::plan_data()
{
    // Each held row also gets a text file named "subject date.txt" holding its text.
    QTest::addColumn<QStringList>("held");        // "date|subject|text" rows of the diary
    QTest::addColumn<QStringList>("otherDiarys"); // text files no row names
    QTest::addColumn<QString>("jrnl");
    QTest::addColumn<QStringList>("planned");
    QTest::addColumn<int>("duplicates");
    QTest::addColumn<int>("changed");

    // Subjects are trimmed and lowercased. An empty title takes the first line with text, stripped
    // of its "#" marks, while the body keeps them.
    QTest::newRow("lower case, no time, first line")
        << QStringList() << QStringList()
        << R"({"entries": [{"title": "  Big NEWS ", "body": "x", "date": "2024-03-19"},
               {"title": "", "body": "\n## Heading\nrest", "date": "2024-03-19", "time": "7:05"}]})"
        << QStringList{"3-19-2024  | big news | x",
                       "3-19-2024 7:05:00 AM | heading | \n## Heading\nrest"}
        << 0 << 0;
    // Characters such as ?, ", : and / become "_", and the 80-letter title is cut to 70; all three
    // subjects were altered, so changed is 3.
    QTest::newRow("refused, foreign and long subjects")
        << QStringList() << QStringList()
        << R"({"entries": [{"title": "Why? \"Now\": a/b", "body": "", "date": "2024-03-19"},
               {"title": "Přes Łódź", "body": "", "date": "2024-03-19"},
               {"title": ")" +
               QString(80, u'a') + R"(", "body": "", "date": "2024-03-19"}]})"
        << QStringList{"3-19-2024  | why_ _now__ a_b | ", "3-19-2024  | pres _ódz | ",
                       "3-19-2024  | " + QString(70, u'a') + " | "}
        << 0 << 3;
    // The star and the tags close the text after the body's blank line, with the "@" dropped from
    // "@a".
    QTest::newRow("tags, attachments and star close the text")
        << QStringList() << QStringList()
        << R"({"entries": [{"title": "T", "body": "Body\n\n", "date": "2024-03-19",
               "tags": ["@a", "b"], "starred": true}]})"
        << QStringList{"3-19-2024  | t | Body\n\nStarred\nTags: a, b"} << 0 << 0;
    // A second "walk" on the same day becomes "walk 2" and counts as changed; on another day the
    // plain "walk" is free again.
    QTest::newRow("one day and subject twice in the import")
        << QStringList() << QStringList()
        << R"({"entries": [{"title": "Walk", "body": "1", "date": "2024-03-19"},
               {"title": "Walk", "body": "2", "date": "2024-03-19"},
               {"title": "Walk", "body": "3", "date": "2024-03-20"}]})"
        << QStringList{"3-19-2024  | walk | 1", "3-19-2024  | walk 2 | 2", "3-20-2024  | walk | 3"}
        << 0 << 1;
    // The two walks match held rows with the same text, so they are 2 duplicates. Run has a held
    // row with other text, and swim has only a file, so both get " [imported]" and count as
    // changed.
    QTest::newRow("held with the same text, with another, or by another diary")
        << QStringList{"3-19-2024|walk|1", "3-19-2024|walk 2|2", "3-19-2024|run|old"}
        << QStringList{"swim 3-19-2024.txt"}
        << R"({"entries": [{"title": "Walk", "body": "1", "date": "2024-03-19"},
               {"title": "Walk", "body": "2", "date": "2024-03-19"},
               {"title": "Run", "body": "new", "date": "2024-03-19"},
               {"title": "Swim", "body": "", "date": "2024-03-19"}]})"
        << QStringList{"3-19-2024  | run [imported] | new", "3-19-2024  | swim [imported] | "} << 2
        << 2;
    // A blank title and body plan nothing, and the entry counts as left out: 1 - 0 - 0 = 1.
    QTest::newRow("nothing in it")
        << QStringList() << QStringList() << R"({"entries": [{"title": " ", "body": "\n \n",
                                          "date": "2024-03-19"}]})"
        << QStringList() << 0 << 0;
}

void tst_Import::plan()
{
    QFETCH(QStringList, held);
    QFETCH(QStringList, otherDiarys);
    QFETCH(QString, jrnl);
    QFETCH(QStringList, planned);
    QFETCH(int, duplicates);
    QFETCH(int, changed);
    Environment environment(unitedStates, entries_->path());
    Diary diary;
    for (const QString &row : held) {
        const QStringList fields = row.split(u'|');
        // Held rows all get 9:00:00 AM; only the date and subject take part in the matching.
        diary.addEntry({fields[0], QStringLiteral("9:00:00 AM"), fields[1]});
        QVERIFY(EntryTextFile::write(entries_->filePath(fields[1] + u' ' + fields[0] + ".txt"),
                                     fields[2])
                    .ok());
    }
    for (const QString &name : otherDiarys)
        writeFileBytes(entries_->filePath(name), "another diary's\r\n");
    writeSource(source_->path(), {{"export.json", jrnl.toUtf8()}});

    const Result<ImportBatch> batch =
        ImportSource::read(source_->filePath("export.json"), ImportFormat::JrnlJson, unitedStates);
    QVERIFY2(batch.ok(), qPrintable(batch.message()));
    const Result<DiaryImport::Plan> plan = DiaryImport::plan(batch.value(), diary, environment);
    QVERIFY2(plan.ok(), qPrintable(plan.message()));
    QStringList shownPlan;
    for (const DiaryImport::PlannedEntry &entry : plan->entries)
        shownPlan.append(shown(entry));
    QCOMPARE(shownPlan, planned);
    QCOMPARE(plan->duplicates, duplicates);
    QCOMPARE(plan->changed, changed);
    // Every read entry is planned, a duplicate or left out, so the left-out count is what remains
    // of the batch.
    QCOMPARE(plan->leftOut, int(batch->entries.size()) - int(planned.size()) - duplicates);
    // Planning alone must not add rows to the diary.
    QCOMPARE(diary.entryCount(), int(held.size()));

    // What came in once is skipped the second time.
    const Result<DiaryImport::Applied> applied =
        DiaryImport::apply(plan.value(), diary, environment);
    QVERIFY2(applied.ok(), qPrintable(applied.message()));
    // After apply, each planned entry now matches a held row with the same text, so all of them
    // move to duplicates.
    const Result<DiaryImport::Plan> again = DiaryImport::plan(batch.value(), diary, environment);
    QVERIFY(again->entries.empty());
    QCOMPARE(again->duplicates, duplicates + int(planned.size()));
}

void tst_Import::applyWritesEverythingOrNothing()
{
    Environment environment(unitedStates, entries_->path());
    Diary diary;
    ImportBatch batch;
    // Three entries on the 1st to the 3rd of March with the same non-ASCII title and text.
    for (int day = 1; day <= 3; ++day)
        batch.entries.push_back({QDate(2024, 3, day),
                                 QTime(9, 0),
                                 QStringLiteral("Día"),
                                 QStringLiteral("Привет"),
                                 {},
                                 {},
                                 false,
                                 {}});
    const DiaryImport::Plan plan = DiaryImport::plan(batch, diary, environment).value();

    // Cancelled at the second text: nothing is left.
    Result<DiaryImport::Applied> applied =
        DiaryImport::apply(plan, diary, environment, [](int written) { return written < 2; });
    QVERIFY(applied.ok() && applied->cancelled);
    QCOMPARE(QDir(entries_->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(diary.entryCount(), 0);
    QVERIFY(!diary.isModified());

    // A text that appeared meanwhile stops it, and stays as it was.
    const QString third = entries_->filePath(QStringLiteral("día 3-3-2024.txt"));
    writeFileBytes(third, "mine\r\n");
    // A file already at a planned name makes the whole apply fail without overwriting it or
    // leaving any other text behind.
    applied = DiaryImport::apply(plan, diary, environment);
    QVERIFY(!applied.ok());
    QCOMPARE(QDir(entries_->path()).entryList(QDir::Files), QStringList{"día 3-3-2024.txt"});
    QCOMPARE(fileBytes(third), QByteArray("mine\r\n"));
    QFile::remove(third);

    // With the file gone, the same plan applies in full.
    applied = DiaryImport::apply(plan, diary, environment);
    QVERIFY(applied.ok());
    QCOMPARE(diary.entryCount(), 3);
    QVERIFY(diary.isModified());
    QCOMPARE(diary.row(2), (EntryRow{"3-3-2024", "9:00:00 AM", "día"}));
    // The third text is checked byte for byte as the apply writes it.
    QCOMPARE(fileBytes(third), QByteArray("\xEF\xBB\xBF\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5"
                                          "\xD1\x82\r\n"));
}

void tst_Import::droppedImportTakesItsTexts()
{
    Environment environment(unitedStates, entries_->path());
    Diary diary;
    // Records the texts written by imports into this diary, so they can be removed if the diary is
    // dropped unsaved.
    ImportedTexts imported(diary);
    const QString before = entries_->filePath(QStringLiteral("kept 1-1-2020.txt"));
    writeFileBytes(before, "there before\r\n");
    ImportBatch batch;
    batch.entries.push_back({QDate(2024, 3, 19), {}, "New", "text", {}, {}, false, {}});
    // Plans afresh against the current diary, applies the plan, records what was written and
    // returns those paths.
    const auto importOnce = [&] {
        const Result<DiaryImport::Applied> applied = DiaryImport::apply(
            DiaryImport::plan(batch, diary, environment).value(), diary, environment);
        imported.add(applied->written);
        return applied->written;
    };

    // Saved: the texts stay when another diary is begun.
    const QStringList saved = importOnce();
    // Clearing the modified flag stands for a save, so clear must keep the texts.
    diary.setModified(false);
    diary.clear();
    QVERIFY(QFileInfo::exists(saved.first()));

    // Dropped unsaved: they go, and only they.
    QFile::remove(saved.first());
    const QStringList dropped = importOnce();
    QVERIFY(QFileInfo::exists(dropped.first()));
    // Clearing unsaved removes only the import's text; the file written before it stays.
    diary.clear();
    QVERIFY(!QFileInfo::exists(dropped.first()));
    QCOMPARE(fileBytes(before), QByteArray("there before\r\n"));

    // Closing without saving drops them as well.
    const QStringList closed = importOnce();
    // Closing without saving removes the texts but leaves the rows to the diary, which still holds
    // 1 entry.
    imported.dropUnsaved();
    QVERIFY(!QFileInfo::exists(closed.first()));
    QCOMPARE(diary.entryCount(), 1);
}

void tst_Import::hundredThousandEntries()
{
    writeSource(source_->path(), {{"big.json", jrnlJson(100000)}});
    const QString path = source_->filePath(QStringLiteral("big.json"));
    // Every text is flushed to the disk as an entry save does, some
    // milliseconds each on a disk: they go to memory where there is a file
    // system in it.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        entries_ = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/tst_import-XXXXXX"));
    Environment environment(unitedStates, entries_->path());
    Diary diary;
    const Result<ImportBatch> batch =
        ImportSource::read(path, ImportFormat::JrnlJson, unitedStates);
    QVERIFY(batch.ok());
    const Result<DiaryImport::Plan> plan = DiaryImport::plan(batch.value(), diary, environment);
    QCOMPARE(int(plan->entries.size()), 100000);
    const Result<DiaryImport::Applied> applied =
        DiaryImport::apply(plan.value(), diary, environment);
    QVERIFY(applied.ok());
    QCOMPARE(diary.entryCount(), 100000);
    // The last title, "Entry 99999", arrives lowercased as the subject.
    QCOMPARE(diary.row(99999).subject, QStringLiteral("entry 99999"));
    // The default QDir filter counts "." and "..", so 100000 texts make 100002.
    QCOMPARE(QDir(entries_->path()).count(), 100002u);

    // A source larger than any diary is refused before it is read.
    QFile large(source_->filePath(QStringLiteral("large.json")));
    // Resizing makes a file one byte over the limit without writing any contents, so the size
    // alone decides the refusal.
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(ImportSource::MaxFileBytes + 1));
    large.close();
    const Result<ImportBatch> refused =
        ImportSource::read(large.fileName(), ImportFormat::JrnlJson, unitedStates);
    QVERIFY(!refused.ok());
    // The refusal must state the limit as 256 MB.
    QVERIFY2(refused.message().contains(QLatin1String("256 MB")), qPrintable(refused.message()));
}

// Runs without a GUI application, since none of these tests opens a window.
QTEST_GUILESS_MAIN(tst_Import)
#include "tst_import.moc"
