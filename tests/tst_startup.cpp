/*
 * Tests what the program settles before its window opens: whether it counts as installed, the
 * private folder it creates, and what its command line asks for. Each test slot reads the rows of
 * its _data slot. The folder tests build files in a QTemporaryDir, call Environment, and compare
 * the result with the row. The command-line test checks the CommandLine parser directly. For rows
 * that get an answer, it also runs the built program named by DIARY_EXECUTABLE with no display.
 * That run must exit with the same code and print the same text.
 */
#include "commandline.h"
#include "core/environment.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// What the program settles at its start: where entry texts live, which only
// how it was installed decides, and what its command line asks.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entryFolder_data();
    void entryFolder();
    void privateFolder_data();
    void privateFolder();
    void commandLine_data();
    void commandLine();
};

namespace
{

// Relative to the program's folder: from usr/bin it reaches usr/share/diary/installed, the
// markerPath of the installed rows.
const QString marker = QStringLiteral("../share/diary/installed");
// Never created; it is only compared with what entryFolderFor returns for an installed program.
const QString dataFolder = QStringLiteral("/home/someone/.local/share/Tallowmere/diary");
// Owner read, write and execute (0700); everyone adds read and execute for group and others
// (0755).
constexpr QFileDevice::Permissions ownerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions everyone = ownerOnly | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther;

// Group and others' write bits are outside the mask, so they never appear in the result.
QFileDevice::Permissions permissionsOf(const QString &path)
{
    // Qt adds the "user" flags of the process to the owner's; only the
    // owner's, group's and others' bits are the folder's own.
    return QFileInfo(path).permissions() & everyone;
}

} // namespace

