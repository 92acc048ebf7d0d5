#pragma once

#include "core/result.h"

#include <QCoreApplication>
#include <utility>

class Diary;
class EntryGrid;
class Environment;
class QPrinter;
struct PrintedDocument;
class QWidget;

// The File menu's Print: the selected entry or every entry of the diary, with
// their texts, as one document on the printer chosen in the print dialog.
class PrintCommand
{
    Q_DECLARE_TR_FUNCTIONS(PrintCommand)

public:
    PrintCommand(QWidget *window, const Diary &diary, EntryGrid &grid,
                 const Environment &environment);

    void run();

    // What Print does once both dialogs have been answered: prints the
    // selected entry, or every entry, on printer, and leaves the grid on the
    // last row printed.
    Result<> printOn(QPrinter &printer, bool all);

private:
    // The lines of the selected entry or of every entry, their texts read.
    Result<> compose(bool all, PrintedDocument &document);
    std::pair<int, int> rowsToPrint(bool all) const;
    void moveCursorTo(int row);

    QWidget *window_;
    const Diary &diary_;
    EntryGrid &grid_;
    const Environment &environment_;
};
