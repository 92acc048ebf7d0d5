#pragma once

#include "diaryrecords.h"

#include <QByteArrayView>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <array>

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
    // A date key's field as the records hold it. It is hashed as integers:
    // Qt's hash of a few bytes takes over ten times as long on some
    // processors, and Open counts every row of the diary.
    struct DateField {
        // The field's twelve bytes.
        quint64 first = 0;
        quint32 second = 0;

        explicit DateField(QByteArrayView field);
        std::array<char, DiaryRecord::DateWidth> bytes() const;
        bool operator==(const DateField &other) const
        {
            return first == other.first && second == other.second;
        }
        friend size_t qHash(const DateField &field, size_t seed)
        {
            return qHashMulti(seed, field.first, field.second);
        }
    };

    void recount();
    void count(const QString &dateKey, int change);
    int &countOf(const DateField &field);

    const Diary &diary_;
    // Rows per date key.
    QHash<DateField, int> rows_;
    // The keys among them that lower-casing may change. Keys are made of
    // digits and signs, so this is nearly always empty; a diary written
    // elsewhere may hold such a key all the same, and the search finds it.
    QSet<QByteArray> unlowered_;
};
