#include "conflictcopies.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace ConflictCopies
{

namespace
{

// Each tool's name for a copy: the original's name without its extension,
// what the tool puts after it, and the extension.
const QRegularExpression &copyName()
{
    static const QRegularExpression name(
        QStringLiteral("^(.+?)(?:\\.sync-conflict-\\d{8}-\\d{6}-[A-Z0-9]+"
                       "| \\(conflicted copy \\d{4}-\\d{2}-\\d{2} \\d{6}\\)"
                       "| \\([^()]+'s conflicted copy \\d{4}-\\d{2}-\\d{2}(?: \\(\\d+\\))?\\))"
                       "(\\.[^.]*)?$"));
    return name;
}

QString originalOnce(const QString &fileName)
{
    const QRegularExpressionMatch match = copyName().match(fileName);
    return match.hasMatch() ? match.captured(1) + match.captured(2) : QString();
}

} // namespace

QString originalOf(const QString &fileName)
{
    QString original = originalOnce(fileName);
    for (QString earlier = original; !earlier.isEmpty(); earlier = originalOnce(earlier))
        original = earlier;
    return original;
}

QList<Copy> inFolder(const QString &folder)
{
    // Looked for after every change in a folder that may hold a hundred
    // thousand texts. Every tool's name for a copy holds "conflict", so a name
    // is only made text, and the file only looked at, where its bytes hold it.
    static constexpr char mark[] = "conflict";
    QStringList names;
#ifdef Q_OS_UNIX
    if (DIR *listing = opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = readdir(listing)) {
            if (!std::strstr(entry->d_name, mark))
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            if (QFileInfo(folder + u'/' + name).isFile())
                names.append(name);
        }
        closedir(listing);
    }
#else
    QDirIterator listing(folder, QDir::Files | QDir::Hidden);
    while (listing.hasNext()) {
        listing.next();
        if (listing.fileName().contains(QLatin1String(mark)))
            names.append(listing.fileName());
    }
#endif
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QList<Copy> copies;
    const QDir dir(folder);
    for (const QString &name : std::as_const(names)) {
        const QString original = originalOf(name);
        if (!original.isEmpty())
            copies.append({dir.filePath(name), dir.filePath(original)});
    }
    return copies;
}

} // namespace ConflictCopies
