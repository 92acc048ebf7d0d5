#pragma once

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

// The print options dialog: print the selected entry or every entry. exec()
// returns Accepted for OK; Cancel, Esc and the window's close button all
// reject it, since a user who closes the dialog does not expect the printing
// to go on.
class frmPrint : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrint(QWidget *parent = nullptr);

    bool printsAll() const;

private:
    std::array<QRadioButton *, 2> OptPrint{};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
