/*
 * Splits one line of text into the words whose spelling is checked. find cuts the line at white
 * space, skips any piece that looks like a web or e-mail address, and hands each run of letters,
 * digits and joiners in the rest to a Finder. The Finder drops a run holding any digit. Otherwise
 * it cuts the run at characters that are neither letters nor the dictionary's in-word characters,
 * trims each word's ends by the dictionary's start and end rules, and trims its core to its outer
 * letters. Positions are UTF-16 offsets.
 */
#include "spellingwords.h"

#include "spellingdictionary.h"

namespace SpellingWords
{

namespace
{

using Place = SpellingDictionary::Place;

// One character of a text, which may take two UTF-16 units.
struct Character {
    char32_t code = 0;
    int size = 1;
};

Character at(QStringView text, int i)
{
    const QChar unit = text[i];
    // A high surrogate with no low one after it, or a lone low one, is returned as itself, one
    // unit wide.
    if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(unit, text[i + 1]), 2};
    return {unit.unicode(), 1};
}

Character before(QStringView text, int end)
{
    if (end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate())
        return {QChar::surrogateToUcs4(text[end - 2], text[end - 1]), 2};
    return {text[end - 1].unicode(), 1};
}

bool isLetter(char32_t code)
{
    return QChar::isLetter(code) || QChar::isMark(code);
}

bool isDigit(char32_t code)
{
    return QChar::isNumber(code);
}

// What may join the parts of one written word: "well-known", "e.g.",
// "snake_case", "rock'n'roll".
bool isJoiner(char32_t code)
{
    return code == u'.' || code == u'\'' || code == u'’' ||
           QChar::category(code) == QChar::Punctuation_Dash ||
           QChar::category(code) == QChar::Punctuation_Connector;
}

bool isLetterAfter(QStringView text, int i)
{
    return i < text.size() && QChar::isLetterOrNumber(at(text, i).code);
}

// A web address ("https://...", "www....", "example.org/page") or an e-mail
// address ("name@example.org"), maybe in brackets or quotes.
bool isAddress(QStringView chunk)
{
    if (chunk.contains(u"://"))
        return true;
    qsizetype first = 0;
    while (first < chunk.size() && !chunk[first].isLetterOrNumber())
        ++first;
    const QStringView bare = chunk.sliced(first);
    if (bare.startsWith(u"www.", Qt::CaseInsensitive) ||
        bare.startsWith(u"mailto:", Qt::CaseInsensitive))
        return true;
    const qsizetype atSign = bare.indexOf(u'@');
    if (atSign > 0) {
        const qsizetype dot = bare.indexOf(u'.', atSign);
        if (dot > atSign + 1 && isLetterAfter(bare, int(dot + 1)))
            return true;
    }
    const qsizetype slash = bare.indexOf(u'/');
    // For "example.org/page" the slash is at 11 and the dot before it at 7, so it counts; a dot
    // only after the slash, as in "and/or.", does not.
    const qsizetype dot = slash > 0 ? bare.first(slash).indexOf(u'.') : -1;
    return dot > 0 && isLetterAfter(bare, int(dot + 1));
}

class Finder
{
public:
    Finder(const SpellingDictionary &dictionary, std::vector<SpellingWord> &words)
        : dictionary_(dictionary), words_(words)
    {
    }

    // A stretch of letters, digits and joiners: either one word with a
    // digit, left alone, or words split by the dictionary's rules.
    void addCompound(QStringView text, int start, int end)
    {
        // A digit anywhere drops the whole run: "COVID-19" and "3rd" yield no word at all.
        for (int i = start; i < end; i += at(text, i).size) {
            if (isDigit(at(text, i).code))
                return;
        }
        int i = start;
        while (i < end) {
            const Character character = at(text, i);
            // A joiner the dictionary does not take inside a word cuts the run here, so
            // "well-known" becomes two words unless the hyphen is a word character.
            if (!isInWord(character.code)) {
                i += character.size;
                continue;
            }
            const int wordStart = i;
            while (i < end && isInWord(at(text, i).code))
                i += at(text, i).size;
            addWord(text, wordStart, i);
        }
    }

    bool isInCompound(char32_t code) const
    {
        return isInWord(code) || isDigit(code) || isJoiner(code);
    }

private:
    bool isInWord(char32_t code) const
    {
        return isLetter(code) || dictionary_.isWordCharacter(code, Place::Inside);
    }

    // Drops what the dictionary lets no word begin or end with: the
    // apostrophe that ends a quotation, the hyphen at the end of an English
    // word.
    void addWord(QStringView text, int start, int end)
    {
        // If the dictionary takes the apostrophe inside words and at their start, "'tis" keeps it
        // in the word, while its core, taken next, starts at the t.
        while (start < end && !isLetter(at(text, start).code) &&
               !dictionary_.isWordCharacter(at(text, start).code, Place::Start))
            start += at(text, start).size;
        while (end > start && !isLetter(before(text, end).code) &&
               !dictionary_.isWordCharacter(before(text, end).code, Place::End))
            end -= before(text, end).size;
        int coreStart = start;
        int coreEnd = end;
        while (coreStart < coreEnd && !isLetter(at(text, coreStart).code))
            coreStart += at(text, coreStart).size;
        while (coreEnd > coreStart && !isLetter(before(text, coreEnd).code))
            coreEnd -= before(text, coreEnd).size;
        if (coreStart < coreEnd)
            words_.push_back({start, end - start, coreStart, coreEnd - coreStart});
    }

    const SpellingDictionary &dictionary_;
    std::vector<SpellingWord> &words_;
};

} // namespace

std::vector<SpellingWord> find(QStringView text, const SpellingDictionary &dictionary)
{
    std::vector<SpellingWord> words;
    Finder finder(dictionary, words);
    const int size = int(text.size());
    int i = 0;
    while (i < size) {
        while (i < size && text[i].isSpace())
            ++i;
        const int chunkStart = i;
        while (i < size && !text[i].isSpace())
            ++i;
        // Trailing white space leaves an empty chunk at the end of the line, which is skipped, as
        // is any address.
        if (i == chunkStart || isAddress(text.sliced(chunkStart, i - chunkStart)))
            continue;
        int j = chunkStart;
        while (j < i) {
            const Character character = at(text, j);
            if (!finder.isInCompound(character.code)) {
                j += character.size;
                continue;
            }
            const int compoundStart = j;
            while (j < i && finder.isInCompound(at(text, j).code))
                j += at(text, j).size;
            finder.addCompound(text, compoundStart, j);
        }
    }
    return words;
}

} // namespace SpellingWords
