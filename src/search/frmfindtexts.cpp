#include "frmfindtexts.h"

#include "boldwordsdelegate.h"
#include "core/entrytexts.h"
#include "core/environment.h"
#include "foundentriesmodel.h"
#include "widgets/busypointer.h"
#include "widgets/screenplacement.h"
#include "widgets/twips.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <optional>

frmFindTexts::frmFindTexts(const Diary &diary, EntryTexts &texts, const Environment &environment,
                           QWidget *parent)
    : QDialog(parent), diary_(diary), texts_(texts), fold_(environment.regional())
{
    setObjectName(QStringLiteral("frmFindTexts"));
    setWindowTitle(tr("Tallowmere Information Technology Find in Texts"));
    createControls();
    resize(QSize(720, 420) * layoutScale());
    centreOnScreen(this);
    txtFind->setFocus();
}

frmFindTexts::~frmFindTexts() = default;

void frmFindTexts::createControls()
{
    auto *lblFind = new QLabel(tr("Find &words:"), this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    lblFind->setBuddy(txtFind);
    connect(txtFind, &QLineEdit::textChanged, this, [this] { search(true); });
    connect(txtFind, &QLineEdit::returnPressed, this, &frmFindTexts::openCurrent);
    txtFind->installEventFilter(this);

    model_ = new FoundEntriesModel(diary_, texts_, fold_, this);
    lstFound = new QTreeView(this);
    lstFound->setObjectName(QStringLiteral("lstFound"));
    lstFound->setAccessibleName(tr("Entries found"));
    lstFound->setModel(model_);
    lstFound->setRootIsDecorated(false);
    lstFound->setUniformRowHeights(true);
    lstFound->setAllColumnsShowFocus(true);
    lstFound->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstFound->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFound->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *bold = new BoldWordsDelegate(FoundEntriesModel::WordsRole, lstFound);
    lstFound->setItemDelegateForColumn(FoundEntriesModel::SubjectColumn, bold);
    lstFound->setItemDelegateForColumn(FoundEntriesModel::LineColumn, bold);
    // Fixed widths: measuring every row of a long list would cost each keystroke.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    lstFound->header()->resizeSection(FoundEntriesModel::DateColumn, 12 * digit);
    lstFound->header()->resizeSection(FoundEntriesModel::TimeColumn, 13 * digit);
    lstFound->header()->resizeSection(FoundEntriesModel::SubjectColumn, 24 * digit);
    lstFound->header()->setStretchLastSection(true);
    connect(lstFound, &QTreeView::activated, this, &frmFindTexts::openCurrent);

    lblFound = new QLabel(this);
    lblFound->setObjectName(QStringLiteral("lblFound"));
    lblSkipped = new QLabel(this);
    lblSkipped->setObjectName(QStringLiteral("lblSkipped"));

    auto *findRow = new QHBoxLayout;
    findRow->addWidget(lblFind);
    findRow->addWidget(txtFind, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(lstFound, 1);
    layout->addWidget(lblFound);
    layout->addWidget(lblSkipped);
}

// Up and down in the box move through the list, so that the words can be
// typed and a result chosen without leaving the keyboard's home.
bool frmFindTexts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(lstFound, event);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// While a word is being typed, the entries found can only become fewer, and
// only those are searched again.
void frmFindTexts::search(bool mayNarrow)
{
    const TextSearch::Query query(txtFind->text(), fold_);
    if (query.isEmpty()) {
        found_.clear();
    } else {
        {
            // The first search reads every entry's text; later ones only
            // those saved since.
            std::optional<BusyPointer> busy;
            if (!textsRead_)
                busy.emplace();
            texts_.readTexts(fold_);
            textsRead_ = true;
        }
        const bool narrow = mayNarrow && query.narrows(query_);
        found_ = texts_.find(query, narrow ? &found_ : nullptr);
    }
    query_ = query;
    model_->show(found_, query_);
    if (!found_.empty())
        lstFound->setCurrentIndex(model_->index(0, 0));
    showCounts();
}

void frmFindTexts::showCounts()
{
    if (query_.isEmpty()) {
        lblFound->clear();
    } else if (found_.empty()) {
        lblFound->setText(tr("No entry holds these words."));
    } else {
        // One is one in every language; each language words the other
        // counts as its plural rules have it.
        const int found = int(found_.size());
        lblFound->setText(found == 1 ? tr("1 entry found.")
                                     : tr("%n entries found.", nullptr, found));
    }
    if (!textsRead_)
        return;
    const int missing = texts_.missingCount();
    const int unreadable = texts_.unreadableCount();
    QStringList why;
    if (missing > 0)
        why.append(tr("%n missing", nullptr, missing));
    if (unreadable > 0)
        why.append(tr("%n cannot be read", nullptr, unreadable));
    const int skipped = missing + unreadable;
    if (skipped == 0)
        lblSkipped->clear();
    else
        lblSkipped->setText((skipped == 1 ? tr("1 entry text skipped")
                                          : tr("%n entry texts skipped", nullptr, skipped)) +
                            QStringLiteral(": ") + why.join(QStringLiteral(", ")) +
                            QStringLiteral("."));
}

void frmFindTexts::openCurrent()
{
    const QModelIndex current = lstFound->currentIndex();
    if (!current.isValid())
        return;
    const int row = model_->diaryRow(current.row());
    emit entryChosen(row);
    // The entry may have been saved with another text or subject: the list
    // is made again from the texts as they are now, on the same entry.
    search(false);
    const int shown = model_->rowOf(row);
    if (shown >= 0)
        lstFound->setCurrentIndex(model_->index(shown, 0));
}
