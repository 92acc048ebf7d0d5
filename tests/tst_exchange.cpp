/*
 * Tests the exchange layer without a window. Covered here: DiaryExport's ordering and day ranges,
 * the escaping of file names into zip names and back, ZipArchive's checks of each member against
 * its stated size and checksum, and BackupFile's write and restore. zipOf builds zips in memory,
 * and restate patches a member's stated CRC and size in both of its headers. init gives every test
 * a fresh temporary folder with an entries subfolder, and an en_US Environment on it with a fixed
 * clock. The restore helper lists a backup's contents and then restores into restored.dry.
 */
#include "core/diary.h"
#include "core/environment.h"
#include "core/regionalsettings.h"
#include "exchange/backupfile.h"
#include "exchange/diarybackup.h"
#include "exchange/diaryexport.h"
#include "exchange/ziparchive.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <zlib.h>

#ifdef Q_OS_LINUX
#include "support/tinydisk.h"
#endif

namespace
{

using Members = QList<std::pair<QString, QByteArray>>;
using Files = QMap<QString, QByteArray>;

// A and B are the entry file names for subjects a and b under the date key that Week uses.
const QString A = QStringLiteral("a 12-7-2026.txt");
const QString B = QStringLiteral("b 12-7-2026.txt");
// A diary of the entries a and b.
const QByteArray Week =
    record("12-7-2026", "7:05:31 PM", "a") + record("12-7-2026", "8:00:00 PM", "b") + blankRecord;

// Builds a zip in memory with the members in the given order, all stamped with one time. Failures
// are only warned about, so a broken build shows up later as a wrong zip.
QByteArray zipOf(const Members &members)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ZipArchive::Writer writer(buffer);
    for (const auto &[name, bytes] : members) {
        if (!writer.add(name, bytes, QDateTime(QDate(2026, 12, 7), QTime(19, 5, 31))).ok())
            qWarning("could not add %s", qPrintable(name));
    }
    if (!writer.finish().ok())
        qWarning("could not finish the zip");
    return buffer.data();
}

// zlib's CRC-32 of the bytes; the seed 0 starts a fresh checksum.
quint32 crcOf(QByteArrayView bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.data()), uInt(bytes.size())));
}

// Writes value little-endian into four bytes starting at at, the byte order of zip header fields;
// bytes at through at + 3 must already exist in zip.
void put32(QByteArray &zip, qsizetype at, quint32 value)
{
    for (int k = 0; k < 4; ++k)
        zip[at + k] = char(value >> (8 * k));
}

// Makes the zip state another checksum and unpacked size for a member, in
// its local header and in the directory alike, as a crafted zip would.
void restate(QByteArray &zip, const QString &member, quint32 crc, quint32 size)
{
    const QByteArray name = member.toUtf8();
    // Field offsets from the zip format. In a local header, CRC-32 is at 14, unpacked size at 22
    // and name at 30; in a central directory entry they are at 16, 24 and 46.
    const struct {
        const char *signature;
        int crcAt, sizeAt, nameAt;
    } headers[] = {{"PK\x03\x04", 14, 22, 30}, {"PK\x01\x02", 16, 24, 46}};
    for (const auto &header : headers) {
        // Every occurrence of the signature is tried, since the same bytes can turn up inside
        // packed data; the name check keeps only this member's headers, and every header with the
        // name is patched.
        for (qsizetype at = zip.indexOf(header.signature); at >= 0;
             at = zip.indexOf(header.signature, at + 1)) {
            // Only name.size() bytes are compared, so a longer name that begins with this one
            // would match too.
            if (zip.mid(at + header.nameAt, name.size()) != name)
                continue;
            put32(zip, at + header.crcAt, crc);
            put32(zip, at + header.sizeAt, size);
        }
    }
}

} // namespace

// What goes in and out of a diary, without a window: the order of an export,
// the names of a backup, the zip reader held to what it reads, and a restore
// that writes all or nothing.
class tst_Exchange : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. Replacing the unique_ptr deletes the old QTemporaryDir, and with it
    // the previous folder.
    void init();
    void exportOrder_data();
    void exportOrder();
    void zipNamesAreSafeEverywhere_data();
    void zipNamesAreSafeEverywhere();
    void readerHoldsTheZipToItsWord_data();
    void readerHoldsTheZipToItsWord();
    void restoreIsAllOrNothing_data();
    void restoreIsAllOrNothing();
    void restoreNeedsRoom();
    void backUpAndRestoreKeepNames();
    void zipTimesStayStorable_data();
    void zipTimesStayStorable();

