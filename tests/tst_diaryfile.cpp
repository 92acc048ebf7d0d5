#include "core/diary.h"
#include "core/diaryfile.h"
#include "support/entryrows.h"
#include "support/testfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

// The 95-byte records of a diary file, their reading and their writing.
class tst_DiaryFile : public QObject
{
    Q_OBJECT

private slots:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void anyBytesReopenAsTheSameRows_data();
    void anyBytesReopenAsTheSameRows();
    void saveTakesTheFile_data();
    void saveTakesTheFile();
    void whatIsSavedOpensAgainAtTheLimit();
};

void tst_DiaryFile::encode_data()
{
    QTest::addColumn<EntryRows>("entries");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("new diary is one blank record") << EntryRows{} << blankRecord;
    QTest::newRow("two entries and the blank row")
        << EntryRows{{"12-7-2026", "7:05:31 PM", "dentist"}, {"12-1-2026", "9:00:00 AM", "car"}}
        << record("12-7-2026", "7:05:31 PM", "dentist") + record("12-1-2026", "9:00:00 AM", "car") +
               blankRecord;
    const QString seventy(70, QLatin1Char('s'));
    QTest::newRow("70-character subject stored whole")
        << EntryRows{{"d", "t", seventy}} << record("d", "t", seventy.toLatin1()) + blankRecord;
    QTest::newRow("long texts cut to their fields")
        << EntryRows{{"12-31-2026xyz", "10:05:31 PMxx", seventy + "tail"}}
        << record("12-31-2026xy", "10:05:31 PMx", seventy.toLatin1()) + blankRecord;
    QTest::newRow("one byte per character, ? outside the code page")
        << EntryRows{{"d", "t", QStringLiteral("café € Ωmega")}}
        << record("d", "t", "caf\xE9 \x80 ?mega") + blankRecord;
}

void tst_DiaryFile::encode()
{
    QFETCH(EntryRows, entries);
    QFETCH(QByteArray, bytes);
    Diary diary;
    for (const EntryRow &entry : entries)
        diary.addEntry(entry);
    QCOMPARE(DiaryFile::encode(diary), bytes);
}

void tst_DiaryFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<EntryRows>("rows");

    const EntryRow blank;
    QTest::newRow("empty file is an empty diary") << QByteArray() << EntryRows{blank};
    QTest::newRow("short piece alone is no record") << QByteArray(94, 'x') << EntryRows{blank};
    QTest::newRow("blank record") << blankRecord << EntryRows{blank};
    QTest::newRow("short tail ignored")
        << record("d", "t", "subject") + blankRecord + QByteArray("12-7-2026   7:0")
        << EntryRows{{"d", "t", "subject"}, blank};
    QTest::newRow("spaces around texts removed, inner ones kept")
        << record("  12-7-2026", " 7:05 PM", "   two  words ") + blankRecord
        << EntryRows{{"12-7-2026", "7:05 PM", "two  words"}, blank};
    QTest::newRow("only spaces are trimmed")
        << record("\td", "t\t", "s") + blankRecord << EntryRows{{"\td", "t\t", "s"}, blank};
    QTest::newRow("code page bytes") << record("d", "t", "caf\xE9 \x80") + blankRecord
                                     << EntryRows{{"d", "t", QStringLiteral("café €")}, blank};
    QTest::newRow("any terminator byte accepted")
        << record("d", "t", "s").chopped(1) + 'X' + blankRecord
        << EntryRows{{"d", "t", "s"}, blank};
    QTest::newRow("blank row added after a last record that is not blank")
        << record("d", "t", "s") << EntryRows{{"d", "t", "s"}, blank};
    QTest::newRow("blank rows inside kept") << blankRecord + record("d", "t", "s") + blankRecord
                                            << EntryRows{blank, {"d", "t", "s"}, blank};
}

void tst_DiaryFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(EntryRows, rows);
    QCOMPARE(rowsOf(DiaryFile::decode(bytes)), rows);
    // The same bytes given a piece at a time, as a private diary is opened:
    // pieces that end inside a record, and one that holds two ends.
    for (const qsizetype length : {1, 94, 96, 200}) {
        DiaryFile::Decoder decoder;
        for (qsizetype at = 0; at < bytes.size(); at += length)
            decoder.add(QByteArrayView(bytes).sliced(at, std::min(length, bytes.size() - at)));
        QCOMPARE(rowsOf(decoder.finish()), rows);
    }
}

