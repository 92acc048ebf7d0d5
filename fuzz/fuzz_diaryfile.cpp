// Any bytes under a diary's name: they open as a diary whose last row is
// blank, every text fits its field without the spaces around it, and saving
// that diary gives whole 95-byte records that open again as the same rows.
#include "core/diary.h"
#include "core/diaryfile.h"
#include "fuzzrequire.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    std::vector<EntryRow> rows = DiaryFile::decode(bytes);
    const std::size_t records = size / DiaryRecord::Length;
    FUZZ_REQUIRE(rows.size() == records || rows.size() == records + 1);
    FUZZ_REQUIRE(rows.back().isBlank());
    for (const EntryRow &row : rows) {
        FUZZ_REQUIRE(row.date.size() <= DiaryRecord::DateWidth);
        FUZZ_REQUIRE(row.time.size() <= DiaryRecord::TimeWidth);
        FUZZ_REQUIRE(row.subject.size() <= DiaryRecord::SubjectWidth);
        for (const QString *text : {&row.date, &row.time, &row.subject})
            FUZZ_REQUIRE(!text->startsWith(u' ') && !text->endsWith(u' '));
    }

    const std::vector<EntryRow> opened = rows;
    Diary diary;
    diary.load(std::move(rows), QStringLiteral("fuzzed.dry"));
    FUZZ_REQUIRE(std::size_t(diary.rowCount()) == opened.size());
    FUZZ_REQUIRE(!diary.isModified());

    const QByteArray saved = DiaryFile::encode(diary);
    FUZZ_REQUIRE(saved.size() == qsizetype(opened.size()) * DiaryRecord::Length);
    for (qsizetype end = DiaryRecord::Length - 1; end < saved.size(); end += DiaryRecord::Length)
        FUZZ_REQUIRE(saved[end] == '\r');
    FUZZ_REQUIRE(DiaryFile::decode(saved) == opened);
    return 0;
}
