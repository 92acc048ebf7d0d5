#pragma once

class QWidget;

// Dialogs place themselves in the middle of the screen when they open.
void centreOnScreen(QWidget *window);
