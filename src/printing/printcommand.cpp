#include "printcommand.h"

#include "frmprint.h"
#include "main_window/entrygrid.h"
#include "pageprinter.h"
#include "printdiary.h"
#include "recordingprinter.h"
#include "shared/busypointer.h"
#include "shared/messages.h"
#include "shared/moddiary.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace
{

DiaryPrinter *replacementPrinter = nullptr;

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

bool entrySelected(const EntryGrid &grid)
{
    return grid.row() > 0 && !trimmedOfBlanks(grid.text()).isEmpty();
}

bool choosePrintOptions(QWidget *window)
{
    frmPrint options(window);
    options.exec();
    return !ModDiary::PrintCancelled;
}

// Rows 1 to rows() - 2 in grid order; the current row is left on the last one.
QString printAllEntries(EntryGrid &grid, DiaryPrinter &printer)
{
    grid.setRow(0);
    while (grid.row() < grid.rows() - 2) {
        grid.setRow(grid.row() + 1);
        const QString problem = PrintDiary(grid, printer);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QString send(const RecordingPrinter &document, QPrinter &chosen)
{
    std::unique_ptr<PagePrinter> paper;
    DiaryPrinter *target = replacementPrinter;
    if (!target) {
        paper = std::make_unique<PagePrinter>(chosen);
        target = paper.get();
    }
    document.replayOnto(*target);
    return target->endDoc();
}

void printEntries(QWidget *window, EntryGrid &grid)
{
    if (!entrySelected(grid)) {
        Messages::notify(window,
                         tr("A Diary Entry must be selected to print. Select a Diary Entry from "
                            "the grid."),
                         tr("Printing Lease."), Messages::Icon::None);
        return;
    }
    if (!choosePrintOptions(window))
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog printDialog(&printer, window);
    if (printDialog.exec() != QDialog::Accepted)
        return;

    const QString problem = PrintCommand::printOn(printer, grid);
    if (!problem.isEmpty())
        Messages::notify(window, tr("Nothing was printed.\n\n") + problem, tr("Diary"),
                         Messages::Icon::Exclamation);
}

} // namespace

namespace PrintCommand
{

void run(QWidget *window, EntryGrid &grid)
{
    printEntries(window, grid);
    BusyPointer::restore();
}

QString printOn(QPrinter &printer, EntryGrid &grid)
{
    BusyPointer busy;
    // Every line is gathered before the first one reaches the printer, so
    // an entry whose text cannot be read stops the command with nothing
    // printed rather than half a document.
    RecordingPrinter document;
    const QString problem =
        ModDiary::PrintAll ? printAllEntries(grid, document) : PrintDiary(grid, document);
    if (!problem.isEmpty())
        return problem;
    return send(document, printer);
}

void printInto(DiaryPrinter *printer)
{
    replacementPrinter = printer;
}

} // namespace PrintCommand
