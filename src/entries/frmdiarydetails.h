#pragma once

#include <QDialog>
#include <array>

class EntryGrid;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The dialog in which one entry is written: its date key and time, its
// subject and its free text. The entry commands fill it and show it; Add
// saves the entry into the grid and its text file, Cancel leaves everything
// as it was. New and edited entries are saved alike: an entry is known by
// its date key and subject, so saving an edit without changing the subject
// asks to overwrite the entry's own row.
class frmDiaryDetails : public QDialog
{
    Q_OBJECT

public:
    static const QString RefusedSubjectCharacters;

    frmDiaryDetails(EntryGrid &grid, QWidget *parent);

    void setDate(const QString &dateKey);
    void setTime(const QString &time);
    void setSubject(const QString &subject);
    void setText(const QString &text);

    QString date() const;
    QString time() const;
    QString subject() const;
    QString text() const;

    // Add: saves the entry as the dialog holds it. An entry of the same date
    // and subject is overwritten after the user agrees, or at once when the
    // caller has already asked.
    enum class Overwrite { Ask, Agreed };
    void saveEntry(Overwrite overwrite = Overwrite::Ask);

private:
    void createControls();
    bool subjectIsAcceptable(const QString &subject);
    int findEntryRow(const QString &dateKey, const QString &subject) const;
    void refuse(const QString &message, const QString &caption);

    EntryGrid &grid_;
    std::array<QLabel *, 3> lblDetails{};
    QLabel *lblDate = nullptr;
    QLabel *lblTime = nullptr;
    QLineEdit *txtSubject = nullptr;
    QPlainTextEdit *text_ = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdCancel = nullptr;
    QLabel *PicTallowmere = nullptr;
};
