#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <vector>

class RegionalSettings;

// Finding entries by words of their subjects and free texts. A text is
// searched as its bytes in lower case, lowered one character at a time into
// as many bytes as it had: a search runs through plain memory, and each byte
// still stands for the character at the same place. Most texts are in the
// code page, one byte per character; a text it cannot hold is in UTF-8.
namespace TextSearch
{

enum class Encoding : quint8 { CodePage, Utf8 };

// The lower case of each code page byte by the regional settings, and the
// way back to the capital for the bytes that have one.
class CaseFold
{
public:
    explicit CaseFold(const RegionalSettings &regional);

    char lower(char byte) const { return lower_[static_cast<unsigned char>(byte)]; }
    // The byte whose lower case byte is, or byte itself where none is.
    char upper(char byte) const { return upper_[static_cast<unsigned char>(byte)]; }

    // The bytes in lower case, and the text in the code page in lower case.
    QByteArray lowered(QByteArrayView bytes) const;
    QByteArray lowered(const QString &text) const;
    // The text in UTF-8, in lower case: each character takes the user's
    // lower case, or failing that the plain one, where it is as long in
    // UTF-8 as the character; otherwise it stays as it is.
    QByteArray loweredUtf8(QStringView text) const;

    bool operator==(const CaseFold &other) const
    {
        return lower_ == other.lower_ && locale_ == other.locale_;
    }
    bool operator!=(const CaseFold &other) const { return !(*this == other); }

private:
    std::array<char, 256> lower_{};
    std::array<char, 256> upper_{};
    QLocale locale_;
};

// What the user typed: words separated by blanks, all of which must occur,
// in any order, anywhere in an entry's subject or text, letter case aside.
class Query
{
public:
    Query() = default;
    Query(const QString &typed, const CaseFold &fold);

    bool isEmpty() const { return utf8_.words.empty(); }

    // Whether every word occurs in lowered, which is in lower case already;
    // nothing typed finds nothing.
    bool matches(QByteArrayView lowered, Encoding encoding = Encoding::CodePage) const;

    // Whether each entry this query finds was found by previous, so that
    // only those need to be searched again: each word of previous is part of
    // a word of this one, as while a word is being typed.
    bool narrows(const Query &previous) const;

    // Where the words occur in lowered, as [start, end) pairs of byte
    // places in order, overlapping occurrences joined.
    QList<std::pair<int, int>> occurrences(QByteArrayView lowered,
                                           Encoding encoding = Encoding::CodePage) const;

private:
    // A word, and the place in it of its least common letter: the search
    // looks for that letter first, which is quicker than anything the
    // common letters allow.
    struct Word {
        QByteArray bytes;
        qsizetype rarest = 0;

        qsizetype indexIn(QByteArrayView lowered, qsizetype from = 0) const;
    };
    // The words as one encoding writes them, longest first.
    struct Words {
        std::vector<Word> words;
        // A word the code page cannot hold is in no text written in it.
        bool unmatchable = false;

        void add(QByteArray word);
        bool partOf(const Words &later) const;
    };
    const Words &in(Encoding encoding) const
    {
        return encoding == Encoding::Utf8 ? utf8_ : codePage_;
    }

    Words codePage_;
    Words utf8_;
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
// text is the entry's text in encoding with "\n" between lines, and lowered
// the same in lower case.
ShownLine shownLine(QByteArrayView text, QByteArrayView lowered, const Query &query,
                    Encoding encoding = Encoding::CodePage);

} // namespace TextSearch
