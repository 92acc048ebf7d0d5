#pragma once

#include <QString>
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
public:
    PrintCommand(QWidget *window, const Diary &diary, EntryGrid &grid,
                 const Environment &environment);

    void run();

    // What Print does once both dialogs have been answered: prints the
    // selected entry, or every entry, on printer, and leaves the grid on the
    // last row printed. Returns what went wrong, or nothing.
    QString printOn(QPrinter &printer, bool all);

private:
    // The lines of the selected entry or of every entry, their texts read.
    QString compose(bool all, PrintedDocument &document);
    std::pair<int, int> rowsToPrint(bool all) const;
    bool rowsNameFiles(bool all) const;
    void moveCursorTo(int row);
    void tellNothingPrinted(const QString &problem);

    QWidget *window_;
    const Diary &diary_;
    EntryGrid &grid_;
    const Environment &environment_;
};