private:
    QString entryFolder() const { return dir_->filePath("entries"); }
    QString zipPath() const { return dir_->filePath("backup.zip"); }
    QString diaryPath() const { return dir_->filePath("restored.dry"); }
    Result<BackupFile::Restored> restore(BackupFile::Clash answer = BackupFile::Clash::Keep,
                                         const BackupFile::Progress &progress = {});

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Environment> environment_;
};

void tst_Exchange::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(entryFolder()));
    environment_ = std::make_unique<Environment>(RegionalSettings(QLocale("en_US")), entryFolder());
    environment_->fixClock(QDateTime(QDate(2026, 12, 7), QTime(19, 5, 31)));
}

// Returns the listing failure if the zip cannot be read. Otherwise every name clash gets the same
// answer, since the callback ignores both names.
Result<BackupFile::Restored> tst_Exchange::restore(BackupFile::Clash answer,
                                                   const BackupFile::Progress &progress)
{
    const Result<DiaryBackup::Contents> contents = BackupFile::contentsOf(zipPath());
    if (!contents.ok())
        return contents.failure();
    return BackupFile::restore(
        zipPath(), contents.value(), diaryPath(), *environment_,
        [answer](const QString &, const QString &) { return answer; }, progress);
}

void tst_Exchange::exportOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("exported");
    QTest::addColumn<int>("undated");

    // Row i gets subject a + i. In the expected string b d a e c, a and e share a key and keep
    // entry order, and c, whose key cannot be read, comes last.
    const QStringList american = {"12-9-2026", "1-15-2025", "garbage", "12-1-2026", "12-9-2026"};
    QTest::newRow("by date, unreadable last")
        << "en_US" << american << QDate() << QDate() << "b d a e c" << 0;
    // Only keys inside the range go out. The earlier-year key is outside and not counted, while
    // the unreadable key is counted as undated: 1.
    QTest::newRow("days of December")
        << "en_US" << american << QDate(2026, 12, 1) << QDate(2026, 12, 31) << "d a e" << 1;
    // Order b c a d shows the year 99 placed before 26, the zero-padded key read like the plain
    // one, and the year-first key, which en_US cannot read, last.
    QTest::newRow("digit form, two-digit years")
        << "en_US" << QStringList{"12-07-2026", "1-5-99", "12-1-26", "2026-12-07"} << QDate()
        << QDate() << "b c a d" << 0;
    // Under de_DE the keys are day first with dots, and a single-digit day and month read as well.
    QTest::newRow("dotted day first")
        << "de_DE" << QStringList{"07.12.2026", "31.01.2026", "1.2.2026"} << QDate() << QDate()
        << "b c a" << 0;
}

// Entries go out in date order, each date key read by the regional setting
// in force; those whose key cannot be read follow, or are counted out of a
// range of days.
void tst_Exchange::exportOrder()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, keys);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    // The subject of row i is the letter a plus i, so the expected strings name rows by the index
    // of their key.
    Diary diary;
    for (int i = 0; i < keys.size(); ++i)
        diary.addEntry({keys[i], QStringLiteral("7:05:31 PM"), QString(QChar(u'a' + i))});
    // With no range, an unreadable key follows the rest and undated stays 0.
    std::optional<DiaryExport::Days> days;
    if (from.isValid())
        days = DiaryExport::Days{from, to};
    const DiaryExport::Selection selection =
        DiaryExport::select(DiaryExport::datesOf(diary, RegionalSettings(QLocale(locale))), days);
    QStringList subjects;
    for (const int row : selection.rows)
        subjects.append(diary.cell(row, Diary::SubjectColumn));
    QTEST(subjects.join(u' '), "exported");
    QTEST(selection.undated, "undated");
}

void tst_Exchange::zipNamesAreSafeEverywhere_data()
{
    QTest::addColumn<QString>("name");
    // Each name holds something Windows refuses: reserved characters, device names in any case or
    // with an extension or space, a trailing dot or space, control characters; the percent names
    // check that the escape itself is escaped.
    for (const char *name :
         {"a|b 12-8-2026.txt", "con.dry", "Nul", "lpt1 .txt", "100% done.txt", "a%41 12-7-2026.txt",
          "week:1.dry", "end.", "end ", "tab\there", "back\\slash"})
        QTest::newRow(name) << QString::fromLatin1(name);
    // Non-ASCII letters and a character beyond the basic plane must also come back exactly.
    QTest::newRow("letters") << QStringLiteral("\u0436\u00e9 \U0001F600.txt");
}

