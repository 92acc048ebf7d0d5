/*
 * Paints an item view cell with some character ranges in bold, read from the model under
 * wordsRole_ as (start, end) pairs with the end exclusive. Cells without ranges are painted as
 * usual. For the others, the style draws everything but the text, which is laid out on one line
 * with QTextLayout and drawn on top, cut with an ellipsis when it is too wide.
 */
#include "boldwordsdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

BoldWordsDelegate::BoldWordsDelegate(int wordsRole, QObject *parent)
    : QStyledItemDelegate(parent), wordsRole_(wordsRole)
{
}

namespace
{

// text laid out on one line, with words in bold.
QTextLine laidOut(QTextLayout &layout, const QString &text, const QFont &font,
                  const QList<std::pair<int, int>> &words)
{
    layout.clearLayout();
    layout.setText(text);
    layout.setFont(font);
    QList<QTextLayout::FormatRange> bold;
    for (const auto &[start, end] : words) {
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = end - start;
        range.format.setFontWeight(QFont::Bold);
        bold.append(range);
    }
    layout.setFormats(bold);
    QTextOption noWrap;
    noWrap.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(noWrap);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

} // namespace

void BoldWordsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const auto words = index.data(wordsRole_).value<QList<std::pair<int, int>>>();
    if (words.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // With the text cleared, the style leaves the text area empty for the layout drawn below.
    item.text.clear();
    QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    // Background, selection and focus as for any item; the text on top.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    // The text sits inside the focus frame margin plus one pixel on each side, which is why the
    // width subtracts it twice.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const int width = room.width() - 2 * margin;
    QTextLayout layout;
    QTextLine line = laidOut(layout, text, item.font, words);
    if (!line.isValid())
        return;
    if (line.naturalTextWidth() > width) {
        // Cut where "…" still fits, as the other columns do.
        const QString ellipsis = QStringLiteral("\u2026");
        const int fits = width - QFontMetrics(item.font).horizontalAdvance(ellipsis);
        // xToCursor gives the character index at the point where the ellipsis still fits. The
        // shortened text is then laid out again with the same bold ranges.
        const int cut = line.xToCursor(std::max(0, fits), QTextLine::CursorOnCharacter);
        line = laidOut(layout, text.left(cut) + ellipsis, item.font, words);
    }

    const bool selected = item.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        item.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->save();
    painter->setClipRect(room);
    painter->setPen(
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter,
                QPointF(room.left() + margin, room.top() + (room.height() - line.height()) / 2));
    painter->restore();
}
