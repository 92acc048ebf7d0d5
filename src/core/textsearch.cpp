/*
 * Finds the typed words in lowered entry texts and picks the line shown with a result. CaseFold is
 * built once from the regional settings into two 256-entry byte tables, lowering and its way back,
 * plus the high bytes whose folded form lies outside the code page. Query folds each typed word
 * twice, into code page bytes and into UTF-8, and keeps each set longest first with the place of
 * its rarest letter. matches and occurrences run those words over a text already lowered, so the
 * text must be lowered with the same fold as the query or its bytes will not meet. shownLine
 * chooses a line with both, maps byte ranges to characters and cuts the line for display.
 */
#include "textsearch.h"

#include "codepage.h"
#include "regionalsettings.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

namespace TextSearch
{

namespace
{

// A line whose first word lies further in than a narrow column shows is
// shown from a little before that word; and it is cut after longestShown.
constexpr int farIn = 40;
constexpr int leadBeforeWord = 20;
constexpr int longestShown = 240;
const QString ellipsis = QStringLiteral("\u2026");

// How common a letter is in written text, from the rarest to the most
// common; every other byte counts as rarer than any letter.
int commonness(char byte)
{
    // Any byte not in the list, such as a digit or a high byte, gets -1 and so counts as the
    // rarest: in "zoo" the z scores 0 and the o 21, so z is chosen.
    static constexpr std::string_view byFrequency = "zqxjkvbpygfwmucldrhsnioate";
    const auto place = byFrequency.find(byte);
    return place == std::string_view::npos ? -1 : int(place);
}

} // namespace

CaseFold::CaseFold(const RegionalSettings &regional) : locale_(regional.locale())
{
    // For each lower case byte, how many other bytes lower to it; a count above one makes the way
    // back uncertain.
    std::array<int, 256> capitals{};
    for (int byte = 0; byte < 256; ++byte) {
        const char original = char(byte);
        const QString lowered = regional.toLower(CodePage::decode(QByteArrayView(&original, 1)));
        lower_[std::size_t(byte)] = original;
        upper_[std::size_t(byte)] = original;
        // Only a single character that the code page holds gives a target; otherwise the byte
        // stays itself in both tables.
        if (lowered.size() == 1 && CodePage::holds(lowered)) {
            const char target = CodePage::encode(lowered).front();
            lower_[std::size_t(byte)] = target;
            if (target != original)
                ++capitals[static_cast<unsigned char>(target)];
        }
    }
    // A byte is folded only where the way back is certain: its lower case
    // is a lower case byte, and no other byte has the same one. The code
    // page's letters all pair off one to one under every regional setting.
    for (int byte = 0; byte < 256; ++byte) {
        const auto target = static_cast<unsigned char>(lower_[std::size_t(byte)]);
        if (target == byte)
            continue;
        // Two bytes lowering to one target, or a target that itself lowers further, undo the fold,
        // so upper_ of that target keeps pointing at itself.
        if (capitals[target] != 1 || lower_[target] != char(target)) {
            lower_[std::size_t(byte)] = char(byte);
            continue;
        }
        upper_[target] = char(byte);
    }
    // For each high byte whose folded form the code page cannot hold, that form is recorded with
    // the byte's lower case, so that a typed character of that form is found as this byte.
    for (int byte = 0x80; byte < 256; ++byte) {
        const char original = char(byte);
        const QString folded = this->folded(CodePage::decode(QByteArrayView(&original, 1)));
        if (!CodePage::holds(folded))
            foldsBeyond_.emplace_back(folded.front().unicode(), lower(original));
    }
}

QByteArray CaseFold::lowered(QByteArrayView bytes) const
{
    // One byte out for each byte in, so every place in the lowered text is the same place in the
    // original.
    QByteArray out(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), out.begin(),
                   [this](char byte) { return lower(byte); });
    return out;
}

QByteArray CaseFold::lowered(const QString &text) const
{
    return lowered(QByteArrayView(CodePage::encode(text)));
}

QString CaseFold::folded(const QString &character) const
{
    // The locale's lowering and then case folding are each kept only when they leave the length
    // unchanged; anything that would grow or shrink falls back to the character itself.
    const QString lowered = locale_.toLower(character);
    const QString folded =
        (lowered.size() == character.size() ? lowered : character).toCaseFolded();
    return folded.size() == character.size() ? folded : character;
}

