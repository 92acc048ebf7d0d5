#include "filedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>

namespace DiaryFileDialog
{

QString diaryFilter()
{
    return QCoreApplication::translate("DiaryFileDialog", "People Files (*.dry)");
}

namespace
{

// Qt's file dialog keeps the folders it visited in a settings file of the
// user's; the diary keeps no history of where diaries are. Its settings are
// sent where no file can be made (below a device, not a folder), so the
// dialog reads none and its writes go nowhere.
void keepNoHistory()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

// The Open dialog takes a typed name that names an existing file as it is, so
// that a diary named "laundry" can be opened; only a name of no file gets
// .dry added. A typed pattern such as * or *.txt shows the files it matches
// instead of closing the dialog.
class OpenDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        auto *nameBox = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString typed = nameBox ? nameBox->text().trimmed() : QString();
        if (typed.contains(u'*') || typed.contains(u'?')) {
            setNameFilters({typed, diaryFilter()});
            nameBox->clear();
            return;
        }
        const bool named = !typed.isEmpty() && QFileInfo(directory(), typed).isFile();
        setDefaultSuffix(named ? QString() : QStringLiteral("dry"));
        QFileDialog::accept();
    }
};

QString choose(QFileDialog &dialog, const QString &current, QFileDialog::AcceptMode mode,
               const QString &filter = diaryFilter(), const QString &suffix = QStringLiteral("dry"))
{
    dialog.setObjectName(QStringLiteral("dlgOpen"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    if (!current.trimmed().isEmpty())
        dialog.selectFile(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString chooseToOpen(QWidget *parent, const QString &current)
{
    keepNoHistory();
    OpenDialog dialog(parent);
    return choose(dialog, current, QFileDialog::AcceptOpen);
}

QString chooseToSave(QWidget *parent, const QString &current)
{
    keepNoHistory();
    QFileDialog dialog(parent);
    return choose(dialog, current, QFileDialog::AcceptSave);
}

QString chooseFileToOpen(QWidget *parent, const QString &caption, const QString &current,
                         const QString &filter)
{
    keepNoHistory();
    QFileDialog dialog(parent, caption);
    // A folder is where the dialog opens, with no name chosen yet.
    if (QFileInfo(current).isDir()) {
        dialog.setDirectory(current);
        return choose(dialog, QString(), QFileDialog::AcceptOpen, filter, QString());
    }
    return choose(dialog, current, QFileDialog::AcceptOpen, filter, QString());
}

QString chooseFileToSave(QWidget *parent, const QString &caption, const QString &current,
                         const QString &filter, const QString &suffix)
{
    keepNoHistory();
    QFileDialog dialog(parent, caption);
    return choose(dialog, current, QFileDialog::AcceptSave, filter, suffix);
}

QString chooseFolderToOpen(QWidget *parent, const QString &caption, const QString &current)
{
    keepNoHistory();
    QFileDialog dialog(parent, caption);
    dialog.setObjectName(QStringLiteral("dlgOpen"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!current.trimmed().isEmpty())
        dialog.setDirectory(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace DiaryFileDialog
