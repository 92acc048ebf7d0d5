#include "pictures.h"

#include "twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>

namespace Pictures
{

namespace
{

const QSize logoSize(241, 65);

QIcon bothSizes(const QString &name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/%1.png").arg(name));
    icon.addFile(QStringLiteral(":/%1@2x.png").arg(name));
    return icon;
}

} // namespace

QPixmap picture(const QString &name, const QSize &size, qreal scale)
{
    QPixmap chosen = bothSizes(name).pixmap(size, scale);
    const QSize wanted = size * scale;
    if (chosen.size() == wanted)
        return chosen;
    // A size between the two, for a larger font: the larger picture made
    // smaller, as the icon never makes a picture larger than it is.
    chosen = QPixmap(QStringLiteral(":/%1@2x.png").arg(name))
                 .scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    label->setGeometry(where);
    label->setPixmap(logo(label));
    return label;
}

QIcon windowIcon()
{
    return bothSizes(QStringLiteral("diary"));
}

} // namespace Pictures
