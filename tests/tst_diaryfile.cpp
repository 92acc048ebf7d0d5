#include "document/diaryfile.h"
#include "main_window/entrygrid.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(std::vector<GridRow>)

namespace
{

using Rows = std::vector<GridRow>;

QByteArray record(const QByteArray &date, const QByteArray &time, const QByteArray &subject)
{
    return date.leftJustified(12, ' ', true) + time.leftJustified(12, ' ', true) +
           subject.leftJustified(70, ' ', true) + '\r';
}

const QByteArray blankRecord = record({}, {}, {});

// Fills the grid the way the entry commands do: each entry goes into the
// blank last row and a new blank row follows it.
void fillGrid(EntryGrid &grid, const Rows &entries)
{
    for (const GridRow &entry : entries) {
        grid.setRow(grid.rows() - 1);
        for (int col = 0; col < 3; ++col) {
            grid.setCol(col);
            grid.setText(entry[std::size_t(col)]);
        }
        grid.setRows(grid.rows() + 1);
    }
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read " + path.toUtf8() + ">";
    return file.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The 95-byte records of a diary file, their reading and their writing.
class tst_DiaryFile : public QObject
{
    Q_OBJECT

private slots:
    void encodeGrid_data();
    void encodeGrid();
    void encodingLeavesCursorAlone();
    void decode_data();
    void decode();
    void randomBytesAlwaysEndInBlankRow_data();
    void randomBytesAlwaysEndInBlankRow();
    void writeThenReadGivesRowsBack();
    void writeReplacesLongerFileWhole();
    void writeFailureNamesFileAndKeepsOldOne_data();
    void writeFailureNamesFileAndKeepsOldOne();
    void readFailureNamesFile();
};

void tst_DiaryFile::encodeGrid_data()
{
    QTest::addColumn<Rows>("entries");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("new diary is one blank record") << Rows{} << blankRecord;
    QTest::newRow("two entries and the blank row")
        << Rows{{"12-7-2026", "7:05:31 PM", "dentist"}, {"12-1-2026", "9:00:00 AM", "car"}}
        << record("12-7-2026", "7:05:31 PM", "dentist") + record("12-1-2026", "9:00:00 AM", "car") +
               blankRecord;
    const QString seventy(70, QLatin1Char('s'));
    QTest::newRow("70-character subject stored whole")
        << Rows{{"d", "t", seventy}} << record("d", "t", seventy.toLatin1()) + blankRecord;
    QTest::newRow("long texts cut to their fields")
        << Rows{{"12-31-2026xyz", "10:05:31 PMxx", seventy + "tail"}}
        << record("12-31-2026xy", "10:05:31 PMx", seventy.toLatin1()) + blankRecord;
    QTest::newRow("one byte per character, ? outside the code page")
        << Rows{{"d", "t", QStringLiteral("café € Ωmega")}}
        << record("d", "t", "caf\xE9 \x80 ?mega") + blankRecord;
}

void tst_DiaryFile::encodeGrid()
{
    QFETCH(Rows, entries);
    QFETCH(QByteArray, bytes);
    EntryGrid grid;
    fillGrid(grid, entries);
    const QByteArray encoded = DiaryFile::encode(grid);
    QCOMPARE(encoded.size(), qsizetype(entries.size() + 1) * DiaryRecord::Length);
    QCOMPARE(encoded, bytes);
}

void tst_DiaryFile::encodingLeavesCursorAlone()
{
    EntryGrid grid;
    fillGrid(grid, {{"a", "b", "c"}, {"d", "e", "f"}});
    grid.setRow(1);
    grid.setCol(1);
    DiaryFile::encode(grid);
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.col(), 1);
}

void tst_DiaryFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("rows");

