#pragma once

#include <QByteArray>
#include <QString>

class EntryGrid;
class QWidget;

// Puts an entry row into the grid the way a save does: into the blank last
// row, with a fresh blank row after it.
void addEntryRow(EntryGrid &grid, const QString &dateKey, const QString &time,
                 const QString &subject);

// The texts of the grid's row, columns 0 to 2 joined by "|".
QString gridRow(const EntryGrid &grid, int row);

QByteArray fileBytes(const QString &path);
void writeFileBytes(const QString &path, const QByteArray &bytes);

// What the entry dialog shows.
struct ShownEntry {
    QString date;
    QString time;
    QString subject;
    QString text;
};
ShownEntry shownEntry(QWidget *dialog);

// Types the subject and the free text into the entry dialog.
void typeEntry(QWidget *dialog, const QString &subject, const QString &text);
// Types text key by key; unlike QTest::keyClicks it takes any character.
void typeKeys(QWidget *widget, const QString &text);
void clickButton(QWidget *dialog, const char *name);
