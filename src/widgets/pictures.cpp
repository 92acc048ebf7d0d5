#include "pictures.h"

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
    return bothSizes(name).pixmap(size, scale);
}

QPixmap logo(const QWidget *on)
{
    const bool dark = on->palette().color(on->backgroundRole()).lightnessF() < 0.5;
    return picture(dark ? QStringLiteral("logo_dark") : QStringLiteral("logo"), logoSize,
                   on->devicePixelRatioF());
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
