#include "frmdiarydetails.h"

#include "entrynames.h"
#include "entrytextfile.h"
#include "main_window/entrygrid.h"
#include "shared/busypointer.h"
#include "shared/codepage.h"
#include "shared/messages.h"
#include "shared/moddiary.h"
#include "shared/regionalsettings.h"
#include "shared/screenplacement.h"
#include "shared/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

namespace
{

constexpr int clientWidth = 9360;
constexpr int clientHeight = 6180;
constexpr int subjectLength = 70;

// The characters that cannot be part of a file name; the subject is part of
// the entry's file name.
bool isRefusedInSubject(QChar character)
{
    return frmDiaryDetails::RefusedSubjectCharacters.contains(character) ||
           character.category() == QChar::Other_Control;
}

// Keeps a line edit to what the code page can store, so that the box shows
// what the file will hold, whether the text was typed or pasted.
class StorableValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const QString stored = CodePage::storable(input);
        if (stored != input) {
            pos = qMin(pos, int(stored.size()));
            input = stored;
        }
        return Acceptable;
    }
};

// The subject box drops the refused characters as they are typed.
class SubjectEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString typed = event->text();
        if (typed.size() == 1 && frmDiaryDetails::RefusedSubjectCharacters.contains(typed[0])) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

// The free text box; what it cannot store becomes '?' as it comes in.
class StorableTextEdit : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString typed = event->text();
        const QString stored = CodePage::storable(typed);
        if (typed.isEmpty() || stored == typed ||
            typed.front().category() == QChar::Other_Control) {
            QPlainTextEdit::keyPressEvent(event);
            return;
        }
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), stored,
                           event->isAutoRepeat(), ushort(event->count()));
        QPlainTextEdit::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
    }

    void inputMethodEvent(QInputMethodEvent *event) override
    {
        const QString stored = CodePage::storable(event->commitString());
        if (stored != event->commitString())
            event->setCommitString(stored, event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(event);
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (!source->hasText())
            return;
        QMimeData stored;
        stored.setText(CodePage::storable(source->text()));
        QPlainTextEdit::insertFromMimeData(&stored);
    }
};

QLabel *newLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &where)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(where);
    return label;
}

QPushButton *newButton(QWidget *parent, const QString &name, const QString &caption,
                       const QRect &where)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(where);
    // Enter in the subject box must not save the entry behind the user's back.
    button->setAutoDefault(false);
    return button;
}

} // namespace

const QString frmDiaryDetails::RefusedSubjectCharacters = QStringLiteral("\"()*/:<>?\\");

frmDiaryDetails::frmDiaryDetails(EntryGrid &grid, QWidget *parent) : QDialog(parent), grid_(grid)
{
    setObjectName(QStringLiteral("frmDiaryDetails"));
    setWindowTitle(tr("Dairy"));
    setFixedSize(px(clientWidth), px(clientHeight));
    // The layout was made for a small 8.25 point face; larger text would not
    // fit the labels.
    QFont small = font();
    small.setPointSizeF(8.25);
    setFont(small);
    createControls();
    centreOnScreen(this);
}

