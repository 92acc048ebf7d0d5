#include "diaryjournal.h"

#include "diary.h"
#include "disksync.h"
#include "privatediary.h"
#include "privateseal.h"
#include "wholefile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QUuid>

namespace
{

const quint32 magic = 0x4A524E4C; // "JRNL"
// Version 3 names the private diary whose key seals the records after the
// header; version 2 journals, all in the clear, are still replayed.
const quint16 version = 3;
const quint16 clearVersion = 2;
const QString suffix = QStringLiteral(".journal");
const QString lockSuffix = QStringLiteral(".journal.lock");
const int streamVersion = QDataStream::Qt_6_0;
// The length and the checksum in front of each record.
constexpr int frameLength = 8;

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

// What the writer writes.
template <typename Write> QByteArray payloadOf(Write write)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    write(out);
    return payload;
}

// A record: its length, its checksum and its payload.
QByteArray framed(const QByteArray &payload)
{
    QByteArray frame;
    QDataStream head(&frame, QIODevice::WriteOnly);
    head << quint32(payload.size()) << quint32(qChecksum(payload));
    return frame + payload;
}

// The records of a journal's bytes, up to the first that is cut short or
// damaged.
QList<QByteArray> recordsOf(const QByteArray &bytes)
{
    QList<QByteArray> records;
    qsizetype at = 0;
    while (at + frameLength <= bytes.size()) {
        QDataStream head(bytes.sliced(at, frameLength));
        quint32 length = 0;
        quint32 checksum = 0;
        head >> length >> checksum;
        at += frameLength;
        if (length > bytes.size() - at)
            break;
        const QByteArray payload = bytes.sliced(at, length);
        if (qChecksum(payload) != checksum)
            break;
        records.append(payload);
        at += length;
    }
    return records;
}

struct Header {
    QString diaryFileName;
    FileStamp stamp;
    QDateTime started;
    // The id of the private diary whose key seals the records; none for a
    // plain diary's journal.
    QByteArray diaryId;
};

bool readHeader(const QByteArray &record, Header &header)
{
    QDataStream in(record);
    in.setVersion(streamVersion);
    quint32 foundMagic = 0;
    quint16 foundVersion = 0;
    in >> foundMagic >> foundVersion;
    if (foundMagic != magic || (foundVersion != version && foundVersion != clearVersion))
        return false;
    in >> header.diaryFileName >> header.stamp.size >> header.stamp.modified >>
        header.stamp.identity >> header.started;
    if (foundVersion == version)
        in >> header.diaryId;
    return in.status() == QDataStream::Ok;
}

// Removes a journal's file; one that is not there counts as removed.
Result<> removeJournalFile(const QString &path)
{
    QFile file(path);
    if (file.remove() || !file.exists())
        return {};
    return Failure{DiaryJournal::tr("The recovery journal could not be removed, so the next start "
                                    "will offer its entries again: %1")
                       .arg(Failures::ofFile(path, Failures::reasonOf(file)).message)};
}

int findRow(const Diary &diary, const EntryRow &wanted)
{
    std::array<QByteArray, Diary::ColumnCount> fields = {
        DiaryRecords::fieldOf(wanted.date, Diary::DateColumn),
        DiaryRecords::fieldOf(wanted.time, Diary::TimeColumn),
        DiaryRecords::fieldOf(wanted.subject, Diary::SubjectColumn)};
    const DiaryRecords &records = diary.records();
    for (int row = 0; row < records.count(); ++row) {
        if (records.field(row, Diary::DateColumn) == fields[0] &&
            records.field(row, Diary::SubjectColumn) == fields[2] &&
            records.field(row, Diary::TimeColumn) == fields[1])
            return row;
    }
    return -1;
}

} // namespace

