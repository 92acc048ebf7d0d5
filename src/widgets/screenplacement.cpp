/*
 * Centres a window on its screen's whole geometry; a window without a screen stays where it is.
 */
#include "screenplacement.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect whole = screen->geometry();
    window->move(whole.x() + (whole.width() - window->width()) / 2,
                 whole.y() + (whole.height() - window->height()) / 2);
}
