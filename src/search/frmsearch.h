#pragma once

#include <QDialog>
#include <functional>

class Diary;
class Environment;
class MonthCalendar;
class QLineEdit;
class QPushButton;

// Finds the first entry of a day, and optionally of a subject, in the open
// diary. It has a calendar of its own, so searching never changes the day
// selected in the main window. OK tells the window what it found, for the
// window to open, and then closes the dialog.
class frmSearch : public QDialog
{
    Q_OBJECT

public:
    frmSearch(const Diary &diary, const Environment &environment, QWidget *parent);

    QDate SelectedDate() const;
    // Marks the days that hold entries on the dialog's calendar.
    void markDays(std::function<bool(QDate)> holdsEntries);

signals:
    // The row of the entry found, or -1 when the search found nothing. With a
    // subject the dialog is still shown; without one it is hidden already.
    void searched(int row);

private:
    void createControls();
    void search();

    const Diary &diary_;
    const Environment &environment_;
    MonthCalendar *calendar_ = nullptr;
    QLineEdit *txtSubject = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
