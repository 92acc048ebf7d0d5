/*
 * Turns the program's arguments into one of three outcomes: an answer to print before exiting, a
 * diary file to open, or neither. Qt's own options are declared to the parser as hidden options,
 * so they are accepted and skipped instead of failing the parse. The checks run in a fixed order,
 * and the first that matches decides the outcome: a parse error, then help, then version, then too
 * many files, then the file.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace
{

// The options of every Qt program, which the application object takes out of
// the arguments: those that take a value, and those that do not.
const QString qtOptionsWithValue = QStringLiteral(
    "platform platformpluginpath platformtheme plugin qwindowgeometry geometry qwindowtitle title "
    "qwindowicon icon session display name visual style stylesheet qmljsdebugger");
const QString qtFlags = QStringLiteral("reverse widgetcount testability nograb dograb");

// Value-taking options are declared with a value name, so in "-style fusion" the word "fusion" is
// consumed rather than counted as a second file.
void passOverQtOptions(QCommandLineParser &parser)
{
    for (const QString &name : qtOptionsWithValue.split(u' ')) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString &name : qtFlags.split(u' ')) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("A desktop diary: write an entry for each day and keep them in diary files (.dry)."));
    // Qt's options are words after a single dash, as "-platform".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's own help and version options print and end the process at once;
    // these leave the answer a value.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Displays help on command-line options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Displays version information."));
    parser.addOption(help);
    parser.addOption(version);
    passOverQtOptions(parser);
    parser.addPositionalArgument(QStringLiteral("file"), tr("The diary file to open."),
                                 QStringLiteral("[file]"));

    // A failed parse wins over help, so "--help --bogus" prints the error and exits with 2. Help
    // wins over version, so "-h -v" prints only the help.
    if (!parser.parse(arguments)) {
        answer_ = Answer{parser.errorText() + u'\n', 2};
    } else if (parser.isSet(help)) {
        answer_ = Answer{parser.helpText(), 0};
    } else if (parser.isSet(version)) {
        answer_ = Answer{QCoreApplication::applicationName() + u' ' +
                             QCoreApplication::applicationVersion() + u'\n',
                         0};
    } else if (parser.positionalArguments().size() > 1) {
        answer_ = Answer{tr("Only one diary file can be opened at a time.\n"), 2};
    } else if (!parser.positionalArguments().isEmpty()) {
        // A relative name is resolved against the current directory at parse time, e.g.
        // "diary.dry" in /tmp becomes /tmp/diary.dry.
        fileName_ = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    }
}

// Each argument is decoded with the local 8-bit encoding, and the program name stays first because
// parse() expects it there and skips it.
QStringList CommandLine::argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments.append(QString::fromLocal8Bit(argv[k]));
    return arguments;
}

int CommandLine::Answer::print() const
{
    // Exit code 0 goes to standard output and any other code to standard error. The flush makes
    // the text appear before the process ends.
    std::FILE *stream = exitCode == 0 ? stdout : stderr;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return exitCode;
}
