#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

// What the program is asked on its command line: a diary file to open, or
// only its help or version, or nothing at all (the program starts as always).
// It is read before the application object is made, so that help, the
// version and every mistake are answered without a window system. Qt's own
// options (-platform, -style, ...) are passed over: the application object
// takes them.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The arguments, the program first, as QCoreApplication::arguments()
    // gives them or argumentsOf() before there is an application object.
    explicit CommandLine(const QStringList &arguments);
    static QStringList argumentsOf(int argc, char **argv);

    // What the program prints, and the status it ends with, without a
    // window: help or the version (0), or what is wrong with the arguments
    // (2).
    struct Answer {
        QString text;
        int exitCode = 0;
        // Writes the text, a mistake to the error output, and gives the
        // exit code.
        int print() const;
    };
    // The answer when the program ends at once; none when it starts.
    const std::optional<Answer> &answer() const { return answer_; }

    // The diary file to open, made absolute; empty for none.
    QString fileName() const { return fileName_; }

private:
    std::optional<Answer> answer_;
    QString fileName_;
};
