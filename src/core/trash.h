#pragma once

#include "result.h"

#include <QString>

// The desktop's trash, from where the user can take a file back.
namespace Trash
{

// Moves the file at path into the trash, or says why the trash cannot take
// it: a trash that cannot be written is given up after one try, never waited
// for.
Result<> moveToTrash(const QString &path);

} // namespace Trash
