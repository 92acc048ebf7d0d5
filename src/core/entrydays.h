#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class Diary;
class RegionalSettings;
struct EntryRow;

// The days that hold entries of a diary, by the date keys of its rows. It
// follows the diary's announcements, so that a calendar can tell which of a
// month's days hold entries without scanning every row for each day.
class EntryDays : public QObject
{
    Q_OBJECT

public:
    explicit EntryDays(const Diary &diary, QObject *parent = nullptr);

    bool isEmpty() const { return rows_.isEmpty(); }

    // Whether a row's date matches dateKey as the search matches a day: the
    // key trimmed, both in lower case by the regional settings, then equal.
    bool holdsEntries(const QString &dateKey, const RegionalSettings &regional) const;

signals:
    // A day gained its first entry or lost its last, or the diary was
    // replaced by another.
    void changed();

private:
    void recount();
    void count(const QString &dateKey, int change);
    QHash<QByteArray, int>::iterator insert(const QByteArray &field);

    const Diary &diary_;
    // Rows per date key, by the field of the key as the records hold it.
    QHash<QByteArray, int> rows_;
    // The keys among them that lower-casing may change. Keys are made of
    // digits and signs, so this is nearly always empty; a diary written
    // elsewhere may hold such a key all the same, and the search finds it.
    QSet<QByteArray> unlowered_;
};
