#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class RegionalSettings;

// Finding entries by words of their subjects and free texts. A text is
// searched as its bytes with letter case set aside, folded one character at a
// time into one character: a search runs through plain memory, and each
// character still stands where it stood. Most texts are in the code page,
// one byte per character; a text it cannot hold is in UTF-8.
namespace TextSearch
{

enum class Encoding : quint8 { CodePage, Utf8 };

// Letter case set aside by case folding: every capital and every lower case
// form of a letter fold to one (Σ, σ and the final ς to σ; S, s and the long
// ſ to s), after the user's own lower case where it differs (the Turkish I).
// A code page byte folds to a byte; the way back to the capital is kept for
// the bytes that have one.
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
    // What typed text is in a text of the code page's bytes, folded: a
    // letter the code page lacks is found where its folded form is (the
    // Greek μ as the micro sign µ); none where a letter cannot be there.
    std::optional<QByteArray> foldedForCodePage(QStringView typed) const;
    // The text in UTF-8, folded character by character; the characters, and
    // so the lines, stay as many, though the bytes may not (ſ to s).
    QByteArray loweredUtf8(QStringView text) const;

    bool operator==(const CaseFold &other) const
    {
        return lower_ == other.lower_ && locale_ == other.locale_;
    }
    bool operator!=(const CaseFold &other) const { return !(*this == other); }

private:
    QString folded(const QString &character) const;

    std::array<char, 256> lower_{};
    std::array<char, 256> upper_{};
    // The bytes whose folded form the code page lacks, by that form.
    std::vector<std::pair<char32_t, char>> foldsBeyond_;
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
// the same in lower case (in UTF-8 as many characters, not always as many
// bytes).
ShownLine shownLine(QByteArrayView text, QByteArrayView lowered, const Query &query,
                    Encoding encoding = Encoding::CodePage);

} // namespace TextSearch
