/*
 * Places controls by rectangles measured from the parent's left edge, mirrored in a right-to-left
 * parent. place keeps the rectangle as a dynamic property on the control and, once per parent,
 * installs a PlaceFollower that sets every placed child's geometry again on resize or direction
 * change. placeLine keeps its own rectangle, which refitLine grows in height to fit the text
 * before handing it to place.
 */
#include "fixedplaces.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace
{

const char *const placeProperty = "diaryPlaceFromLeft";
const char *const followedProperty = "diaryPlacesFollowed";
const char *const linePlaceProperty = "diaryLinePlaceFromLeft";

// Parent 400 wide, fromLeft x 10 width 100: right to left gives x 290.
QRect shownPlace(const QWidget *control, const QRect &fromLeft)
{
    const QWidget *parent = control->parentWidget();
    // Without a parent there is no edge to mirror against, so the rectangle is used as given.
    if (!parent)
        return fromLeft;
    return QStyle::visualRect(parent->layoutDirection(), parent->rect(), fromLeft);
}

// Places the parent's placed controls again once its width or direction
// has changed.
class PlaceFollower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange) {
            for (QObject *child : watched->children()) {
                auto *control = qobject_cast<QWidget *>(child);
                const QVariant fromLeft = child->property(placeProperty);
                if (control && fromLeft.isValid())
                    control->setGeometry(shownPlace(control, fromLeft.toRect()));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void place(QWidget *control, const QRect &fromLeft)
{
    control->setProperty(placeProperty, fromLeft);
    QWidget *parent = control->parentWidget();
    // The flag keeps further calls for other children of the same parent from adding a second
    // follower; the parent owns the follower.
    if (parent && !parent->property(followedProperty).toBool()) {
        parent->setProperty(followedProperty, true);
        parent->installEventFilter(new PlaceFollower(parent));
    }
    control->setGeometry(shownPlace(control, fromLeft));
}

QRect placeOf(const QWidget *control)
{
    const QVariant fromLeft = control->property(placeProperty);
    return fromLeft.isValid() ? fromLeft.toRect() : control->geometry();
}

void placeLine(QLabel *label, const QRect &fromLeft)
{
    label->setProperty(linePlaceProperty, fromLeft);
    refitLine(label);
}

void refitLine(QLabel *label)
{
    // Starting from the rectangle given to placeLine, not the last placed one, lets the label
    // shrink back after a shorter text.
    QRect fromLeft = label->property(linePlaceProperty).toRect();
    // The laid-out line takes the height of every font its characters come
    // from; the font's own height alone leaves out the fallback fonts.
    const QFontMetrics metrics = label->fontMetrics();
    const int line =
        std::max(metrics.height(), metrics.size(Qt::TextShowMnemonic, label->text()).height());
    // The height the frame and margins take around the contents is added so the text line fits
    // inside them.
    const int frame = label->height() - label->contentsRect().height();
    fromLeft.setHeight(std::max(fromLeft.height(), line + frame));
    place(label, fromLeft);
}
