#pragma once

#include <QString>

class QWidget;

// The diary file dialogs. They open with the current diary's file name filled
// in, offer "People Files (*.dry)" and add .dry to a name typed without an
// extension. They neither warn about overwriting nor insist that a file
// exists: the File commands decide that. Each returns the chosen name, or an
// empty one when the user cancels.
namespace DiaryFileDialog
{

QString chooseToOpen(QWidget *parent, const QString &current);
QString chooseToSave(QWidget *parent, const QString &current);

} // namespace DiaryFileDialog
