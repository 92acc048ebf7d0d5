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

// The program's folder for what belongs to this computer alone and is never
// synced or roamed: the desktop's state folder (XDG_STATE_HOME, else
// ~/.local/state), or on Windows the local application data. A user who
// syncs the data folder, where the entry texts live, takes none of it along.
Result<QString> localState();

} // namespace UserFolders
