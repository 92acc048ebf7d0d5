#pragma once

#include <QAbstractButton>

class QLabel;

// A toolbar button made of two pictures at one place: the raised image in
// front and the pressed image behind it. Pressing hides the raised image so
// that the pressed one shows; releasing shows it again and then triggers the
// command. The release counts wherever the pointer is and whichever mouse
// button was used.
//
// It is a button to screen readers too, which press it by its accessible
// name; it takes no keyboard focus, as the menu offers every command.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    // name is the button's name, "New" gives PicNewUp and PicNewDown; image
    // names its pictures, "new" gives new_up and new_down; word is written
    // under their drawing.
    PictureButton(QWidget *parent, const QString &name, const QString &word, const QString &image);

signals:
    void triggered();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture(const char *state, bool pressed) const;
    void showPressed();

    QString word_;
    QString image_;
    QLabel *up_;
    QLabel *down_;
};
