#pragma once

class DiaryPrinter;
class EntryGrid;
class QWidget;

// The File menu's Print: the selected entry or every entry of the diary, with
// their texts, as one document on the printer chosen in the print dialog.
namespace PrintCommand
{

void run(QWidget *window, EntryGrid &grid);

// Sends the printed lines to this printer instead of painting them on the
// printer chosen in the print dialog (the dialog is still shown); null goes
// back to painting.
void printInto(DiaryPrinter *printer);

} // namespace PrintCommand
