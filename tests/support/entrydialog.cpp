/*
 * Reads and drives the entry dialog the way a user would, finding its child widgets by object
 * name: it reads the date and time labels and the two text boxes, types into them key by key and
 * clicks buttons.
 */
#include "entrydialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

ShownEntry shownEntry(QWidget *dialog)
{
    return {dialog->findChild<QLabel *>(QStringLiteral("lblDate"))->text(),
            dialog->findChild<QLabel *>(QStringLiteral("lblTime"))->text(),
            dialog->findChild<QLineEdit *>(QStringLiteral("txtSubject"))->text(),
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("text"))->toPlainText()};
}

void typeEntry(QWidget *dialog, const QString &subject, const QString &text)
{
    typeKeys(dialog->findChild<QLineEdit *>(QStringLiteral("txtSubject")), subject);
    auto *box = dialog->findChild<QPlainTextEdit *>(QStringLiteral("text"));
    // Each newline becomes a Return between the lines, so "a\nb" types a, Return, b; a trailing
    // newline ends with a Return and an empty line.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        typeKeys(box, lines[i]);
    }
}

void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        // ASCII characters are clicked as their own keys; any other character is sent as a press
        // and release of an unknown key that carries it as the event's text.
        if (character.unicode() < 0x80) {
            QTest::keyClick(widget, character.toLatin1());
            continue;
        }
        const QString typed(character);
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, typed, Qt::NoModifier);
    }
}

void clickButton(QWidget *dialog, const char *name)
{
    // The name is the button's object name, taken as Latin-1.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
}
