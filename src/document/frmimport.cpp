/*
 * Lets the user pick another program's diary, reads it and previews what importing it would add,
 * without changing the diary. A path typed in the source box, or chosen with the file or folder
 * buttons, goes to readSource, which recognises the format, reads the batch and plans it against
 * the diary, keeping the result in plan_. showPlan then points the two table models at the plan's
 * entries and notes, fills in the counts and enables Import only when there are entries to add.
 * The models hold pointers into plan_, so each change to plan_ here is followed by showPlan.
 */
#include "frmimport.h"

#include "core/diary.h"
#include "core/environment.h"
#include "exchange/importsource.h"
#include "widgets/busypointer.h"
#include "widgets/filedialog.h"
#include "widgets/screenplacement.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The entries that will be added, as the grid will show them, with the first
// line of each one's text.
class frmImport::EntriesModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Holds a pointer, not a copy: the vector is read in place until another show call replaces
    // it. The reset makes attached views drop their rows and ask for them again.
    void show(const std::vector<DiaryImport::PlannedEntry> *entries)
    {
        beginResetModel();
        entries_ = entries;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat table: no row has children, and with no plan there are no rows.
        return parent.isValid() || !entries_ ? 0 : int(entries_->size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 4;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only display text is given; checkIndex also turns away an index of another model or one
        // outside the rows and columns.
        if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const DiaryImport::PlannedEntry &entry = (*entries_)[std::size_t(index.row())];
        switch (index.column()) {
        case 0:
            return entry.row.date;
        case 1:
            return entry.row.time;
        case 2:
            return entry.row.subject;
        default:
            // Column 3, and any higher column number, gives the first line of the text.
            return firstLine(entry.text);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return QAbstractTableModel::headerData(section, orientation, role);
        switch (section) {
        case 0:
            return frmImport::tr("Date");
        case 1:
            return frmImport::tr("Time");
        case 2:
            return frmImport::tr("Subject");
        default:
            return frmImport::tr("First line of the text");
        }
    }

private:
    // Gives the first line that is not blank, trimmed and cut to 200 characters; an empty text or
    // one of blank lines only gives an empty string. For "\n  Went out\nCame home" it gives "Went
    // out".
    static QString firstLine(const QString &text)
    {
        for (QStringView line : QStringView(text).split(u'\n')) {
            if (!line.trimmed().isEmpty())
                return line.trimmed().left(200).toString();
        }
        return {};
    }

    const std::vector<DiaryImport::PlannedEntry> *entries_ = nullptr;
};

// What changes on the way, and what does not come in, each with its reason.
class frmImport::NotesModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Same rule as EntriesModel::show: the notes vector is read in place, not copied.
    void show(const std::vector<DiaryImport::Note> *notes)
    {
        beginResetModel();
        notes_ = notes;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !notes_ ? 0 : int(notes_->size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const DiaryImport::Note &note = (*notes_)[std::size_t(index.row())];
        // Column 0 names the entry concerned; every other column gives what happens to it.
        return index.column() == 0 ? note.where : note.what;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return QAbstractTableModel::headerData(section, orientation, role);
        return section == 0 ? frmImport::tr("Entry") : frmImport::tr("What happens, and why");
    }

private:
    const std::vector<DiaryImport::Note> *notes_ = nullptr;
};

namespace
{

// Builds a read-only table in which a click selects a whole row, Tab leaves the table instead of
// moving from cell to cell, rows are a little taller than a line of text and the last column takes
// the width that is left.
QTableView *tableOf(QAbstractItemModel *model, const char *name, const QString &spoken,
                    QWidget *parent)
{
    auto *table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(spoken);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace

frmImport::frmImport(const Diary &diary, const Environment &environment, QWidget *parent)
    : QDialog(parent), diary_(diary), environment_(environment)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(tr("Tallowmere Information Technology Import"));

    entries_ = new EntriesModel(this);
    notes_ = new NotesModel(this);

    // Made in the order Tab goes: the source, the two lists, Import and Cancel.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createSource());
    lblFormat = new QLabel(tr("Choose the file or the folder of another program's diary."), this);
    lblFormat->setObjectName(QStringLiteral("lblFormat"));
    lblFormat->setWordWrap(true);
    lblFormat->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblFormat);

    auto *entriesCaption = new QLabel(tr("&Entries to add:"), this);
    grdEntries = tableOf(entries_, "grdEntries", tr("Entries to add"), this);
    entriesCaption->setBuddy(grdEntries);
    layout->addWidget(entriesCaption);
    // The stretch factors share extra height between the tables, three parts to the entries and
    // two to the notes.
    layout->addWidget(grdEntries, 3);
    auto *notesCaption = new QLabel(tr("C&hanges on the way and entries left out:"), this);
    grdNotes = tableOf(notes_, "grdNotes", tr("Changes on the way and entries left out"), this);
    notesCaption->setBuddy(grdNotes);
    layout->addWidget(notesCaption);
    layout->addWidget(grdNotes, 2);
    lblCounts = new QLabel(this);
    lblCounts->setObjectName(QStringLiteral("lblCounts"));
    lblCounts->setWordWrap(true);
    layout->addWidget(lblCounts);

    cmdImport = new QPushButton(tr("&Import"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    // Stays disabled until showPlan finds a plan with at least one entry to add.
    cmdImport->setEnabled(false);
    cmdImport->setAutoDefault(false);
    connect(cmdImport, &QPushButton::clicked, this, &QDialog::accept);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    // Room for a date, a time, a subject and the start of a text.
    const QFontMetrics metrics(font());
    // Sizes are in average character widths and line heights of the dialog's font, so they follow
    // the font: the window is 130 characters by 36 lines, the entry columns 12, 15 and 30
    // characters, and the last column of each table takes the rest.
    resize(metrics.averageCharWidth() * 130, metrics.height() * 36);
    grdEntries->setColumnWidth(0, metrics.averageCharWidth() * 12);
    grdEntries->setColumnWidth(1, metrics.averageCharWidth() * 15);
    grdEntries->setColumnWidth(2, metrics.averageCharWidth() * 30);
    grdNotes->setColumnWidth(0, metrics.averageCharWidth() * 34);
    // Focus starts in the source box, the first thing to fill in.
    txtSource->setFocus();
    centreOnScreen(this);
}

frmImport::~frmImport() = default;

QWidget *frmImport::createSource()
{
    auto *row = new QWidget(this);
    auto *caption = new QLabel(tr("&Source:"), row);
    txtSource = new QLineEdit(row);
    txtSource->setObjectName(QStringLiteral("txtSource"));
    txtSource->setAccessibleName(tr("Source"));
    caption->setBuddy(txtSource);
    // A typed path is read once the user is done typing it: Enter, or leaving
    // the box. Enter must not import behind the user's back.
    connect(txtSource, &QLineEdit::editingFinished, this, [this] {
        const QString typed = txtSource->text().trimmed();
        // Nothing is read for an empty box, or when the text equals the source already read, so
        // leaving the box again does not read the same source a second time.
        if (!typed.isEmpty() && typed != read_)
            readSource(typed);
    });
    cmdFile = new QPushButton(tr("Choose &File..."), row);
    cmdFile->setObjectName(QStringLiteral("cmdFile"));
    cmdFile->setAutoDefault(false);
    connect(cmdFile, &QPushButton::clicked, this, &frmImport::chooseFile);
    cmdFolder = new QPushButton(tr("Choose F&older..."), row);
    cmdFolder->setObjectName(QStringLiteral("cmdFolder"));
    cmdFolder->setAutoDefault(false);
    connect(cmdFolder, &QPushButton::clicked, this, &frmImport::chooseFolder);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(txtSource, 1);
    layout->addWidget(cmdFile);
    layout->addWidget(cmdFolder);
    return row;
}

void frmImport::chooseFile()
{
    // The dialog opens at the typed path, or at the home folder when the box is empty.
    const QString start =
        txtSource->text().trimmed().isEmpty() ? QDir::homePath() : txtSource->text().trimmed();
    const QString path = DiaryFileDialog::chooseFileToOpen(
        this, tr("Import"), start,
        tr("Diaries of other programs (*.json *.zip *.txt *.csv *.md);;All files (*)"));
    // An empty path means the dialog was cancelled; the box and the current preview stay as they
    // were.
    if (path.isEmpty())
        return;
    // The box shows the platform's separators; readSource turns them back before reading.
    txtSource->setText(QDir::toNativeSeparators(path));
    readSource(path);
}

void frmImport::chooseFolder()
{
    const QString typed = txtSource->text().trimmed();
    const QString path = DiaryFileDialog::chooseFolderToOpen(
        this, tr("Import"), QFileInfo(typed).isDir() ? typed : QDir::homePath());
    if (path.isEmpty())
        return;
    txtSource->setText(QDir::toNativeSeparators(path));
    readSource(path);
}

void frmImport::readSource(const QString &path)
{
    // Recorded before reading, so a source that fails is not read again from the box until its
    // text changes.
    read_ = path;
    // Dropped at once so that a failed read leaves no plan behind and plan() gives none.
    plan_.reset();
    // Starts as a failure; each branch below assigns it again.
    Result<DiaryImport::Plan> planned = Failure{};
    QString format;
    {
        // The busy pointer lasts only for this block, so it is gone before the labels change.
        BusyPointer busy;
        const QString source = QDir::fromNativeSeparators(path);
        const Result<ImportFormat> recognised = ImportSource::recognise(source);
        if (recognised.ok()) {
            format = ImportSource::nameOf(recognised.value());
            const Result<ImportBatch> batch =
                ImportSource::read(source, recognised.value(), environment_.regional());
            // A failed read passes its own failure on, so planned holds the reason from whichever
            // step failed first.
            planned = batch.ok() ? DiaryImport::plan(batch.value(), diary_, environment_)
                                 : Result<DiaryImport::Plan>(batch.failure());
        } else {
            planned = recognised.failure();
        }
    }
    // Three cases for the label: the plan was made; the format was not recognised, so format is
    // empty and only the reason is shown; or it was recognised but reading or planning failed, so
    // the format and the reason are both shown.
    if (planned.ok()) {
        plan_ = std::move(planned.value());
        lblFormat->setText(tr("Read as: %1").arg(format));
    } else if (format.isEmpty()) {
        lblFormat->setText(planned.message());
    } else {
        lblFormat->setText(
            tr("Read as: %1. Nothing can be imported from it:\n%2").arg(format, planned.message()));
    }
    // Called in every case, so the tables, counts and Import button always match plan_.
    showPlan();
}

void frmImport::showPlan()
{
    // With no plan both models get a null pointer and show no rows, so neither keeps pointing into
    // the plan that was reset.
    entries_->show(plan_ ? &plan_->entries : nullptr);
    notes_->show(plan_ ? &plan_->notes : nullptr);
    // Import is never the default button: Enter in the source box reads the
    // source, and must not import it before its preview has been seen.
    cmdImport->setEnabled(plan_ && !plan_->entries.empty());
    if (!plan_) {
        lblCounts->clear();
        return;
    }
    // For example, 12 entries to add, 3 duplicates, 2 changed and 1 left out read: To add: 12.
    // Already in the diary, skipped: 3. Changed on the way: 2. Left out: 1.
    lblCounts->setText(tr("To add: %1. Already in the diary, skipped: %2. Changed on the way: "
                          "%3. Left out: %4.")
                           .arg(plan_->entries.size())
                           .arg(plan_->duplicates)
                           .arg(plan_->changed)
                           .arg(plan_->leftOut));
}
