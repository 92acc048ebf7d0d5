#pragma once

#include <QList>
#include <QString>

// The copies that sync tools make when two computers change one file before
// it has travelled: they keep both versions and rename one of them beside the
// other. Syncthing names it <name>.sync-conflict-<YYYYMMDD>-<HHMMSS>-<device>.<ext>,
// Nextcloud <name> (conflicted copy <YYYY-MM-DD HHMMSS>).<ext>, and Dropbox
// <name> (<device>'s conflicted copy <YYYY-MM-DD>).<ext>.
namespace ConflictCopies
{

// The name of the file that fileName is a conflict copy of, a copy of a copy
// followed back to the first; empty when fileName is no conflict copy.
QString originalOf(const QString &fileName);

struct Copy {
    QString path;
    // The file it is a copy of, in the same folder.
    QString original;
};
// The conflict copies in folder.
QList<Copy> inFolder(const QString &folder);

} // namespace ConflictCopies
