/*
 * Looks up one diary entry by the day chosen on the dialog's own calendar and an optional subject.
 * OK runs the search under the busy pointer and emits searched with the row found or -1. It tells
 * the user when nothing was found, then closes the dialog as accepted; Cancel rejects it. The
 * calendar opens on today, and its controls follow OK and Cancel in the tab order.
 */
#include "frmsearch.h"

#include "core/diary.h"
#include "core/diarysearch.h"
#include "core/environment.h"
#include "widgets/busypointer.h"
#include "widgets/fixedplaces.h"
#include "widgets/messages.h"
#include "widgets/monthcalendar.h"
#include "widgets/screenplacement.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

frmSearch::frmSearch(const Diary &diary, const Environment &environment, QWidget *parent)
    : QDialog(parent), diary_(diary), environment_(environment)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(tr("Tallowmere Information Technology Search"));
    setFixedSize(px(8685), px(4530));
    createControls();
    centreOnScreen(this);
    // Draws the calendar on today before the dialog is first shown.
    calendar_->today();
    txtSubject->setFocus();
}

void frmSearch::createControls()
{
    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    place(cmdOK, twipRect(5400, 240, 1335, 375));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmSearch::search);

    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(cmdCancel, twipRect(7080, 240, 1335, 375));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The day cells answer single clicks only: a double click here has no
    // command of its own.
    calendar_ = new MonthCalendar(this, 840, environment_);

    auto *lblSearchSubject = new QLabel(tr("&Subject"), this);
    lblSearchSubject->setObjectName(QStringLiteral("lblSearchSubject"));
    placeLine(lblSearchSubject, twipRect(120, 3960, 855, 255));

    txtSubject = new QLineEdit(this);
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    txtSubject->setAccessibleName(tr("Subject"));
    place(txtSubject, twipRect(1080, 3960, 7455, 285));
    lblSearchSubject->setBuddy(txtSubject);

    // The calendar's own controls are found by their object names; the day cells stay out of the
    // tab chain.
    QWidget *order[] = {txtSubject,
                        cmdOK,
                        cmdCancel,
                        calendar_->findChild<QPushButton *>(QStringLiteral("cmdToday")),
                        calendar_->findChild<QScrollBar *>(QStringLiteral("HSMonth")),
                        calendar_->findChild<QScrollBar *>(QStringLiteral("HSYear"))};
    // Links each widget to the next one: six widgets take five calls, and the last widget is only
    // ever a target.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

QDate frmSearch::SelectedDate() const
{
    return calendar_->selectedDate();
}

void frmSearch::markDays(std::function<bool(QDate)> holdsEntries)
{
    calendar_->setMarkedDays(std::move(holdsEntries));
}

void frmSearch::search()
{
    // A diary without entries is not searched, and nothing is said.
    if (diary_.entryCount() > 0) {
        int row = -1;
        {
            // The busy pointer ends with this block, so it is gone before searched is emitted and
            // before any message appears.
            BusyPointer busy;
            row = DiarySearch::findEntry(diary_, environment_.regional(),
                                         environment_.dateKey(SelectedDate()), txtSubject->text());
        }
        // Without a subject the day's first entry is wanted: this dialog has
        // done its work and goes away before the entry opens. With one it
        // stays behind the entry until that closes.
        if (row >= 0 && txtSubject->text().trimmed().isEmpty())
            hide();
        // Emitted for -1 as well, so the window also learns of a failed search.
        emit searched(row);
        if (row < 0)
            Messages::notify(this, tr("Search Not Found."), tr("Diary"),
                             Messages::Icon::Information);
    }
    // Reached for an empty diary and for a failed search too: OK always closes the dialog as
    // accepted.
    done(QDialog::Accepted);
}
