#pragma once

#include "entryrow.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class Diary;
struct PrivateSeal;
class Environment;

// The one place that answers "the text of this entry": the entry dialog,
// Find in Texts, Print, Export and Back Up all read an entry's text through
// it, so that each of them knows the same rules. A row without a subject is
// no entry with a text; a subject or date that cannot name a file in the
// entry folder never reaches the file system; a text that is there but
// cannot be read whole is told with the file's name and the system's reason.
class EntryTextReader
{
    Q_DECLARE_TR_FUNCTIONS(EntryTextReader)

public:
    // Reads one entry's text at a time, each looked up on its own.
    // A private diary's texts are opened with seal.
    explicit EntryTextReader(const Environment &environment, const PrivateSeal *seal = nullptr);
    // Reads the texts of many entries into a buffer that one text after
    // another reuses.
    static EntryTextReader forMany(const Environment &environment,
                                   const PrivateSeal *seal = nullptr);

    struct Text {
        enum class Status {
            Read,       // content holds the file's bytes
            NoText,     // the row is no entry with a text: no subject
            Unnamed,    // its subject or date cannot name a file, or there is no entry folder
            Missing,    // its file is not there
            Unreadable, // its file is there but cannot be read whole
        };
        Status status = Status::NoText;
        // The text file's bytes, as EntryTextFile reads them (a private
        // diary's opened). From a reader for many, they stay valid until its
        // next read.
        QByteArray content;
        // The file, where the entry names one.
        QString path;
        // Why there is no text, a sentence naming the file; empty for NoText.
        QString why;

        bool ok() const { return status == Status::Read; }
        // The text as the entry dialog shows it; empty without one.
        QString text() const;
    };

    // Gives a private diary's texts as they are on disk, sealed: a backup
    // keeps them so.
    void keepSealed() { keepSealed_ = true; }

    Text read(const QString &subject, const QString &dateKey);
    Text read(const EntryRow &row) { return read(row.subject, row.date); }
    Text read(const Diary &diary, int row);

private:
    Text opened(Text text, const QString &subject, const QString &dateKey) const;

    const Environment &environment_;
    const PrivateSeal *seal_ = nullptr;
    bool keepSealed_ = false;
    bool many_ = false;
    QByteArray buffer_;
};
