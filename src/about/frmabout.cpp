#include "frmabout.h"

#include "widgets/fixedplaces.h"
#include "widgets/pictures.h"
#include "widgets/screenplacement.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace
{

QLabel *newLabel(QWidget *parent, const QString &name, const QString &text, const QRect &where,
                 bool largerFont)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    place(label, where);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (largerFont) {
        QFont font = label->font();
        font.setPointSizeF(scaledPoints(9.75));
        label->setFont(font);
    }
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));

    Pictures::newLogo(this, twipRect(300, 0, 3675, 1035));

    // The title and the notice take the box's width, the notice above OK
    // rather than beside it, so that the longer German, French and Spanish
    // texts fit at any font size.
    QLabel *title = newLabel(this, QStringLiteral("lblTitle"),
                             tr("Tallowmere Information Technology Diary for the desktop"),
                             twipRect(540, 1200, 3615, 600), true);
    QLabel *version = newLabel(this, QStringLiteral("lblVersion"), tr("Version 1"),
                               twipRect(540, 1920, 3285, 255), true);
    QLabel *description = newLabel(this, QStringLiteral("lblDescription"),
                                   tr("4 Mill Lane, Tallowmere\n"
                                      "diary@tallowmere.example\n"
                                      "www.tallowmere.example"),
                                   twipRect(540, 2280, 3375, 750), true);
    QLabel *notice =
        newLabel(this, QStringLiteral("Label1"),
                 tr("Copyright © 2026 Tallowmere Information Technology. Free software "
                    "under the MIT License: you may use, copy, change and share it. It comes "
                    "without warranty of any kind."),
                 twipRect(180, 3360, 3975, 1200), false);

    auto *cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    place(cmdOK, twipRect(2940, 4680, 1260, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // A text longer in the user's language or font than its place, as the
    // German title and notice are, makes its label taller; what lies below
    // moves down by as much, and the box grows.
    int grown = 0;
    for (QLabel *label : {title, version, description})
        grown += fitText(label, grown);
    separatorDrop_ = grown;
    grown += fitText(notice, grown);
    place(cmdOK, placeOf(cmdOK).translated(0, grown));
    setFixedSize(px(4335), px(5310) + grown);

    // Esc closes the box through QDialog's own reject().
    centreOnScreen(this);
}

int frmAbout::fitText(QLabel *label, int drop)
{
    QRect where = placeOf(label).translated(0, drop);
    const int needed = label->heightForWidth(where.width());
    const int more = qMax(0, needed - where.height());
    where.setHeight(where.height() + more);
    place(label, where);
    return more;
}

void frmAbout::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The etched separator: a grey line with a white one just below it.
    // Right to left, it runs from the mirrored places.
    const auto x = [this](int twips) {
        return isRightToLeft() ? width() - 1 - px(twips) : px(twips);
    };
    QPainter painter(this);
    painter.translate(0, separatorDrop_);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(x(180), px(3165), x(4260), px(3165));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(x(165), px(3180) + 1, x(4260), px(3180) + 1);
}
