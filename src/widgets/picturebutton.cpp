#include "widgets/picturebutton.h"

#include "widgets/pictures.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace
{

const QSize pictureSize(66, 65);
const QColor wordInk(0x14, 0x27, 0x42);

// The picture with the button's word under its drawing, in the user's
// language; a long word is set smaller until it fits. The word is placed on
// the picture's design size, whatever size the layout gives the picture.
QPixmap withWord(QPixmap picture, const QString &word, bool pressed)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal scale = picture.deviceIndependentSize().width() / pictureSize.width();
    painter.scale(scale, scale);
    QFont font = painter.font();
    font.setBold(true);
    const int room = pictureSize.width() - 6;
    for (int size = 12; size >= 7; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(word) <= room)
            break;
    }
    painter.setFont(font);
    painter.setPen(wordInk);
    // The pressed picture's drawing sits a pixel lower and to the right.
    const int shift = pressed ? 1 : 0;
    painter.drawText(QRect(3 + shift, 44 + shift, room, 17), Qt::AlignHCenter | Qt::AlignBottom,
                     word);
    return picture;
}

QLabel *newPicture(QWidget *parent, const QString &name, const QPixmap &image)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(image);
    picture->setAlignment(Qt::AlignCenter);
    // The button itself handles the mouse, so that the release still arrives
    // after the raised picture has been hidden.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    return picture;
}

} // namespace

PictureButton::PictureButton(QWidget *parent, const QString &name, const QString &word,
                             const QString &image)
    : QAbstractButton(parent), word_(word), image_(image)
{
    setObjectName(QStringLiteral("Pic%1").arg(name));
    setFocusPolicy(Qt::NoFocus);
    // The pressed picture is drawn at the first press: the window is up
    // sooner with half the pictures to read.
    down_ = newPicture(this, QStringLiteral("Pic%1Down").arg(name), QPixmap());
    up_ = newPicture(this, QStringLiteral("Pic%1Up").arg(name), picture("_up", false));
    // A press that comes from a screen reader, not the mouse, shows the
    // pressed image for a moment and then runs the command.
    connect(this, &QAbstractButton::pressed, this, &PictureButton::showPressed);
    connect(this, &QAbstractButton::released, up_, &QWidget::show);
    connect(this, &QAbstractButton::clicked, this, &PictureButton::triggered);
}

QPixmap PictureButton::picture(const char *state, bool pressed) const
{
    return withWord(Pictures::picture(image_ + QLatin1String(state), pictureSize * layoutScale(),
                                      devicePixelRatioF()),
                    word_, pressed);
}

void PictureButton::showPressed()
{
    if (down_->pixmap().isNull())
        down_->setPixmap(picture("_down", true));
    up_->hide();
}

// The mouse is handled here alone, so that a release away from the button
// still runs its command.
void PictureButton::mousePressEvent(QMouseEvent *event)
{
    showPressed();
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
