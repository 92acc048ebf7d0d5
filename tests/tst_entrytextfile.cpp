/*
 * Checks the entry text file format in four data-driven tests. Writing a text must give exact
 * bytes. Reading bytes must give the text the dialog shows, and saving that text again must give
 * stable bytes. Writing and trashing must behave correctly over a file, a folder or nothing. The
 * reader must answer alike one at a time and in bulk. Each test lays down bytes with
 * writeFileBytes, calls EntryTextFile or EntryTextReader, and compares the outcome with fileBytes.
 * initTestCase must run first so that any trashed file lands under the test's own data folder.
 */
#include "core/entrytextfile.h"
#include "core/entrytextreader.h"
#include "core/environment.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace
{

// What stands under the entry's name before a test acts: nothing, a file holding text, or a folder
// of that very name.
enum class Existing { Nothing, File, Folder };
// Which EntryTextFile call fileOperations makes: write or moveToTrash.
enum class Operation { Write, Remove };
using Status = EntryTextReader::Text::Status;

} // namespace

// QTest data columns can hold only registered types, so QFETCH on these enums needs the metatypes
// declared here.
Q_DECLARE_METATYPE(Existing)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Status)

// The entry text file on disk: Windows-1252 (or UTF-8 behind a byte-order
// mark for other scripts), CR LF line ends and one CR LF after the text; read
// back as the dialog shows it.
class tst_EntryTextFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writeGivesBytes_data();
    void writeGivesBytes();
    void readGivesText_data();
    void readGivesText();
    void fileOperations_data();
    void fileOperations();
    void readerAnswers_data();
    void readerAnswers();

private:
    // Every row of writeGivesBytes and readGivesText gets the same name from this, because folder_
    // lives as long as the test object; each row writes over what the previous row left.
    QString path(const QString &name) const { return folder_.filePath(name); }
    QTemporaryDir folder_;
    // Becomes XDG_DATA_HOME in initTestCase, so the Trash/info folder that fileOperations inspects
    // lies under this path.
    QTemporaryDir userData_;
};

// Runs once before all tests, so every moveToTrash call made later already sees the changed data
// home.
void tst_EntryTextFile::initTestCase()
{
    // A removed text goes to the desktop's trash: the test's own, not the user's.
    qputenv("XDG_DATA_HOME", QFile::encodeName(userData_.path()));
}

void tst_EntryTextFile::writeGivesBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // An empty text still gets the single closing CR LF.
    QTest::newRow("empty text") << "" << QByteArray("\r\n");
    QTest::newRow("one line") << "hello" << QByteArray("hello\r\n");
    QTest::newRow("two lines") << "line one\nline two" << QByteArray("line one\r\nline two\r\n");
    QTest::newRow("blank line kept") << "a\n\nb" << QByteArray("a\r\n\r\nb\r\n");
    // A text ending in a line break keeps it, and the closing CR LF is added after it, so two line
    // ends follow.
    QTest::newRow("ends with a line break") << "a\n" << QByteArray("a\r\n\r\n");
    // Every character fits Windows-1252, so no mark is written and each character is one byte; the
    // literal is split so the hex escape does not swallow the digit 5 after it.
    QTest::newRow("Windows-1252") << "café €5"
                                  << QByteArray("caf\xE9 \x80"
                                                "5\r\n");
    // Any character Windows-1252 lacks makes the whole text UTF-8.
    QTest::newRow("Cyrillic") << "Привет\nмир"
                              << QByteArray("\xEF\xBB\xBF\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5"
                                            "\xD1\x82\r\n\xD0\xBC\xD0\xB8\xD1\x80\r\n");
    // One letter outside Windows-1252 puts the whole text into UTF-8 behind the mark, even the
    // letters Windows-1252 could hold.
    QTest::newRow("Polish among Western letters") << "Łódź, café"
                                                  << QByteArray("\xEF\xBB\xBF\xC5\x81\xC3\xB3"
                                                                "d\xC5\xBA, caf\xC3\xA9\r\n");
    // A character outside the basic plane is a surrogate pair in QString, yet it is written as a
    // single UTF-8 sequence behind the mark.
    QTest::newRow("outside the basic plane")
        << "\U0001F600" << QByteArray("\xEF\xBB\xBF\xF0\x9F\x98\x80\r\n");
    // Bytes that a reader would take for the mark.
    QTest::newRow("Windows-1252 that looks like the mark")
        << "\u00EF\u00BB\u00BFx" << QByteArray("\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBFx\r\n");
}

// Starts from a longer old file, so the byte comparison also shows that a write replaces the file
// whole rather than only its start.
void tst_EntryTextFile::writeGivesBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const QString file = path(QStringLiteral("x 12-7-2026.txt"));
    writeFileBytes(file, QByteArrayLiteral("a much longer old text, replaced whole\r\n"));
    const Result<> written = EntryTextFile::write(file, text);
    // QVERIFY2 prints the write's own message when it fails.
    QVERIFY2(written.ok(), qPrintable(written.message()));
    QCOMPARE(fileBytes(file), bytes);
}

