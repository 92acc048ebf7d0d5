#pragma once

#include "spellingdictionary.h"
#include "spellinghighlighter.h"

#include <QLocale>
#include <QObject>
#include <QStringList>

class QMenu;
class QPlainTextEdit;

// Spelling checked as the user writes in a plain text box, in the language
// of the regional setting. Misspelled words are underlined; the box's context
// menu offers, above its usual edit actions, suggestions for the word under
// the pointer, "Add to Dictionary" and "Ignore", and below them a "Language"
// menu of the installed dictionaries. Where none is installed the menu says
// so and the box works as without spelling.
class TextSpelling : public QObject
{
    Q_OBJECT

public:
    // Checks the box's text in a language of languages (by default the
    // installed dictionaries) for as long as the box lives.
    TextSpelling(QPlainTextEdit *box, const QLocale &regional,
                 const QStringList &languages = SpellingDictionary::installed());

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMenu(int position, const QPoint &where);
    void addWordActions(QMenu &menu, const SpellingHighlighter::Misspelling &misspelling);
    void addLanguageActions(QMenu &menu);
    void replace(const SpellingHighlighter::Misspelling &misspelling, const QString &with);
    void useLanguage(const QString &language);

    QPlainTextEdit *box_;
    SpellingHighlighter *highlighter_;
    QStringList languages_;
    QLocale regional_;
};
