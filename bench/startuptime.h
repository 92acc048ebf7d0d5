#pragma once

#include <QString>
#include <QStringList>

// How long a program takes from its start until its first window is on the
// screen: the diary's own executable next to an empty Qt main window (a menu
// bar and a line of text), each started afresh on a virtual X server of the
// bench's own. The time ends when the X server maps the window.
namespace StartUpTime
{

struct Figures {
    double programMs = -1;
    double emptyWindowMs = -1;
};

// The medians of runs starts of program and of emptyWindow (a command
// showing nothing but an empty window), interleaved; no figures where Xvfb
// is missing.
Figures measure(const QString &program, const QStringList &emptyWindow, int runs);

// The child that shows the empty window: run from main() before anything
// else, so that it does no more than such a program does.
int showEmptyWindow(int argc, char **argv);

} // namespace StartUpTime
