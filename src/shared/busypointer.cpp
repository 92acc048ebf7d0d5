/*
 * Sets the wait cursor only while no override cursor is set; restore removes override cursors
 * until none is left.
 */
#include "busypointer.h"

#include <QApplication>
#include <QCursor>

void BusyPointer::show()
{
    if (!isBusy())
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void BusyPointer::restore()
{
    while (isBusy())
        QApplication::restoreOverrideCursor();
}

bool BusyPointer::isBusy()
{
    return QApplication::overrideCursor() != nullptr;
}
