#include "readablecolour.h"

#include <QtMath>
#include <algorithm>

namespace
{

// What pure red reaches on the light grey of buttons, and a little below: a
// colour that stands out that well is left as it is.
constexpr qreal enoughContrast = 3.4;
constexpr qreal clearContrast = 4.5;
// A colour mixed with no more white or black than this still shows its own.
constexpr qreal mostMixed = 0.6;
// How far a selected cell stands apart from the others, at most.
constexpr qreal apartContrast = 1.25;

qreal channel(qreal value)
{
    return value <= 0.04045 ? value / 12.92 : qPow((value + 0.055) / 1.055, 2.4);
}

qreal luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

qreal leastContrast(const QColor &colour, std::initializer_list<QColor> backgrounds)
{
    qreal least = 21;
    for (const QColor &background : backgrounds)
        least = std::min(least, contrast(colour, background));
    return least;
}

QColor mixed(const QColor &colour, const QColor &with, qreal share)
{
    return QColor::fromRgbF(colour.redF() + (with.redF() - colour.redF()) * share,
                            colour.greenF() + (with.greenF() - colour.greenF()) * share,
                            colour.blueF() + (with.blueF() - colour.blueF()) * share);
}

} // namespace

qreal contrast(const QColor &one, const QColor &other)
{
    const qreal first = luminance(one);
    const qreal second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

namespace
{

// The share of white or black that makes wanted read on the backgrounds; more
// than 1 where nothing but white or black reads.
qreal shareToRead(const QColor &wanted, std::initializer_list<QColor> backgrounds, QColor &read)
{
    read = wanted;
    if (leastContrast(wanted, backgrounds) >= enoughContrast)
        return 0;
    qreal lightness = 0;
    for (const QColor &background : backgrounds)
        lightness += luminance(background) / qreal(backgrounds.size());
    const QColor towards = lightness < luminance(wanted) ? Qt::white : Qt::black;
    for (int step = 1; step <= 20; ++step) {
        read = mixed(wanted, towards, step / 20.0);
        if (leastContrast(read, backgrounds) >= clearContrast)
            return step / 20.0;
    }
    read = towards;
    return 2;
}

} // namespace

QColor readableOn(const QColor &wanted, std::initializer_list<QColor> backgrounds)
{
    QColor read;
    shareToRead(wanted, backgrounds, read);
    return read;
}

QColor selectionFace(const QColor &light, const QColor &face, const QColor &text,
                     const QColor &wanted)
{
    const QColor away = luminance(text) > luminance(face) ? Qt::black : Qt::white;
    const qreal apart = std::min(apartContrast, contrast(light, face));
    for (int step = 0; step <= 20; ++step) {
        const QColor candidate = mixed(light, away, step / 20.0);
        QColor mark;
        if (contrast(text, candidate) >= clearContrast && contrast(candidate, face) >= apart &&
            shareToRead(wanted, {face, candidate}, mark) <= mostMixed)
            return candidate;
    }
    return light;
}
