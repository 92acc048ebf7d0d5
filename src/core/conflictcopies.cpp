#include "conflictcopies.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <algorithm>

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
    // thousand texts: each name is searched for the marks of a copy as plain
    // text, not matched against patterns.
    static const QLatin1String marks[] = {QLatin1String(".sync-conflict-"),
                                          QLatin1String(" (conflicted copy "),
                                          QLatin1String("'s conflicted copy ")};
    QStringList names;
    QDirIterator listing(folder, QDir::Files | QDir::Hidden);
    while (listing.hasNext()) {
        listing.next();
        const QString name = listing.fileName();
        if (std::any_of(std::begin(marks), std::end(marks), [&name](QLatin1String mark) {
                return name.contains(mark, Qt::CaseInsensitive);
            }))
            names.append(name);
    }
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
