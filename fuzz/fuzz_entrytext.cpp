// Any bytes as an entry's text file, read into the entry dialog: no word is
// dropped on the way in, and saving what the dialog shows and opening it
// again shows the very same text.
#include "entries/entrytextfile.h"
#include "entries/frmdiarydetails.h"
#include "fuzzapplication.h"
#include "main_window/entrygrid.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static EntryGrid grid;
    static frmDiaryDetails dialog(grid, nullptr);

    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString read = EntryTextFile::textOf(content);
    dialog.setText(read);
    const QString shown = dialog.text();

    FUZZ_REQUIRE(shown == read);

    const QByteArray saved = EntryTextFile::contentOf(shown);
    FUZZ_REQUIRE(saved.endsWith("\r\n"));
    FUZZ_REQUIRE(EntryTextFile::textOf(saved) == shown);
    return 0;
}
