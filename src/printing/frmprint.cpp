/*
 * Builds the fixed-size print options dialog, with its buttons and two exclusive radio options
 * placed in twips. Print Selection is checked and OK has the focus when it opens, and printsAll
 * reads the choice once exec() returns.
 */
#include "frmprint.h"

#include "widgets/fixedplaces.h"
#include "widgets/screenplacement.h"
#include "widgets/twips.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

frmPrint::frmPrint(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(tr("Tallowmere Information Technology Print"));
    setFixedSize(px(4620), px(1380));

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    place(cmdOK, twipRect(3000, 240, 1335, 375));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Enter goes on to printing wherever the focus is: it never cancels.
    cmdOK->setDefault(true);

    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(cmdCancel, twipRect(3000, 840, 1335, 375));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    cmdCancel->setAutoDefault(false);

    auto *group = new QButtonGroup(this);
    // The captions are only marked for translation here and are translated by tr() as each button
    // is made, so captions and tops are indexed by the same option number.
    const char *captions[] = {QT_TR_NOOP("Print &Selection"), QT_TR_NOOP("Print &All")};
    const int tops[] = {240, 720};
    for (std::size_t index = 0; index < OptPrint.size(); ++index) {
        OptPrint[index] = new QRadioButton(tr(captions[index]), this);
        OptPrint[index]->setObjectName(QStringLiteral("OptPrint%1").arg(index));
        // As wide as room allows before the buttons: the French and the
        // Spanish captions are longer than the 2295 twips first given.
        place(OptPrint[index], twipRect(360, tops[index], 2565, 375));
        group->addButton(OptPrint[index], int(index));
    }
    // Selection is the default, so printing every entry needs an explicit choice.
    OptPrint[0]->setChecked(true);

    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, OptPrint[0]);
    cmdOK->setFocus();

    centreOnScreen(this);
}

bool frmPrint::printsAll() const
{
    // The group makes the two options exclusive and one starts checked, so anything but Selection
    // means All.
    return !OptPrint[0]->isChecked();
}
