#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

// Answers the modal dialogs that a command shows, in the order they are
// expected. Every dialog is checked when it appears; a dialog that was not
// expected is recorded and closed, so a test fails instead of hanging.
class ModalDialogs : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(QWidget *dialog)>;

    ModalDialogs();
    ~ModalDialogs() override;

    // A dialog of the given class (for example "QMessageBox" or "frmAbout").
    void expect(const QString &className, Answer answer);

    // A message box with exactly this text, caption and icon; presses button.
    void expectMessage(const QString &text, const QString &caption, QMessageBox::Icon icon,
                       QMessageBox::StandardButton button = QMessageBox::Ok);

    // The diary file dialog: accepts path, or cancels when path is empty.
    void expectFileDialog(const QString &path);

    // Qt's print dialog: prints into the PDF file pdfPath through its "Print
    // to File (PDF)" printer, or cancels when pdfPath is empty.
    void expectPrintDialog(const QString &pdfPath);

    void fail(const QString &problem);

    // Empty when every expected dialog came and was as expected.
    QString problems() const;
    bool allAnswered() const { return expected_.empty(); }

private:
    struct Expectation {
        QString className;
        Answer answer;
    };
    void poll();
    void dismiss(QWidget *dialog);
    bool isBeingAnswered(QWidget *dialog) const;

    std::deque<Expectation> expected_;
    QStringList problems_;
    QTimer timer_;
    QPointer<QWidget> answering_;
    QList<QPointer<QWidget>> beingAnswered_;
};

// QVERIFY that every expected dialog came and matched.
#define VERIFY_DIALOGS(dialogs)                                                                    \
    do {                                                                                           \
        QVERIFY2((dialogs).problems().isEmpty(), qPrintable((dialogs).problems()));                \
    } while (false)
