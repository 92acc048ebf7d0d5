#pragma once

#include <QString>

class QWidget;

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
