#include "diaryjournal.h"

#include "diary.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QUuid>

namespace
{

const quint32 magic = 0x4A524E4C; // "JRNL"
const quint16 version = 1;
const QString suffix = QStringLiteral(".journal");
const int streamVersion = QDataStream::Qt_6_0;

QString lockPathOf(const QString &journal)
{
    return journal + QStringLiteral(".lock");
}

QDataStream &operator<<(QDataStream &out, const EntryRow &row)
{
    return out << row.date << row.time << row.subject;
}

QDataStream &operator>>(QDataStream &in, EntryRow &row)
{
    return in >> row.date >> row.time >> row.subject;
}

struct Header {
    QString diaryFileName;
    FileStamp stamp;
    QDateTime started;
};

bool readHeader(QDataStream &in, Header &header)
{
    quint32 foundMagic = 0;
    quint16 foundVersion = 0;
    in >> foundMagic >> foundVersion;
    if (foundMagic != magic || foundVersion != version)
        return false;
    in >> header.diaryFileName >> header.stamp.size >> header.stamp.modified >>
        header.stamp.identity >> header.started;
    return in.status() == QDataStream::Ok;
}

int findRow(const Diary &diary, const EntryRow &wanted)
{
    for (int row = 0; row < diary.entryCount(); ++row) {
        if (diary.row(row) == wanted)
            return row;
    }
    return -1;
}

} // namespace

DiaryJournal::DiaryJournal(Diary &diary, const QString &folder) : diary_(diary)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    path_ = QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix);
    lock_ = std::make_unique<QLockFile>(lockPathOf(path_));
    if (!lock_->tryLock(0)) {
        path_.clear();
        return;
    }
    connect(&diary_, &Diary::entryAdded, this,
            [this](const EntryRow &entry) { append(Change::Added, entry); });
    connect(&diary_, &Diary::entryReplaced, this,
            [this](const EntryRow &before, const EntryRow &after) {
                append(Change::Replaced, before, after);
            });
    connect(&diary_, &Diary::entryRemoved, this,
            [this](const EntryRow &entry) { append(Change::Removed, entry); });
    // Saved, or a file read or a new diary begun in its place: nothing of the
    // journal is needed any more.
    connect(&diary_, &Diary::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            discard();
    });
}

DiaryJournal::~DiaryJournal() = default;

void DiaryJournal::start()
{
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QDataStream out(&file);
    out.setVersion(streamVersion);
    const FileStamp stamp = diary_.fileStamp();
    out << magic << version << diary_.fileName() << stamp.size << stamp.modified << stamp.identity
        << QDateTime::currentDateTime();
    started_ = file.flush();
}

void DiaryJournal::append(Change change, const EntryRow &first, const EntryRow &second)
{
    if (path_.isEmpty())
        return;
    if (!started_)
        start();
    QFile file(path_);
    if (!started_ || !file.open(QIODevice::Append))
        return;
    QDataStream out(&file);
    out.setVersion(streamVersion);
    out << quint8(change) << first;
    if (change == Change::Replaced)
        out << second;
}

void DiaryJournal::discard()
{
    if (started_)
        QFile::remove(path_);
    started_ = false;
}

QList<DiaryJournal::Found> DiaryJournal::leftBehind(const QString &folder)
{
    QList<Found> found;
    if (folder.isEmpty())
        return found;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*") + suffix}, QDir::Files)) {
        const QString path = dir.filePath(name);
        // A journal whose copy still runs is locked; the lock of a copy that
        // died is stale and taken over here, only to be looked at.
        QLockFile lock(lockPathOf(path));
        if (!lock.tryLock(0))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QDataStream in(&file);
        in.setVersion(streamVersion);
        Header header;
        if (readHeader(in, header))
            found.append({path, header.diaryFileName, header.stamp, header.started});
    }
    return found;
}

bool DiaryJournal::replay(const QString &path, Diary &diary)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(streamVersion);
    Header header;
    if (!readHeader(in, header))
        return false;
    // A change cut short by the crash is the last one, and is left out.
    while (!in.atEnd()) {
        quint8 change = 0;
        EntryRow first;
        EntryRow second;
        in >> change >> first;
        if (change == quint8(Change::Replaced))
            in >> second;
        if (in.status() != QDataStream::Ok)
            break;
        if (change == quint8(Change::Added)) {
            diary.addEntry(first);
        } else if (change == quint8(Change::Replaced)) {
            const int row = findRow(diary, first);
            if (row >= 0)
                diary.replaceRow(row, second);
            else
                diary.addEntry(second);
        } else if (change == quint8(Change::Removed)) {
            const int row = findRow(diary, first);
            if (row >= 0)
                diary.removeRow(row);
        } else {
            break;
        }
    }
    return true;
}

void DiaryJournal::remove(const QString &path)
{
    QFile::remove(path);
    QFile::remove(lockPathOf(path));
}
