#pragma once

#include <QDialog>

class frmDiary;
class MonthCalendar;
class QLineEdit;
class QPushButton;

// Finds the first entry of a day, and optionally of a subject, in the open
// diary and opens it for editing. It has a calendar of its own, so searching
// never changes the day selected in the main window.
class frmSearch : public QDialog
{
    Q_OBJECT

public:
    explicit frmSearch(frmDiary &diary);

    QDate SelectedDate() const;

    // The search behind OK: moves the grid's cursor to the first entry of the
    // day, and of the subject unless it is blank, and says whether there was
    // one. On a miss the cursor ends on the blank last row.
    bool findEntry(QDate date, const QString &subject);

private:
    void createControls();
    void search();
    bool entryMatches(int row, const QString &key, const QString &subject) const;
    bool rowMatches(const QString &key, const QString &subject);

    frmDiary &diary_;
    MonthCalendar *calendar_ = nullptr;
    QLineEdit *txtSubject = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