    const GridRow blank;
    QTest::newRow("empty file is an empty diary") << QByteArray() << Rows{blank};
    QTest::newRow("short piece alone is no record") << QByteArray(94, 'x') << Rows{blank};
    QTest::newRow("blank record") << blankRecord << Rows{blank};
    QTest::newRow("short tail ignored")
        << record("d", "t", "subject") + blankRecord + QByteArray("12-7-2026   7:0")
        << Rows{{"d", "t", "subject"}, blank};
    QTest::newRow("spaces around texts removed, inner ones kept")
        << record("  12-7-2026", " 7:05 PM", "   two  words ") + blankRecord
        << Rows{{"12-7-2026", "7:05 PM", "two  words"}, blank};
    QTest::newRow("only spaces are trimmed")
        << record("\td", "t\t", "s") + blankRecord << Rows{{"\td", "t\t", "s"}, blank};
    QTest::newRow("code page bytes") << record("d", "t", "caf\xE9 \x80") + blankRecord
                                     << Rows{{"d", "t", QStringLiteral("café €")}, blank};
    QTest::newRow("any terminator byte accepted")
        << record("d", "t", "s").chopped(1) + 'X' + blankRecord << Rows{{"d", "t", "s"}, blank};
    QTest::newRow("blank row added after a last record that is not blank")
        << record("d", "t", "s") << Rows{{"d", "t", "s"}, blank};
    QTest::newRow("blank rows inside kept")
        << blankRecord + record("d", "t", "s") + blankRecord << Rows{blank, {"d", "t", "s"}, blank};
}

void tst_DiaryFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, rows);
    QCOMPARE(DiaryFile::decode(bytes), rows);
}

void tst_DiaryFile::randomBytesAlwaysEndInBlankRow_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void tst_DiaryFile::randomBytesAlwaysEndInBlankRow()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QByteArray bytes(random.bounded(0, 20 * DiaryRecord::Length), Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("random.dry"));
    QVERIFY(writeBytes(path, bytes));

    const DiaryReadResult result = DiaryFile::read(path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    const std::size_t records = std::size_t(bytes.size() / DiaryRecord::Length);
    QVERIFY(result.rows.size() == records || result.rows.size() == records + 1);
    QVERIFY(!result.rows.empty());
    QCOMPARE(result.rows.back(), GridRow{});
    for (const GridRow &row : result.rows) {
        QVERIFY(row[0].size() <= DiaryRecord::DateWidth);
        QVERIFY(row[1].size() <= DiaryRecord::TimeWidth);
        QVERIFY(row[2].size() <= DiaryRecord::SubjectWidth);
    }
}

void tst_DiaryFile::writeThenReadGivesRowsBack()
{
    const Rows entries{{"12-7-2026", "7:05:31 PM", " padded subject "},
                       {"12-8-2026", "8:00:00 AM", QStringLiteral("crème brûlée")}};
    EntryGrid grid;
    fillGrid(grid, entries);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("round.dry"));
    QCOMPARE(DiaryFile::write(path, DiaryFile::encode(grid)), QString());
    QCOMPARE(readBytes(path).size(), 3 * DiaryRecord::Length);

    const DiaryReadResult result = DiaryFile::read(path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    const Rows expected{{"12-7-2026", "7:05:31 PM", "padded subject"},
                        {"12-8-2026", "8:00:00 AM", QStringLiteral("crème brûlée")},
                        {}};
    QCOMPARE(result.rows, expected);
}

void tst_DiaryFile::writeReplacesLongerFileWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("diary.dry"));
    QVERIFY(writeBytes(path, QByteArray(10 * DiaryRecord::Length, 'o')));
    QCOMPARE(DiaryFile::write(path, blankRecord), QString());
    QCOMPARE(readBytes(path), blankRecord);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"diary.dry"});
}

void tst_DiaryFile::writeFailureNamesFileAndKeepsOldOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << "missing/diary.dry";
    QTest::newRow("folder is a file") << "plain.txt/diary.dry";
    QTest::newRow("name of a folder") << "folder.dry";
}

void tst_DiaryFile::writeFailureNamesFileAndKeepsOldOne()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(writeBytes(folder.filePath(QStringLiteral("plain.txt")), "old"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.dry")));
    const QString path = folder.filePath(name);

    const QString error = DiaryFile::write(path, blankRecord);
    QVERIFY(error.contains(path));
    QCOMPARE(readBytes(folder.filePath(QStringLiteral("plain.txt"))), QByteArray("old"));
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("folder.dry"))).isDir());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"folder.dry", "plain.txt"}));
}

void tst_DiaryFile::readFailureNamesFile()
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing.dry"));
    const DiaryReadResult result = DiaryFile::read(missing);
    QVERIFY(!result.ok());
    QVERIFY(result.error.contains(missing));
    QVERIFY(result.rows.empty());
}

QTEST_MAIN(tst_DiaryFile)
#include "tst_diaryfile.moc"
