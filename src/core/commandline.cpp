/*
 * Turns the program's arguments into one decision, made once in the constructor: either a message
 * and exit code to print before the program ends, or an optional diary file to open, made
 * absolute. print() then writes the message to standard output on success or to standard error on
 * failure, and returns the code. The static asksOnlyForText() checks the raw argv with plain
 * string compares, with no parser and no application object.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("A desktop diary: write an entry for each day and keep them in diary files (.dry)."));
    // Qt's own help and version options print and end the process at once;
    // these leave the answer a value, which a test can read.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Displays help on command-line options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Displays version information."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("file"), tr("The diary file to open."),
                                 QStringLiteral("[file]"));

    // Every branch but the last ends the program, so ends_ starts true and only an accepted
    // argument list clears it.
    ends_ = true;
    if (!parser.parse(arguments)) {
        exitCode_ = 1;
        output_ = parser.errorText() + u'\n';
    } else if (parser.isSet(help)) {
        output_ = parser.helpText();
    } else if (parser.isSet(version)) {
        output_ = QCoreApplication::applicationName() + u' ' +
                  QCoreApplication::applicationVersion() + u'\n';
    } else if (parser.positionalArguments().size() > 1) {
        exitCode_ = 1;
        output_ = tr("Only one diary file can be opened at a time.\n");
    } else {
        ends_ = false;
        if (!parser.positionalArguments().isEmpty())
            fileName_ = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    }
}

int CommandLine::print() const
{
    // A failure (exit code 1) goes to standard error; help and version text go to standard output.
    // The flush puts the text out at once, before the caller goes on.
    std::FILE *stream = exitCode_ == 0 ? stdout : stderr;
    std::fputs(output_.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return exitCode_;
}

bool CommandLine::asksOnlyForText(int argc, char **argv)
{
    for (int k = 1; k < argc; ++k) {
        const char *argument = argv[k];
        // What follows "--" are names of files, whatever they look like.
        if (std::strcmp(argument, "--") == 0)
            return false;
        // Only these exact spellings match, so a combined form such as -hv returns false here.
        for (const char *option : {"-h", "--help", "-v", "--version"}) {
            if (std::strcmp(argument, option) == 0)
                return true;
        }
    }
    return false;
}
