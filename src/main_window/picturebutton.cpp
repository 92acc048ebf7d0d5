#include "picturebutton.h"

#include <QLabel>
#include <QMouseEvent>

namespace
{

QLabel *newPicture(QWidget *parent, const QString &name, const QString &image)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(QPixmap(image));
    picture->setAlignment(Qt::AlignCenter);
    // The button itself handles the mouse, so that the release still arrives
    // after the raised picture has been hidden.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    return picture;
}

} // namespace

PictureButton::PictureButton(QWidget *parent, const QString &name, const QString &upImage,
                             const QString &downImage)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("Pic%1").arg(name));
    setFocusPolicy(Qt::NoFocus);
    down_ = newPicture(this, QStringLiteral("Pic%1Down").arg(name), downImage);
    up_ = newPicture(this, QStringLiteral("Pic%1Up").arg(name), upImage);
    // A press that comes from a screen reader, not the mouse, shows the
    // pressed image for a moment and then runs the command.
    connect(this, &QAbstractButton::pressed, up_, &QWidget::hide);
    connect(this, &QAbstractButton::released, up_, &QWidget::show);
    connect(this, &QAbstractButton::clicked, this, &PictureButton::triggered);
}

// The mouse is handled here alone, so that a release away from the button
// still runs its command.
void PictureButton::mousePressEvent(QMouseEvent *event)
{
    up_->hide();
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    up_->show();
    emit triggered();
}

void PictureButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    down_->setGeometry(rect());
    up_->setGeometry(rect());
}

// The two pictures draw the button.
void PictureButton::paintEvent(QPaintEvent *) {}
