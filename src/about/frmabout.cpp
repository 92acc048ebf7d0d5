#include "frmabout.h"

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
    label->setGeometry(where);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (largerFont) {
        QFont font = label->font();
        font.setPointSizeF(9.75);
        label->setFont(font);
    }
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    setFixedSize(px(4335), px(5310));

    Pictures::newLogo(this, twipRect(300, 0, 3675, 1035));

    newLabel(this, QStringLiteral("lblTitle"),
             tr("Tallowmere Information Technology Diary for the desktop"),
             twipRect(540, 1200, 3345, 600), true);
    newLabel(this, QStringLiteral("lblVersion"), tr("Version 1"), twipRect(540, 1920, 3285, 225),
             true);
    newLabel(this, QStringLiteral("lblDescription"),
             tr("4 Mill Lane, Tallowmere\n"
                "diary@tallowmere.example\n"
                "www.tallowmere.example"),
             twipRect(540, 2280, 3375, 750), true);
    newLabel(this, QStringLiteral("Label1"),
             tr("Copyright © 2026 Tallowmere Information Technology. Free software "
                "under the MIT License: you may use, copy, change and share it. It comes "
                "without warranty of any kind."),
             twipRect(180, 3360, 2550, 1785), false);

    auto *cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipRect(2940, 4680, 1260, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Esc closes the box through QDialog's own reject().
    centreOnScreen(this);
}

void frmAbout::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The etched separator: a grey line with a white one just below it.
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(px(180), px(3165), px(4260), px(3165));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(px(165), px(3180) + 1, px(4260), px(3180) + 1);
}
