/*
 * Pushes Qt's wait cursor on construction and pops it on destruction.
 */
#include "busypointer.h"

#include <QApplication>
#include <QCursor>

BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyPointer::~BusyPointer()
{
    QApplication::restoreOverrideCursor();
}
