/*
 * Shows modal message boxes for a notice, a Yes/No question and a four-way keep question. Each
 * function builds a QMessageBox on the stack and blocks in exec. It then turns the button pressed
 * into the caller's answer.
 */
#include "messages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Messages
{

void notify(QWidget *parent, const QString &text, const QString &caption, Icon icon)
{
    // Icon::None, or any value not tested below, gives a box without an icon.
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == Icon::Information)
        boxIcon = QMessageBox::Information;
    else if (icon == Icon::Exclamation)
        boxIcon = QMessageBox::Warning;
    QMessageBox box(boxIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool askYesNo(QWidget *parent, const QString &text, const QString &caption,
              DefaultAnswer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Any result but Yes counts as false.
    return box.exec() == QMessageBox::Yes;
}

namespace
{

// Gives tr a translation context named Messages, as the namespace has no QObject of its own.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

} // namespace

Keep askKeep(QWidget *parent, const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    const auto button = [&box](const QString &label, QMessageBox::ButtonRole role,
                               const char *name) {
        QPushButton *added = box.addButton(label, role);
        added->setObjectName(QLatin1String(name));
        return added;
    };
    // All three keep buttons share AcceptRole, so the answer is told apart by comparing pointers
    // after exec.
    QPushButton *mine = button(Texts::tr("Keep &Mine"), QMessageBox::AcceptRole, "cmdKeepMine");
    QPushButton *theirs =
        button(Texts::tr("Keep &Theirs"), QMessageBox::AcceptRole, "cmdKeepTheirs");
    QPushButton *both = button(Texts::tr("Keep &Both"), QMessageBox::AcceptRole, "cmdKeepBoth");
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(both);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == mine)
        return Keep::Mine;
    if (box.clickedButton() == theirs)
        return Keep::Theirs;
    if (box.clickedButton() == both)
        return Keep::Both;
    // Escape presses Cancel, and any other unmatched close also lands here.
    return Keep::Cancel;
}

} // namespace Messages