std::optional<QByteArray> CaseFold::foldedForCodePage(QStringView typed) const
{
    QByteArray out;
    out.reserve(typed.size());
    for (const QChar character : typed) {
        const QString alone(character);
        if (CodePage::holds(alone)) {
            out.append(lower(CodePage::encode(alone).front()));
            continue;
        }
        const QString folded = this->folded(alone);
        if (CodePage::holds(folded)) {
            out.append(lower(CodePage::encode(folded).front()));
            continue;
        }
        // A linear search of the few recorded folds; nullopt here makes the whole word unmatchable
        // in code page texts.
        const auto beyond =
            std::find_if(foldsBeyond_.begin(), foldsBeyond_.end(), [&folded](const auto &fold) {
                return fold.first == folded.front().unicode();
            });
        if (beyond == foldsBeyond_.end())
            return std::nullopt;
        out.append(beyond->second);
    }
    return out;
}

QByteArray CaseFold::loweredUtf8(QStringView text) const
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // ASCII goes through the byte table; anything else, with a whole surrogate pair taken
        // together, is folded as one character and appended as UTF-8.
        if (text[i].unicode() < 0x80) {
            out.append(lower(char(text[i].unicode())));
            ++i;
            continue;
        }
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        out.append(folded(text.sliced(i, length).toString()).toUtf8());
        i += length;
    }
    return out;
}

Query::Query(const QString &typed, const CaseFold &fold)
{
    // Every word goes into the UTF-8 set, which is why isEmpty looks at that set alone.
    for (const QString &word : typed.simplified().split(QChar(u' '), Qt::SkipEmptyParts)) {
        utf8_.add(fold.loweredUtf8(word));
        if (std::optional<QByteArray> inCodePage = fold.foldedForCodePage(word))
            codePage_.add(std::move(*inCodePage));
        else
            codePage_.unmatchable = true;
    }
}

void Query::Words::add(QByteArray word)
{
    const auto rarest = std::min_element(
        word.begin(), word.end(), [](char a, char b) { return commonness(a) < commonness(b); });
    const qsizetype place = rarest - word.begin();
    // The longest word is the rarest, as a rule: it is looked for first.
    const auto after = std::find_if(words.begin(), words.end(), [&word](const Word &w) {
        return w.bytes.size() < word.size();
    });
    words.insert(after, Word{std::move(word), place});
}

bool Query::Words::partOf(const Words &later) const
{
    // A previous query that could find nothing in code page texts cannot vouch for one that can,
    // so it does not narrow it.
    if (unmatchable && !later.unmatchable)
        return false;
    return std::all_of(words.begin(), words.end(), [&later](const Word &w) {
        return std::any_of(later.words.begin(), later.words.end(),
                           [&w](const Word &v) { return v.bytes.contains(w.bytes); });
    });
}

qsizetype Query::Word::indexIn(QByteArrayView lowered, qsizetype from) const
{
    const qsizetype length = bytes.size();
    // The word cannot fit after from, so there is nothing to find.
    if (lowered.size() - from < length)
        return -1;
    const char wanted = bytes[rarest];
    const char *begin = lowered.data();
    // at and last bound where the rarest letter may stand: for "zoo" with its rarest letter at 0
    // in a text of 5 bytes, last is place 2 and memchr scans places 0 to 2.
    const char *at = begin + from + rarest;
    // The last place the rarest letter can stand with the word around it.
    const char *last = begin + lowered.size() - (length - rarest);
    while (at <= last) {
        at = static_cast<const char *>(std::memchr(at, wanted, std::size_t(last - at + 1)));
        if (!at)
            return -1;
        // The whole word is compared from its start; on a mismatch the scan resumes one byte
        // later.
        if (std::memcmp(at - rarest, bytes.constData(), std::size_t(length)) == 0)
            return at - rarest - begin;
        ++at;
    }
    return -1;
}

bool Query::matches(QByteArrayView lowered, Encoding encoding) const
{
    const Words &set = in(encoding);
    // An empty query matches nothing, as does an unmatchable one.
    if (set.unmatchable || set.words.empty())
        return false;
    return std::all_of(set.words.begin(), set.words.end(),
                       [lowered](const Word &word) { return word.indexIn(lowered) >= 0; });
}

bool Query::narrows(const Query &previous) const
{
    return !previous.isEmpty() && previous.codePage_.partOf(codePage_) &&
           previous.utf8_.partOf(utf8_);
}

