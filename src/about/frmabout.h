#pragma once

#include <QDialog>

class QLabel;

// The About box: the maker's logo, the program's title and version, where to
// reach the maker and a short legal notice. Closed with OK, Enter or Esc.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Moves label down by drop and makes it as tall as its text; answers by
    // how much it grew.
    static int fitText(QLabel *label, int drop);

    // How far the separator lies below its place, for the texts above it.
    int separatorDrop_ = 0;
};