// What Windows refuses in a name never reaches the zip, and every name
// comes back as it was.
void tst_Exchange::zipNamesAreSafeEverywhere()
{
    QFETCH(QString, name);
    const QString zipName = DiaryBackup::zipNameOf(name);
    for (const QChar character : zipName)
        QVERIFY2(!QStringLiteral("\"*/:<>?\\|").contains(character) && character >= u' ',
                 qPrintable(zipName));
    QVERIFY(!zipName.endsWith(u'.') && !zipName.endsWith(u' '));
    // Takes the part before the first dot, trimmed and upper-cased, since Windows treats "lpt1
    // .txt" as the device LPT1.
    const QString device = zipName.section(u'.', 0, 0).trimmed().toUpper();
    QVERIFY(!QStringList({"CON", "NUL", "LPT1"}).contains(device));
    // fileNameOf must undo zipNameOf exactly, even for names that already look escaped.
    QCOMPARE(DiaryBackup::fileNameOf(zipName), name);
}

void tst_Exchange::readerHoldsTheZipToItsWord_data()
{
    QTest::addColumn<QByteArray>("zip");
    // 100000 identical bytes pack small, and only the headers are patched; the packed data is left
    // as it was.
    const QByteArray text(100000, 'x');
    const Members members = {{"week.dry", Week}, {"entries/" + A, text}};
    QByteArray larger = zipOf(members);
    // States 1000 bytes, with the checksum of the first 1000, so only the length shows that the
    // member is longer.
    restate(larger, "entries/" + A, crcOf(QByteArrayView(text).first(1000)), 1000);
    QTest::newRow("unpacks to more than stated") << larger;
    QByteArray smaller = zipOf(members);
    // The true checksum but twice the size, so the data ends early.
    restate(smaller, "entries/" + A, crcOf(text), 200000);
    QTest::newRow("unpacks to less than stated") << smaller;
    QByteArray checksum = zipOf(members);
    // The true size with the checksum's lowest bit flipped.
    restate(checksum, "entries/" + A, crcOf(text) ^ 1, quint32(text.size()));
    QTest::newRow("another checksum") << checksum;
}

// A member whose bytes are not what the zip states of them is damaged, and
// is never handed on.
void tst_Exchange::readerHoldsTheZipToItsWord()
{
    QFETCH(QByteArray, zip);
    writeFileBytes(zipPath(), zip);
    QStringList visited;
    // The limit callback allows 4000000 bytes for any member, above every stated size here, so the
    // failure comes from the member check, not the limit.
    const Result<> read = ZipArchive::readEach(
        zipPath(), [](const QString &) { return qint64(4000000); },
        [&visited](const ZipArchive::Member &member, const QByteArray &) -> Result<> {
            visited.append(member.name);
            return {};
        });
    QVERIFY(!read.ok());
    QVERIFY2(read.message().endsWith("Its member entries/" + A +
                                     " cannot be read: the zip file is damaged."),
             qPrintable(read.message()));
    // week.dry comes first and is handed on; the damaged member never reaches the callback.
    QCOMPARE(visited, QStringList{"week.dry"});
}

