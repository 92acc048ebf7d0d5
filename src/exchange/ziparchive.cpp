#include "ziparchive.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

namespace ZipArchive
{

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("ZipArchive", text);
}

Failure notAZip(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return Failures::ofFile(path, tr("There is no such file."));
    return Failures::ofFile(path, tr("It is not a zip file, or it is damaged."));
}

} // namespace

Writer::Writer(QIODevice &device) : zip_(std::make_unique<QuaZip>(&device))
{
    // The device belongs to the all-or-nothing write, which closes it.
    zip_->setAutoClose(false);
    zip_->setUtf8Enabled(true);
    ok_ = zip_->open(QuaZip::mdCreate);
}

Writer::~Writer()
{
    if (zip_->isOpen())
        zip_->close();
}

bool Writer::add(const QString &name, const QByteArray &bytes, const QDateTime &modified)
{
    if (!ok_)
        return false;
    QuaZipNewInfo info(name);
    info.dateTime = modified;
    info.uncompressedSize = ulong(bytes.size());
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QuaZipFile member(zip_.get());
    ok_ = member.open(QIODevice::WriteOnly, info) && member.write(bytes) == bytes.size();
    member.close();
    ok_ = ok_ && member.getZipError() == ZIP_OK;
    return ok_;
}

bool Writer::finish()
{
    if (!zip_->isOpen())
        return false;
    zip_->close();
    return ok_ && zip_->getZipError() == ZIP_OK;
}

Result<QStringList> namesIn(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return notAZip(path);
    QStringList names;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile())
        names.append(zip.getCurrentFileName());
    const bool whole = zip.getZipError() == UNZ_OK;
    zip.close();
    if (!whole)
        return notAZip(path);
    return names;
}

Result<> readEach(const QString &path, const std::function<qint64(const QString &)> &maxBytesOf,
                  const Visit &visit)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return notAZip(path);
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return notAZip(path);
        const auto damaged = [&] {
            return Failures::ofFile(
                path, tr("Its member %1 cannot be read: the zip file is damaged.").arg(info.name));
        };
        const qint64 maxBytes = maxBytesOf(info.name);
        if (info.uncompressedSize > quint64(maxBytes))
            return Failures::ofFile(path, tr("Its member %1 is larger than %2 MB, more than "
                                             "this program can hold.")
                                              .arg(info.name)
                                              .arg(maxBytes / 1000000));
        QuaZipFile member(&zip);
        if (!member.open(QIODevice::ReadOnly))
            return damaged();
        // The size the zip states is not trusted: a byte more than it is
        // asked for, and must not come.
        const QByteArray bytes = member.read(qint64(info.uncompressedSize) + 1);
        const bool whole = bytes.size() == qsizetype(info.uncompressedSize) && member.atEnd();
        member.close();
        if (!whole || member.getZipError() != UNZ_OK)
            return damaged();
        if (!visit(info.name, bytes))
            return {};
    }
    if (zip.getZipError() != UNZ_OK)
        return notAZip(path);
    return {};
}

} // namespace ZipArchive
