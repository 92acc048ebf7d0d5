#include "textsearch.h"

#include "codepage.h"
#include "regionalsettings.h"

#include <algorithm>
#include <cstring>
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
    static constexpr std::string_view byFrequency = "zqxjkvbpygfwmucldrhsnioate";
    const auto place = byFrequency.find(byte);
    return place == std::string_view::npos ? -1 : int(place);
}

} // namespace

CaseFold::CaseFold(const RegionalSettings &regional)
{
    std::array<int, 256> capitals{};
    for (int byte = 0; byte < 256; ++byte) {
        const char original = char(byte);
        const QString lowered = regional.toLower(CodePage::decode(QByteArrayView(&original, 1)));
        lower_[std::size_t(byte)] = original;
        upper_[std::size_t(byte)] = original;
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
        if (capitals[target] != 1 || lower_[target] != char(target)) {
            lower_[std::size_t(byte)] = char(byte);
            continue;
        }
        upper_[target] = char(byte);
    }
}

QByteArray CaseFold::lowered(QByteArrayView bytes) const
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), out.begin(),
                   [this](char byte) { return lower(byte); });
    return out;
}

QByteArray CaseFold::lowered(const QString &text) const
{
    return lowered(QByteArrayView(CodePage::encode(text)));
}

Query::Query(const QString &typed, const CaseFold &fold)
{
    for (const QString &word : typed.simplified().split(QChar(u' '), Qt::SkipEmptyParts)) {
        if (!CodePage::holds(word))
            unmatchable_ = true;
        else
            words_.push_back(fold.lowered(word));
    }
    // The longest word is the rarest, as a rule: it is looked for first.
    std::stable_sort(words_.begin(), words_.end(),
                     [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
    for (const QByteArray &word : words_) {
        const auto rarest = std::min_element(
            word.begin(), word.end(), [](char a, char b) { return commonness(a) < commonness(b); });
        found_.push_back({word, rarest - word.begin()});
    }
}

qsizetype Query::Word::indexIn(QByteArrayView lowered, qsizetype from) const
{
    const qsizetype length = bytes.size();
    if (lowered.size() - from < length)
        return -1;
    const char wanted = bytes[rarest];
    const char *begin = lowered.data();
    const char *at = begin + from + rarest;
    // The last place the rarest letter can stand with the word around it.
    const char *last = begin + lowered.size() - (length - rarest);
    while (at <= last) {
        at = static_cast<const char *>(std::memchr(at, wanted, std::size_t(last - at + 1)));
        if (!at)
            return -1;
        if (std::memcmp(at - rarest, bytes.constData(), std::size_t(length)) == 0)
            return at - rarest - begin;
        ++at;
    }
    return -1;
}

bool Query::matches(QByteArrayView lowered) const
{
    if (unmatchable_ || found_.empty())
        return false;
    return std::all_of(found_.begin(), found_.end(),
                       [lowered](const Word &word) { return word.indexIn(lowered) >= 0; });
}

bool Query::narrows(const Query &previous) const
{
    if (previous.isEmpty() || previous.unmatchable_)
        return false;
    return std::all_of(previous.words_.begin(), previous.words_.end(), [this](const QByteArray &w) {
        return std::any_of(words_.begin(), words_.end(),
                           [&w](const QByteArray &v) { return v.contains(w); });
    });
}

QList<std::pair<int, int>> Query::occurrences(QByteArrayView lowered) const
{
    QList<std::pair<int, int>> found;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const int length = int(words_[i].size());
        for (qsizetype at = found_[i].indexIn(lowered); at >= 0;
             at = found_[i].indexIn(lowered, at + length))
            found.append({int(at), int(at) + length});
    }
    std::sort(found.begin(), found.end());
    QList<std::pair<int, int>> joined;
    for (const auto &range : found) {
        if (!joined.isEmpty() && range.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, range.second);
        else
            joined.append(range);
    }
    return joined;
}

ShownLine shownLine(QByteArrayView text, QByteArrayView lowered, const Query &query)
{
    // The line to show, as [start, end) in the text.
    std::pair<qsizetype, qsizetype> chosen{-1, -1};
    std::pair<qsizetype, qsizetype> holdingSome{-1, -1};
    std::pair<qsizetype, qsizetype> firstWritten{-1, -1};
    for (qsizetype start = 0; start <= lowered.size() && chosen.first < 0;) {
        qsizetype end = lowered.indexOf('\n', start);
        if (end < 0)
            end = lowered.size();
        const QByteArrayView line = lowered.sliced(start, end - start);
        if (query.matches(line))
            chosen = {start, end};
        else if (holdingSome.first < 0 && !query.occurrences(line).isEmpty())
            holdingSome = {start, end};
        if (firstWritten.first < 0 && !line.trimmed().isEmpty())
            firstWritten = {start, end};
        start = end + 1;
    }
    if (chosen.first < 0)
        chosen = holdingSome.first >= 0 ? holdingSome : firstWritten;
    if (chosen.first < 0)
        return {};

    const qsizetype length = chosen.second - chosen.first;
    ShownLine shown{CodePage::decode(text.sliced(chosen.first, length)),
                    query.occurrences(lowered.sliced(chosen.first, length))};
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
        shown.words.removeIf([](const auto &range) { return range.first >= longestShown; });
        for (auto &range : shown.words)
            range.second = std::min(range.second, longestShown);
    }
    return shown;
}

} // namespace TextSearch
