#pragma once

#include "result.h"

#include <QStandardPaths>
#include <QString>

// The user's own folders: where the installed program keeps entry texts,
// where the journals go, where the desktop's trash lives and where the
// spelling keeps the personal word lists.
namespace UserFolders
{

// The user's folder of one of the data locations (GenericDataLocation,
// AppDataLocation, AppLocalDataLocation), or why there is none. A HOME that
// is missing or not an absolute path names no folder of the user's (Qt would
// take the root or the working folder instead), and a relative
// XDG_DATA_HOME counts as unset, as the desktop's base folders have it.
Result<QString> data(QStandardPaths::StandardLocation location);

// The user's folder of settings, which other libraries share
// (XDG_CONFIG_HOME, else ~/.config), by the same rule, or why there is none.
Result<QString> config();

} // namespace UserFolders
