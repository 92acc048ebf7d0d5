#include "result.h"

#include <QDir>
#include <QFile>
#include <cerrno>

namespace Failures
{

Failure ofFile(const QString &path, const QString &reason)
{
    return {QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason)};
}

QString reasonOf(const QFileDevice &file)
{
    const int systemError = errno;
    const QString reason = file.errorString();
    // Qt's words for a failure it did not describe, in every language.
    static const QString undescribed = QFile().errorString();
    if (!reason.isEmpty() && reason != undescribed)
        return reason;
    return systemError != 0 ? qt_error_string(systemError) : reason;
}

} // namespace Failures
