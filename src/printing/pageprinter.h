#pragma once

#include "diaryprinter.h"

#include <QFont>
#include <QPainter>

class QPrinter;

// Paints the lines on a QPrinter as it stands after the print dialog: its
// default font (only the size changes), margins and page size. The document
// starts with the first line.
class PagePrinter : public DiaryPrinter
{
public:
    explicit PagePrinter(QPrinter &printer);
    ~PagePrinter() override;

    void setFontSize(qreal points) override;
    void printLine(const QString &text) override;
    QString endDoc() override;
    void abandonDoc() override;

private:
    bool beginDocument();
    bool makeRoomForLine(qreal lineHeight);
    void fail(const QString &problem);

    QPrinter &printer_;
    QPainter painter_;
    QFont font_;
    qreal fontSize_ = 0;
    qreal top_ = 0;
    QString problem_;
};