QList<std::pair<int, int>> Query::occurrences(QByteArrayView lowered, Encoding encoding) const
{
    QList<std::pair<int, int>> found;
    for (const Word &word : in(encoding).words) {
        const int length = int(word.bytes.size());
        // The next search starts after the whole occurrence, so overlaps of one word with itself
        // are not found twice.
        for (qsizetype at = word.indexIn(lowered); at >= 0; at = word.indexIn(lowered, at + length))
            found.append({int(at), int(at) + length});
    }
    std::sort(found.begin(), found.end());
    QList<std::pair<int, int>> joined;
    for (const auto &range : found) {
        // Ranges that overlap or touch are joined: (2,5) and (5,7) become (2,7).
        if (!joined.isEmpty() && range.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, range.second);
        else
            joined.append(range);
    }
    return joined;
}

ShownLine shownLine(QByteArrayView text, QByteArrayView lowered, const Query &query,
                    Encoding encoding)
{
    // The line to show, as [start, end) in lowered, and which line it is.
    struct Line {
        qsizetype start = -1;
        qsizetype end = -1;
        qsizetype number = -1;
    };
    Line chosen;
    Line holdingSome;
    Line firstWritten;
    // The loop ends at the first line holding all words; start may equal the size so that a last,
    // empty line is still seen.
    for (qsizetype start = 0, number = 0; start <= lowered.size() && chosen.start < 0; ++number) {
        qsizetype end = lowered.indexOf('\n', start);
        if (end < 0)
            end = lowered.size();
        const QByteArrayView line = lowered.sliced(start, end - start);
        if (query.matches(line, encoding))
            chosen = {start, end, number};
        else if (holdingSome.start < 0 && !query.occurrences(line, encoding).isEmpty())
            holdingSome = {start, end, number};
        if (firstWritten.start < 0 && !line.trimmed().isEmpty())
            firstWritten = {start, end, number};
        start = end + 1;
    }
    if (chosen.start < 0)
        chosen = holdingSome.start >= 0 ? holdingSome : firstWritten;
    if (chosen.start < 0)
        return {};

    // The same line of the text: folding keeps the lines, if not the bytes.
    qsizetype start = 0;
    // Lines are found again in text by their number, since UTF-8 folding can change byte places
    // but never line counts.
    for (qsizetype number = 0; number < chosen.number; ++number)
        start = text.indexOf('\n', start) + 1;
    qsizetype end = text.indexOf('\n', start);
    if (end < 0)
        end = text.size();
    const QByteArrayView line = text.sliced(start, end - start);
    const QByteArrayView loweredLine = lowered.sliced(chosen.start, chosen.end - chosen.start);
    ShownLine shown{encoding == Encoding::Utf8 ? QString::fromUtf8(line) : CodePage::decode(line),
                    query.occurrences(loweredLine, encoding)};
    if (encoding == Encoding::Utf8) {
        // From places among the bytes to places among the characters, of
        // which the folded line has as many.
        for (auto &range : shown.words) {
            // Decoding the lowered prefix gives a count of characters, the same count as in the
            // original line.
            range = {int(QString::fromUtf8(loweredLine.first(range.first)).size()),
                     int(QString::fromUtf8(loweredLine.first(range.second)).size())};
        }
    }
    // With the first word at 50: cut is 30, a blank at 34 moves it to 35, and the word lands at 50
    // + 1 - 35 = 16 after the ellipsis.
    if (!shown.words.isEmpty() && shown.words.front().first > farIn) {
        // Start at a word, a little before the first one found.
        int cut = shown.words.front().first - leadBeforeWord;
        const int blank = int(shown.text.indexOf(u' ', cut));
        if (blank >= 0 && blank < shown.words.front().first)
            cut = blank + 1;
        shown.text = ellipsis + shown.text.mid(cut);
        for (auto &range : shown.words) {
            range.first += int(ellipsis.size()) - cut;
            range.second += int(ellipsis.size()) - cut;
        }
    }
    if (shown.text.size() > longestShown) {
        shown.text = shown.text.left(longestShown) + ellipsis;
        // Ranges beginning past the cut are dropped and those crossing it are clipped to it.
        shown.words.removeIf([](const auto &range) { return range.first >= longestShown; });
        for (auto &range : shown.words)
            range.second = std::min(range.second, longestShown);
    }
    return shown;
}

} // namespace TextSearch
