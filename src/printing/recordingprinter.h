#pragma once

#include "diaryprinter.h"

#include <QList>
#include <QStringList>

// Keeps the lines of a document instead of putting them on paper. The Print
// command gathers every entry here first and hands the lines to the real
// printer only when all of them could be read, so that a failure never sends
// half a document.
class RecordingPrinter : public DiaryPrinter
{
public:
    void setFontSize(qreal points) override;
    void printLine(const QString &text) override;
    QString endDoc() override;
    void abandonDoc() override;

    // The lines of the current document, and the font size each was printed in.
    const QStringList &lines() const { return lines_; }
    const QList<qreal> &fontSizes() const { return fontSizes_; }
    int documentsEnded() const { return documentsEnded_; }
    int documentsAbandoned() const { return documentsAbandoned_; }

    // Prints the recorded lines, font sizes included, on another printer.
    void replayOnto(DiaryPrinter &printer) const;

private:
    QStringList lines_;
    QList<qreal> fontSizes_;
    qreal fontSize_ = 0;
    int documentsEnded_ = 0;
    int documentsAbandoned_ = 0;
};
