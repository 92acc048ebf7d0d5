#pragma once

#include "core/entryrow.h"

#include <QDebug>
#include <QMetaType>
#include <vector>

// Diary rows as test data; a failed comparison shows them as (date, time, subject).
using EntryRows = std::vector<EntryRow>;
Q_DECLARE_METATYPE(EntryRows)

inline QDebug operator<<(QDebug debug, const EntryRow &row)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << '(' << row.date << ", " << row.time << ", " << row.subject << ')';
    return debug;
}
