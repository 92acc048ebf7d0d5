#pragma once

#include <QDialog>
#include <QLocale>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the entry dialog holds: the date key and time it was filled with, and
// the subject and free text as typed.
struct EntryDraft {
    QString date;
    QString time;
    QString subject;
    QString text;
};

// The dialog in which one entry is written: its date key and time, its
// subject and its free text. The entry commands fill it and show it. Add
// hands what was typed to the command that showed the dialog, which saves it
// and closes the dialog, or tells the user why not and leaves it open; Cancel
// leaves everything as it was.
class frmDiaryDetails : public QDialog
{
    Q_OBJECT

public:
    // The free text's spelling is checked in the language of regional.
    frmDiaryDetails(const EntryDraft &draft, QWidget *parent, const QLocale &regional = QLocale());

    EntryDraft draft() const;
    // After a refused subject the user goes on typing it.
    void focusSubject();

signals:
    void addClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void fitTextBox();
    void createControls();
    QString text() const;

    std::array<QLabel *, 3> lblDetails{};
    QLabel *lblDate = nullptr;
    QLabel *lblTime = nullptr;
    QLineEdit *txtSubject = nullptr;
    QPlainTextEdit *text_ = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdCancel = nullptr;
    QLabel *PicTallowmere = nullptr;
};
