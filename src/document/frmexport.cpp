/*
 * Builds the export options dialog and reads back its choices. The constructor stacks an entries
 * group (all entries, or a range of days picked in two date edits) and a format group above OK and
 * Cancel, then fixes the dialog to its contents' size and centres it. After exec(), the caller
 * reads format() and days(), which only look at which radio button is checked and at the two
 * dates.
 */
#include "frmexport.h"

#include "widgets/screenplacement.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

frmExport::frmExport(QDate first, QDate last, const QLocale &locale, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(tr("Tallowmere Information Technology Export"));

    // Made in the order Tab goes: the entries, the format, OK and Cancel.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createEntries(first, last, locale));
    layout->addWidget(createFormats());

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter exports wherever the focus is.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Without this, Cancel would become the default button while it has focus, and Enter would
    // then cancel instead of exporting.
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    // The dialog cannot be resized; it always takes the size its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    cmdOK->setFocus();
    adjustSize();
    centreOnScreen(this);
}

QWidget *frmExport::createEntries(QDate first, QDate last, const QLocale &locale)
{
    auto *box = new QGroupBox(tr("Entries"), this);
    optAll = new QRadioButton(tr("&All entries"), box);
    optAll->setObjectName(QStringLiteral("optAll"));
    optAll->setChecked(true);
    // optDays must exist before the lambda below is called, because each date edit connects to its
    // toggled signal.
    optDays = new QRadioButton(tr("The &days from"), box);
    optDays->setObjectName(QStringLiteral("optDays"));

    // For a short format such as dd/MM/yy the replacement below gives dd/MM/yyyy; a yyyy already
    // in the format is left alone, since the pattern only matches a yy with no y on either side.
    const auto dateEdit = [&](QDate date, const char *name, const QString &accessibleName) {
        auto *edit = new QDateEdit(date, box);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(accessibleName);
        edit->setLocale(locale);
        // The short date with the whole year, as the diary writes its dates.
        edit->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat)
                                   .replace(QRegularExpression(QStringLiteral("(?<!y)yy(?!y)")),
                                            QStringLiteral("yyyy")));
        edit->setCalendarPopup(true);
        // Disabled at first because All entries starts checked; toggling The days from enables or
        // disables both date edits together.
        edit->setEnabled(false);
        connect(optDays, &QRadioButton::toggled, edit, &QWidget::setEnabled);
        return edit;
    };
    dtpFrom = dateEdit(first, "dtpFrom", tr("First day"));
    auto *to = new QLabel(tr("to"), box);
    dtpTo = dateEdit(last, "dtpTo", tr("Last day"));
    to->setBuddy(dtpTo);

    auto *range = new QHBoxLayout;
    range->addWidget(optDays);
    range->addWidget(dtpFrom);
    range->addWidget(to);
    range->addWidget(dtpTo);
    range->addStretch(1);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(optAll);
    layout->addLayout(range);
    return box;
}

QWidget *frmExport::createFormats()
{
    auto *box = new QGroupBox(tr("Format"), this);
    const auto option = [box](const QString &caption, const char *name) {
        auto *button = new QRadioButton(caption, box);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    optMarkdown = option(tr("&Markdown (.md), for notes programs and web sites"), "optMarkdown");
    optHtml = option(tr("&Web page (.html), to read and print in any browser"), "optHtml");
    optText = option(tr("&Plain text (.txt)"), "optText");
    optMarkdown->setChecked(true);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(optMarkdown);
    layout->addWidget(optHtml);
    layout->addWidget(optText);
    return box;
}

DiaryExport::Format frmExport::format() const
{
    if (optHtml->isChecked())
        return DiaryExport::Format::Html;
    if (optText->isChecked())
        return DiaryExport::Format::PlainText;
    // Markdown whenever neither other button is checked, which is also the format checked at
    // first.
    return DiaryExport::Format::Markdown;
}

std::optional<DiaryExport::Days> frmExport::days() const
{
    if (!optDays->isChecked())
        return std::nullopt;
    const QDate from = dtpFrom->date();
    const QDate to = dtpTo->date();
    // Dates picked in either order give the same range: from 10 March and to 2 March give 2 March
    // to 10 March.
    return DiaryExport::Days{qMin(from, to), qMax(from, to)};
}
