/*
 * Helps tests fill the main window's entry grid, read its rows back as text, read and write files
 * as raw bytes, and drive the entry dialog. The grid is filled through its current cell: a row and
 * column are chosen before each text is set. Dialog widgets are found by their object names, so a
 * renamed widget makes these helpers fail.
 */
#include "entryfixtures.h"

#include "main_window/entrygrid.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

void addEntryRow(EntryGrid &grid, const QString &dateKey, const QString &time,
                 const QString &subject)
{
    // The blank last row takes the entry: with 3 rows (2 entries and the blank one), row 2 is
    // filled and the grid grows to 4, leaving row 3 blank.
    const int row = grid.rows() - 1;
    // The grid grows before the old blank row is written, so a fresh blank row always follows the
    // new entry.
    grid.setRows(grid.rows() + 1);
    grid.setRow(row);
    grid.setCol(0);
    grid.setText(dateKey);
    grid.setCol(1);
    grid.setText(time);
    grid.setCol(2);
    grid.setText(subject);
}

QString gridRow(const EntryGrid &grid, int row)
{
    // Row texts "2026-1", "10:00", "Tea" give "2026-1|10:00|Tea"; columns past 2 are left out.
    return grid.cell(row, 0) + u'|' + grid.cell(row, 1) + u'|' + grid.cell(row, 2);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", so a comparison with the expected bytes
    // fails and shows why.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return file.readAll();
}

void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed open or a short write only warns; the test goes on and fails later on what the file
    // holds.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("could not write %s", qPrintable(path));
}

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
    // Lines are joined by Return presses, so "a\nb" types a, Return, b.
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
        // Other characters go as key events that carry only their text.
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
    QTest::mouseClick(dialog->findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
}