void tst_EntryTextFile::readGivesText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // What saving the text unchanged writes: a file the program wrote keeps
    // its bytes, however often it is opened and saved.
    QTest::addColumn<QByteArray>("savedAgain");

    // Reading drops exactly one final line end, and saving adds it back, so a file holding only CR
    // LF reads as empty text.
    QTest::newRow("only the line end") << QByteArray("\r\n") << "" << QByteArray("\r\n");
    QTest::newRow("two lines") << QByteArray("one\r\ntwo\r\n") << "one\ntwo"
                               << QByteArray("one\r\ntwo\r\n");
    // Only the last CR LF is dropped; the two before it stay as line breaks, giving "a\n\n", which
    // saves back to the same bytes.
    QTest::newRow("only one final line end dropped") << QByteArray("a\r\n\r\n\r\n") << "a\n\n"
                                                     << QByteArray("a\r\n\r\n\r\n");
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80\r\n") << "café €"
                                  << QByteArray("caf\xE9 \x80\r\n");
    // A file made by hand without a final line end reads the same, but it gains the CR LF when
    // saved, so its bytes change once.
    QTest::newRow("written by hand, no line end")
        << QByteArray("a\r\nb") << "a\nb" << QByteArray("a\r\nb\r\n");
    // An empty file reads as empty text and then saves as a lone CR LF, just like writing an empty
    // text.
    QTest::newRow("empty file") << QByteArray() << "" << QByteArray("\r\n");
    // Bare CR, bare LF and CR LF each end one line. Traced: a, CR, b, CR, then CR LF makes an
    // empty line, then c, LF, and the final CR LF is the one dropped.
    QTest::newRow("carriage return or line feed alone ends a line")
        << QByteArray("a\rb\r\r\nc\n\r\n") << "a\nb\n\nc\n"
        << QByteArray("a\r\nb\r\n\r\nc\r\n\r\n");
    // The mark stays on saving because the text still needs UTF-8.
    const QByteArray greek("\xEF\xBB\xBF\xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC\r\n\r\n");
    QTest::newRow("UTF-8 behind the mark") << greek << "Γειά\n" << greek;
    // The mark read in does not decide the encoding written: a text Windows-1252 can hold is saved
    // without the mark, so the bytes change.
    QTest::newRow("UTF-8 mark, text Windows-1252 holds") << QByteArray("\xEF\xBB\xBF"
                                                                       "caf\xC3\xA9\r\n")
                                                         << "café" << QByteArray("caf\xE9\r\n");
    // Only the first mark is stripped. A second one is read as U+FEFF, which keeps the text in
    // UTF-8 when it is saved.
    QTest::newRow("a second mark is a character") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                "a\r\n")
                                                  << QString(QChar(0xFEFF)) + u'a'
                                                  << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                "a\r\n");
    // Without the mark, bytes are read as Windows-1252 even when they form valid UTF-8, so each
    // byte becomes one character.
    QTest::newRow("UTF-8 without the mark is Windows-1252")
        << QByteArray("\xC5\x82\r\n") << "\u00C5\u201A" << QByteArray("\xC5\x82\r\n");
    // An invalid byte behind the mark becomes U+FFFD, and saving writes that character's UTF-8
    // form, so the bytes change.
    QTest::newRow("broken UTF-8 behind the mark") << QByteArray("\xEF\xBB\xBF"
                                                                "a\xFF\r\n")
                                                  << "a\uFFFD"
                                                  << QByteArray("\xEF\xBB\xBF"
                                                                "a\xEF\xBF\xBD\r\n");
}

// Reads in two steps, readContent for the raw bytes and textOf for the text, so each step is
// tested on its own; an empty message means the read succeeded. Writing the text back must then
// give savedAgain.
void tst_EntryTextFile::readGivesText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QByteArray, savedAgain);
    const QString file = path(QStringLiteral("r 12-7-2026.txt"));
    writeFileBytes(file, bytes);
    const Result<QByteArray> read = EntryTextFile::readContent(QFileInfo(file));
    QCOMPARE(read.message(), QString());
    QCOMPARE(EntryTextFile::textOf(read.value()), text);
    QVERIFY(EntryTextFile::write(file, text).ok());
    QCOMPARE(fileBytes(file), savedAgain);
}

void tst_EntryTextFile::fileOperations_data()
{
    QTest::addColumn<Existing>("existing");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("existsAfter");

    QTest::newRow("writing over a folder fails and keeps it")
        << Existing::Folder << Operation::Write << false << true;
    QTest::newRow("removing takes the file away to the trash")
        << Existing::File << Operation::Remove << true << false;
    // A missing file counts as already removed, so trashing it succeeds.
    QTest::newRow("removing a missing file succeeds")
        << Existing::Nothing << Operation::Remove << true << false;
    QTest::newRow("removing a folder fails")
        << Existing::Folder << Operation::Remove << false << true;
}

