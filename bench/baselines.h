#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// What the program's own commands are measured against: the same work done
// with no grid and no window, in plain loops.
namespace Baselines
{

using Record = std::array<QString, 3>;

// Reads a diary file into memory and decodes its 95-byte records into
// strings.
std::vector<Record> bareDecode(const QString &path);

// One plain loop over the records comparing each date with key; the number
// of matches.
int bareScan(const std::vector<Record> &records, const QString &key);

// Reads each file whole, as plainly as it can be done; the bytes read.
qint64 bareRead(const QStringList &paths);

// Encodes the records and writes them to path as Save does, through a
// temporary file that then replaces the target.
void encodeAndWrite(const std::vector<Record> &records, const QString &path);

} // namespace Baselines
