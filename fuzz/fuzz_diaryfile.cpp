// Any bytes under a diary's name: the file opens as a diary whose grid ends
// in a blank row, and saving it gives whole 95-byte records that open again
// as the same rows.
#include "document/diaryfile.h"
#include "fuzzapplication.h"
#include "main_window/entrygrid.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace
{

QTemporaryDir *folder = nullptr;

std::vector<GridRow> dataRows(const EntryGrid &grid)
{
    std::vector<GridRow> rows;
    for (int row = 1; row < grid.rows(); ++row)
        rows.push_back({grid.cell(row, 0), grid.cell(row, 1), grid.cell(row, 2)});
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApplication(argc, argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = folder->filePath(QStringLiteral("fuzzed.dry"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    DiaryReadResult opened = DiaryFile::read(path);
    FUZZ_REQUIRE(opened.ok());
    FUZZ_REQUIRE(!opened.rows.empty());
    FUZZ_REQUIRE(opened.rows.size() <= size / DiaryRecord::Length + 1);

    static EntryGrid grid;
    grid.setRows(2);
    grid.replaceDataRows(std::move(opened.rows));
    const int last = grid.rows() - 1;
    FUZZ_REQUIRE(last >= 1);
    FUZZ_REQUIRE(grid.cell(last, 0).isEmpty() && grid.cell(last, 1).isEmpty() &&
                 grid.cell(last, 2).isEmpty());

    const QByteArray saved = DiaryFile::encode(grid);
    FUZZ_REQUIRE(saved.size() == qsizetype(last) * DiaryRecord::Length);
    for (qsizetype end = DiaryRecord::Length - 1; end < saved.size(); end += DiaryRecord::Length)
        FUZZ_REQUIRE(saved[end] == '\r');
    FUZZ_REQUIRE(DiaryFile::write(path, saved).isEmpty());

    const DiaryReadResult reopened = DiaryFile::read(path);
    FUZZ_REQUIRE(reopened.ok());
    FUZZ_REQUIRE(reopened.rows == dataRows(grid));
    return 0;
}
