#pragma once

#include "exchange/diaryimport.h"

#include <QDialog>
#include <optional>

class Diary;
class Environment;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The import's choice and preview: a file or a folder of another program's
// diary, the format it was recognised as (or why none), every entry that
// will be added, with its date, time, subject and the first line of its text,
// and every change made on the way, each with its reason, with counts. The
// diary and the source stay as they are; exec() returns Accepted for Import,
// which is offered only when there is something to add.
class frmImport : public QDialog
{
    Q_OBJECT

public:
    frmImport(const Diary &diary, const Environment &environment, QWidget *parent = nullptr);
    ~frmImport() override;

    // Reads the source at path and shows what importing it would do.
    void readSource(const QString &path);

    // What Import will do; none until a source has been read.
    const std::optional<DiaryImport::Plan> &plan() const { return plan_; }

private:
    QWidget *createSource();
    void chooseFile();
    void chooseFolder();
    void showPlan();

    const Diary &diary_;
    const Environment &environment_;
    std::optional<DiaryImport::Plan> plan_;
    // The source last read.
    QString read_;

    QLineEdit *txtSource = nullptr;
    QPushButton *cmdFile = nullptr;
    QPushButton *cmdFolder = nullptr;
    QLabel *lblFormat = nullptr;
    QTableView *grdEntries = nullptr;
    QTableView *grdNotes = nullptr;
    QLabel *lblCounts = nullptr;
    QPushButton *cmdImport = nullptr;
    QPushButton *cmdCancel = nullptr;
    class EntriesModel;
    class NotesModel;
    EntriesModel *entries_ = nullptr;
    NotesModel *notes_ = nullptr;
};
