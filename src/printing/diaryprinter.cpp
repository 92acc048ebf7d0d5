/*
 * Gives the abstract printer interface its out-of-line virtual destructor.
 */
#include "diaryprinter.h"

DiaryPrinter::~DiaryPrinter() = default;
