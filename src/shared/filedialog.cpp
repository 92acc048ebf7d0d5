/*
 * Runs one non-native Qt file dialog for both opening and saving, starting from the remembered
 * name.
 */
#include "filedialog.h"

#include <QFileDialog>

bool DiaryFileDialog::showOpen(QWidget *parent)
{
    return show(parent, false);
}

bool DiaryFileDialog::showSave(QWidget *parent)
{
    return show(parent, true);
}

bool DiaryFileDialog::show(QWidget *parent, bool forSaving)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgOpen"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("People Files (*.dry)"));
    dialog.setDefaultSuffix(QStringLiteral("dry"));
    // A blank name leaves the dialog at its own starting place.
    if (!fileName_.trimmed().isEmpty())
        dialog.selectFile(fileName_);
    // On cancel or an empty selection fileName_ keeps its old value; otherwise the first selected
    // file replaces it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName_ = dialog.selectedFiles().constFirst();
    return true;
}
