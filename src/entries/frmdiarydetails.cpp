#include "frmdiarydetails.h"

#include "core/codepage.h"
#include "core/diaryrecords.h"
#include "core/entrynames.h"
#include "spelling/textspelling.h"
#include "widgets/fixedplaces.h"
#include "widgets/pictures.h"
#include "widgets/screenplacement.h"
#include "widgets/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

namespace
{

constexpr int clientWidth = 9360;
constexpr int clientHeight = 6180;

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

// The subject box drops the refused characters as they are typed; control
// keys such as Backspace keep their work.
class SubjectEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString typed = event->text();
        if (typed.size() == 1 && typed[0].category() != QChar::Other_Control &&
            EntryNames::isRefusedInSubject(typed[0])) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

// The free text box: Tab and Shift+Tab move on to the next or previous
// control, as everywhere in the dialog; Ctrl+Tab types a tab.
class FreeTextEdit : public QPlainTextEdit
{
public:
    explicit FreeTextEdit(QWidget *parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
            insertPlainText(QStringLiteral("\t"));
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

QLabel *newLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &where)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    place(label, where);
    return label;
}

QPushButton *newButton(QWidget *parent, const QString &name, const QString &caption,
                       const QRect &where)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    place(button, where);
    // Enter in the subject box must not save the entry behind the user's back.
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmDiaryDetails::frmDiaryDetails(const EntryDraft &draft, QWidget *parent, const QLocale &regional)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDiaryDetails"));
    setWindowTitle(tr("Dairy"));
    setFixedSize(px(clientWidth), px(clientHeight));
    // The layout was made for a small 8.25 point face; larger text would not
    // fit the labels.
    QFont small = font();
    small.setPointSizeF(scaledPoints(8.25));
    setFont(small);
    createControls();
    lblDate->setText(draft.date);
    lblTime->setText(draft.time);
    txtSubject->setText(draft.subject);
    text_->setPlainText(draft.text);
    new TextSpelling(text_, regional);
    centreOnScreen(this);
}

void frmDiaryDetails::createControls()
{
    // The captions reach to the boxes beside them, 120 twips short: a word
    // such as "Subject" or "Uhrzeit" is wider than the 615 twips they were
    // first given.
    constexpr int captionWidth = 720;
    lblDetails[0] = newLabel(this, QStringLiteral("lblDetails0"), tr("Date"),
                             twipRect(120, 1200, captionWidth, 255));
    lblDate = newLabel(this, QStringLiteral("lblDate"), QString(), twipRect(960, 1200, 2535, 255));
    lblDetails[1] = newLabel(this, QStringLiteral("lblDetails1"), tr("Time"),
                             twipRect(3720, 1200, captionWidth, 255));
    lblTime = newLabel(this, QStringLiteral("lblTime"), QString(), twipRect(4560, 1200, 2535, 255));
    lblDetails[2] = newLabel(this, QStringLiteral("lblDetails2"), tr("S&ubject"),
                             twipRect(120, 1560, captionWidth, 255));

    txtSubject = new SubjectEdit(this);
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    place(txtSubject, twipRect(960, 1560, 8295, 315));
    txtSubject->setAccessibleName(tr("Subject"));
    txtSubject->setMaxLength(DiaryRecord::SubjectWidth);
    txtSubject->setValidator(new StorableValidator(txtSubject));
    lblDetails[2]->setBuddy(txtSubject);

    // Any script goes: a text the code page cannot hold is saved as UTF-8.
    text_ = new FreeTextEdit(this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setAccessibleName(tr("Text"));
    place(text_, twipRect(0, 2040, clientWidth - 100, 4125));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    cmdAdd = newButton(this, QStringLiteral("cmdAdd"), tr("&Add"), twipRect(7680, 120, 1335, 495));
    cmdCancel =
        newButton(this, QStringLiteral("cmdCancel"), tr("&Cancel"), twipRect(7680, 840, 1335, 495));
    connect(cmdAdd, &QPushButton::clicked, this, &frmDiaryDetails::addClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    PicTallowmere = Pictures::newLogo(this, twipRect(0, 0, 3675, 1035));

    setTabOrder(txtSubject, text_);
    setTabOrder(text_, cmdAdd);
    setTabOrder(cmdAdd, cmdCancel);
    txtSubject->setFocus();
}

void frmDiaryDetails::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitTextBox();
}

// The frame is known only once the window manager has framed the dialog,
// which moves it.
void frmDiaryDetails::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    fitTextBox();
}

// The text box is as wide as the dialog's outer width, frame included, less
// 100 twips.
void frmDiaryDetails::fitTextBox()
{
    place(text_, QRect(placeOf(text_).topLeft(),
                       QSize(px(twips(frameGeometry().width()) - 100), text_->height())));
}

EntryDraft frmDiaryDetails::draft() const
{
    return {lblDate->text(), lblTime->text(), txtSubject->text(), text()};
}

void frmDiaryDetails::focusSubject()
{
    txtSubject->setFocus();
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
