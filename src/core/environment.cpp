#include "environment.h"

#include "entrynames.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

Environment::Environment(const RegionalSettings &regional, const QString &entryFolder)
    : regional_(regional), entryFolder_(entryFolder)
{
}

Environment Environment::fromSystem()
{
    Environment environment(RegionalSettings::fromSystem(), QCoreApplication::applicationDirPath());
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!data.isEmpty())
        environment.setJournalFolder(QDir(data).filePath(QStringLiteral("journals")));
    return environment;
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

QString Environment::entryTextPath(const QString &subject, const QString &dateKey) const
{
    return QDir(entryFolder_).filePath(EntryNames::textFileName(subject, dateKey));
}
