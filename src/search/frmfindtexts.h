#pragma once

#include "core/textsearch.h"

#include <QDialog>
#include <vector>

class Diary;
class EntryTexts;
class Environment;
class FoundEntriesModel;
class QLabel;
class QLineEdit;
class QTreeView;

// Finds entries by words of their subjects and texts: the list follows the
// typing and shows each entry found with the line that holds the words.
// Enter or a double-click tells the window which entry to open; the dialog
// stays open behind it and searches again when it is back.
class frmFindTexts : public QDialog
{
    Q_OBJECT

public:
    frmFindTexts(const Diary &diary, EntryTexts &texts, const Environment &environment,
                 QWidget *parent);
    ~frmFindTexts() override;

signals:
    // The diary row of the entry the user chose to open.
    void entryChosen(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void search(bool mayNarrow);
    void openCurrent();
    void showCounts();

    const Diary &diary_;
    EntryTexts &texts_;
    const TextSearch::CaseFold fold_;
    TextSearch::Query query_;
    std::vector<int> found_;
    bool textsRead_ = false;

    QLineEdit *txtFind = nullptr;
    QTreeView *lstFound = nullptr;
    QLabel *lblFound = nullptr;
    QLabel *lblSkipped = nullptr;
    FoundEntriesModel *model_ = nullptr;
};
