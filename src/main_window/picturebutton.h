#pragma once

#include <QWidget>

class QLabel;

// A toolbar button made of two pictures at one place: the raised image in
// front and the pressed image behind it. Pressing hides the raised image so
// that the pressed one shows; releasing shows it again and then triggers the
// command. The release counts wherever the pointer is and whichever mouse
// button was used.
class PictureButton : public QWidget
{
    Q_OBJECT

public:
    // name is the button's name, "New" gives PicNewUp and PicNewDown.
    PictureButton(QWidget *parent, const QString &name, const QString &upImage,
                  const QString &downImage);

signals:
    void triggered();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *up_;
    QLabel *down_;
};