void frmDiaryDetails::createControls()
{
    lblDetails[0] =
        newLabel(this, QStringLiteral("lblDetails0"), tr("Date"), twipRect(120, 1200, 615, 255));
    lblDate = newLabel(this, QStringLiteral("lblDate"), QString(), twipRect(960, 1200, 2535, 255));
    lblDetails[1] =
        newLabel(this, QStringLiteral("lblDetails1"), tr("Time"), twipRect(3720, 1200, 615, 255));
    lblTime = newLabel(this, QStringLiteral("lblTime"), QString(), twipRect(4560, 1200, 2535, 255));
    lblDetails[2] = newLabel(this, QStringLiteral("lblDetails2"), tr("S&ubject"),
                             twipRect(120, 1560, 615, 255));

    txtSubject = new SubjectEdit(this);
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    txtSubject->setGeometry(twipRect(960, 1560, 8295, 315));
    txtSubject->setMaxLength(subjectLength);
    txtSubject->setValidator(new StorableValidator(txtSubject));
    lblDetails[2]->setBuddy(txtSubject);

    text_ = new StorableTextEdit(this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setGeometry(twipRect(0, 2040, clientWidth - 100, 4125));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    cmdAdd = newButton(this, QStringLiteral("cmdAdd"), tr("&Add"), twipRect(7680, 120, 1335, 495));
    cmdCancel =
        newButton(this, QStringLiteral("cmdCancel"), tr("&Cancel"), twipRect(7680, 840, 1335, 495));
    connect(cmdAdd, &QPushButton::clicked, this, [this] { saveEntry(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    PicTallowmere = new QLabel(this);
    PicTallowmere->setObjectName(QStringLiteral("PicTallowmere"));
    PicTallowmere->setPixmap(QPixmap(QStringLiteral(":/logo.png")));
    PicTallowmere->setGeometry(twipRect(0, 0, 3675, 1035));

    setTabOrder(txtSubject, text_);
    setTabOrder(text_, cmdAdd);
    setTabOrder(cmdAdd, cmdCancel);
    txtSubject->setFocus();
}

void frmDiaryDetails::setDate(const QString &dateKey)
{
    lblDate->setText(dateKey);
}

void frmDiaryDetails::setTime(const QString &time)
{
    lblTime->setText(time);
}

void frmDiaryDetails::setSubject(const QString &subject)
{
    txtSubject->setText(subject);
}

void frmDiaryDetails::setText(const QString &text)
{
    text_->setPlainText(CodePage::storable(text));
}

QString frmDiaryDetails::date() const
{
    return lblDate->text();
}

QString frmDiaryDetails::time() const
{
    return lblTime->text();
}

QString frmDiaryDetails::subject() const
{
    return txtSubject->text();
}

QString frmDiaryDetails::text() const
{
    // The raw text keeps non-breaking spaces, which toPlainText() would turn
    // into plain ones.
    QString plain = text_->document()->toRawText();
    plain.replace(QChar::ParagraphSeparator, u'\n');
    plain.replace(QChar::LineSeparator, u'\n');
    return plain;
}

void frmDiaryDetails::saveEntry(Overwrite overwrite)
{
    BusyPointer busy;
    const QString dateKey = lblDate->text();
    const QString time = lblTime->text();
    const QString subject = RegionalSettings::current().toLower(txtSubject->text());

    if (!subjectIsAcceptable(subject))
        return;

    const int found = findEntryRow(dateKey, subject);
    if (found > 0) {
        grid_.setRow(found);
        grid_.setCol(2);
        BusyPointer::restore();
        if (overwrite == Overwrite::Ask &&
            !Messages::askYesNo(this,
                                tr("This Subject and Date already exists for this Diary file. "
                                   "Modify this existing Subject code by over writing?"),
                                tr("Over Write?")))
            return;
        BusyPointer::show();
    } else {
        grid_.setRow(grid_.rows() - 1);
        grid_.setCol(0);
    }

    const QString path = EntryNames::textFilePath(subject, EntryNames::dateKeyOf(dateKey));
    if (found <= 0 && EntryTextFile::exists(path)) {
        refuse(tr("Already Exist for another Diary"), tr("Already Exist"));
        return;
    }

    // The text file is written first: when it cannot be, the entry is not
    // saved at all and the user still has everything as typed.
    const EntryTextFile::Result written = EntryTextFile::write(path, text());
    if (!written.ok) {
        BusyPointer::restore();
        Messages::notify(this, written.error, tr("Diary"), Messages::Icon::Exclamation);
        return;
    }

    if (found <= 0)
        grid_.setRows(grid_.rows() + 1);
    grid_.setCol(0);
    grid_.setText(dateKey);
    grid_.setCol(1);
    grid_.setText(time);
    grid_.setCol(2);
    grid_.setText(subject);
    ModDiary::DiaryModified = true;
    accept();
}

bool frmDiaryDetails::subjectIsAcceptable(const QString &subject)
{
    if (subject.trimmed().isEmpty()) {
        BusyPointer::restore();
        Messages::notify(this, tr("Subject must be entered."), tr("Diary"),
                         Messages::Icon::Information);
        return false;
    }
    if (std::any_of(subject.begin(), subject.end(), isRefusedInSubject)) {
        refuse(tr("Subject must not contain any of these characters: \" ( ) * / : < > ? \\"),
               tr("Diary"));
        return false;
    }
    return true;
}

// The first row of the same date key and subject, compared exactly; 0 when
// the diary has no such entry.
int frmDiaryDetails::findEntryRow(const QString &dateKey, const QString &subject) const
{
    const int rows = grid_.rows();
    for (int row = 1; row < rows; ++row) {
        if (grid_.cell(row, 0) == dateKey && grid_.cell(row, 2) == subject)
            return row;
    }
    return 0;
}

void frmDiaryDetails::refuse(const QString &message, const QString &caption)
{
    BusyPointer::restore();
    Messages::notify(this, message, caption, Messages::Icon::Information);
    txtSubject->setFocus();
}
