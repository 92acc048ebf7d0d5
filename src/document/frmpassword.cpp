/*
 * Holds three dialogs about a diary's password. frmPassword asks for a new password twice, judges
 * its strength with zxcvbn and enables OK only when both fields hold the same text and it is not
 * empty. frmUnlock hands what was typed to a callback that returns why it failed, or nothing when
 * it worked, and can switch to a recovery key instead. frmRecoveryKey shows a recovery key once,
 * read-only, with buttons to copy or print it. The helpers in the unnamed namespace give the three
 * dialogs the same kind of buttons, fields and fixed, centred size.
 */
#include "frmpassword.h"

#include "widgets/screenplacement.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <zxcvbn.h>

namespace
{

// Buttons are not autoDefault, so Enter only presses the one button each dialog makes default,
// whichever button has focus.
QPushButton *addButton(QDialog *dialog, QHBoxLayout *row, const QString &caption, const char *name)
{
    auto *button = new QPushButton(caption, dialog);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

QLabel *wrappedLabel(const QString &text, QWidget *parent, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QLineEdit *passwordField(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setEchoMode(QLineEdit::Password);
    // A password manager or a screen reader may read it; nothing else keeps it.
    field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    return field;
}

// Called last, once every widget is in the layout: the dialog keeps the size of its contents,
// cannot be resized, and is centred on the screen.
void finish(QDialog *dialog, QVBoxLayout *layout)
{
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dialog->adjustSize();
    centreOnScreen(dialog);
}

} // namespace

frmPassword::frmPassword(const QString &caption, const QString &diaryName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    auto *lblWarning = wrappedLabel(
        tr("The diary \"%1\" and the texts of its entries will be readable only with this "
           "password or with the recovery key shown next. Without both, nobody can open the "
           "diary again, not even the makers of this program.")
            .arg(diaryName),
        this, "lblWarning");
    // A minimum width keeps the wrapped warning from turning into a tall, narrow column.
    lblWarning->setMinimumWidth(420);
    layout->addWidget(lblWarning);

    auto *form = new QFormLayout;
    txtPassword = passwordField(this, "txtPassword");
    txtRepeat = passwordField(this, "txtRepeat");
    form->addRow(tr("&Password:"), txtPassword);
    form->addRow(tr("&Type it again:"), txtRepeat);
    layout->addLayout(form);
    lblStrength = wrappedLabel(QString(), this, "lblStrength");
    layout->addWidget(lblStrength);
    lblMismatch = wrappedLabel(QString(), this, "lblMismatch");
    layout->addWidget(lblMismatch);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = addButton(this, buttons, tr("&OK"), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = addButton(this, buttons, tr("&Cancel"), "cmdCancel");
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtPassword, &QLineEdit::textChanged, this, &frmPassword::showState);
    connect(txtRepeat, &QLineEdit::textChanged, this, &frmPassword::showState);
    // Run once here so the hint shows and OK is disabled before anything is typed.
    showState();
    finish(this, layout);
}

QString frmPassword::password() const
{
    // Only meaningful after OK, which showState allows only when both fields match.
    return txtPassword->text();
}

void frmPassword::showState()
{
    const QString typed = txtPassword->text();
    // An empty first field shows advice in place of a strength.
    lblStrength->setText(typed.isEmpty() ? tr("Type a password: several words are easy to "
                                              "remember and hard to guess.")
                                         : strengthOf(typed));
    const bool same = typed == txtRepeat->text();
    // The mismatch note waits until something is typed in the second field, so it does not appear
    // while only the first has been filled in.
    lblMismatch->setText(!same && !txtRepeat->text().isEmpty()
                             ? tr("The two passwords are not the same yet.")
                             : QString());
    // Example: abc in the first field and ab in the second keep OK disabled and show the note;
    // once both read abc, OK is enabled and the note is cleared.
    cmdOK->setEnabled(!typed.isEmpty() && same);
}

QString frmPassword::strengthOf(const QString &password)
{
    // How many guesses, as bits, a careful attacker would need.
    const double bits = ZxcvbnMatch(password.toUtf8().constData(), nullptr, nullptr);
    // The text goes to zxcvbn as UTF-8, with no word list of its own and no match details asked
    // for. The bands are below 28, at least 28 but below 40, at least 40 but below 64, and 64 or
    // more; 35 bits, for instance, reads as weak.
    if (bits < 28)
        return tr("Strength: very weak. It would be guessed at once; a longer password, or a "
                  "few words, is much harder to guess.");
    if (bits < 40)
        return tr("Strength: weak. A longer password, or a few words, is much harder to guess.");
    if (bits < 64)
        return tr("Strength: fair.");
    return tr("Strength: strong.");
}

frmUnlock::frmUnlock(const QString &caption, const QString &prompt, const Try &attempt,
                     QWidget *parent)
    : QDialog(parent), try_(attempt)
{
    setObjectName(QStringLiteral("frmUnlock"));
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    lblPrompt = wrappedLabel(prompt, this, "lblPrompt");
    lblPrompt->setMinimumWidth(420);
    layout->addWidget(lblPrompt);
    txtPassword = passwordField(this, "txtPassword");
    txtPassword->setAccessibleName(tr("Password"));
    layout->addWidget(txtPassword);
    lblWrong = wrappedLabel(QString(), this, "lblWrong");
    layout->addWidget(lblWrong);

    auto *buttons = new QHBoxLayout;
    cmdRecoveryKey = addButton(this, buttons, tr("Use &Recovery Key..."), "cmdRecoveryKey");
    buttons->addStretch(1);
    cmdOK = addButton(this, buttons, tr("&OK"), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = addButton(this, buttons, tr("&Cancel"), "cmdCancel");
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmUnlock::tryTyped);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdRecoveryKey, &QPushButton::clicked, this, &frmUnlock::useRecoveryKey);
    finish(this, layout);
}

void frmUnlock::tryTyped()
{
    // The callback gets the typed text and whether it is a recovery key; an empty answer means the
    // diary was opened and the dialog is accepted.
    const QString why = try_(txtPassword->text(), recoveryKey_);
    if (why.isEmpty()) {
        accept();
        return;
    }
    lblWrong->setText(why);
    // The rejected text is selected so that typing again replaces it.
    txtPassword->selectAll();
    txtPassword->setFocus();
}

void frmUnlock::useRecoveryKey()
{
    // From here on every try is a recovery key; the button is disabled below, so this dialog
    // offers no way back to the password.
    recoveryKey_ = true;
    lblPrompt->setText(tr("Type the recovery key that was shown when the diary was protected. "
                          "Blanks and dashes do not matter."));
    txtPassword->clear();
    // A recovery key is shown as it is typed, unlike a password.
    txtPassword->setEchoMode(QLineEdit::Normal);
    txtPassword->setAccessibleName(tr("Recovery key"));
    lblWrong->clear();
    cmdRecoveryKey->setEnabled(false);
    txtPassword->setFocus();
}

frmRecoveryKey::frmRecoveryKey(const QString &recoveryKey, const QString &diaryName,
                               QWidget *parent)
    : QDialog(parent), recoveryKey_(recoveryKey), diaryName_(diaryName)
{
    setObjectName(QStringLiteral("frmRecoveryKey"));
    setWindowTitle(tr("Recovery Key"));
    auto *layout = new QVBoxLayout(this);
    auto *lblExplain = wrappedLabel(
        tr("This recovery key opens the diary \"%1\" when its password is forgotten. Copy it "
           "or print it now and keep it somewhere safe, away from this computer: it is shown "
           "only this once. Without the password and the recovery key nobody, not even the "
           "makers of this program, can open the diary.")
            .arg(diaryName),
        this, "lblExplain");
    lblExplain->setMinimumWidth(460);
    layout->addWidget(lblExplain);
    txtRecoveryKey = new QLineEdit(recoveryKey, this);
    txtRecoveryKey->setObjectName(QStringLiteral("txtRecoveryKey"));
    txtRecoveryKey->setAccessibleName(tr("Recovery key"));
    // Read-only but still selectable, so the key can be copied by hand as well as with Copy.
    txtRecoveryKey->setReadOnly(true);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    txtRecoveryKey->setFont(fixed);
    // Wide enough for the whole key in the fixed font, with room for six wide characters to spare.
    txtRecoveryKey->setMinimumWidth(
        QFontMetrics(fixed).horizontalAdvance(recoveryKey + QStringLiteral("MMMMMM")));
    layout->addWidget(txtRecoveryKey);

    auto *buttons = new QHBoxLayout;
    cmdCopy = addButton(this, buttons, tr("&Copy"), "cmdCopy");
    cmdPrint = addButton(this, buttons, tr("&Print..."), "cmdPrint");
    buttons->addStretch(1);
    cmdOK = addButton(this, buttons, tr("&OK"), "cmdOK");
    cmdOK->setDefault(true);
    layout->addLayout(buttons);
    connect(cmdCopy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(recoveryKey_); });
    connect(cmdPrint, &QPushButton::clicked, this, &frmRecoveryKey::printKey);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    finish(this, layout);
}

void frmRecoveryKey::printKey()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // Cancelling the print dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Painting on the printer starts the job; it ends when the painter is destroyed at the end of
    // this method.
    QPainter painter(&printer);
    const QRect page = painter.viewport().adjusted(0, 0, 0, 0);
    QFont font = painter.font();
    font.setPointSize(12);
    painter.setFont(font);
    const QString heading = tr("Recovery key of the diary \"%1\"").arg(diaryName_);
    // The line spacing is measured with the 12-point font and used for both blocks: the heading
    // gets two lines at the top of the page, and the key starts three lines down in a box three
    // lines high.
    const int line = painter.fontMetrics().lineSpacing();
    painter.drawText(QRect(page.left(), page.top(), page.width(), line * 2), Qt::TextWordWrap,
                     heading);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(14);
    painter.setFont(fixed);
    painter.drawText(QRect(page.left(), page.top() + line * 3, page.width(), line * 3),
                     Qt::TextWordWrap, recoveryKey_);
}
