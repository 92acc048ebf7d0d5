#pragma once

#include <QString>

// Where printed entries go: lines of text, one after another, each in the
// font size last set. The printer starts a new page by itself when a line no
// longer fits. A document ends with endDoc(), which sends it, or with
// abandonDoc(), which throws away whatever was printed so far.
class DiaryPrinter
{
public:
    virtual ~DiaryPrinter();

    virtual void setFontSize(qreal points) = 0;
    virtual void printLine(const QString &text) = 0;
    // Empty when the document was sent, otherwise what went wrong. A printer
    // that fails abandons its document itself.
    virtual QString endDoc() = 0;
    virtual void abandonDoc() = 0;
};
