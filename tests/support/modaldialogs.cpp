/*
 * Answers a test's modal dialogs from a queue of expectations, each a class name and an answer. A
 * 5 ms timer polls the active modal widget; a new one is matched against the front of the queue,
 * and its answer runs from a zero-delay single shot so that dialogs it opens in turn are still
 * polled. Mismatches and unexpected dialogs are recorded as problems and dismissed, so a test
 * fails instead of hanging. problems() reports them together with expectations that never came.
 */
#include "modaldialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

ModalDialogs::ModalDialogs()
{
    // A modal exec() keeps serving timers in its own event loop, so polling still runs while a
    // dialog blocks the test.
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalDialogs::poll);
    timer_.start();
}

ModalDialogs::~ModalDialogs()
{
    timer_.stop();
}

void ModalDialogs::expect(const QString &className, Answer answer)
{
    // Expectations queue in call order; poll takes one from the front for each dialog it sees.
    expected_.push_back({className, std::move(answer)});
}

void ModalDialogs::expectMessage(const QString &text, const QString &caption,
                                 QMessageBox::Icon icon, QMessageBox::StandardButton button)
{
    // Every mismatch is recorded, but the button is still pressed so the command can go on.
    expect(QStringLiteral("QMessageBox"), [=](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (box->text() != text)
            fail(QStringLiteral("message text \"%1\", expected \"%2\"").arg(box->text(), text));
        if (box->windowTitle() != caption)
            fail(QStringLiteral("message caption \"%1\", expected \"%2\"")
                     .arg(box->windowTitle(), caption));
        if (box->icon() != icon)
            fail(QStringLiteral("message \"%1\" has icon %2, expected %3")
                     .arg(text)
                     .arg(int(box->icon()))
                     .arg(int(icon)));
        // A box without the requested button is rejected so the command does not wait on it.
        QAbstractButton *toPress = box->button(button);
        if (!toPress) {
            fail(QStringLiteral("message \"%1\" has no button %2").arg(text).arg(int(button)));
            box->reject();
            return;
        }
        toPress->click();
    });
}

void ModalDialogs::expectFileDialog(const QString &path)
{
    expect(QStringLiteral("QFileDialog"), [=](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        // An empty path cancels the dialog.
        if (path.isEmpty()) {
            files->reject();
            return;
        }
        // Typed as a person would: selectFile() leaves the name box alone
        // while it has the focus, as it has once a save dialog shows.
        if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        else
            files->selectFile(path);
        static_cast<QDialog *>(files)->accept();
        // A dialog still shown after accept did not take the name; it is rejected so the test goes
        // on.
        if (files->isVisible()) {
            fail(QStringLiteral("the file dialog did not take %1").arg(path));
            files->reject();
        }
    });
}

void ModalDialogs::expectPrintDialog(const QString &pdfPath)
{
    expect(QStringLiteral("QPrintDialog"), [this, pdfPath](QWidget *dialog) {
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        // Without these children the dialog cannot be answered, so it is rejected.
        if (!buttons || !printers || !fileName) {
            fail(QStringLiteral("the print dialog lacks its printer list or buttons"));
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        // The override cursor counts as the hourglass; it must be off while the user is asked.
        if (QApplication::overrideCursor())
            fail(QStringLiteral("the hourglass shows over the print dialog"));
        if (pdfPath.isEmpty()) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        const QString pdfPrinter = QStringLiteral("Print to File (PDF)");
        const int pdf = printers->findText(pdfPrinter);
        if (pdf < 0)
            fail(QStringLiteral("the print dialog offers no \"%1\"").arg(pdfPrinter));
        // The PDF printer is chosen before the file name is set, and OK is pressed last.
        printers->setCurrentIndex(pdf);
        fileName->setText(pdfPath);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
}

void ModalDialogs::fail(const QString &problem)
{
    problems_.append(problem);
}

QString ModalDialogs::problems() const
{
    // A copy, so expectations never met are added without changing the recorded problems.
    QStringList all = problems_;
    for (const Expectation &missing : expected_)
        all.append(QStringLiteral("expected %1 never came").arg(missing.className));
    return all.join(QLatin1Char('\n'));
}

void ModalDialogs::poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    // Skips no dialog, the one whose answer is pending, a hidden one, and one whose answer is
    // still running further up the stack.
    if (!dialog || dialog == answering_ || !dialog->isVisible() || isBeingAnswered(dialog))
        return;
    // Set until the answer's single shot ends, so the next polls do not take the same dialog
    // twice.
    answering_ = dialog;
    // Every expectation is used up, so this dialog came unasked.
    if (expected_.empty()) {
        QString what = QString::fromLatin1(dialog->metaObject()->className());
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            what += QStringLiteral(" \"%1\"").arg(box->text());
        fail(QStringLiteral("unexpected dialog %1 (%2)").arg(what, dialog->windowTitle()));
        dismiss(dialog);
        return;
    }
    Expectation next = std::move(expected_.front());
    expected_.pop_front();
    // inherits accepts subclasses, so an expectation of "QDialog" matches any dialog.
    if (!dialog->inherits(next.className.toLatin1().constData())) {
        fail(QStringLiteral("expected %1, got %2 (%3)")
                 .arg(next.className, QString::fromLatin1(dialog->metaObject()->className()),
                      dialog->windowTitle()));
        dismiss(dialog);
        return;
    }
    // The answer runs from a timer of its own: it may press a button whose
    // command opens a further dialog, which this poll must still see.
    QPointer<QWidget> guarded(dialog);
    // The QPointer lets the answer notice a dialog that closed before the single shot ran.
    QTimer::singleShot(0, this, [this, guarded, answer = std::move(next.answer)] {
        if (guarded) {
            // While the answer runs, perhaps inside a nested dialog's event loop, its dialog stays
            // listed so poll does not take it again when it becomes active once more.
            beingAnswered_.append(guarded);
            answer(guarded);
            beingAnswered_.removeOne(guarded);
        } else
            fail(QStringLiteral("a dialog closed before it could be answered"));
        // Cleared only after the answer returns, so the next dialog can be taken.
        answering_ = nullptr;
    });
}

// An answer that opened another dialog is still running while that one is
// answered; its own dialog becomes the active one again when the other has
// closed, and is about to close too.
bool ModalDialogs::isBeingAnswered(QWidget *dialog) const
{
    return beingAnswered_.contains(dialog);
}

void ModalDialogs::dismiss(QWidget *dialog)
{
    // Also deferred, so the dialog closes from the event loop and not inside poll.
    QPointer<QWidget> guarded(dialog);
    QTimer::singleShot(0, this, [this, guarded] {
        // A QDialog is rejected; any other widget is closed.
        if (auto *modal = qobject_cast<QDialog *>(guarded.data()))
            modal->reject();
        else if (guarded)
            guarded->close();
        answering_ = nullptr;
    });
}