void tst_Exchange::restoreIsAllOrNothing_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<Files>("before");
    QTest::addColumn<bool>("linkUnderA");
    QTest::addColumn<int>("cancelAfter");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<Files>("after");
    QTest::addColumn<QStringList>("notNamed");

    // A text already under A that every failed or cancelled restore must leave as it was.
    const Files old = {{A, "old a\r\n"}};
    const Members backup = {{"week.dry", Week},
                            {"README.txt", "note\r\n"},
                            {"entries/" + A, "new a\r\n"},
                            {"entries/" + B, "new b\r\n"}};
    QTest::newRow("into an empty folder")
        << zipOf(backup) << Files() << false << -1 << QString()
        << Files{{A, "new a\r\n"}, {B, "new b\r\n"}} << QStringList();
    // Without a diary member the zip is not a backup, whatever else it holds.
    QTest::newRow("the note and a text, no diary")
        << zipOf({{"README.txt", "note\r\n"}, {"entries/" + A, "x"}}) << Files() << false << -1
        << "This is not a backup of a diary: it does not hold one diary file." << Files()
        << QStringList();
    // One name a thousand times must be refused before anything is written.
    Members twice = {{"week.dry", Week}};
    for (int k = 0; k < 1000; ++k)
        twice.append({"entries/" + A, "a"});
    QTest::newRow("a name a thousand times")
        << zipOf(twice) << old << false << -1
        << "The backup holds entries/" + A + " more than once, so it is damaged." << old
        << QStringList();
    // CRC 0 with B's true length of 7 bytes: the damage is found only after the diary and A have
    // been read, and still nothing may change.
    QByteArray damaged = zipOf(backup);
    restate(damaged, "entries/" + B, 0, 7);
    QTest::newRow("a damaged text after the diary and another")
        << damaged << old << false << -1 << "cannot be read: the zip file is damaged." << old
        << QStringList();
    // z.txt matches no entry of the diary, so it is left out and reported in notNamed.
    QTest::newRow("a text no entry names")
        << zipOf({{"week.dry", Week}, {"entries/" + A, "new a\r\n"}, {"entries/z.txt", "z"}})
        << Files() << false << -1 << QString() << Files{{A, "new a\r\n"}} << QStringList{"z.txt"};
    // With a link under A, the text goes beside it under a (restored) name, and the link's target
    // keeps its bytes.
    QTest::newRow("replace where a link stands")
        << zipOf(backup) << Files() << true << -1 << QString()
        << Files{{"a 12-7-2026 (restored).txt", "new a\r\n"}, {B, "new b\r\n"}} << QStringList();
    // The second call past halfway cancels, after one text replaced and one added; both must be
    // undone.
    QTest::newRow("cancelled after a text replaced and one added")
        << zipOf(backup) << old << false << 2 << QString() << old << QStringList();
}

// A restore writes only what its diary names, never through a link, and
// leaves everything as it was when any member is damaged or it is
// cancelled midway.
void tst_Exchange::restoreIsAllOrNothing()
{
    QFETCH(QByteArray, zip);
    QFETCH(Files, before);
    QFETCH(bool, linkUnderA);
    // Cancel comes after that many texts written; never when none.
    QFETCH(int, cancelAfter);
    QFETCH(QString, failure);
    writeFileBytes(zipPath(), zip);
    // An old diary file that must stay whenever the restore does not finish.
    writeFileBytes(diaryPath(), "old diary");
    for (auto file = before.cbegin(); file != before.cend(); ++file)
        writeFileBytes(entryFolder() + u'/' + file.key(), file.value());
    const QString elsewhere = dir_->filePath("elsewhere.txt");
    if (linkUnderA) {
        writeFileBytes(elsewhere, "not the diary's\r\n");
        // The link points out of the entry folder, at a file the restore must not write through.
        QVERIFY(QFile::link(elsewhere, entryFolder() + u'/' + A));
    }

    int writes = 0;
    const Result<BackupFile::Restored> restored =
        restore(BackupFile::Clash::Replace, [cancelAfter, &writes](int perMille) {
            // The second half of the way is writing.
            return perMille <= 500 || ++writes != cancelAfter;
        });
    if (!failure.isEmpty()) {
        QVERIFY(!restored.ok());
        QVERIFY2(restored.message().endsWith(failure), qPrintable(restored.message()));
    } else {
        QVERIFY2(restored.ok(), qPrintable(restored.message()));
        // A cancel is a success that reports cancelled.
        QCOMPARE(restored->cancelled, cancelAfter >= 0);
        QTEST(restored->notNamed, "notNamed");
    }
    // The diary is replaced only by a restore that ran to its end without failure.
    const bool whole = failure.isEmpty() && cancelAfter < 0;
    QCOMPARE(fileBytes(diaryPath()), whole ? Week : QByteArray("old diary"));
    Files after;
    // Links are left out of after, so a link kept in place does not count as a text; Hidden also
    // lists dot files, so a leftover temporary file would show.
    for (const QFileInfo &file : QDir(entryFolder()).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!file.isSymLink())
            after.insert(file.fileName(), fileBytes(file.filePath()));
    }
    QTEST(after, "after");
    if (linkUnderA)
        QCOMPARE(fileBytes(elsewhere), QByteArray("not the diary's\r\n"));
}

