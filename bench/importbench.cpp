/*
 * Times File Import's path, which reads a jrnl JSON export, plans it against the open diary and
 * applies the plan, against a bare parse of the same JSON and a bare write of the same texts.
 * registerBenchmarks generates the export once into a temporary folder and keeps it in a file-wide
 * Setup, together with the caller's window, diary, grid and environment. Both benchmark functions
 * take everything from that Setup and add their milliseconds to lists of samples by row. The table
 * section later takes each row's median and checks the import against parse plus write.
 * registerBenchmarks must run before any of these, since they all read setup without checking it.
 */
#include "importbench.h"

#include "core/diary.h"
#include "core/entrytextfile.h"
#include "core/environment.h"
#include "document/importcommand.h"
#include "exchange/diaryimport.h"
#include "exchange/importsource.h"
#include "resulttable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>

namespace ImportBench
{

namespace
{

using Clock_ = std::chrono::steady_clock;

// These names key the samples and are also printed as the table's lines, so each row's name
// appears in one place only.
const QString importRow = QStringLiteral("Import: read, plan and add");
const QString parseRow = QStringLiteral("Import: bare parse of the JSON");
const QString writeRow = QStringLiteral("Import: bare write of the texts");

// Filled once by registerBenchmarks; the pointers are to objects the caller owns, and folder holds
// the generated export for as long as this Setup lives.
struct Setup {
    int entries = 0;
    QWidget *window = nullptr;
    Diary *diary = nullptr;
    EntryGrid *grid = nullptr;
    Environment *environment = nullptr;
    QTemporaryDir folder;
    QString source;
    qint64 sourceBytes = 0;
    // Milliseconds of every run, by row name; section takes the median of each list.
    std::map<QString, std::vector<double>> samples;
};

// Global because the benchmark functions get only a State; a second registerBenchmarks call
// replaces it, and the earlier export's temporary folder is removed with it.
std::unique_ptr<Setup> setup;

double millisecondsSince(Clock_::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock_::now() - start).count();
}

// A jrnl export of entries over 25 years, with subjects of a few words and
// texts of about a kilobyte, each a little different.
QByteArray jrnlExport(int entries)
{
    static const char *const words[] = {"walk",   "river",  "garden", "letter", "market",  "train",
                                        "coffee", "rain",   "friend", "book",   "kitchen", "music",
                                        "doctor", "school", "bread",  "evening"};
    // A fixed seed makes every run of the program generate the same export, so timings can be
    // compared across runs.
    QRandomGenerator random(29);
    const auto word = [&random] { return QByteArray(words[random.bounded(16)]); };
    QByteArray json = "{\"tags\": {}, \"entries\": [";
    // About 1150 bytes per entry: a body of just over 1000 bytes plus the title, date, time and
    // keys around them, so the array seldom has to grow.
    json.reserve(qsizetype(entries) * 1150);
    const QDate first(2000, 1, 1);
    for (int k = 0; k < entries; ++k) {
        QByteArray body;
        // Two words and a separator are added at a time until the body reaches 1000 bytes; about
        // one pair in twelve ends a sentence with a backslash-n escape, so the JSON string stays
        // on one line.
        while (body.size() < 1000)
            body += word() + ' ' + word() + (random.bounded(12) == 0 ? ".\\n" : " ");
        // Days fall anywhere in the 25 years from 2000-01-01, in no order. The index in each title
        // keeps titles distinct, and times run from 7 to 20 hours and 10 to 59 minutes.
        const QDate day = first.addDays(random.bounded(25 * 365));
        json += (k > 0 ? "," : "") + QByteArray("{\"title\": \"") + word() + ' ' + word() + ' ' +
                QByteArray::number(k) + "\", \"body\": \"" + body + "\", \"date\": \"" +
                day.toString(Qt::ISODate).toLatin1() + "\", \"time\": \"" +
                QByteArray::number(7 + random.bounded(14)) + ":" +
                QByteArray::number(10 + random.bounded(50)) +
                "\", \"tags\": [], \"starred\": false}";
    }
    return json + "]}";
}

// The library gets the time in seconds as the iteration's manual time, and the table keeps it in
// milliseconds.
void record(benchmark::State &state, const QString &row, double milliseconds)
{
    state.SetIterationTime(milliseconds / 1000);
    setup->samples[row].push_back(milliseconds);
}

// What File Import does once its dialog has been answered: the source read
// and planned against the open diary, as the dialog does before it shows the
// preview, and the plan applied, as Import does.
void benchImport(benchmark::State &state)
{
    // Saved so it can be put back after the runs, since each run points the environment at a fresh
    // folder for texts.
    const Result<QString> entryFolder = setup->environment->entryFolder();
    for (auto _ : state) {
        // Each run starts from an empty diary and an empty text folder, so every run imports the
        // same entries into the same state.
        setup->diary->clear();
        QTemporaryDir texts;
        setup->environment->setEntryFolder(texts.path());
        ImportedTexts imported(*setup->diary);
        ImportCommand command(setup->window, *setup->diary, *setup->grid, *setup->environment,
                              imported);
        // The clock starts after the command is built, so only reading, planning and applying are
        // timed.
        const auto start = Clock_::now();
        const Result<ImportBatch> batch = ImportSource::read(setup->source, ImportFormat::JrnlJson,
                                                             setup->environment->regional());
        const Result<DiaryImport::Plan> plan =
            DiaryImport::plan(batch.value(), *setup->diary, *setup->environment);
        const Result<DiaryImport::Applied> applied = command.importPlan(plan.value());
        record(state, importRow, millisecondsSince(start));
        // An import that failed or added another number of entries stops the program, so no
        // partial run reaches the table.
        if (!applied.ok() || setup->diary->entryCount() != setup->entries)
            qFatal("the import of %d entries failed: %s", setup->entries,
                   qPrintable(applied.message()));
        // Marked unmodified before it is emptied, so the diary left for later benchmarks has no
        // pending changes.
        setup->diary->setModified(false);
        setup->diary->clear();
    }
    setup->environment->setEntryFolder(entryFolder);
}

// The two things an import cannot do without: the JSON parsed into a
// document, and the same texts written under the same names.
void benchBaselines(benchmark::State &state)
{
    // Made once, outside the timing and against an empty diary, only to get the same texts and
    // names the import writes.
    Diary empty;
    const DiaryImport::Plan plan =
        DiaryImport::plan(ImportSource::read(setup->source, ImportFormat::JrnlJson,
                                             setup->environment->regional())
                              .value(),
                          empty, *setup->environment)
            .value();
    for (auto _ : state) {
        // The parse time includes opening and reading the file, since the import also starts from
        // the path.
        auto start = Clock_::now();
        QFile file(setup->source);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the export cannot be read");
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (document.isNull())
            qFatal("the export is no JSON");
        const double parsed = millisecondsSince(start);
        setup->samples[parseRow].push_back(parsed);

        // A new folder for each run, so the write always creates files and never replaces them.
        QTemporaryDir texts;
        start = Clock_::now();
        for (const DiaryImport::PlannedEntry &entry : plan.entries) {
            const QString path =
                texts.filePath(entry.row.subject + u' ' + entry.row.date + QStringLiteral(".txt"));
            if (!EntryTextFile::write(path, entry.text).ok())
                qFatal("a text cannot be written");
        }
        const double written = millisecondsSince(start);
        setup->samples[writeRow].push_back(written);
        // The iteration's time is the sum of both baselines, while each part is also kept under
        // its own row.
        state.SetIterationTime((parsed + written) / 1000);
    }
}

// Builds the import's part of the table from the medians and hands check the ratio import / (parse
// + write) against ratioLimit. For example, medians of 600, 150 and 100 ms give 2.4, within the
// limit of 3. A negative median for any row makes the section report the import as not run.
QString section(const ResultTable::LimitCheck &check)
{
    const double import = ResultTable::median(setup->samples[importRow]);
    const double parse = ResultTable::median(setup->samples[parseRow]);
    const double write = ResultTable::median(setup->samples[writeRow]);
    if (import < 0 || parse < 0 || write < 0)
        return QStringLiteral("\nImport: not run\n");
    const QString entries = QLocale(QLocale::English).toString(setup->entries);
    QString out =
        QStringLiteral("\nImport of %1 entries of jrnl JSON with 1 KB texts (file %2 MB)\n")
            .arg(entries)
            .arg(double(setup->sourceBytes) / 1e6, 0, 'f', 1);
    for (const auto &[row, value] :
         {std::pair{importRow, import}, std::pair{parseRow, parse}, std::pair{writeRow, write}})
        out += QStringLiteral("%1%2 ms\n").arg(row, -44).arg(value, 0, 'f', 1);
    check(QStringLiteral("Import %1 entries / (bare parse + bare write)").arg(entries),
          import / (parse + write), ratioLimit, QString());
    return out;
}

} // namespace

void registerBenchmarks(int entries, QWidget *window, Diary &diary, EntryGrid &grid,
                        Environment &environment)
{
    setup = std::make_unique<Setup>();
    setup->entries = entries;
    setup->window = window;
    setup->diary = &diary;
    setup->grid = &grid;
    setup->environment = &environment;
    setup->source = setup->folder.filePath(QStringLiteral("jrnl.json"));
    QFile file(setup->source);
    const QByteArray json = jrnlExport(entries);
    // A short or failed write stops the program rather than letting the benchmarks time a broken
    // source.
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        qFatal("the jrnl export cannot be written");
    file.close();
    setup->sourceBytes = json.size();
    ResultTable::addSection(section);
    // Both benchmarks take their time from SetIterationTime and run exactly three iterations each.
    benchmark::RegisterBenchmark(qPrintable(QStringLiteral("Import baselines/%1").arg(entries)),
                                 benchBaselines)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark(qPrintable(QStringLiteral("Import/%1").arg(entries)), benchImport)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}

} // namespace ImportBench
