#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the program is asked on its command line: a diary file to open, or
// only its help or version, or nothing at all (the program starts as always).
// The application object has taken Qt's own options (-platform, -style) out
// before this reads the rest.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The arguments as QCoreApplication::arguments() gives them, the program
    // first.
    explicit CommandLine(const QStringList &arguments);

    // Whether the program ends at once: help or the version was asked for, or
    // the arguments hold a mistake. print() writes why and gives the exit code.
    bool ends() const { return ends_; }
    int print() const;
    QString output() const { return output_; }
    int exitCode() const { return exitCode_; }

    // The diary file to open, made absolute; empty for none.
    QString fileName() const { return fileName_; }

    // Whether the arguments ask for help or the version, which are answered
    // without a window, so also where there is no display to open one on.
    static bool asksOnlyForText(int argc, char **argv);

private:
    bool ends_ = false;
    int exitCode_ = 0;
    QString output_;
    QString fileName_;
};