// A backup that would fill the disk writes nothing: a megabyte of texts,
// packed small, into an entry folder of 64 KB.
void tst_Exchange::restoreNeedsRoom()
{
#ifdef Q_OS_LINUX
    // A 64k file system mounted on the entry folder; the test is skipped when it cannot be
    // mounted.
    TinyDisk disk("64k", entryFolder());
    MOUNT_OR_SKIP(disk);
    // Two texts of 500000 zero bytes pack small in the zip but need far more than 64 KB unpacked,
    // so the room must be judged before any text is written.
    writeFileBytes(zipPath(), zipOf({{"week.dry", Week},
                                     {"entries/" + A, QByteArray(500000, '\0')},
                                     {"entries/" + B, QByteArray(500000, '\0')}}));
    const Result<BackupFile::Restored> restored = restore();
    QVERIFY(!restored.ok());
    QVERIFY2(restored.message().contains("There is not room enough"),
             qPrintable(restored.message()));
    // The entry folder is left empty, hidden files included, and no diary file is made.
    QCOMPARE(QDir(entryFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!QFileInfo::exists(diaryPath()));
#else
    QSKIP("a small disk of its own is mounted on Linux only");
#endif
}

// A subject that looks like an escape, or holds what Windows refuses in a
// name, comes back from its backup as it was.
void tst_Exchange::backUpAndRestoreKeepNames()
{
    const QString diary = dir_->filePath("week.dry");
    writeFileBytes(diary, record("12-7-2026", "7:05:31 PM", "a%41") +
                              record("12-7-2026", "7:05:31 PM", "a|b") + blankRecord);
    const Files texts = {{"a%41 12-7-2026.txt", "percent\r\n"}, {"a|b 12-7-2026.txt", "bar\r\n"}};
    for (auto text = texts.cbegin(); text != texts.cend(); ++text)
        writeFileBytes(entryFolder() + u'/' + text.key(), text.value());
    const Result<BackupFile::Written> written =
        BackupFile::write(zipPath(), diary, *environment_, "now");
    QVERIFY2(written.ok(), qPrintable(written.message()));
    QCOMPARE(written->texts, 2);
    // With the texts removed, every restored text is an addition, so added must be 2.
    for (const QString &name : QDir(entryFolder()).entryList(QDir::Files))
        QVERIFY(QFile::remove(entryFolder() + u'/' + name));

    const Result<BackupFile::Restored> restored = restore();
    QVERIFY2(restored.ok(), qPrintable(restored.message()));
    QCOMPARE(restored->added, 2);
    Files after;
    for (const QString &name : QDir(entryFolder()).entryList(QDir::Files))
        after.insert(name, fileBytes(entryFolder() + u'/' + name));
    // Both names and bytes must match the originals after the round trip.
    QCOMPARE(after, texts);
}

void tst_Exchange::zipTimesStayStorable_data()
{
    QTest::addColumn<QDateTime>("changed");
    QTest::addColumn<QString>("stored");
    // Zip times hold only the years 1980 to 2107, so an earlier time is stored as the first moment
    // of 1980.
    QTest::newRow("1970") << QDateTime(QDate(1970, 1, 1), QTime(0, 0)) << "19800101.000000";
    // A later time is stored as the last storable moment. Its seconds are 58 because zip keeps
    // seconds in steps of two.
    QTest::newRow("2150") << QDateTime(QDate(2150, 6, 1), QTime(12, 0)) << "21071231.235958";
    // An even second inside the range is stored unchanged.
    QTest::newRow("2026") << QDateTime(QDate(2026, 12, 7), QTime(19, 5, 30)) << "20261207.190530";
}

// A text last changed before or after the times a zip can hold is stored at
// the nearest it can, and unzip reads that time back.
void tst_Exchange::zipTimesStayStorable()
{
    // unzip -Z -T lists each member's time as decimal yyyymmdd.hhmmss, the form the rows expect.
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        QSKIP("unzip is not installed");
    QFETCH(QDateTime, changed);
    const QString diary = dir_->filePath("week.dry");
    writeFileBytes(diary, Week);
    writeFileBytes(entryFolder() + u'/' + A, "a\r\n");
    QFile text(entryFolder() + u'/' + A);
    QVERIFY(text.open(QIODevice::ReadWrite));
    QVERIFY(text.setFileTime(changed, QFileDevice::FileModificationTime));
    text.close();
    QVERIFY(BackupFile::write(zipPath(), diary, *environment_, "now").ok());
    QProcess zipinfo;
    zipinfo.start("unzip", {"-Z", "-T", zipPath(), "entries/" + A});
    QVERIFY(zipinfo.waitForFinished());
    const QString listed = QString::fromUtf8(zipinfo.readAllStandardOutput());
    QFETCH(QString, stored);
    QVERIFY2(listed.contains(stored), qPrintable(listed));
}

QTEST_GUILESS_MAIN(tst_Exchange)
#include "tst_exchange.moc"
