#pragma once

#include <QString>

// One row of a diary: an entry's date key, the time text it was started at
// and its subject in lower case. A row of three empty texts is blank; a diary
// always ends in one.
struct EntryRow {
    QString date;
    QString time;
    QString subject;

    bool isBlank() const { return date.isEmpty() && time.isEmpty() && subject.isEmpty(); }
    bool operator==(const EntryRow &other) const
    {
        return date == other.date && time == other.time && subject == other.subject;
    }
};
