#include "environment.h"

#include "entrynames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

Environment::Environment(const RegionalSettings &regional, const QString &entryFolder)
    : regional_(regional), entryFolder_(entryFolder)
{
}

Environment Environment::fromSystem()
{
#ifdef DIARY_INSTALL_MARKER
    const QString installMarker = QStringLiteral(DIARY_INSTALL_MARKER);
#else
    const QString installMarker;
#endif
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString entryFolder = entryFolderFor(programFolder, installMarker, dataFolder);
    // A folder that cannot be made shows when the first entry is saved: that
    // save is told, naming the file.
    if (entryFolder != programFolder)
        makePrivateFolder(entryFolder);

    Environment environment(RegionalSettings::fromSystem(), entryFolder);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!data.isEmpty())
        environment.setJournalFolder(QDir(data).filePath(QStringLiteral("journals")));
    return environment;
}

QString Environment::entryFolderFor(const QString &programFolder, const QString &installMarker,
                                    const QString &dataFolder)
{
    const bool installed =
        !installMarker.isEmpty() && QFileInfo(QDir(programFolder).filePath(installMarker)).isFile();
    return installed ? dataFolder : programFolder;
}

bool Environment::makePrivateFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QFileInfo info(folder);
    // Only the last folder is the program's own; the ones above it (such as
    // ~/.local/share) are the user's, made as the system makes them.
    return QDir().mkpath(info.absolutePath()) &&
           QDir().mkdir(info.absoluteFilePath(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QDate Environment::today() const
{
    return fixedMoment_ ? fixedMoment_->date() : QDate::currentDate();
}

QTime Environment::now() const
{
    return fixedMoment_ ? fixedMoment_->time() : QTime::currentTime();
}

QString Environment::dateKey(QDate date) const
{
    return EntryNames::dateKey(regional_, date);
}

Result<QString> Environment::entryTextFile(const QString &subject, const QString &dateKey) const
{
    if (!EntryNames::namesFile(subject, dateKey))
        return Failure{tr("The text of this entry cannot be opened: its subject or date cannot "
                          "name a file.")};
    // Joined by hand: the export and the text search ask for thousands.
    const QString name = EntryNames::textFileName(subject, dateKey);
    return entryFolder_.endsWith(u'/') ? entryFolder_ + name : entryFolder_ + u'/' + name;
}
