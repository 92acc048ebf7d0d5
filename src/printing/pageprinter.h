#pragma once

#include "core/result.h"

class QPrinter;
struct PrintedDocument;

// Paints a document on a QPrinter as it stands after the print dialog: its
// default font (only the size changes), margins and page size, starting a new
// page when a line no longer fits. A document that fails is abandoned, and a
// half-written file removed.
Result<> printOnPaper(QPrinter &printer, const PrintedDocument &document);
