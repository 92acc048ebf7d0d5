#pragma once

#include "regionalsettings.h"
#include "result.h"
#include "sealing.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

// What differs between one user's machine and another, or a test: the
// regional settings, today's date and the time of day, and the entry folder
// where every entry text file lives. The program makes one from the system
// at start; a test makes its own and passes it to the window it builds.
struct PrivateSeal;

class Environment
{
    Q_DECLARE_TR_FUNCTIONS(Environment)

public:
    Environment(const RegionalSettings &regional, const Result<QString> &entryFolder);

    // The user's regional settings, the system clock, the entry folder that
    // entryFolderFor() picks for this program, and journals in the user's
    // local data folder; where the user's data folder is not known, why there
    // is no journal, nor an entry folder for an installed program.
    static Environment fromSystem();

    // Where the entry texts of the program in programFolder live. A copy kept
    // in a folder of its own (a build, or a portable copy) keeps them beside
    // itself. An installed program keeps them in dataFolder, the user's: its
    // own folder is shared by every user and its package's to change. The
    // install rules alone put a file at installMarker (relative to
    // programFolder); whether the folder can be written says nothing, since
    // root can write into any.
    static Result<QString> entryFolderFor(const QString &programFolder,
                                          const QString &installMarker,
                                          const Result<QString> &dataFolder);

    // Makes folder, readable by its owner alone, where it is not there yet; an
    // existing folder is left as it is. False when it cannot be made.
    static bool makePrivateFolder(const QString &folder);

    const RegionalSettings &regional() const { return regional_; }
    void setRegional(const RegionalSettings &regional) { regional_ = regional; }

    // Where every entry text file lives, or why there is no such folder.
    const Result<QString> &entryFolder() const { return entryFolder_; }
    void setEntryFolder(const Result<QString> &folder) { entryFolder_ = folder; }

    // Where the recovery journals of unsaved changes are kept: none when
    // empty, and why there is none where there should be one.
    const Result<QString> &journalFolder() const { return journalFolder_; }
    void setJournalFolder(const Result<QString> &folder) { journalFolder_ = folder; }
    // Where an earlier version of the program kept its journals, if
    // elsewhere: those left there are offered too. Empty when none.
    const QString &earlierJournalFolder() const { return earlierJournalFolder_; }

    QDate today() const;
    QTime now() const;
    // Stops the clock at moment; without it the system clock runs.
    void fixClock(const QDateTime &moment) { fixedMoment_ = moment; }

    // The date key of a day under the current regional settings.
    QString dateKey(QDate date) const;
    // The path of the text file of the entry of a subject (as the diary holds
    // it) and a date key, or why it has none: a row read from a diary file
    // whose subject or date could not have come from the entry dialog would
    // name a file outside the entry folder, or none, and never reaches the
    // file system.
    // A private diary's texts, sealed with seal, have names that tell nothing
    // of either.
    Result<QString> entryTextFile(const QString &subject, const QString &dateKey,
                                  const PrivateSeal *seal = nullptr) const;

    // What unlocking a diary protected here costs: about half a second.
    const KeyLimits &keyLimits() const { return keyLimits_; }
    void setKeyLimits(const KeyLimits &limits) { keyLimits_ = limits; }

private:
    RegionalSettings regional_;
    Result<QString> entryFolder_;
    Result<QString> journalFolder_ = QString();
    QString earlierJournalFolder_;
    std::optional<QDateTime> fixedMoment_;
    KeyLimits keyLimits_ = KeyLimits::forUnlock();
};
