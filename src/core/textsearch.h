#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <vector>

class RegionalSettings;

// Finding entries by words of their subjects and free texts. Every entry text
// is in the code page, one byte per character, so a text is searched as
// bytes lower-cased byte by byte: a search runs through plain memory, and
// each byte still stands for the character at the same place.
namespace TextSearch
{

// The lower case of each code page byte by the regional settings, and the
// way back to the capital for the bytes that have one.
class CaseFold
{
public:
    explicit CaseFold(const RegionalSettings &regional);

    char lower(char byte) const { return lower_[static_cast<unsigned char>(byte)]; }
    // The byte whose lower case byte is, or byte itself where none is.
    char upper(char byte) const { return upper_[static_cast<unsigned char>(byte)]; }
    bool changes(char byte) const { return lower(byte) != byte; }

    // The bytes in lower case, and the text in the code page in lower case.
    QByteArray lowered(QByteArrayView bytes) const;
    QByteArray lowered(const QString &text) const;

    bool operator==(const CaseFold &other) const { return lower_ == other.lower_; }
    bool operator!=(const CaseFold &other) const { return !(*this == other); }

private:
    std::array<char, 256> lower_{};
    std::array<char, 256> upper_{};
};

// What the user typed: words separated by blanks, all of which must occur,
// in any order, anywhere in an entry's subject or text, letter case aside.
class Query
{
public:
    Query() = default;
    Query(const QString &typed, const CaseFold &fold);

    bool isEmpty() const { return words_.empty() && !unmatchable_; }
    const std::vector<QByteArray> &words() const { return words_; }

    // Whether every word occurs in lowered, which is in lower case already;
    // nothing typed finds nothing.
    bool matches(QByteArrayView lowered) const;

    // Whether each entry this query finds was found by previous, so that
    // only those need to be searched again: each word of previous is part of
    // a word of this one, as while a word is being typed.
    bool narrows(const Query &previous) const;

    // Where the words occur in lowered, as [start, end) pairs in order,
    // overlapping occurrences joined.
    QList<std::pair<int, int>> occurrences(QByteArrayView lowered) const;

private:
    // A word, and the place in it of its least common letter: the search
    // looks for that letter first, which is quicker than anything the
    // common letters allow.
    struct Word {
        QByteArray bytes;
        qsizetype rarest = 0;

        qsizetype indexIn(QByteArrayView lowered, qsizetype from = 0) const;
    };

    std::vector<QByteArray> words_;
    std::vector<Word> found_;
    // A word the code page cannot hold is in no entry.
    bool unmatchable_ = false;
};

// The line of an entry's text shown with a result, and where its words are.
struct ShownLine {
    QString text;
    QList<std::pair<int, int>> words;
};

// The first line of the text that holds all the words; failing that, the
// first that holds any of them (the others are in the subject or spread over
// lines); failing that, the text's first line. A long line is cut to show
// its first word near the start, with "…" where something was left out.
// text is the entry's text in the code page with "\n" between lines, and
// lowered the same in lower case.
ShownLine shownLine(QByteArrayView text, QByteArrayView lowered, const Query &query);

} // namespace TextSearch
