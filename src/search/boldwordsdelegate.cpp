#include "boldwordsdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

BoldWordsDelegate::BoldWordsDelegate(int wordsRole, QObject *parent)
    : QStyledItemDelegate(parent), wordsRole_(wordsRole)
{
}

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
    item.text.clear();
    QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    // Background, selection and focus as for any item; the text on top.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    QTextLayout layout(text, item.font);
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
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;

    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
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
