#include "twips.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace
{

// The layout was drawn in 8.25 point "MS Sans Serif"; the application font
// that looks the same on its places is 9 points.
constexpr qreal designPointSize = 9;
constexpr qreal designDpi = 96;

} // namespace

qreal layoutScale()
{
    const QFont font = QGuiApplication::font();
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    // A font DPI of the user's own (QT_FONT_DPI) makes every point larger too.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : designDpi;
    return points > 0 ? points * dpi / (designPointSize * designDpi) : 1;
}

int px(int twips)
{
    // A hair above, so that a product that is whole in decimals stays whole.
    return int(std::floor(twips * layoutScale() / twipsPerPixel + 1e-9));
}

int twips(int pixels)
{
    return int(std::lround(pixels * twipsPerPixel / layoutScale()));
}

QRect twipRect(int left, int top, int width, int height)
{
    return QRect(QPoint(px(left), px(top)),
                 QPoint(px(left + width - twipsPerPixel), px(top + height - twipsPerPixel)));
}

qreal scaledPoints(qreal designPoints)
{
    return designPoints * layoutScale();
}
