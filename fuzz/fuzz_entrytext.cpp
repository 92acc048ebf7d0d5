// Any bytes as an entry's text file: every byte that is not a line end shows
// as one character of the text, saving the text unchanged and opening it
// again shows the very same text, and a file as the program writes it keeps
// its bytes through that.
#include "core/codepage.h"
#include "core/entrytextfile.h"
#include "fuzzrequire.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace
{

qsizetype countOtherThanLineEnds(const QByteArray &bytes)
{
    return std::count_if(bytes.begin(), bytes.end(),
                         [](char byte) { return byte != '\r' && byte != '\n'; });
}

// CR LF after every line, the last one included, and no CR or LF alone.
bool asTheProgramWritesIt(const QByteArray &content)
{
    if (!content.endsWith("\r\n"))
        return false;
    const QByteArray withoutLineEnds = QByteArray(content).replace("\r\n", "");
    return !withoutLineEnds.contains('\r') && !withoutLineEnds.contains('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    FUZZ_REQUIRE(CodePage::encode(CodePage::decode(content)) == content);

    const QString text = EntryTextFile::textOf(content);
    FUZZ_REQUIRE(!text.contains(u'\r'));
    FUZZ_REQUIRE(text.size() - text.count(u'\n') == countOtherThanLineEnds(content));

    const QByteArray saved = EntryTextFile::contentOf(text);
    FUZZ_REQUIRE(saved.endsWith("\r\n"));
    FUZZ_REQUIRE(EntryTextFile::textOf(saved) == text);
    if (asTheProgramWritesIt(content))
        FUZZ_REQUIRE(saved == content);
    return 0;
}