DiaryJournal::DiaryJournal(Diary &diary, const Result<QString> &folder)
    : diary_(diary), folder_(folder)
{
    if (folder_.ok() && folder_.value().isEmpty())
        return;
    if (folder_.ok())
        path_ = QDir(folder_.value())
                    .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix);
    connect(&diary_, &Diary::entryAdded, this,
            [this](const EntryRow &entry) { record(change(Change::Added, entry)); });
    connect(&diary_, &Diary::entryReplaced, this,
            [this](const EntryRow &before, const EntryRow &after) {
                record(change(Change::Replaced, before, after));
            });
    connect(&diary_, &Diary::entryRemoved, this,
            [this](const EntryRow &entry) { record(change(Change::Removed, entry)); });
    connect(&diary_, &Diary::modifiedChanged, this, [this](bool modified) {
        // Saved, or a file read or a new diary begun in its place: nothing of
        // the journal is needed any more.
        if (!modified) {
            if (const Result<> removed = discard(); !removed.ok())
                emit notRemoved(removed.message());
        }
        // Changed as a whole, as a journal replayed onto it changes it: this
        // journal begins with every entry.
        else if (!started_)
            record(wholeDiary());
    });
}

DiaryJournal::~DiaryJournal() = default;

QByteArray DiaryJournal::change(Change change, const EntryRow &first, const EntryRow &second)
{
    return payloadOf([&](QDataStream &out) {
        out << quint8(change) << first;
        if (change == Change::Replaced)
            out << second;
    });
}

QByteArray DiaryJournal::wholeDiary() const
{
    return payloadOf([this](QDataStream &out) {
        out << quint8(Change::Whole) << quint32(diary_.entryCount());
        for (int row = 0; row < diary_.entryCount(); ++row)
            out << diary_.row(row);
    });
}

void DiaryJournal::record(const QByteArray &change)
{
    // After a change that could not be written, the journal begins again
    // with every entry.
    const Result<> written =
        whole_ ? append(change) : beginAfresh(started_ ? wholeDiary() : change);
    started_ = true;
    whole_ = written.ok();
    if (whole_) {
        told_ = false;
        return;
    }
    if (told_)
        return;
    told_ = true;
    emit failed(
        tr("Unsaved changes can no longer be recovered after a crash: %1").arg(written.message()));
}

Result<> DiaryJournal::lock()
{
    if (lock_)
        return {};
    if (!folder_.ok())
        return folder_.failure();
    const QString folder = folder_.value();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return Failures::ofFile(folder, tr("The folder cannot be made."));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto lock = std::make_unique<QLockFile>(lockPathOf(path_));
    if (!lock->tryLock(0))
        return Failures::ofFile(lockPathOf(path_), tr("It cannot be written."));
    lock_ = std::move(lock);
    return {};
}

// The journal anew: what the diary's file is, and then firstRecord.
Result<> DiaryJournal::beginAfresh(const QByteArray &firstRecord)
{
    if (Result<> locked = lock(); !locked.ok())
        return locked;
    const FileStamp stamp = diary_.fileStamp();
    const QByteArray diaryId = diary_.isPrivate() ? diary_.seal()->key.diaryId() : QByteArray();
    const QByteArray header = framed(payloadOf([&](QDataStream &out) {
        out << magic << version << diary_.fileName() << stamp.size << stamp.modified
            << stamp.identity << QDateTime::currentDateTime() << diaryId;
    }));
    places_ = 1;
    // The write puts the bytes on the disk before the journal takes the
    // place of any other; the folder's list of names must follow.
    if (Result<> written = WholeFile::write(path_, header + sealed(firstRecord)); !written.ok())
        return written;
    return DiskSync::folder(folder_.value());
}

// A record framed as the journal holds it; a private diary's sealed at its
// place, so that nothing of its entries is on disk in the clear and no record
// is taken for another.
QByteArray DiaryJournal::sealed(const QByteArray &payload)
{
    const quint64 place = places_++;
    if (!diary_.isPrivate())
        return framed(payload);
    return framed(PrivateDiary::sealRecord(diary_.seal()->key, place, payload));
}

Result<> DiaryJournal::append(const QByteArray &payload)
{
    const QByteArray record = sealed(payload);
    QFile file(path_);
    if (!file.open(QIODevice::Append) || file.write(record) != record.size())
        return Failures::ofFile(path_, Failures::reasonOf(file));
    return DiskSync::file(file);
}

