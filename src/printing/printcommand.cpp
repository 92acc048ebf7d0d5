#include "printcommand.h"

#include "core/diary.h"
#include "core/entrytextreader.h"
#include "frmprint.h"
#include "pageprinter.h"
#include "printeddocument.h"
#include "widgets/busypointer.h"
#include "widgets/entrygrid.h"
#include "widgets/messages.h"

#include <QPrintDialog>
#include <QPrinter>

PrintCommand::PrintCommand(QWidget *window, const Diary &diary, EntryGrid &grid,
                           const Environment &environment)
    : window_(window), diary_(diary), grid_(grid), environment_(environment)
{
}

void PrintCommand::run()
{
    if (grid_.currentRow() < 0 || grid_.currentText().trimmed().isEmpty()) {
        Messages::notify(window_,
                         tr("A Diary Entry must be selected to print. Select a Diary Entry from "
                            "the grid."),
                         tr("Printing Lease."), Messages::Icon::None);
        return;
    }
    frmPrint options(window_);
    if (options.exec() != QDialog::Accepted)
        return;
    // Every text is read before the print dialog, so that a text that cannot
    // be read is told before the user has chosen a printer for nothing.
    PrintedDocument document;
    Result<> printed;
    {
        BusyPointer busy;
        printed = compose(options.printsAll(), document);
    }
    if (printed.ok()) {
        QPrinter printer(QPrinter::HighResolution);
        // Margins that every printer can print; the user may change them.
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QPrintDialog printDialog(&printer, window_);
        if (printDialog.exec() != QDialog::Accepted)
            return;
        BusyPointer busy;
        moveCursorTo(rowsToPrint(options.printsAll()).second);
        printed = printOnPaper(printer, document);
    }
    if (!printed.ok())
        Messages::notify(window_, tr("Nothing was printed.\n\n") + printed.message(), tr("Diary"),
                         Messages::Icon::Exclamation);
}

Result<> PrintCommand::printOn(QPrinter &printer, bool all)
{
    BusyPointer busy;
    PrintedDocument document;
    if (Result<> composed = compose(all, document); !composed.ok())
        return composed;
    moveCursorTo(rowsToPrint(all).second);
    return printOnPaper(printer, document);
}

// The rows printed: the selected one, or every entry. Print All walks the
// entries and leaves the grid on the last one, its Subject current; the grid
// moves only once the document is printed, or to the row whose text could
// not be read.
Result<> PrintCommand::compose(bool all, PrintedDocument &document)
{
    const auto [first, last] = rowsToPrint(all);
    const PrivateSeal *seal = diary_.seal().get();
    EntryTextReader texts =
        all ? EntryTextReader::forMany(environment_, seal) : EntryTextReader(environment_, seal);
    for (int row = first; row <= last; ++row) {
        if (Result<> added = PrintDiary(diary_, row, texts, document); !added.ok()) {
            moveCursorTo(row);
            return added;
        }
    }
    return {};
}

// The diary's first and last row to print: the selected one, or every entry.
std::pair<int, int> PrintCommand::rowsToPrint(bool all) const
{
    return all ? std::pair(0, diary_.entryCount() - 1)
               : std::pair(grid_.currentRow(), grid_.currentRow());
}

void PrintCommand::moveCursorTo(int row)
{
    grid_.setCurrentCell(row, Diary::SubjectColumn);
}
