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
    void decode_data();
    void decode();
    void randomBytesAlwaysEndInBlankRow_data();
    void randomBytesAlwaysEndInBlankRow();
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

QTEST_MAIN(tst_DiaryFile)
#include "tst_diaryfile.moc"