Result<> DiaryJournal::discard()
{
    whole_ = false;
    told_ = false;
    if (!started_ || path_.isEmpty())
        return {};
    // A journal that stays begins again with every entry at the next change.
    const Result<> removed = removeJournalFile(path_);
    started_ = !removed.ok();
    const bool toldBefore = removalTold_;
    removalTold_ = !removed.ok();
    return toldBefore ? Result<>() : removed;
}

QList<DiaryJournal::Found> DiaryJournal::leftBehind(const Result<QString> &folder)
{
    QList<Found> found;
    if (!folder.ok() || folder.value().isEmpty())
        return found;
    const QDir dir(folder.value());
    for (const QString &name : dir.entryList({QStringLiteral("*") + suffix}, QDir::Files)) {
        const QString path = dir.filePath(name);
        // The lock of a copy that died is stale and taken over here; the lock
        // of a copy that still runs is not.
        auto lock = std::make_shared<QLockFile>(lockPathOf(path));
        if (!lock->tryLock(0))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> records = recordsOf(file.read(4096));
        Header header;
        if (!records.isEmpty() && readHeader(records.first(), header))
            found.append({path, header.diaryFileName, header.stamp, header.started, lock});
    }
    // A copy that was killed before its first change leaves a lock and no
    // journal.
    for (const QString &name : dir.entryList({QStringLiteral("*") + lockSuffix}, QDir::Files)) {
        if (dir.exists(name.chopped(lockSuffix.size() - suffix.size())))
            continue;
        QLockFile stale(dir.filePath(name));
        if (stale.tryLock(0))
            stale.unlock();
    }
    return found;
}

Result<> DiaryJournal::replay(const QString &path, Diary &diary)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failures::ofFile(path, Failures::reasonOf(file));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failures::ofFile(path, Failures::reasonOf(file));
    const QList<QByteArray> records = recordsOf(bytes);
    Header header;
    if (records.isEmpty() || !readHeader(records.first(), header))
        return Failures::ofFile(path, tr("It is not a journal of this program."));
    // A private diary's changes open with its key alone.
    const PrivateSeal *seal = diary.seal().get();
    if (!header.diaryId.isEmpty() && (!seal || seal->key.diaryId() != header.diaryId))
        return Failures::ofFile(path, tr("Its changes belong to a private diary that is not "
                                         "open."));
    for (qsizetype k = 1; k < records.size(); ++k) {
        QByteArray record = records[k];
        if (!header.diaryId.isEmpty()) {
            SealResult<QByteArray> opened = PrivateDiary::openRecord(seal->key, quint64(k), record);
            // A record that does not open ends the journal, as a damaged one does.
            if (!opened.ok())
                break;
            record = std::move(opened.value());
        }
        QDataStream in(record);
        in.setVersion(streamVersion);
        quint8 change = 0;
        in >> change;
        if (change == quint8(Change::Whole)) {
            quint32 count = 0;
            in >> count;
            DiaryRecords entries;
            for (quint32 row = 0; row < count && in.status() == QDataStream::Ok; ++row) {
                EntryRow entry;
                in >> entry;
                entries.append(entry);
            }
            if (in.status() != QDataStream::Ok)
                break;
            diary.load(std::move(entries), diary.fileName(), diary.fileStamp());
            diary.setModified(true);
            continue;
        }
        EntryRow first;
        EntryRow second;
        in >> first;
        if (change == quint8(Change::Replaced))
            in >> second;
        if (in.status() != QDataStream::Ok)
            break;
        if (change == quint8(Change::Added)) {
            diary.addEntry(first);
        } else if (change == quint8(Change::Replaced)) {
            const int row = findRow(diary, first);
            if (row >= 0)
                diary.replaceEntry(row, second);
            else
                diary.addEntry(second);
        } else if (change == quint8(Change::Removed)) {
            diary.removeEntry(findRow(diary, first));
        }
    }
    return {};
}

Result<> DiaryJournal::remove(const Found &found)
{
    const Result<> removed = removeJournalFile(found.path);
    // A lock left without a journal is removed at the next start.
    if (found.lock)
        found.lock->unlock();
    else
        QFile::remove(lockPathOf(found.path));
    return removed;
}
