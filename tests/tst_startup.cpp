#include "core/commandline.h"
#include "core/environment.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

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

const QString marker = QStringLiteral("../share/diary/installed");
const QString dataFolder = QStringLiteral("/home/someone/.local/share/Tallowmere/diary");
constexpr QFileDevice::Permissions ownerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions everyone = ownerOnly | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther;

QFileDevice::Permissions permissionsOf(const QString &path)
{
    // Qt adds the "user" flags of the process to the owner's; only the
    // owner's, group's and others' bits are the folder's own.
    return QFileInfo(path).permissions() & everyone;
}

} // namespace

void tst_Startup::initTestCase()
{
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
    QTest::addColumn<bool>("programFolderWritable");
    QTest::addColumn<bool>("installed");

    const QString none;
    QTest::newRow("a build") << "build/src" << none << none << marker << true << false;
    QTest::newRow("installed into a prefix") << "usr/bin"
                                             << "usr/share/diary/installed"
                                             << "file" << marker << false << true;
    // Root may write anywhere: writing is not what makes a program installed.
    QTest::newRow("installed, its folder writable") << "home/someone/.local/bin"
                                                    << "home/someone/.local/share/diary/installed"
                                                    << "file" << marker << true << true;
    QTest::newRow("a copy in a folder of its own it cannot write")
        << "portable" << none << none << marker << false << false;
    QTest::newRow("a copy of an installed program beside the prefix")
        << "copy"
        << "usr/share/diary/installed"
        << "file" << marker << true << false;
    QTest::newRow("a folder where the marker would be") << "usr/bin"
                                                        << "usr/share/diary/installed"
                                                        << "folder" << marker << true << false;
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
    writeFileBytes(QDir(programFolder).filePath(QStringLiteral("diary")), "program");
    if (markerKind == "file") {
        QVERIFY(QDir().mkpath(QFileInfo(root.filePath(markerPath)).path()));
        writeFileBytes(root.filePath(markerPath), "installed");
    }
    if (markerKind == "folder")
        QVERIFY(QDir().mkpath(root.filePath(markerPath)));
    if (!programFolderWritable)
        QFile::setPermissions(programFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    const QString chosen = Environment::entryFolderFor(programFolder, installMarker, dataFolder);
    QFile::setPermissions(programFolder, ownerOnly);
    QCOMPARE(chosen, installed ? dataFolder : programFolder);
}

void tst_Startup::privateFolder_data()
{
    // What is there before: nothing (and no folder above it), a folder
    // that others may read, or a file.
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("made");
    QTest::addColumn<int>("permissions");

    QTest::newRow("nothing, its parents neither") << "nothing" << true << int(ownerOnly);
    QTest::newRow("a folder of the user's is left as it is") << "folder" << true << int(everyone);
    QTest::newRow("a file") << "file" << false << 0;
}

void tst_Startup::privateFolder()
{
    QFETCH(QString, before);
    QFETCH(bool, made);
    QFETCH(int, permissions);
    const QTemporaryDir root;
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
    QTest::addColumn<QStringList>("arguments");
    // Whether the program answers before it opens a window.
    QTest::addColumn<bool>("onlyText");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<int>("exitCode");
    // The whole output, or a part of it after "*".
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("fileName");

    const QString current = QDir::currentPath();
    const QString none;
    QTest::newRow("nothing") << QStringList{} << false << false << 0 << none << none;
    QTest::newRow("a diary file, made absolute")
        << QStringList{"week.dry"} << false << false << 0 << none << current + "/week.dry";
    QTest::newRow("a name Open would refuse is still passed on")
        << QStringList{"notes.txt"} << false << false << 0 << none << current + "/notes.txt";
    QTest::newRow("--help") << QStringList{"--help"} << true << true << 0 << "*[options] [file]"
                            << none;
    QTest::newRow("--version") << QStringList{"--version"} << true << true << 0 << "diary 1.0\n"
                               << none;
    QTest::newRow("-v after a file")
        << QStringList{"week.dry", "-v"} << true << true << 0 << "diary 1.0\n"
        << none;
    QTest::newRow("an unknown option")
        << QStringList{"--print"} << false << true << 1 << "Unknown option 'print'.\n"
        << none;
    QTest::newRow("two files") << QStringList{"a.dry", "b.dry"} << false << true << 1
                               << "Only one diary file can be opened at a time.\n"
                               << none;
    QTest::newRow("a file named like an option, after --")
        << QStringList{"--", "--help"} << false << false << 0 << none << current + "/--help";
}

void tst_Startup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, onlyText);
    QFETCH(bool, ends);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, fileName);
    arguments.prepend(QStringLiteral("diary"));

    std::vector<QByteArray> bytes;
    std::vector<char *> argv;
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    QCOMPARE(CommandLine::asksOnlyForText(int(argv.size()), argv.data()), onlyText);

    const CommandLine command(arguments);
    QCOMPARE(command.ends(), ends);
    QCOMPARE(command.exitCode(), exitCode);
    if (output.startsWith(u'*'))
        QVERIFY2(command.output().contains(output.mid(1)), qPrintable(command.output()));
    else
        QCOMPARE(command.output(), output);
    QCOMPARE(command.fileName(), fileName);
}

QTEST_GUILESS_MAIN(tst_Startup)

#include "tst_startup.moc"
