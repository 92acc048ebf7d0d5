#pragma once

class QPrinter;
class QString;
struct PrintedDocument;

// Paints a document on a QPrinter as it stands after the print dialog: its
// default font (only the size changes), margins and page size, starting a new
// page when a line no longer fits. Returns what went wrong, or nothing; a
// document that fails is abandoned, and a half-written file removed.
QString printOnPaper(QPrinter &printer, const PrintedDocument &document);
