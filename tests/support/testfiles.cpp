/*
 * Reads and writes test files as raw bytes, and builds diary file records by hand in their fixed
 * layout.
 */
#include "testfiles.h"

#include <QFile>

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return file.readAll();
}

void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("could not write %s", qPrintable(path));
}

QByteArray record(const QByteArray &date, const QByteArray &time, const QByteArray &subject)
{
    // Fields are padded with blanks or cut: 12 + 12 + 70 bytes and a CR make 95; a 15-byte subject
    // gets 55 blanks.
    return date.leftJustified(12, ' ', true) + time.leftJustified(12, ' ', true) +
           subject.leftJustified(70, ' ', true) + '\r';
}
