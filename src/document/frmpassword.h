#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a new password, typed twice, for Protect with Password and Change
// Password. A hint under the fields tells how hard the password would be to
// guess; no rule is forced on anyone, but an empty password is not taken.
class frmPassword : public QDialog
{
    Q_OBJECT

public:
    frmPassword(const QString &caption, const QString &diaryName, QWidget *parent = nullptr);

    QString password() const;

    // A few words on how hard password is to guess.
    static QString strengthOf(const QString &password);

private:
    void showState();

    QLineEdit *txtPassword = nullptr;
    QLineEdit *txtRepeat = nullptr;
    QLabel *lblStrength = nullptr;
    QLabel *lblMismatch = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// Asks for the password of a private diary, or its recovery key, until one
// opens it or the user cancels. try gets what was typed and whether it is
// the recovery key; it answers why it did not open the diary (the dialog
// then says so and asks again) or an empty text when it did.
class frmUnlock : public QDialog
{
    Q_OBJECT

public:
    using Try = std::function<QString(const QString &typed, bool recoveryKey)>;
    frmUnlock(const QString &caption, const QString &prompt, const Try &attempt,
              QWidget *parent = nullptr);

private:
    void tryTyped();
    void useRecoveryKey();

    Try try_;
    bool recoveryKey_ = false;
    QLabel *lblPrompt = nullptr;
    QLineEdit *txtPassword = nullptr;
    QLabel *lblWrong = nullptr;
    QPushButton *cmdRecoveryKey = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// Shows a new recovery key once, to copy or print, and says plainly what it
// is for.
class frmRecoveryKey : public QDialog
{
    Q_OBJECT

public:
    frmRecoveryKey(const QString &recoveryKey, const QString &diaryName, QWidget *parent = nullptr);

private:
    void printKey();

    QString recoveryKey_;
    QString diaryName_;
    QLineEdit *txtRecoveryKey = nullptr;
    QPushButton *cmdCopy = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdOK = nullptr;
};
