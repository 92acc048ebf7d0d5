#pragma once

class DiaryPrinter;
class EntryGrid;
class QPrinter;
class QString;
class QWidget;

// The File menu's Print: the selected entry or every entry of the diary, with
// their texts, as one document on the printer chosen in the print dialog.
namespace PrintCommand
{

void run(QWidget *window, EntryGrid &grid);

// What Print does once both dialogs have been answered: prints the selected
// entry, or all entries when ModDiary::PrintAll is set, on printer. Returns
// what went wrong, or an empty string.
QString printOn(QPrinter &printer, EntryGrid &grid);

// Sends the printed lines to this printer instead of painting them on the
// printer chosen in the print dialog (the dialog is still shown); null goes
// back to painting.
void printInto(DiaryPrinter *printer);

} // namespace PrintCommand
