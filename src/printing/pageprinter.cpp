#include "pageprinter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>

PagePrinter::PagePrinter(QPrinter &printer) : printer_(printer) {}

PagePrinter::~PagePrinter()
{
    if (painter_.isActive())
        abandonDoc();
}

void PagePrinter::setFontSize(qreal points)
{
    fontSize_ = points;
    if (!painter_.isActive())
        return;
    font_.setPointSizeF(points);
    painter_.setFont(font_);
}

void PagePrinter::printLine(const QString &text)
{
    if (!problem_.isEmpty())
        return;
    if (!painter_.isActive() && !beginDocument())
        return;
    const QFontMetricsF metrics(painter_.font(), &printer_);
    if (!makeRoomForLine(metrics.lineSpacing()))
        return;
    painter_.drawText(QPointF(0, top_ + metrics.ascent()), text);
    top_ += metrics.lineSpacing();
}

QString PagePrinter::endDoc()
{
    if (problem_.isEmpty() && painter_.isActive() && !painter_.end())
        fail(QCoreApplication::translate("PagePrinter",
                                         "The printer could not finish the document."));
    if (problem_.isEmpty() && printer_.printerState() == QPrinter::Error)
        fail(QCoreApplication::translate("PagePrinter", "The printer reported an error."));
    return problem_;
}

void PagePrinter::abandonDoc()
{
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
    // A document printed to a file must not be left behind half written.
    if (!printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

bool PagePrinter::beginDocument()
{
    if (!painter_.begin(&printer_)) {
        fail(QCoreApplication::translate("PagePrinter",
                                         "The printer could not start the document."));
        return false;
    }
    font_ = painter_.font();
    if (fontSize_ > 0)
        setFontSize(fontSize_);
    top_ = 0;
    return true;
}

bool PagePrinter::makeRoomForLine(qreal lineHeight)
{
    const qreal pageHeight = printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
    if (top_ == 0 || top_ + lineHeight <= pageHeight)
        return true;
    if (!printer_.newPage()) {
        fail(QCoreApplication::translate("PagePrinter", "The printer could not start a new page."));
        return false;
    }
    top_ = 0;
    return true;
}

void PagePrinter::fail(const QString &problem)
{
    problem_ = problem;
    abandonDoc();
}
