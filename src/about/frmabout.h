#pragma once

#include <QDialog>

// The About box: the maker's logo, the program's title and version, where to
// reach the maker and a short legal notice. Closed with OK, Enter or Esc.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
