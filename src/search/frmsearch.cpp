#include "frmsearch.h"

#include "entries/entrynames.h"
#include "main_window/entrygrid.h"
#include "main_window/frmdiary.h"
#include "main_window/monthcalendar.h"
#include "shared/busypointer.h"
#include "shared/messages.h"
#include "shared/regionalsettings.h"
#include "shared/screenplacement.h"
#include "shared/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace
{

// Whether lower-casing leaves the text as it is. Most grid texts are dates
// and lower-case subjects, so plain ASCII is settled without the character
// tables; only other text asks QString.
bool isLowerCase(const QString &text)
{
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code >= 0x80)
            return text.isLower();
        if (code >= u'A' && code <= u'Z')
            return false;
    }
    return true;
}

// Lower-cases by the user's rules, without copying text that is lower case
// already: the search compares every row of the diary.
bool equalsLowered(const QString &text, const QString &lowered)
{
    // A digit, a space or a sign stays itself when lower-cased, in every
    // language; a text that ends in one other than the wanted text's last
    // character cannot match. Dates end in a digit, so most rows stop here.
    if (!text.isEmpty() && !lowered.isEmpty()) {
        const char16_t last = text.back().unicode();
        const bool letter = (last >= u'A' && last <= u'Z') || (last >= u'a' && last <= u'z');
        if (last < 0x80 && !letter && last != lowered.back().unicode())
            return false;
    }
    if (text == lowered)
        return true;
    return !isLowerCase(text) && RegionalSettings::current().toLower(text) == lowered;
}

} // namespace

frmSearch::frmSearch(frmDiary &diary) : QDialog(&diary), diary_(diary)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(tr("Tallowmere Information Technology Search"));
    setFixedSize(px(8685), px(4530));
    createControls();
    centreOnScreen(this);
    calendar_->today();
    txtSubject->setFocus();
}

void frmSearch::createControls()
{
    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipRect(5400, 240, 1335, 375));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmSearch::search);

    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipRect(7080, 240, 1335, 375));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The day cells answer single clicks only: a double click here has no
    // command of its own.
    calendar_ = new MonthCalendar(this, 840);

    auto *lblSearchSubject = new QLabel(tr("&Subject"), this);
    lblSearchSubject->setObjectName(QStringLiteral("lblSearchSubject"));
    lblSearchSubject->setGeometry(twipRect(120, 3960, 855, 255));

    txtSubject = new QLineEdit(this);
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    txtSubject->setGeometry(twipRect(1080, 3960, 7455, 285));
    lblSearchSubject->setBuddy(txtSubject);

    QWidget *order[] = {txtSubject,
                        cmdOK,
                        cmdCancel,
                        calendar_->findChild<QPushButton *>(QStringLiteral("cmdToday")),
                        calendar_->findChild<QScrollBar *>(QStringLiteral("HSMonth")),
                        calendar_->findChild<QScrollBar *>(QStringLiteral("HSYear"))};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

QDate frmSearch::SelectedDate() const
{
    return calendar_->selectedDate();
}

void frmSearch::search()
{
    BusyPointer busy;
    const bool found = findEntry(SelectedDate(), txtSubject->text());
    if (found) {
        // Without a subject the day's first entry is wanted: this dialog has
        // done its work and goes away before the entry opens.
        if (txtSubject->text().trimmed().isEmpty())
            done(QDialog::Accepted);
        diary_.EditDiary();
    } else if (diary_.grid()->rows() > 2) {
        Messages::notify(this, tr("Search Not Found."), tr("Diary"), Messages::Icon::Information);
    }
    BusyPointer::restore();
    done(found ? QDialog::Accepted : QDialog::Rejected);
}

bool frmSearch::findEntry(QDate date, const QString &subject)
{
    EntryGrid &grid = *diary_.grid();
    const int rows = grid.rows();
    if (rows <= 2)
        return false;
    const RegionalSettings &regional = RegionalSettings::current();
    const QString key = regional.toLower(EntryNames::dateKey(date).trimmed());
    const QString lowered = regional.toLower(subject.trimmed());
    // The rows are read in place; the cursor goes only to the row where the
    // search stops, which is checked once more through it.
    int row = 1;
    while (row < rows - 1 && !entryMatches(row, key, lowered))
        ++row;
    grid.setRow(row);
    grid.setCol(0);
    return rowMatches(key, lowered);
}

bool frmSearch::entryMatches(int row, const QString &key, const QString &subject) const
{
    const EntryGrid &grid = *diary_.grid();
    return equalsLowered(grid.cell(row, 0), key) &&
           (subject.isEmpty() || equalsLowered(grid.cell(row, 2), subject));
}

// Looks at the grid's current row, and leaves the Subject column current when
// its day matches.
bool frmSearch::rowMatches(const QString &key, const QString &subject)
{
    EntryGrid &grid = *diary_.grid();
    if (!equalsLowered(grid.cell(grid.row(), 0), key))
        return false;
    grid.setCol(2);
    return subject.isEmpty() || equalsLowered(grid.cell(grid.row(), 2), subject);
}
