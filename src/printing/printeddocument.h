#pragma once

#include "core/result.h"

#include <QList>
#include <QString>

class Diary;
class EntryTextReader;

// The lines of a print job, each with the font size it is printed in. Every
// line is gathered here before the printer is touched, so that an entry whose
// text cannot be read stops the job with nothing printed rather than half a
// document.
struct PrintedDocument {
    struct Line {
        qreal fontSize;
        QString text;
    };
    QList<Line> lines;
};

// Adds the entry of the diary's row: an empty line, its date, time and
// subject as the diary holds them, then its text read line by line from its
// entry text file and wrapped. Fails when the entry's text file cannot be
// read.
Result<> PrintDiary(const Diary &diary, int row, EntryTextReader &texts, PrintedDocument &document);
