#include "pictures.h"

#include "fixedplaces.h"
#include "twips.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QPalette>

namespace Pictures
{

namespace
{

const QSize logoSize(241, 65);

} // namespace

// Only the file that suits is read, as reading a picture is most of what
// the main window does before it shows: the picture of the size wanted, or
// else the larger one made the size wanted.
QPixmap picture(const QString &name, const QSize &size, qreal scale)
{
    const QSize wanted = size * scale;
    // Named as PNG, no image format plugin is loaded to find out what it is.
    QImageReader reader(QStringLiteral(":/%1.png").arg(name), "png");
    reader.setAutoDetectImageFormat(false);
    if (reader.size() != wanted)
        reader.setFileName(QStringLiteral(":/%1@2x.png").arg(name));
    QImage image = reader.read();
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap chosen = QPixmap::fromImage(std::move(image));
    chosen.setDevicePixelRatio(scale);
    return chosen;
}

QPixmap logo(const QWidget *on)
{
    const bool dark = on->palette().color(on->backgroundRole()).lightnessF() < 0.5;
    return picture(dark ? QStringLiteral("logo_dark") : QStringLiteral("logo"),
                   logoSize * layoutScale(), on->devicePixelRatioF());
}

QLabel *newLogo(QWidget *parent, const QRect &where)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("PicTallowmere"));
    label->setAccessibleName(
        QCoreApplication::translate("Pictures", "Tallowmere Information Technology"));
    place(label, where);
    label->setPixmap(logo(label));
    return label;
}

QIcon windowIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/diary.png"));
    icon.addFile(QStringLiteral(":/diary@2x.png"));
    return icon;
}

} // namespace Pictures
