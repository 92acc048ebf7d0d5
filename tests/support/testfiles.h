#pragma once

#include <QByteArray>
#include <QString>

// Files as bytes, and the records of a diary file, built by hand so that a
// test does not check the program's own encoder against itself.
QByteArray fileBytes(const QString &path);
void writeFileBytes(const QString &path, const QByteArray &bytes);

// One 95-byte record: the three fields padded with blanks or cut, and a CR.
QByteArray record(const QByteArray &date, const QByteArray &time, const QByteArray &subject);
const QByteArray blankRecord = QByteArray(94, ' ') + '\r';