void tst_Startup::initTestCase()
{
    // The version rows expect "diary 1.0", built from these two values.
    QCoreApplication::setApplicationName(QStringLiteral("diary"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
}

void tst_Startup::entryFolder_data()
{
    // The program's folder, relative to a scratch root.
    QTest::addColumn<QString>("program");
    // What stands at the marker's place, relative to the scratch root:
    // "file", "folder" or nothing.
    QTest::addColumn<QString>("markerPath");
    QTest::addColumn<QString>("markerKind");
    // The marker the build was given; empty for none.
    QTest::addColumn<QString>("installMarker");
    // False takes write permission away from the program's folder before the call; installed says
    // whether dataFolder or the program's folder is expected.
    QTest::addColumn<bool>("programFolderWritable");
    QTest::addColumn<bool>("installed");

    // An empty string, used for "no marker" in both the path and the kind columns.
    const QString none;
    QTest::newRow("a build") << "build/src" << none << none << marker << true << false;
    QTest::newRow("installed into a prefix") << "usr/bin"
                                             << "usr/share/diary/installed"
                                             << "file" << marker << false << true;
    // Root may write anywhere: writing is not what makes a program installed.
    QTest::newRow("installed, its folder writable") << "home/someone/.local/bin"
                                                    << "home/someone/.local/share/diary/installed"
                                                    << "file" << marker << true << true;
    // Unwritable and without a marker, the program's own folder is still chosen.
    QTest::newRow("a copy in a folder of its own it cannot write")
        << "portable" << none << none << marker << false << false;
    // From root/copy the marker resolves to root/share/diary/installed, which does not exist; the
    // one under usr is not beside this copy.
    QTest::newRow("a copy of an installed program beside the prefix")
        << "copy"
        << "usr/share/diary/installed"
        << "file" << marker << true << false;
    // Only a file at the marker's place counts as installed.
    QTest::newRow("a folder where the marker would be") << "usr/bin"
                                                        << "usr/share/diary/installed"
                                                        << "folder" << marker << true << false;
    // An empty install marker means no marker is looked for, even though the file is there.
    QTest::newRow("a build that was given no marker") << "usr/bin"
                                                      << "usr/share/diary/installed"
                                                      << "file" << QString() << true << false;
}

void tst_Startup::entryFolder()
{
    QFETCH(QString, program);
    QFETCH(QString, markerPath);
    QFETCH(QString, markerKind);
    QFETCH(QString, installMarker);
    QFETCH(bool, programFolderWritable);
    QFETCH(bool, installed);
    const QTemporaryDir root;
    const QString programFolder = root.filePath(program);
    QVERIFY(QDir().mkpath(programFolder));
    // The program's folder holds a file named like the program, as a real installation would.
    writeFileBytes(QDir(programFolder).filePath(QStringLiteral("diary")), "program");
    if (markerKind == "file") {
        // The marker's parent folders are made first, since writeFileBytes is given the full path.
        QVERIFY(QDir().mkpath(QFileInfo(root.filePath(markerPath)).path()));
        writeFileBytes(root.filePath(markerPath), "installed");
    }
    if (markerKind == "folder")
        QVERIFY(QDir().mkpath(root.filePath(markerPath)));
    // Read and execute for the owner only, so the folder cannot be written during the call.
    if (!programFolderWritable)
        QFile::setPermissions(programFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    const Result<QString> chosen =
        Environment::entryFolderFor(programFolder, installMarker, dataFolder);
    // Write permission is restored before QCOMPARE, which returns on failure, so the scratch root
    // can always be removed.
    QFile::setPermissions(programFolder, ownerOnly);
    QCOMPARE(chosen.value(), installed ? dataFolder : programFolder);
}

void tst_Startup::privateFolder_data()
{
    // What is there before: nothing (and no folder above it), a folder
    // that others may read, or a file.
    QTest::addColumn<QString>("before");
    // Made is both the expected return value and whether a folder stands there afterwards;
    // permissions is checked only when it was made.
    QTest::addColumn<bool>("made");
    QTest::addColumn<int>("permissions");

    // The folder is created with its parents and ends up at 0700.
    QTest::newRow("nothing, its parents neither") << "nothing" << true << int(ownerOnly);
    // An existing folder at 0755 keeps its permissions; the call does not narrow them.
    QTest::newRow("a folder of the user's is left as it is") << "folder" << true << int(everyone);
    // A file in the way gives false and stays a file.
    QTest::newRow("a file") << "file" << false << 0;
}

void tst_Startup::privateFolder()
{
    QFETCH(QString, before);
    QFETCH(bool, made);
    QFETCH(int, permissions);
    const QTemporaryDir root;
    // Three levels below the scratch root; in the "nothing" row none of them exists yet.
    const QString folder = root.filePath(QStringLiteral("share/Tallowmere/diary"));
    if (before == "folder") {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, everyone));
    }
    if (before == "file") {
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        writeFileBytes(folder, "not a folder");
    }

    QCOMPARE(Environment::makePrivateFolder(folder), made);
    QCOMPARE(QFileInfo(folder).isDir(), made);
    if (made)
        QCOMPARE(int(permissionsOf(folder)), permissions);
}

void tst_Startup::commandLine_data()
{
    // The program's name is not in this list; the test puts "diary" in front of it.
    QTest::addColumn<QStringList>("arguments");
    // -1: the program starts, with no answer.
    QTest::addColumn<int>("exitCode");
    // What the answer says.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("fileName");

    // Relative file names are expected to be made absolute against the working directory, e.g.
    // "week.dry" becomes current + "/week.dry".
    const QString current = QDir::currentPath();
    const QString none;
    QTest::newRow("nothing") << QStringList{} << -1 << none << none;
    QTest::newRow("a diary file, made absolute")
        << QStringList{"week.dry"} << -1 << none << current + "/week.dry";
    QTest::newRow("a name Open would refuse is still passed on")
        << QStringList{"notes.txt"} << -1 << none << current + "/notes.txt";
    // Qt's options are skipped both with a separate value ("-platform offscreen") and in the "="
    // form; the file after them is still found.
    QTest::newRow("Qt's own options are left to Qt")
        << QStringList{"-platform", "offscreen", "-style=fusion", "--reverse", "week.dry"} << -1
        << none << current + "/week.dry";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "[options] [file]" << none;
    QTest::newRow("--version, after Qt's options")
        << QStringList{"-style", "fusion", "--version"} << 0 << "diary 1.0\n"
        << none;
    // The version answer still comes when the option follows a file, and then no file name is
    // kept.
    QTest::newRow("-v after a file") << QStringList{"week.dry", "-v"} << 0 << "diary 1.0\n" << none;
    // Errors exit with 2, and their text is read from standard error.
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << 2 << "Unknown option 'bogus'.\n"
                                       << none;
    QTest::newRow("an unknown letter") << QStringList{"-z"} << 2 << "Unknown option 'z'.\n" << none;
    QTest::newRow("a value after --help")
        << QStringList{"--help=x"} << 2 << "Unexpected value after '--help'.\n"
        << none;
    QTest::newRow("two files") << QStringList{"a.dry", "b.dry"} << 2
                               << "Only one diary file can be opened at a time.\n"
                               << none;
    // "--" ends the options, so "--help" becomes a file name.
    QTest::newRow("a file named like an option, after --")
        << QStringList{"--", "--help"} << -1 << none << current + "/--help";
}

// What the parser answers is what the program prints, and before it needs
// a display: the real program is run without one.
void tst_Startup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, fileName);

    const CommandLine command(QStringList{QStringLiteral("diary")} + arguments);
    QCOMPARE(command.fileName(), fileName);
    // A missing answer is mapped to -1, the value the rows use for "starts normally".
    QCOMPARE(command.answer() ? command.answer()->exitCode : -1, exitCode);
    // Rows without an answer would start the full program, so only answered rows are run as a
    // process.
    if (!command.answer())
        return;
    QVERIFY2(command.answer()->text.contains(output), qPrintable(command.answer()->text));

    QProcess diary;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables no display can be found, so a normal exit with the expected code
    // shows the answer came before any display was needed.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    diary.setProcessEnvironment(environment);
    // QProcess supplies the program name itself, so only the arguments are passed.
    diary.start(qEnvironmentVariable("DIARY_EXECUTABLE"), arguments);
    QVERIFY(diary.waitForFinished(30000));
    QCOMPARE(diary.exitStatus(), QProcess::NormalExit);
    QCOMPARE(diary.exitCode(), exitCode);
    // Exit code 0 means the answer went to standard output; any other code means standard error.
    const QString printed = QString::fromLocal8Bit(exitCode == 0 ? diary.readAllStandardOutput()
                                                                 : diary.readAllStandardError());
    QVERIFY2(printed.contains(output), qPrintable(printed));
}

// The tests here need no widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_Startup)

#include "tst_startup.moc"
