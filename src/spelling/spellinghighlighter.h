#pragma once

#include <QHash>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class SpellingDictionary;
struct SpellingWord;

// Marks the misspelled words of a text document with the usual red wavy
// underline. Only the lines that change are checked again, and every word's
// verdict is kept, so typing never waits for the dictionary.
class SpellingHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // Checks nothing until it is given a dictionary and a document.
    explicit SpellingHighlighter(QObject *parent);

    // Checks the text against another dictionary; none marks nothing.
    void setDictionary(SpellingDictionary *dictionary);
    SpellingDictionary *dictionary() const { return dictionary_; }

    // A misspelled word of the document: where it begins and what it says.
    struct Misspelling {
        int position = -1;
        QString word;
    };
    // The misspelled word at a position of the document, if there is one.
    Misspelling misspellingAt(int position);

    // Leaves the word unmarked for as long as this highlighter lives.
    void ignore(const QString &word);
    // Puts the word on the user's personal word list.
    void addToDictionary(const QString &word);

protected:
    void highlightBlock(const QString &text) override;

private:
    bool isCorrect(QStringView text, const SpellingWord &word);

    SpellingDictionary *dictionary_ = nullptr;
    QHash<QString, bool> verdicts_;
    QSet<QString> ignored_;
    QTextCharFormat misspelled_;
};