// A failure names the file; anything under the entry's name counts as there,
// so that a save never replaces something that belongs to someone else.
void tst_EntryTextFile::fileOperations()
{
    QFETCH(Existing, existing);
    QFETCH(Operation, operation);
    QFETCH(bool, ok);
    QFETCH(bool, existsAfter);
    const QTemporaryDir folder;
    // The name holds spaces and non-ASCII letters, so the trash info's Path line has to
    // percent-escape them.
    const QString name = QStringLiteral("odd Müller café 12-7-2026.txt");
    const QString file = folder.filePath(name);
    if (existing == Existing::File)
        writeFileBytes(file, QByteArrayLiteral("text\r\n"));
    if (existing == Existing::Folder)
        QVERIFY(QDir(folder.path()).mkdir(name));
    // exists must report a folder under the name as well as a file.
    QCOMPARE(EntryTextFile::exists(file), existing != Existing::Nothing);

    Result<> result;
    switch (operation) {
    case Operation::Write:
        result = EntryTextFile::write(file, QStringLiteral("new"));
        break;
    case Operation::Remove:
        result = EntryTextFile::moveToTrash(file);
        break;
    }
    QCOMPARE(result.ok(), ok);
    // Every failure message must name the file in native separators.
    if (!ok)
        QVERIFY2(result.message().contains(QDir::toNativeSeparators(file)),
                 qPrintable(result.message()));
    QCOMPARE(EntryTextFile::exists(file), existsAfter);
    // A folder outlasts both operations, and neither operation ever turns a file into a folder.
    QCOMPARE(QFileInfo(file).isDir(), existing == Existing::Folder);
    // Only a file that was trashed leaves trash info to check.
    if (operation != Operation::Remove || existing != Existing::File)
        return;
    // The trash says where the file came from as a URL's path does, with
    // RFC 3986's escapes, so that every desktop puts it back there.
    const QByteArray info =
        fileBytes(userData_.filePath(QStringLiteral("Trash/info/") + name + ".trashinfo"));
    // The pattern needs a line feed on each side of Path=, so the line cannot be the first one or
    // an unterminated last one.
    const QRegularExpression pathLine(QStringLiteral("\nPath=(.*)\n"));
    const QString path = pathLine.match(QString::fromLatin1(info)).captured(1);
    // The path must be absolute and may hold only unreserved characters, slashes and upper-case
    // percent escapes.
    QVERIFY2(QRegularExpression(QStringLiteral("^/([-A-Za-z0-9._~/]|%[0-9A-F]{2})+$"))
                 .match(path)
                 .hasMatch(),
             info.constData());
    // Decoding the escapes must give back the file's absolute path exactly.
    QCOMPARE(QUrl::fromPercentEncoding(path.toLatin1()), QFileInfo(file).absoluteFilePath());
}

void tst_EntryTextFile::readerAnswers_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<Existing>("existing");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("text");

    // The file holds soup and bread on two CR LF lines, which read back joined by a single LF.
    QTest::newRow("a text") << "lunch" << Existing::File << Status::Read << "soup\nbread";
    QTest::newRow("no file") << "lunch" << Existing::Nothing << Status::Missing << "";
    QTest::newRow("a folder under its name")
        << "lunch" << Existing::Folder << Status::Unreadable << "";
    // An empty subject gives NoText even though a file named by the space and date key exists.
    QTest::newRow("no subject, though its file is there")
        << "" << Existing::File << Status::NoText << "";
    // A slash cannot stand in a file name, so this subject names no file.
    QTest::newRow("a subject that names no file")
        << "a/b" << Existing::Nothing << Status::Unnamed << "";
}

// Every command reads an entry's text through the reader, one at a time or
// many at once with the entry folder listed first: both say the same.
void tst_EntryTextFile::readerAnswers()
{
    QFETCH(QString, subject);
    QFETCH(Existing, existing);
    QFETCH(Status, status);
    QFETCH(QString, text);
    const QTemporaryDir folder;
    const QString dateKey = QStringLiteral("12-7-2026");
    // The entry's file name is the subject, a space, the date key and .txt.
    const QString file = folder.filePath(subject + u' ' + dateKey + QStringLiteral(".txt"));
    if (existing == Existing::File)
        writeFileBytes(file, QByteArrayLiteral("soup\r\nbread\r\n"));
    if (existing == Existing::Folder)
        QVERIFY(QDir().mkdir(file));
    // The reader looks for entry files in the folder the Environment is given here.
    const Environment environment(
        RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates)), folder.path());

    EntryTextReader one(environment);
    EntryTextReader many = EntryTextReader::forMany(environment);
    // Both readers run the same case and must agree on status, text and reason.
    for (EntryTextReader *reader : {&one, &many}) {
        const EntryTextReader::Text read = reader->read(subject, dateKey);
        QCOMPARE(read.status, status);
        QCOMPARE(read.text(), text);
        // Why there is none names the file, where the entry names one.
        if (status == Status::Missing || status == Status::Unreadable)
            QVERIFY2(read.why.contains(QDir::toNativeSeparators(file)), qPrintable(read.why));
        // why is empty exactly when there is an answer: a text read, or no subject; Unnamed still
        // explains itself.
        QCOMPARE(read.why.isEmpty(), status == Status::Read || status == Status::NoText);
    }
}

// Runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(tst_EntryTextFile)
#include "tst_entrytextfile.moc"
