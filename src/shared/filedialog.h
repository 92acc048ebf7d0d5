#pragma once

#include <QString>

class QWidget;

// The diary file dialog. It remembers the current diary's file name (empty for
// an untitled diary), opens with it filled in, offers "People Files (*.dry)"
// and adds .dry to a name typed without an extension. It neither warns about
// overwriting nor insists that a file exists: the File commands decide that.
class DiaryFileDialog
{
public:
    QString fileName() const { return fileName_; }
    void setFileName(const QString &fileName) { fileName_ = fileName; }

    // Each returns false when the user cancels; the file name is then unchanged.
    bool showOpen(QWidget *parent);
    bool showSave(QWidget *parent);

private:
    bool show(QWidget *parent, bool forSaving);

    QString fileName_;
};
