// Any bytes as an entry's text file: every byte that is not a line end shows
// as one character of the text (every UTF-8 character, behind the UTF-8
// byte-order mark), saving the text unchanged and opening it again shows the
// very same text, and a file as the program writes it keeps its bytes through
// that.
#include "core/codepage.h"
#include "core/entrytextfile.h"
#include "fuzzrequire.h"

#include <QStringDecoder>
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

const QByteArray utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// The characters behind the mark, when they are whole UTF-8 that the code page
// could not hold; null otherwise.
QString wholeUtf8Beyond1252(const QByteArray &content)
{
    if (!content.startsWith(utf8Mark))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8(QByteArrayView(content).sliced(utf8Mark.size()));
    if (utf8.hasError() || CodePage::holds(text))
        return {};
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    FUZZ_REQUIRE(CodePage::encode(CodePage::decode(content)) == content);

    const QString text = EntryTextFile::textOf(content);
    FUZZ_REQUIRE(!text.contains(u'\r'));
    const bool marked = content.startsWith(utf8Mark);
    const QString utf8 = wholeUtf8Beyond1252(content);
    if (!marked)
        FUZZ_REQUIRE(text.size() - text.count(u'\n') == countOtherThanLineEnds(content));
    else if (!utf8.isNull())
        FUZZ_REQUIRE(text.size() - text.count(u'\n') ==
                     utf8.size() - utf8.count(u'\r') - utf8.count(u'\n'));

    const QByteArray saved = EntryTextFile::contentOf(text);
    FUZZ_REQUIRE(saved.endsWith("\r\n"));
    FUZZ_REQUIRE(EntryTextFile::textOf(saved) == text);
    FUZZ_REQUIRE(saved.startsWith(utf8Mark) ==
                 (!CodePage::holds(text) || text.startsWith(QStringView(u"\u00EF\u00BB\u00BF"))));
    if (asTheProgramWritesIt(content) && (!marked || !utf8.isNull()))
        FUZZ_REQUIRE(saved == content);
    return 0;
}
