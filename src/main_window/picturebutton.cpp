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
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Pic%1").arg(name));
    down_ = newPicture(this, QStringLiteral("Pic%1Down").arg(name), downImage);
    up_ = newPicture(this, QStringLiteral("Pic%1Up").arg(name), upImage);
}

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
    QWidget::resizeEvent(event);
    down_->setGeometry(rect());
    up_->setGeometry(rect());
}
