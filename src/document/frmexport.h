#pragma once

#include "exchange/diaryexport.h"

#include <QDate>
#include <QDialog>
#include <optional>

class QDateEdit;
class QLocale;
class QPushButton;
class QRadioButton;

// The export options: every entry or those of a range of days, and the
// format of the file. exec() returns Accepted for OK; the file's name is
// asked next.
class frmExport : public QDialog
{
    Q_OBJECT

public:
    // The range offered at first runs from first to last, shown as locale
    // writes its short dates.
    frmExport(QDate first, QDate last, const QLocale &locale, QWidget *parent = nullptr);

    DiaryExport::Format format() const;
    // The days chosen, the earlier first; none for every entry.
    std::optional<DiaryExport::Days> days() const;

private:
    QWidget *createEntries(QDate first, QDate last, const QLocale &locale);
    QWidget *createFormats();

    QRadioButton *optAll = nullptr;
    QRadioButton *optDays = nullptr;
    QDateEdit *dtpFrom = nullptr;
    QDateEdit *dtpTo = nullptr;
    QRadioButton *optMarkdown = nullptr;
    QRadioButton *optHtml = nullptr;
    QRadioButton *optText = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
