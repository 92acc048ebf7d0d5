#include "wholefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace WholeFile
{

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("WholeFile", text);
}

Result failed(const QString &why, bool opened)
{
    return {{}, why, opened};
}

} // namespace

Result read(const QString &path, qint64 maxBytes)
{
    return read(QFileInfo(path), maxBytes);
}

Result read(const QFileInfo &info, qint64 maxBytes)
{
    // Opening a pipe for reading waits for a writer that may never come.
    if (info.exists() && !info.isFile())
        return failed(tr("It is not a file."), false);
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return failed(file.errorString(), false);
    const auto tooLarge = [maxBytes] {
        return failed(
            tr("It is larger than %1 MB, more than this program can hold.").arg(maxBytes / 1000000),
            true);
    };
    if (file.size() > maxBytes)
        return tooLarge();
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString(), true);
    // It may have grown since its size was taken.
    if (bytes.size() > maxBytes)
        return tooLarge();
    return {std::move(bytes), {}, true};
}

QString write(const QString &path, const QByteArray &bytes)
{
    return write(path, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

QString write(const QString &path, const std::function<bool(QIODevice &)> &content)
{
    const bool isNew = !QFileInfo::exists(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A new diary or entry text is private. A file that is there keeps the
    // mode its owner gave it. Where the file system keeps no owner modes the
    // file is saved all the same.
    if (isNew)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A write smaller than the stream's buffer only fills the buffer; a full
    // disk shows when the buffer goes to the file, and commit() does not
    // report that in every Qt, so the buffer is flushed and checked first.
    if (!content(file) || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace WholeFile
