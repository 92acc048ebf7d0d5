#pragma once

#include <QStyledItemDelegate>

// Draws an item's text with the ranges its model gives under a role in bold:
// the words a search found.
class BoldWordsDelegate : public QStyledItemDelegate
{
public:
    BoldWordsDelegate(int wordsRole, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    int wordsRole_;
};
