#include "exportbench.h"

#include "baselines.h"
#include "core/diary.h"
#include "core/environment.h"
#include "document/exportcommand.h"
#include "resulttable.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <chrono>
#include <optional>

namespace ExportBench
{

namespace
{

const char *const commandName = "Export with 1 KB texts";
const char *const bareReadName = "Bare read of texts by date";

// The texts' files in the order the export reads them: by the entries' days.
QStringList pathsByDate(const Diary &diary, const Environment &environment,
                        const std::vector<int> &rows)
{
    QStringList paths;
    for (const int row : rows)
        paths.append(environment
                         .entryTextFile(diary.cell(row, Diary::SubjectColumn),
                                        diary.cell(row, Diary::DateColumn))
                         .value());
    return paths;
}

} // namespace

QString command()
{
    return QLatin1String(commandName);
}

QString bareRead()
{
    return QLatin1String(bareReadName);
}

QString limitLine(int entries)
{
    return QStringLiteral("Export %1 entries with 1 KB texts / bare read of texts by date")
        .arg(QLocale(QLocale::English).toString(entries));
}

void run(benchmark::State &state, int entries, QWidget *window, const Diary &diary,
         const Environment &environment, Timed timed)
{
    ExportCommand exporting(window, diary, environment);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("diary.md"));
    const QStringList paths =
        pathsByDate(diary, environment,
                    DiaryExport::select(DiaryExport::datesOf(diary, environment.regional())).rows);
    for (auto _ : state) {
        // The bench's diaries have their entries' days in no order, so the
        // export reads the texts in another order than they were written,
        // which takes the system longer than reading them as written. The
        // export is measured against the same reading, in turns with it, so
        // that both meet the same load; the iteration's time is the export's.
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Baselines::bareRead(paths));
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        ResultTable::record(QLatin1String(bareReadName), entries, took.count());
        // Each run writes a new file, as a user's export mostly does.
        QFile::remove(path);
        std::optional<Result<ExportCommand::Exported>> exported;
        timed(state, commandName, entries, [&] {
            // The command reads the date keys once, and chooses the entries.
            exported = exporting.exportTo(
                path, DiaryExport::Format::Markdown,
                DiaryExport::select(DiaryExport::datesOf(diary, environment.regional())));
        });
        if (!exported->ok() || exported->value().summary.entries != diary.entryCount() ||
            exported->value().summary.unreadable != 0)
            qFatal("the export of %d entries failed: %s", entries, qPrintable(exported->message()));
    }
}

} // namespace ExportBench
