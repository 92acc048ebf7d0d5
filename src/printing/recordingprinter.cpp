/*
 * Records lines and their font sizes in two parallel lists and replays them. Ending a document
 * only counts it; abandoning it counts it and clears both lists.
 */
#include "recordingprinter.h"

void RecordingPrinter::setFontSize(qreal points)
{
    fontSize_ = points;
}

void RecordingPrinter::printLine(const QString &text)
{
    lines_.append(text);
    fontSizes_.append(fontSize_);
}

QString RecordingPrinter::endDoc()
{
    ++documentsEnded_;
    return {};
}

void RecordingPrinter::abandonDoc()
{
    ++documentsAbandoned_;
    lines_.clear();
    fontSizes_.clear();
}

void RecordingPrinter::replayOnto(DiaryPrinter &printer) const
{
    qreal fontSize = 0;
    for (qsizetype index = 0; index < lines_.size(); ++index) {
        // Sizes are set only when they change, so a recorded size of 0 is never set.
        if (fontSizes_.at(index) != fontSize) {
            fontSize = fontSizes_.at(index);
            printer.setFontSize(fontSize);
        }
        printer.printLine(lines_.at(index));
    }
}
