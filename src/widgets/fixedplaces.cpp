#include "fixedplaces.h"

#include <QEvent>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace
{

const char *const placeProperty = "diaryPlaceFromLeft";
const char *const followedProperty = "diaryPlacesFollowed";

QRect shownPlace(const QWidget *control, const QRect &fromLeft)
{
    const QWidget *parent = control->parentWidget();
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
