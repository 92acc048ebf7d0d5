/*
 * Adds spell checking to a plain text box: a SpellingHighlighter underlines misspellings, and the
 * box's context menu gains suggestions, Add to Dictionary, Ignore and a Language submenu. The
 * constructor picks the installed dictionary that fits the regional setting and filters
 * context-menu events from both the box and its viewport. showMenu builds the standard menu and
 * puts the word actions above its items when the position holds a misspelling, then appends the
 * language choices. Picking a suggestion replaces the word, and picking a language swaps the
 * highlighter's dictionary.
 */
#include "textspelling.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <memory>

namespace
{

constexpr int mostSuggestions = 7;

// A null before appends the action at the end of the menu.
QAction *newAction(QMenu &menu, const QString &text, const QString &name, QAction *before)
{
    auto *action = new QAction(text, &menu);
    action->setObjectName(name);
    menu.insertAction(before, action);
    return action;
}

QAction *newNote(QMenu &menu, const QString &text, const QString &name, QAction *before)
{
    QAction *note = newAction(menu, text, name, before);
    note->setEnabled(false);
    return note;
}

} // namespace

TextSpelling::TextSpelling(QPlainTextEdit *box, const QLocale &regional,
                           const QStringList &languages)
    : QObject(box), box_(box), highlighter_(new SpellingHighlighter(this)), languages_(languages),
      regional_(regional)
{
    // languageFor gives an empty name when no installed dictionary fits; open then gives null, and
    // the highlighter marks nothing until a language is picked from the menu.
    highlighter_->setDictionary(
        SpellingDictionary::open(SpellingDictionary::languageFor(regional, languages)));
    // The whole text is checked once the window is shown, not while it is made.
    highlighter_->setDocument(box->document());
    // The mouse's context menu comes to the viewport, the keyboard's to the box.
    box->installEventFilter(this);
    box->viewport()->installEventFilter(this);
}

bool TextSpelling::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu || (watched != box_ && watched != box_->viewport()))
        return QObject::eventFilter(watched, event);
    const auto *asked = static_cast<QContextMenuEvent *>(event);
    // A keyboard request opens the menu below the caret and checks the word there; a mouse request
    // checks the word under the pointer, not at the caret.
    if (asked->reason() == QContextMenuEvent::Keyboard) {
        const QRect caret = box_->cursorRect();
        showMenu(box_->textCursor().position(), box_->viewport()->mapToGlobal(caret.bottomLeft()));
    } else {
        const QPoint inViewport = box_->viewport()->mapFromGlobal(asked->globalPos());
        showMenu(box_->cursorForPosition(inViewport).position(), asked->globalPos());
    }
    // Taking the event keeps the box from showing its own menu as well.
    return true;
}

void TextSpelling::showMenu(int position, const QPoint &where)
{
    // The menu, and with it every action parented to it here, is deleted when showMenu returns
    // after exec.
    const std::unique_ptr<QMenu> menu(box_->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("mnuText"));
    const SpellingHighlighter::Misspelling misspelling = highlighter_->misspellingAt(position);
    if (!misspelling.word.isEmpty())
        addWordActions(*menu, misspelling);
    menu->addSeparator();
    addLanguageActions(*menu);
    menu->exec(where);
}

void TextSpelling::addWordActions(QMenu &menu, const SpellingHighlighter::Misspelling &misspelling)
{
    // Each new action goes in before the standard menu's first item, in order, so suggestions, a
    // separator, Add to Dictionary, Ignore and a separator end up above the standard items; an
    // empty menu gives null and they are appended.
    QAction *first = menu.actions().value(0);
    const QStringList suggestions =
        highlighter_->dictionary()->suggestions(misspelling.word, mostSuggestions);
    for (int i = 0; i < suggestions.size(); ++i) {
        QString text = suggestions[i];
        // A single & in a menu text marks a shortcut letter, so it is doubled for display, while
        // the lambda keeps the suggestion as written.
        QAction *suggestion = newAction(menu, text.replace(u'&', QStringLiteral("&&")),
                                        QStringLiteral("actSpellingSuggestion%1").arg(i), first);
        connect(suggestion, &QAction::triggered, this,
                [this, misspelling, with = suggestions[i]] { replace(misspelling, with); });
    }
    if (suggestions.isEmpty())
        newNote(menu, tr("No suggestions"), QStringLiteral("actNoSuggestions"), first);
    menu.insertSeparator(first);
    const QString word = misspelling.word;
    connect(newAction(menu, tr("Add to Dictionary"), QStringLiteral("actAddToDictionary"), first),
            &QAction::triggered, this, [this, word] { highlighter_->addToDictionary(word); });
    connect(newAction(menu, tr("Ignore"), QStringLiteral("actIgnoreWord"), first),
            &QAction::triggered, this, [this, word] { highlighter_->ignore(word); });
    menu.insertSeparator(first);
}

void TextSpelling::addLanguageActions(QMenu &menu)
{
    if (languages_.isEmpty()) {
        newNote(menu, tr("No spelling dictionary is installed"), QStringLiteral("actNoDictionary"),
                nullptr);
        return;
    }
    const SpellingDictionary *dictionary = highlighter_->dictionary();
    // Without a fitting dictionary a note says so, naming the regional setting's language, yet the
    // Language submenu below still offers every installed one.
    if (!dictionary)
        newNote(
            menu,
            tr("No spelling dictionary is installed for %1")
                .arg(SpellingDictionary::displayName(SpellingDictionary::languageOf(regional_))),
            QStringLiteral("actNoDictionary"), nullptr);
    QMenu *languages = menu.addMenu(tr("Language"));
    languages->setObjectName(QStringLiteral("mnuSpellingLanguage"));
    auto *group = new QActionGroup(languages);
    for (const QString &language : languages_) {
        QAction *choice = languages->addAction(SpellingDictionary::displayName(language));
        choice->setObjectName(QStringLiteral("actSpellingLanguage_") + language);
        choice->setCheckable(true);
        choice->setChecked(dictionary && dictionary->language() == language);
        group->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, language] { useLanguage(language); });
    }
}

// One step that Undo takes back.
void TextSpelling::replace(const SpellingHighlighter::Misspelling &misspelling, const QString &with)
{
    QTextCursor cursor(box_->document());
    cursor.setPosition(misspelling.position);
    cursor.setPosition(misspelling.position + int(misspelling.word.size()),
                       QTextCursor::KeepAnchor);
    // The text may have changed since the menu was built, so the word is replaced only if it still
    // stands at the same place.
    if (cursor.selectedText() != misspelling.word)
        return;
    cursor.insertText(with);
    // The caret then stands right after the replacement.
    box_->setTextCursor(cursor);
}

void TextSpelling::useLanguage(const QString &language)
{
    highlighter_->setDictionary(SpellingDictionary::open(language));
}
