#include "diaryfile.h"

#include "diary.h"
#include "privatediaryfile.h"
#include "privateheader.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace
{

struct DiaryFileTexts {
    Q_DECLARE_TR_FUNCTIONS(DiaryFile)
};

// A hundred kilobytes of records: a large diary is read and written a piece
// at a time, never held twice in memory, and each piece is still in the
// processor's cache while it is worked on.
constexpr int recordsPerPiece = 1024;

bool isBlankRecord(QByteArrayView record)
{
    return std::all_of(record.begin(), record.begin() + DiaryRecord::Length - 1,
                       [](char byte) { return byte == ' '; });
}

// Takes the records of bytes that are whole into records, and returns how
// many bytes that was.
qsizetype takeRecords(QByteArrayView bytes, DiaryRecords &records)
{
    const qsizetype whole = bytes.size() - bytes.size() % DiaryRecord::Length;
    records.appendRecords(bytes.first(whole));
    return whole;
}

// The diary's blank row is not kept as an entry; a file whose last record is
// not blank has the blank row after it all the same.
void dropBlankLastRecord(QByteArrayView lastRecord, DiaryRecords &records)
{
    if (records.count() > 0 && isBlankRecord(lastRecord))
        records.remove(records.count() - 1);
}

Failure tooLarge(const QString &path)
{
    return Failures::ofFile(
        path, DiaryFileTexts::tr("It is larger than %1 MB, more than this program can hold.")
                  .arg(DiaryFile::MaxBytes / 1000000));
}

Failure cannotOpen(const Failure &why)
{
    return {DiaryFileTexts::tr("The diary could not be opened.\n\n%1").arg(why.message)};
}

// Reads the file a piece at a time into records and the file's stamp.
Result<> readRecords(const QString &path, DiaryRecords &records, FileStamp &stamp)
{
    const QFileInfo info(path);
    // Opening a pipe for reading waits for a writer that may never come.
    if (info.exists() && !info.isFile())
        return cannotOpen(Failures::ofFile(path, DiaryFileTexts::tr("It is not a file.")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(Failures::ofFile(path, Failures::reasonOf(file)));
    if (file.size() > DiaryFile::MaxBytes)
        return cannotOpen(tooLarge(path));
    records.reserve(file.size() / DiaryRecord::Length);

    FileStamp::Reading reading;
    QByteArray piece(recordsPerPiece * DiaryRecord::Length, Qt::Uninitialized);
    qsizetype held = 0;
    QByteArray lastRecord;
    for (;;) {
        const qint64 read = file.read(piece.data() + held, piece.size() - held);
        if (read < 0)
            return cannotOpen(Failures::ofFile(path, Failures::reasonOf(file)));
        if (read == 0)
            break;
        // Its records are sealed: they never become rows of a plain diary.
        // Its first bytes tell, read here rather than in an opening of their own.
        if (reading.size() == 0 && PrivateHeader::isPrivate(QByteArrayView(piece).first(read)))
            return cannotOpen(Failures::ofFile(
                path, DiaryFileTexts::tr("It is a private diary, which opens with its password.")));
        reading.add(QByteArrayView(piece).sliced(held, read));
        // It may have grown since its size was taken.
        if (reading.size() > DiaryFile::MaxBytes)
            return cannotOpen(tooLarge(path));
        held += read;
        const qsizetype taken = takeRecords(QByteArrayView(piece).first(held), records);
        if (taken > 0)
            lastRecord = piece.sliced(taken - DiaryRecord::Length, DiaryRecord::Length);
        std::copy(piece.constBegin() + taken, piece.constBegin() + held, piece.begin());
        held -= taken;
    }
    dropBlankLastRecord(lastRecord, records);
    stamp = reading.stampOf(path);
    return {};
}

} // namespace

namespace DiaryFile
{

QByteArray encode(const Diary &diary)
{
    QByteArray out;
    out.reserve(qsizetype(diary.rowCount()) * DiaryRecord::Length);
    diary.records().writeRecords(0, diary.entryCount(), out);
    DiaryRecord().appendTo(out);
    return out;
}

DiaryRecords decode(QByteArrayView bytes)
{
    Decoder decoder(bytes.size());
    decoder.add(bytes);
    return decoder.finish();
}

void Decoder::add(QByteArrayView bytes)
{
    if (!held_.isEmpty()) {
        const qsizetype taken = std::min(DiaryRecord::Length - held_.size(), bytes.size());
        held_.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        if (held_.size() < DiaryRecord::Length)
            return;
        lastRecord_ = held_;
        takeRecords(held_, records_);
        held_.resize(0);
    }
    const qsizetype taken = takeRecords(bytes, records_);
    if (taken > 0)
        lastRecord_ = bytes.sliced(taken - DiaryRecord::Length, DiaryRecord::Length).toByteArray();
    held_.append(bytes.sliced(taken));
}

DiaryRecords Decoder::finish()
{
    dropBlankLastRecord(lastRecord_, records_);
    held_.clear();
    lastRecord_.clear();
    return std::move(records_);
}

Result<> read(const QString &path, DiaryRecords &records, FileStamp &stamp)
{
    return readRecords(path, records, stamp);
}

Result<> open(Diary &diary, const QString &path)
{
    DiaryRecords records;
    FileStamp stamp;
    if (Result<> read = DiaryFile::read(path, records, stamp); !read.ok())
        return read;
    diary.load(std::move(records), path, stamp);
    return {};
}

Result<> save(Diary &diary, const QString &path)
{
    const auto cannotSave = [](const Failure &why) {
        return Failure{DiaryFileTexts::tr("The diary could not be saved.\n\n%1").arg(why.message)};
    };
    if (qint64(diary.rowCount()) * DiaryRecord::Length > MaxBytes)
        return cannotSave(Failures::ofFile(
            path, DiaryFileTexts::tr("It holds more than a million entries, more than this "
                                     "program can open again.")));
    if (diary.isPrivate())
        return PrivateDiaryFile::save(diary, path);
    const DiaryRecords &records = diary.records();
    const Result<> written = WholeFile::write(path, [&records](QIODevice &file) {
        QByteArray piece;
        piece.reserve(recordsPerPiece * DiaryRecord::Length);
        for (int first = 0; first < records.count(); first += recordsPerPiece) {
            piece.resize(0);
            records.writeRecords(first, std::min(first + recordsPerPiece, records.count()), piece);
            if (file.write(piece) != piece.size())
                return false;
        }
        piece.resize(0);
        DiaryRecord().appendTo(piece);
        return file.write(piece) == piece.size();
    });
    if (!written.ok())
        return cannotSave(written.failure());
    diary.saved(path, FileStamp::of(path));
    return {};
}

} // namespace DiaryFile
