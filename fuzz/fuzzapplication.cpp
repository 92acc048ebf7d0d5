/*
 * Makes a single application on the offscreen platform, with no display needed.
 */
#include "fuzzapplication.h"

#include <QApplication>

void startFuzzApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
}
