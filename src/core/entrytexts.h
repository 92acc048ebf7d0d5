#pragma once

#include "entrytextreader.h"
#include "textsearch.h"

#include <QObject>
#include <optional>
#include <vector>

class Diary;
class Environment;

// The free texts of a diary's entries, read from their files when the text
// search first needs them and then kept, with the subjects, in lower case.
// It follows the diary's rows: a changed, added or removed entry changes
// only its own text, which is read again at the next search, and another
// diary drops them all.
//
// A text in the code page is held as its bytes in lower case and one bit per
// byte for the capitals, so that the texts take little more memory than their
// files. A text in UTF-8 (one the code page cannot hold) is held in lower
// case and as it is.
class EntryTexts : public QObject
{
    Q_OBJECT

public:
    EntryTexts(const Diary &diary, const Environment &environment, QObject *parent = nullptr);

    // Reads the texts not read yet, lower-cased by fold; with another fold
    // than before, all of them again.
    void readTexts(const TextSearch::CaseFold &fold);

    // The rows, in order, whose subject and text together hold every word
    // of query; only those of among when it is given.
    std::vector<int> find(const TextSearch::Query &query,
                          const std::vector<int> *among = nullptr) const;

    // The line to show with a row found by query; empty without a text.
    TextSearch::ShownLine shownLine(int row, const TextSearch::Query &query) const;

    // The entries whose text file is not there, and those whose file could
    // not be read: their texts are left out, their subjects still searched.
    int missingCount() const { return missing_; }
    int unreadableCount() const { return unreadable_; }

private:
    enum class State : quint8 { Unread, NoEntry, Read, Missing, Unreadable };
    struct Held {
        // The subject, "\n", the text, all in lower case and in encoding;
        // then, in the code page, a bit for each byte of the text, set where
        // the text has a capital, and in UTF-8 the text as it is (folded, it
        // may be fewer or more bytes).
        QByteArray bytes;
        qint32 subjectLength = 0;
        qint32 textLength = 0;
        State state = State::Unread;
        TextSearch::Encoding encoding = TextSearch::Encoding::CodePage;

        QByteArrayView lowered() const
        {
            return {bytes.constData(), subjectLength + 1 + textLength};
        }
        QByteArrayView loweredText() const
        {
            return {bytes.constData() + subjectLength + 1, textLength};
        }
    };
    void follow();
    void forget();
    Held read(EntryTextReader &reader, int row) const;
    void holdCodePage(Held &held, const QString &subject, const QByteArray &text) const;
    void holdUtf8(Held &held, const QString &subject, const QString &text) const;
    QByteArray textOf(const Held &held) const;

    const Diary &diary_;
    const Environment &environment_;
    // One for each row of the diary while following it, none before the
    // first search.
    std::vector<Held> held_;
    bool following_ = false;
    std::optional<TextSearch::CaseFold> fold_;
    int missing_ = 0;
    int unreadable_ = 0;
};
