#include "exportbench.h"

#include "core/diary.h"
#include "core/environment.h"
#include "document/exportcommand.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <optional>

namespace ExportBench
{

namespace
{

const char *const commandName = "Export with 1 KB texts";

} // namespace

QString command()
{
    return QLatin1String(commandName);
}

QString limitLine(int entries)
{
    return QStringLiteral("Export %1 entries with 1 KB texts / bare read of texts")
        .arg(QLocale(QLocale::English).toString(entries));
}

void run(benchmark::State &state, int entries, QWidget *window, const Diary &diary,
         const Environment &environment, Timed timed)
{
    ExportCommand exporting(window, diary, environment);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("diary.md"));
    for (auto _ : state) {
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
