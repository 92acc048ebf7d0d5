#pragma once

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

// The print options dialog: print the selected entry or every entry. It hands
// the choice back through ModDiary::PrintAll and ModDiary::PrintCancelled.
class frmPrint : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrint(QWidget *parent = nullptr);

    // Esc and the window's close button count as Cancel: a user who closes
    // the dialog does not expect the printing to go on.
    void reject() override;

private:
    void cmdOKClicked();

    std::array<QRadioButton *, 2> OptPrint{};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