void tst_DiaryFile::anyBytesReopenAsTheSameRows_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 25; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Whatever a file under a diary's name holds opens as a diary ending in a
// blank row, and saving that diary and opening it again gives the same rows.
void tst_DiaryFile::anyBytesReopenAsTheSameRows()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QByteArray bytes(random.bounded(0, 20 * DiaryRecord::Length), Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("random.dry"));
    writeFileBytes(path, bytes);

    Diary diary;
    const Result<> opened = DiaryFile::open(diary, path);
    QVERIFY2(opened.ok(), qPrintable(opened.message()));
    const EntryRows rows = rowsOf(diary.records());
    const std::size_t records = std::size_t(bytes.size() / DiaryRecord::Length);
    QVERIFY(rows.size() == records || rows.size() == records + 1);
    for (const EntryRow &row : rows) {
        QVERIFY(row.date.size() <= DiaryRecord::DateWidth);
        QVERIFY(row.time.size() <= DiaryRecord::TimeWidth);
        QVERIFY(row.subject.size() <= DiaryRecord::SubjectWidth);
    }

    const QString savedPath = folder.filePath(QStringLiteral("saved.dry"));
    QVERIFY(DiaryFile::save(diary, savedPath).ok());
    Diary reopened;
    QVERIFY(DiaryFile::open(reopened, savedPath).ok());
    QCOMPARE(rowsOf(reopened.records()), rows);
}

void tst_DiaryFile::saveTakesTheFile_data()
{
    QTest::addColumn<QString>("afterwards");
    QTest::addColumn<bool>("changedOnDisk");

    QTest::newRow("left alone") << "nothing" << false;
    QTest::newRow("other bytes, same size and time") << "rewritten" << true;
    QTest::newRow("grown") << "grown" << true;
    QTest::newRow("gone: saving again loses nothing") << "removed" << false;
}

// A saved diary is named after its file and unchanged, and can tell when
// something else has changed that file since.
void tst_DiaryFile::saveTakesTheFile()
{
    QFETCH(QString, afterwards);
    QFETCH(bool, changedOnDisk);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.dry"));
    Diary diary;
    diary.addEntry({"12-7-2026", "7:05:31 PM", "dentist"});

    QVERIFY(!DiaryFile::save(diary, folder.path()).ok());
    QCOMPARE(diary.fileName(), QString());
    QVERIFY(diary.isModified());

    QVERIFY(DiaryFile::save(diary, path).ok());
    QCOMPARE(diary.fileName(), path);
    QVERIFY(!diary.isModified());
    const QByteArray saved = record("12-7-2026", "7:05:31 PM", "dentist") + blankRecord;
    QCOMPARE(fileBytes(path), saved);
    Diary reopened;
    QVERIFY(DiaryFile::open(reopened, path).ok());
    QCOMPARE(reopened.fileStamp(), diary.fileStamp());

    const QDateTime savedAt = QFileInfo(path).lastModified();
    if (afterwards == "rewritten") {
        writeFileBytes(path, QByteArray(saved).replace("dentist", "doctor "));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.setFileTime(savedAt, QFileDevice::FileModificationTime));
    } else if (afterwards == "grown") {
        writeFileBytes(path, saved + blankRecord);
    } else if (afterwards == "removed") {
        QVERIFY(QFile::remove(path));
    }
    QCOMPARE(diary.fileStamp().changedOnDisk(path), changedOnDisk);
}

QTEST_GUILESS_MAIN(tst_DiaryFile)
// A million entries and the blank last row are the most a diary holds: such
// a file opens, and a diary that would be larger is not saved, so that no
// save ever makes a file that cannot be opened again.
void tst_DiaryFile::whatIsSavedOpensAgainAtTheLimit()
{
    QTemporaryDir folder;
    const QByteArray entry = record("12-7-2026", "7:05:31 PM", "dentist");
    const QString full = folder.filePath(QStringLiteral("full.dry"));
    writeFileBytes(full, entry.repeated(1000000) + blankRecord);
    Diary diary;
    const Result<> opened = DiaryFile::open(diary, full);
    QVERIFY2(opened.ok(), qPrintable(opened.message()));
    QCOMPARE(diary.entryCount(), 1000000);

    // A million records whose last is not blank gain the blank row, and are
    // saved and opened again.
    const QString noBlank = folder.filePath(QStringLiteral("noblank.dry"));
    writeFileBytes(noBlank, entry.repeated(1000000));
    QVERIFY(DiaryFile::open(diary, noBlank).ok());
    QVERIFY(DiaryFile::save(diary, noBlank).ok());
    QCOMPARE(QFileInfo(noBlank).size(), 1000001 * 95);
    QVERIFY(DiaryFile::open(diary, noBlank).ok());

    // One entry more is not saved, and the file stays as it was.
    diary.addEntry({"12-8-2026", "8:00:00 AM", "one too many"});
    const Result<> refused = DiaryFile::save(diary, noBlank);
    QVERIFY2(refused.message().contains(noBlank) && refused.message().contains("million"),
             qPrintable(refused.message()));
    QCOMPARE(QFileInfo(noBlank).size(), 1000001 * 95);
    QVERIFY(diary.isModified());

    // Nor is a file one record larger opened.
    writeFileBytes(full, entry.repeated(1000001) + blankRecord);
    QVERIFY(!DiaryFile::open(diary, full).ok());
}

#include "tst_diaryfile.moc"
