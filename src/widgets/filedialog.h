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

// "People Files (*.dry)", in the user's language.
QString diaryFilter();

QString chooseToOpen(QWidget *parent, const QString &current);
QString chooseToSave(QWidget *parent, const QString &current);

// The same dialogs for files of another kind than diaries, under caption:
// they offer the one filter, such as "Zip files (*.zip)", and add suffix to
// a name typed without an extension. Open opens in current when it is a
// folder.
QString chooseFileToOpen(QWidget *parent, const QString &caption, const QString &current,
                         const QString &filter);
QString chooseFileToSave(QWidget *parent, const QString &caption, const QString &current,
                         const QString &filter, const QString &suffix);
// A folder that is there, under caption, starting in current.
QString chooseFolderToOpen(QWidget *parent, const QString &caption, const QString &current);

} // namespace DiaryFileDialog
