#pragma once

#include <QString>

class QWidget;

// The program tells the user things only in modal message boxes with a fixed
// text, button set, icon and caption.
namespace Messages
{

enum class Icon { None, Information, Exclamation };

// A notice with an OK button.
void notify(QWidget *parent, const QString &text, const QString &caption, Icon icon);

// The button that Enter presses in a question.
enum class DefaultAnswer { Yes, No };

// A question with Yes and No buttons and the question icon. No is the default
// where Yes cannot be undone, so that Enter never loses anything.
bool askYesNo(QWidget *parent, const QString &text, const QString &caption,
              DefaultAnswer defaultAnswer = DefaultAnswer::Yes);

// Two versions of one thing, this computer's and another's: a question with
// Keep Mine, Keep Theirs, Keep Both and Cancel, Keep Both as the default, so
// that Enter loses nothing; Escape cancels.
enum class Keep { Mine, Theirs, Both, Cancel };
Keep askKeep(QWidget *parent, const QString &text, const QString &caption);

} // namespace Messages
