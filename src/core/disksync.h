#pragma once

#include "result.h"

#include <QString>

class QFileDevice;

// Puts what was written on the disk itself, past the system's cache, so that
// it outlasts a power cut as well as a kill of the program; Qt's flush()
// hands the bytes to the system only. Each call waits for the disk, which
// takes milliseconds on a real one.
namespace DiskSync
{

// The bytes written to an open file, flushed first, and its size.
Result<> file(QFileDevice &file);

// A folder's list of names, so that a file just made or renamed in it stays
// there. Windows writes that with the file, so there it does nothing.
Result<> folder(const QString &path);

} // namespace DiskSync
