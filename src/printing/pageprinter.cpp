/*
 * Paints a PrintedDocument's lines on a QPrinter with one QPainter, with top_ holding the vertical
 * position of the next line. print sets the font only when a line's size changes, printLine breaks
 * a line that is too wide into pieces, and printPiece places each piece and turns to a new page
 * when needed. Any failure after begin goes through abandon, which aborts the job.
 */
#include "pageprinter.h"

#include "printeddocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace
{

class PagePrinter
{
    Q_DECLARE_TR_FUNCTIONS(PagePrinter)

public:
    explicit PagePrinter(QPrinter &printer) : printer_(printer) {}

    Result<> print(const PrintedDocument &document)
    {
        // Nothing has been painted when begin fails, so there is nothing to abandon.
        if (!painter_.begin(&printer_))
            return Failure{tr("The printer could not start the document.")};
        QFont font = painter_.font();
        qreal fontSize = 0;
        for (const PrintedDocument::Line &line : document.lines) {
            if (line.fontSize != fontSize) {
                fontSize = line.fontSize;
                font.setPointSizeF(fontSize);
                painter_.setFont(font);
            }
            if (!printLine(line.text))
                return abandon(tr("The printer could not start a new page."));
        }
        if (!painter_.end())
            return abandon(tr("The printer could not finish the document."));
        // The printer's own state is checked after end as well, so an error the printer recorded
        // still fails the job.
        if (printer_.printerState() == QPrinter::Error)
            return abandon(tr("The printer reported an error."));
        return {};
    }

private:
    // A line still wider than the page after the 70-character wrapping goes
    // on over as many further lines as it needs, broken after the last blank
    // that fits, with the indent it started with.
    bool printLine(const QString &text)
    {
        const QFontMetricsF metrics(painter_.font(), &printer_);
        const qreal width = printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
        qsizetype indent = 0;
        while (indent < text.size() && text.at(indent) == u' ')
            ++indent;
        QString rest = text;
        while (metrics.horizontalAdvance(rest) > width && rest.size() > indent + 1) {
            // The longest start of the line that fits, found by halving.
            qsizetype fits = indent + 1;
            qsizetype tooLong = rest.size();
            // fits always fits and tooLong never does, since the whole rest is too wide, so each
            // step halves the gap until the two are adjacent. fits never drops below indent + 1,
            // so each piece takes at least one character and the outer loop ends.
            while (tooLong - fits > 1) {
                const qsizetype middle = (fits + tooLong) / 2;
                if (metrics.horizontalAdvance(rest.left(middle)) <= width)
                    fits = middle;
                else
                    tooLong = middle;
            }
            const qsizetype blank = rest.lastIndexOf(u' ', fits);
            // Breaks at the last blank at or before fits. When there is no blank past the indent,
            // the text is cut at fits, in the middle of a word.
            const qsizetype cut = blank > indent ? blank : fits;
            if (!printPiece(rest.left(cut), metrics))
                return false;
            qsizetype next = cut;
            while (next < rest.size() && rest.at(next) == u' ')
                ++next;
            // The blanks after the cut are dropped and the original indent is put back, so every
            // continuation starts at the same column.
            rest = text.left(indent) + rest.mid(next);
        }
        return printPiece(rest, metrics);
    }

    bool printPiece(const QString &text, const QFontMetricsF &metrics)
    {
        const qreal pageHeight =
            printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
        // The top_ > 0 test lets the first line of a page be drawn even when it is taller than the
        // page, so a huge font cannot turn pages forever.
        if (top_ > 0 && top_ + metrics.lineSpacing() > pageHeight) {
            if (!printer_.newPage())
                return false;
            top_ = 0;
        }
        painter_.drawText(QPointF(0, top_ + metrics.ascent()), text);
        top_ += metrics.lineSpacing();
        return true;
    }

    Failure abandon(const QString &problem)
    {
        if (painter_.isActive()) {
            printer_.abort();
            painter_.end();
        }
        // A document printed to a file must not be left behind half written.
        if (!printer_.outputFileName().isEmpty())
            QFile::remove(printer_.outputFileName());
        return {problem};
    }

    QPrinter &printer_;
    QPainter painter_;
    qreal top_ = 0;
};

} // namespace

Result<> printOnPaper(QPrinter &printer, const PrintedDocument &document)
{
    return PagePrinter(printer).print(document);
}
