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
    Diary diary;
    diary.load(DiaryFile::decode(bytes), QStringLiteral("fuzzed.dry"));
    const int records = int(size / DiaryRecord::Length);
    FUZZ_REQUIRE(diary.rowCount() == records || diary.rowCount() == records + 1);
    FUZZ_REQUIRE(diary.row(diary.rowCount() - 1).isBlank());
    FUZZ_REQUIRE(!diary.isModified());
    std::vector<EntryRow> opened;
    for (int row = 0; row < diary.rowCount(); ++row) {
        const EntryRow entry = diary.row(row);
        FUZZ_REQUIRE(entry.date.size() <= DiaryRecord::DateWidth);
        FUZZ_REQUIRE(entry.time.size() <= DiaryRecord::TimeWidth);
        FUZZ_REQUIRE(entry.subject.size() <= DiaryRecord::SubjectWidth);
        for (const QString *text : {&entry.date, &entry.time, &entry.subject})
            FUZZ_REQUIRE(!text->startsWith(u' ') && !text->endsWith(u' '));
        opened.push_back(entry);
    }

    const QByteArray saved = DiaryFile::encode(diary);
    FUZZ_REQUIRE(saved.size() == qsizetype(opened.size()) * DiaryRecord::Length);
    for (qsizetype end = DiaryRecord::Length - 1; end < saved.size(); end += DiaryRecord::Length)
        FUZZ_REQUIRE(saved[end] == '\r');
    Diary reopened;
    reopened.load(DiaryFile::decode(saved), QStringLiteral("saved.dry"));
    FUZZ_REQUIRE(reopened.rowCount() == int(opened.size()));
    for (int row = 0; row < reopened.rowCount(); ++row)
        FUZZ_REQUIRE(reopened.row(row) == opened[std::size_t(row)]);
    return 0;
}
