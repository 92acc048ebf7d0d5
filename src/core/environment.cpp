#include "environment.h"

#include "entrynames.h"
#include "privatediary.h"
#include "privateseal.h"
#include "userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

Environment::Environment(const RegionalSettings &regional, const Result<QString> &entryFolder)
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
    const Result<QString> entryFolder = entryFolderFor(
        programFolder, installMarker, UserFolders::data(QStandardPaths::AppDataLocation));
    // A folder that cannot be made shows when the first entry is saved: that
    // save is told, naming the file.
    if (entryFolder.ok() && entryFolder.value() != programFolder)
        makePrivateFolder(entryFolder.value());

    Environment environment(RegionalSettings::fromSystem(), entryFolder);
    // Journals belong to this computer: kept out of the data folder, which
    // holds the entry texts and may be synced to other computers, where a
    // journal would be offered while its copy still runs here.
    const Result<QString> state = UserFolders::localState();
    if (state.ok())
        environment.setJournalFolder(QDir(state.value()).filePath(QStringLiteral("journals")));
    else
        environment.setJournalFolder(state.failure());
    // Where earlier versions kept them, so that their journals are offered.
    const Result<QString> data = UserFolders::data(QStandardPaths::AppLocalDataLocation);
    if (data.ok() && state.ok() && data.value() != state.value())
        environment.earlierJournalFolder_ = QDir(data.value()).filePath(QStringLiteral("journals"));
    return environment;
}

Result<QString> Environment::entryFolderFor(const QString &programFolder,
                                            const QString &installMarker,
                                            const Result<QString> &dataFolder)
{
    const bool installed =
        !installMarker.isEmpty() && QFileInfo(QDir(programFolder).filePath(installMarker)).isFile();
    return installed ? dataFolder : Result<QString>(programFolder);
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

Result<QString> Environment::entryTextFile(const QString &subject, const QString &dateKey,
                                           const PrivateSeal *seal) const
{
    if (!EntryNames::namesFile(subject, dateKey))
        return Failure{tr("The text of this entry cannot be opened: its subject or date cannot "
                          "name a file.")};
    if (!entryFolder_.ok())
        return entryFolder_.failure();
    // Joined by hand: the export and the text search ask for thousands.
    const QString &folder = entryFolder_.value();
    const QString name = seal ? PrivateDiary::textFileName(seal->key, dateKey, subject)
                              : EntryNames::textFileName(subject, dateKey);
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}
