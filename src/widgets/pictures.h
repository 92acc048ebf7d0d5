#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRect>

class QLabel;
class QWidget;

// The program's pictures, sharp at any screen scale: each comes at its design
// size and at twice that, and the one that suits the screen is taken.
namespace Pictures
{

// The picture ":/name.png" (or its twice-as-large "name@2x.png") at its
// design size, for a screen of the given scale.
QPixmap picture(const QString &name, const QSize &size, qreal scale);

// The maker's logo on a transparent background, in the version that reads
// on the widget's background: dark lettering on light, light on dark.
QPixmap logo(const QWidget *on);

// The label PicTallowmere that shows the logo at where (in pixels).
QLabel *newLogo(QWidget *parent, const QRect &where);

QIcon windowIcon();

} // namespace Pictures
