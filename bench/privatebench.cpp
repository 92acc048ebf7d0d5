/*
 * Compares a private diary with the same diary in the clear for Open, Save and a new entry's save,
 * and compares Find in Texts' first reading of sealed texts with a bare read of the same texts in
 * the clear. A separate measure records the peak memory of a child process that opens a private
 * diary. registerBenchmarks makes one seal, writes a private copy beside each plain diary file and
 * registers every benchmark. The benchmarks share a file-wide Setup and record their samples by
 * row and size through timed. section prints the medians by size, checks the ratios at the largest
 * size against the limits and reports the Memory record that measurePeakMemory fills.
 */
#include "privatebench.h"

#include "baselines.h"
#include "benchdiaries.h"
#include "core/diary.h"
#include "core/diaryfile.h"
#include "core/entrytextfile.h"
#include "core/entrytexts.h"
#include "core/environment.h"
#include "core/privatediary.h"
#include "core/privatediaryfile.h"
#include "core/textsearch.h"
#include "entries/entrycommands.h"
#include "resulttable.h"
#include "widgets/entrygrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace PrivateBench
{

namespace
{

using Clock_ = std::chrono::steady_clock;

// These names key the samples, label the table's lines and pair up the rows compared in the ratio
// checks.
const QString openPlain = QStringLiteral("Open (plain)");
const QString openPrivate = QStringLiteral("Open (private)");
const QString savePlain = QStringLiteral("Save (plain)");
const QString savePrivate = QStringLiteral("Save (private)");
const QString entryPlain = QStringLiteral("Entry save (new, plain)");
const QString entryPrivate = QStringLiteral("Entry save (new, private)");
const QString bareRead = QStringLiteral("Bare read of plain texts");
const QString firstRead = QStringLiteral("Find: first reading (private)");

// A private diary's Open and Save may take half as long again as the plain
// diary's, its entry save twice as long, and Find in Texts' reading of its
// texts three times the bare read of the texts in the clear.
constexpr double openRatioLimit = 1.5;
constexpr double saveRatioLimit = 1.5;
constexpr double entrySaveRatioLimit = 2;
constexpr double firstReadRatioLimit = 3;
// Peak memory above the empty program's, against the size of the diary's
// records, as its plain diary file holds them: a private diary file seals
// them in about half those bytes, and the open diary keeps them whole.
constexpr double memoryRatioLimit = 2;

// Every seal made here and every unlock uses this one password, so unlock opens the files this
// bench writes.
const char passwordText[] = "a password of some length";

// The figures that section prints; a value of -1 means not measured, and section shows the memory
// line only when openKb is positive.
struct Memory {
    int entries = 0;
    double emptyKb = -1;
    double openKb = -1;
    double recordsKb = -1;
    double fileKb = 0;
};

// Shared by all the benchmarks. The last entry of sizes is taken as the largest, both for the long
// texts and for the ratios, so sizes must end with the largest.
struct Setup {
    std::vector<int> sizes;
    // Both maps are read with at(), so asking for a size that has no file throws instead of timing
    // nothing.
    std::map<int, QString> plainFiles;
    std::map<int, QString> privateFiles;
    QWidget *window = nullptr;
    Diary *diary = nullptr;
    EntryGrid *grid = nullptr;
    Environment *environment = nullptr;
    // One seal shared by every private diary and sealed text written here, and used again to open
    // them.
    SharedSeal seal;
    QTemporaryDir folder;
    // The texts of about a kilobyte that Find in Texts reads: in the clear,
    // and sealed as the private diary's.
    bool textsWritten = false;
    std::unique_ptr<Environment> plainTexts;
    std::unique_ptr<Environment> sealedTexts;
    // Milliseconds by row name, then by number of entries.
    std::map<QString, std::map<int, std::vector<double>>> samples;
};

std::unique_ptr<Setup> setup;
// Kept apart from setup, because measurePeakMemory does not need registerBenchmarks and section
// checks setup before reading it.
Memory memory;

// Any failure to protect the password stops the program; otherwise the header and key become one
// shared, immutable seal.
SharedSeal makeSeal()
{
    SealResult<PrivateHeader::Protection> made =
        PrivateHeader::protect(password(), KeyLimits::smallest());
    if (!made.ok())
        qFatal("the private diary could not be made: %s", qPrintable(made.failure().message));
    return std::make_shared<const PrivateSeal>(
        PrivateSeal{std::move(made->header), std::move(made->key)});
}

// The private diary of the entries of the plain diary file, as Protect
// writes it.
void writePrivateDiary(const QString &plainFile, const QString &privateFile, const SharedSeal &seal)
{
    Diary diary;
    if (!DiaryFile::open(diary, plainFile).ok())
        qFatal("cannot read %s", qPrintable(plainFile));
    // Setting the seal is what makes the save below write the private form of the plain diary's
    // entries.
    diary.setSeal(seal);
    if (const Result<> saved = DiaryFile::save(diary, privateFile); !saved.ok())
        qFatal("the private diary could not be written: %s", qPrintable(saved.message()));
}

// Creates the folder first, then an environment on it with the bench diaries' regional settings.
Environment textsIn(const QString &folder)
{
    QDir().mkpath(folder);
    return Environment(BenchDiaries::regional(), folder);
}

// The long texts of the largest diary, which hold those of the smaller ones.
void writeLongTexts()
{
    // The texts are written only once for the whole program, by whichever bare-read or
    // first-reading benchmark runs first, whatever its size.
    if (setup->textsWritten)
        return;
    const int count = setup->sizes.back();
    std::fprintf(stderr, "Writing %d entry texts, in the clear and sealed...\n", count);
    setup->plainTexts =
        std::make_unique<Environment>(textsIn(setup->folder.filePath(QStringLiteral("plain"))));
    setup->sealedTexts =
        std::make_unique<Environment>(textsIn(setup->folder.filePath(QStringLiteral("sealed"))));
    BenchDiaries::writeTextFiles(setup->plainTexts->entryFolder().value(), count, true);
    const PrivateSeal &seal = *setup->seal;
    // The loop runs through index == count, so count + 1 texts are written, the last for
    // BenchDiaries::lastEntry().
    for (int index = 0; index <= count; ++index) {
        const BenchDiaries::Entry entry =
            index == count ? BenchDiaries::lastEntry() : BenchDiaries::entry(index);
        // Named by entryTextFile with the seal passed in, the same call the private diary uses for
        // its text files.
        QFile file(setup->sealedTexts->entryTextFile(entry.subject, entry.dateKey, &seal).value());
        // Sealed with the seal's key under the entry's date key and subject, from the same long
        // text that the clear copy holds.
        const QByteArray sealed =
            PrivateDiary::sealText(seal.key, entry.dateKey, entry.subject,
                                   EntryTextFile::contentOf(BenchDiaries::longEntryText(index)));
        if (!file.open(QIODevice::WriteOnly) || file.write(sealed) != sealed.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
    setup->textsWritten = true;
}

// Delivers posted events and runs pending ones, so work queued during a run is finished before the
// next run and outside its timing.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Only work is timed. The time goes to the library in seconds and to the samples in milliseconds
// under the row and size, and settling follows outside the measured span.
void timed(benchmark::State &state, const QString &row, int entries,
           const std::function<void()> &work)
{
    const auto start = Clock_::now();
    work();
    const double took = std::chrono::duration<double, std::milli>(Clock_::now() - start).count();
    state.SetIterationTime(took / 1000);
    setup->samples[row][entries].push_back(took);
    settle();
}

Diary &diary()
{
    return *setup->diary;
}

// Opens the diary as File Open does once the password, if any, is known: the
// grid then shows the blank row.
void openPlainDiary(int entries)
{
    // Stops the program if the file fails to open or holds another number of entries. The current
    // cell is then row entries; with 1000 entries, rows 0 to 999 are entries and row 1000 is the
    // blank row.
    if (!DiaryFile::open(diary(), setup->plainFiles.at(entries)).ok() ||
        diary().entryCount() != entries)
        qFatal("the plain diary of %d entries did not open", entries);
    setup->grid->setCurrentCell(entries, Diary::SubjectColumn);
}

void openPrivateDiary(int entries)
{
    // Opened with the shared seal, the same one the file was written with.
    if (!PrivateDiaryFile::open(diary(), setup->privateFiles.at(entries), setup->seal,
                                *setup->environment)
             .ok() ||
        diary().entryCount() != entries)
        qFatal("the private diary of %d entries did not open", entries);
    setup->grid->setCurrentCell(entries, Diary::SubjectColumn);
}

// Each run opens the diary into an empty one, as after start-up.
void benchOpen(benchmark::State &state, int entries, bool sealed)
{
    for (auto _ : state) {
        // Emptied and settled before timing, so the events from clearing are not counted in the
        // Open.
        diary().clear();
        settle();
        timed(state, sealed ? openPrivate : openPlain, entries,
              [&] { sealed ? openPrivateDiary(entries) : openPlainDiary(entries); });
    }
    diary().clear();
}

void benchSave(benchmark::State &state, int entries, bool sealed)
{
    // Opened once, outside the loop, so every run saves the same unchanged diary.
    sealed ? openPrivateDiary(entries) : openPlainDiary(entries);
    // A name of no file yet: the runs after the first replace the file the
    // one before wrote, as a user's Save does.
    const QString saved =
        QFileInfo(setup->plainFiles.at(entries))
            .dir()
            .filePath(
                QStringLiteral("saved-%1-%2.dry").arg(sealed ? "private" : "plain").arg(entries));
    // The target and its previous copy are removed first, so the first run starts with neither
    // file present.
    QFile::remove(saved);
    QFile::remove(PrivateDiaryFile::previousCopyOf(saved));
    for (auto _ : state) {
        Result<> written;
        timed(state, sealed ? savePrivate : savePlain, entries,
              [&] { written = DiaryFile::save(diary(), saved); });
        if (!written.ok())
            qFatal("the diary was not saved: %s", qPrintable(written.message()));
    }
    diary().clear();
}

// A new entry saved as the entry dialog saves it once it has been answered,
// as the plain diary's entry save is timed with the window.
void benchEntrySave(benchmark::State &state, int entries, bool sealed)
{
    sealed ? openPrivateDiary(entries) : openPlainDiary(entries);
    const Environment &environment = *setup->environment;
    // Built once; every run saves the same draft through it.
    EntryCommands commands(setup->window, diary(), *setup->grid, environment);
    const BenchDiaries::Entry first = BenchDiaries::entry(0);
    // The first entry's day and time with its own subject, so the new entry's text file is found
    // at a known path.
    const EntryDraft draft{first.dateKey, first.time, QStringLiteral("a new entry"),
                           BenchDiaries::entryText(0)};
    // The path of the new entry's text, named with the diary's seal when it has one, so each run
    // can remove it afterwards.
    const QString textFile =
        environment.entryTextFile(draft.subject, draft.date, diary().seal().get()).value();
    for (auto _ : state) {
        timed(state, sealed ? entryPrivate : entryPlain, entries, [&] {
            // The callback returns true to whatever the save asks of it, so no dialog stops the
            // run.
            if (commands.saveEntry(draft, setup->window, [] { return true; }) !=
                EntryCommands::Saved::Yes)
                qFatal("the entry was not saved");
        });
        // Each run must leave one more entry and the new text file must exist. The entry is taken
        // to be at row entries and removed, so the next run adds to the same diary.
        if (diary().entryCount() != entries + 1 || !QFile::remove(textFile))
            qFatal("the new entry was not saved");
        diary().removeEntry(entries);
        settle();
    }
    diary().setModified(false);
    diary().clear();
}

// Reads the plain texts of the diary's entries, as plainly as it can be done.
void benchBareRead(benchmark::State &state, int entries)
{
    // The diary is opened only to list each row's subject and date. The texts of the largest diary
    // cover every size, so each listed file exists.
    writeLongTexts();
    openPlainDiary(entries);
    QStringList paths;
    for (int row = 0; row < diary().entryCount(); ++row) {
        const EntryRow entry = diary().row(row);
        paths.append(setup->plainTexts->entryTextFile(entry.subject, entry.date).value());
    }
    // Emptied before the runs; the reading needs only the paths.
    diary().clear();
    for (auto _ : state) {
        qint64 bytes = 0;
        timed(state, bareRead, entries, [&] { bytes = Baselines::bareRead(paths); });
        // Keeps the byte count in use, so the reads it comes from are not optimised away.
        benchmark::DoNotOptimize(bytes);
    }
}

// What the first search of Find in Texts does before it looks at a word:
// reads every text of the diary, opening each, and keeps it folded.
void benchFirstRead(benchmark::State &state, int entries)
{
    writeLongTexts();
    openPrivateDiary(entries);
    // The sealed texts' folder is used in place of the diary's own environment, with its regional
    // settings for case folding.
    const Environment &texts = *setup->sealedTexts;
    const TextSearch::CaseFold fold(texts.regional());
    for (auto _ : state) {
        // A new EntryTexts for each run, so every run is a first reading of all the texts.
        EntryTexts read(diary(), texts);
        timed(state, firstRead, entries, [&] { read.readTexts(fold); });
        // Any sealed text that is missing or unreadable stops the program, since a partial reading
        // would look faster.
        if (read.missingCount() != 0 || read.unreadableCount() != 0)
            qFatal("%d sealed texts were missing and %d could not be read", read.missingCount(),
                   read.unreadableCount());
    }
    diary().clear();
}

// Shows "-" when there is no time. Times under 10 ms get three decimals and longer ones get one,
// so 4.56789 shows as 4.568 and 123.456 as 123.5.
QString cell(double milliseconds)
{
    if (milliseconds < 0)
        return QStringLiteral("-");
    return QString::number(milliseconds, 'f', milliseconds < 10 ? 3 : 1);
}

// Returns -1 when the row has no samples, or none at this size; otherwise it returns their median.
double timeOf(const QString &row, int entries)
{
    const auto bySize = setup->samples.find(row);
    if (bySize == setup->samples.end())
        return -1;
    const auto samples = bySize->second.find(entries);
    return samples == bySize->second.end() ? -1 : ResultTable::median(samples->second);
}

// Left-aligns row names in 32 characters and right-aligns each size's median in 16. Each ratio at
// the largest size is -1 when either time is missing or the base is not positive. For example, a
// private Open of 30 ms against a plain one of 24 ms gives 1.25, within the limit of 1.5.
QString section(const ResultTable::LimitCheck &check)
{
    QString out;
    if (setup && !setup->samples.empty()) {
        out += QStringLiteral("\nPrivate diary against the same diary in the clear, median "
                              "milliseconds\n\n%1")
                   .arg(QStringLiteral("command"), -32);
        for (const int size : setup->sizes)
            out += QStringLiteral("%1").arg(QStringLiteral("%1 entries").arg(size), 16);
        out += u'\n';
        for (const QString &row : {openPlain, openPrivate, savePlain, savePrivate, entryPlain,
                                   entryPrivate, bareRead, firstRead}) {
            out += QStringLiteral("%1").arg(row, -32);
            for (const int size : setup->sizes)
                out += QStringLiteral("%1").arg(cell(timeOf(row, size)), 16);
            out += u'\n';
        }
        const int largest = setup->sizes.back();
        const auto ratio = [largest](const QString &row, const QString &against) {
            const double time = timeOf(row, largest);
            const double base = timeOf(against, largest);
            return time < 0 || base <= 0 ? -1 : time / base;
        };
        const QString at = QStringLiteral(" at %1").arg(largest);
        check(QStringLiteral("Private Open / plain Open") + at, ratio(openPrivate, openPlain),
              openRatioLimit, QString());
        check(QStringLiteral("Private Save / plain Save") + at, ratio(savePrivate, savePlain),
              saveRatioLimit, QString());
        check(QStringLiteral("Private entry save (new) / plain") + at,
              ratio(entryPrivate, entryPlain), entrySaveRatioLimit, QString());
        check(QStringLiteral("Private Find: first reading / bare read of texts") + at,
              ratio(firstRead, bareRead), firstReadRatioLimit, QString());
    }
    // The check divides the peak above the empty program by the records' size; 300 MB open, 100 MB
    // empty and 120 MB of records give about 1.67, within the limit of 2.
    if (memory.openKb > 0) {
        out += QStringLiteral("\nPeak memory (VmHWM): private diary of %1 entries open %2 MB "
                              "(file %3 MB, records %4 MB)\n")
                   .arg(memory.entries)
                   .arg(memory.openKb / 1024, 0, 'f', 1)
                   .arg(memory.fileKb / 1024, 0, 'f', 1)
                   .arg(memory.recordsKb / 1024, 0, 'f', 1);
        check(QStringLiteral("Private: peak memory above empty / records with %1 entries")
                  .arg(memory.entries),
              (memory.openKb - memory.emptyKb) / memory.recordsKb, memoryRatioLimit, QString());
    }
    // Reports the private diary as not run only when neither the table nor the memory line was
    // produced.
    return out.isEmpty() ? QStringLiteral("\nPrivate diary: not run\n") : out;
}

using Bench = std::function<void(benchmark::State &, int)>;

// Registers the benchmark as name/entries with manual time in milliseconds; an iterations value of
// 0 leaves the count to the library.
void add(const QString &name, int entries, const Bench &bench, int iterations = 0)
{
    auto *registered = benchmark::RegisterBenchmark(
        qPrintable(QStringLiteral("%1/%2").arg(name).arg(entries)),
        [bench, entries](benchmark::State &state) { bench(state, entries); });
    registered->UseManualTime()->Unit(benchmark::kMillisecond);
    if (iterations > 0)
        registered->Iterations(iterations);
}

} // namespace

QString password()
{
    return QLatin1String(passwordText);
}

// Returns an empty seal when the header cannot be read or the password does not unlock it; the
// reason given in why is dropped.
SharedSeal unlock(const QString &path)
{
    QString why;
    SealResult<PrivateHeader> header = PrivateDiaryFile::readHeader(path, why);
    if (!header.ok())
        return {};
    SealResult<DiaryKey> key = header->unlock(password());
    if (!key.ok())
        return {};
    return std::make_shared<const PrivateSeal>(PrivateSeal{std::move(*header), std::move(*key)});
}

QString memoryArgument(const QString &path)
{
    return QStringLiteral("--private-diary=") + path;
}

// The inverse of memoryArgument: "--private-diary=a.dry" gives "a.dry", and any other argument
// gives an empty string.
QString memoryPathOf(const QString &argument)
{
    const QString prefix = memoryArgument(QString());
    return argument.startsWith(prefix) ? argument.mid(prefix.size()) : QString();
}

void measurePeakMemory(int entries, double emptyKb, const MemoryChild &child)
{
    // Written here, so that the child's peak is the opening's alone.
    QTemporaryDir folder;
    // The files are written in this process, so the child only opens the private diary.
    const QString plainFile = BenchDiaries::writeDiaryFile(folder.path(), entries);
    const QString privateFile = folder.filePath(QStringLiteral("private.dry"));
    writePrivateDiary(plainFile, privateFile, makeSeal());
    // The records' size is taken as the plain diary file's size in kilobytes, measured before that
    // file is removed.
    memory.recordsKb = double(QFileInfo(plainFile).size()) / 1024;
    QFile::remove(plainFile);
    memory.entries = entries;
    memory.emptyKb = emptyKb;
    // The child gets the entry count and the private diary's path, and returns its peak and the
    // file's size, both in kilobytes.
    std::tie(memory.openKb, memory.fileKb) =
        child({QStringLiteral("--memory=%1").arg(entries), memoryArgument(privateFile)});
}

void registerBenchmarks(const std::vector<int> &sizes, const std::map<int, QString> &diaryFiles,
                        QWidget *window, Diary &diary, EntryGrid &grid, Environment &environment)
{
    setup = std::make_unique<Setup>();
    setup->sizes = sizes;
    setup->plainFiles = diaryFiles;
    setup->window = window;
    setup->diary = &diary;
    setup->grid = &grid;
    setup->environment = &environment;
    // One seal made before the loop serves every size's private diary.
    setup->seal = makeSeal();
    for (const int entries : sizes) {
        // Beside the plain diary: the window watches a diary's folder, and
        // what that costs depends on the folder, not on the diary.
        setup->privateFiles[entries] = QFileInfo(diaryFiles.at(entries))
                                           .dir()
                                           .filePath(QStringLiteral("private%1.dry").arg(entries));
        writePrivateDiary(diaryFiles.at(entries), setup->privateFiles[entries], setup->seal);
    }
    ResultTable::addSection(section);
    for (const int entries : sizes) {
        for (const bool sealed : {false, true}) {
            const QString kind = sealed ? QStringLiteral("private") : QStringLiteral("plain");
            // Counted as the window's Open is: the look for copies follows.
            add(
                QStringLiteral("Open (%1)").arg(kind), entries,
                [sealed](benchmark::State &state, int n) { benchOpen(state, n, sealed); }, 50);
            // Save and entry save leave the number of iterations to the library.
            add(QStringLiteral("Save (%1)").arg(kind), entries,
                [sealed](benchmark::State &state, int n) { benchSave(state, n, sealed); });
            add(QStringLiteral("Entry save (new, %1)").arg(kind), entries,
                [sealed](benchmark::State &state, int n) { benchEntrySave(state, n, sealed); });
        }
        // Both readings run five iterations, and all of them read the texts written once by
        // writeLongTexts.
        add(bareRead, entries, benchBareRead, 5);
        add(firstRead, entries, benchFirstRead, 5);
    }
}

} // namespace PrivateBench
