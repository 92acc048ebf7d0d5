#include "conflictcopies.h"

#include <QDir>
#include <QRegularExpression>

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
    QList<Copy> copies;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.sync-conflict-*"), QStringLiteral("* (conflicted copy *"),
                       QStringLiteral("*'s conflicted copy *")},
                      QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QString original = originalOf(name);
        if (!original.isEmpty())
            copies.append({dir.filePath(name), dir.filePath(original)});
    }
    return copies;
}

} // namespace ConflictCopies
