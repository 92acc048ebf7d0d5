#include "printcommand.h"

#include "core/diary.h"
#include "core/entrynames.h"
#include "frmprint.h"
#include "pageprinter.h"
#include "printeddocument.h"
#include "widgets/busypointer.h"
#include "widgets/entrygrid.h"
#include "widgets/messages.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("PrintCommand", text);
}

QString trimmedOfBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == u' ')
        ++first;
    while (end > first && text.at(end - 1) == u' ')
        --end;
    return text.mid(first, end - first);
}

} // namespace

PrintCommand::PrintCommand(QWidget *window, const Diary &diary, EntryGrid &grid,
                           const Environment &environment)
    : window_(window), diary_(diary), grid_(grid), environment_(environment)
{
}

void PrintCommand::run()
{
    if (grid_.row() == 0 || trimmedOfBlanks(grid_.text()).isEmpty()) {
        Messages::notify(window_,
                         tr("A Diary Entry must be selected to print. Select a Diary Entry from "
                            "the grid."),
                         tr("Printing Lease."), Messages::Icon::None);
        return;
    }
    frmPrint options(window_);
    if (options.exec() != QDialog::Accepted)
        return;
    if (!rowsNameFiles(options.printsAll())) {
        Messages::notify(window_, Messages::cannotNameFile(), tr("Diary"),
                         Messages::Icon::Exclamation);
        return;
    }
    // Every text is read before the print dialog, so that a text that cannot
    // be read is told before the user has chosen a printer for nothing.
    PrintedDocument document;
    QString problem;
    {
        BusyPointer busy;
        problem = compose(options.printsAll(), document);
    }
    if (!problem.isEmpty()) {
        tellNothingPrinted(problem);
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    // Margins that every printer can print; the user may change them.
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintDialog printDialog(&printer, window_);
    if (printDialog.exec() != QDialog::Accepted)
        return;
    {
        BusyPointer busy;
        moveCursorTo(rowsToPrint(options.printsAll()).second);
        problem = printOnPaper(printer, document);
    }
    if (!problem.isEmpty())
        tellNothingPrinted(problem);
}

QString PrintCommand::printOn(QPrinter &printer, bool all)
{
    BusyPointer busy;
    PrintedDocument document;
    const QString problem = compose(all, document);
    if (!problem.isEmpty())
        return problem;
    moveCursorTo(rowsToPrint(all).second);
    return printOnPaper(printer, document);
}

// The rows printed: the selected one, or every entry. Print All walks the
// grid's rows 1 to rows() - 2 and leaves the cursor on the last one, column
// 2; the cursor moves only once the document is printed, or to the row whose
// text could not be read.
QString PrintCommand::compose(bool all, PrintedDocument &document)
{
    const auto [first, last] = rowsToPrint(all);
    for (int row = first; row <= last; ++row) {
        const QString problem = PrintDiary(diary_, row, environment_, document);
        if (!problem.isEmpty()) {
            moveCursorTo(row);
            return problem;
        }
    }
    return {};
}

// The diary's first and last row to print: the selected one, or every entry.
std::pair<int, int> PrintCommand::rowsToPrint(bool all) const
{
    return all ? std::pair(0, diary_.entryCount() - 1)
               : std::pair(grid_.row() - 1, grid_.row() - 1);
}

void PrintCommand::moveCursorTo(int row)
{
    grid_.setRow(row + 1);
    grid_.setCol(2);
}

// A row read from a diary file whose subject or date cannot name a file has
// no text that could be printed.
bool PrintCommand::rowsNameFiles(bool all) const
{
    const auto [first, last] = rowsToPrint(all);
    for (int row = first; row <= last; ++row) {
        if (!EntryNames::namesFile(diary_.cell(row, Diary::SubjectColumn),
                                   diary_.cell(row, Diary::DateColumn)))
            return false;
    }
    return true;
}

void PrintCommand::tellNothingPrinted(const QString &problem)
{
    Messages::notify(window_, tr("Nothing was printed.\n\n") + problem, tr("Diary"),
                     Messages::Icon::Exclamation);
}
