/*
 * Underlines the misspelled words in each line that QSyntaxHighlighter hands it, and tells which
 * misspelled word lies at a document position. Both paths split a line with SpellingWords::find
 * and judge each word through isCorrect. isCorrect first checks the word's core against the
 * ignored set, then caches the dictionary's verdict by the whole word. setDictionary, ignore and
 * addToDictionary rehighlight the whole document after changing what a verdict rests on.
 */
#include "spellinghighlighter.h"

#include "spellingdictionary.h"
#include "spellingwords.h"

#include <QTextBlock>
#include <QTextDocument>

SpellingHighlighter::SpellingHighlighter(QObject *parent) : QSyntaxHighlighter(parent)
{
    misspelled_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelled_.setUnderlineColor(Qt::red);
}

void SpellingHighlighter::setDictionary(SpellingDictionary *dictionary)
{
    dictionary_ = dictionary;
    // The kept verdicts came from the previous dictionary, so they are dropped before the text is
    // checked again.
    verdicts_.clear();
    rehighlight();
}

void SpellingHighlighter::highlightBlock(const QString &text)
{
    if (!dictionary_)
        return;
    for (const SpellingWord &word : SpellingWords::find(text, *dictionary_)) {
        if (!isCorrect(text, word))
            setFormat(word.coreStart, word.coreLength, misspelled_);
    }
}

// A word counts as correct when the dictionary takes it as written or
// without the marks around its letters, so that the quotation marks of
// 'quoted' do not make it misspelled.
bool SpellingHighlighter::isCorrect(QStringView text, const SpellingWord &word)
{
    const QString core = text.sliced(word.coreStart, word.coreLength).toString();
    if (ignored_.contains(core))
        return true;
    const QString whole = text.sliced(word.start, word.length).toString();
    const auto known = verdicts_.constFind(whole);
    if (known != verdicts_.cend())
        return *known;
    // A word with no marks around its letters is its own core, so the dictionary is asked only
    // once.
    const bool correct =
        dictionary_->isCorrect(whole) || (whole != core && dictionary_->isCorrect(core));
    verdicts_.insert(whole, correct);
    return correct;
}

SpellingHighlighter::Misspelling SpellingHighlighter::misspellingAt(int position)
{
    if (!dictionary_ || !document())
        return {};
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return {};
    const QString text = block.text();
    const int inBlock = position - block.position();
    for (const SpellingWord &word : SpellingWords::find(text, *dictionary_)) {
        // The end is included so that a position just after the last letter still finds the word:
        // a core at 4 of length 5 covers positions 4 to 9.
        if (inBlock >= word.coreStart && inBlock <= word.coreStart + word.coreLength)
            return isCorrect(text, word)
                       ? Misspelling{}
                       : Misspelling{block.position() + word.coreStart,
                                     text.sliced(word.coreStart, word.coreLength)};
    }
    return {};
}

void SpellingHighlighter::ignore(const QString &word)
{
    ignored_.insert(word);
    rehighlight();
}

void SpellingHighlighter::addToDictionary(const QString &word)
{
    if (!dictionary_)
        return;
    dictionary_->addToPersonalList(word);
    // Words that held it, with a quotation mark say, were judged without it.
    verdicts_.clear();
    rehighlight();
}
