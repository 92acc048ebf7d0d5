/*
 * Pushes written bytes through the system's cache onto the disk, for an open file or for a
 * folder's list of names. A failure names the path and gives the system's reason. file flushes
 * Qt's buffer first, because the sync reaches only bytes the system already holds. folder opens
 * the directory read-only just to sync it, then closes it.
 */
#include "disksync.h"

#include <QFile>
#include <QFileDevice>
#include <cerrno>

#if defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace DiskSync
{

namespace
{

#if !defined(Q_OS_WIN)
bool syncDescriptor(int descriptor)
{
    int synced = 0;
    // A sync cut short by a signal fails with EINTR and is tried again; any other error ends the
    // loop with a failure.
    do {
#if defined(Q_OS_DARWIN)
        synced = ::fsync(descriptor);
#else
        // The data and the size; the file's times may wait.
        synced = ::fdatasync(descriptor);
#endif
    } while (synced != 0 && errno == EINTR);
    return synced == 0;
}
#endif

} // namespace

Result<> file(QFileDevice &file)
{
    if (!file.flush())
        return Failures::ofFile(file.fileName(), Failures::reasonOf(file));
#if defined(Q_OS_WIN)
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !::FlushFileBuffers(handle))
        return Failures::ofFile(file.fileName(), qt_error_string(int(::GetLastError())));
#else
    if (!syncDescriptor(file.handle()))
        return Failures::ofFile(file.fileName(), qt_error_string(errno));
#endif
    return {};
}

Result<> folder(const QString &path)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(path)
    return {};
#else
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return Failures::ofFile(path, qt_error_string(errno));
    const bool synced = syncDescriptor(descriptor);
    // errno is taken before close, which may overwrite it.
    const int error = errno;
    ::close(descriptor);
    if (!synced)
        return Failures::ofFile(path, qt_error_string(error));
    return {};
#endif
}

} // namespace DiskSync
