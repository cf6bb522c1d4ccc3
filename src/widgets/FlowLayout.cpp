/*
 * Measures and places items in one pass, arrange, which serves both heightForWidth (measuring
 * only) and setGeometry. Items gather into a row until the next one would overflow the width, and
 * then the row is placed. Each item keeps its size hint, clamped to its maximum and to the area's
 * width, and is centred vertically in the row. sizeHint reports all items on one row; minimumSize
 * reports the widest single item.
 */
#include "widgets/FlowLayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget *parent, int hSpacing, int vSpacing)
    : QLayout(parent), m_hSpacing(hSpacing), m_vSpacing(vSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, so the remaining ones are deleted here.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

void FlowLayout::addLayout(QLayout *layout)
{
    addChildLayout(layout);
    addItem(layout);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // QList::value gives nullptr for an index out of range, which is what QLayout expects from
    // itemAt past the end.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // The widest item alone on a row; the height follows from heightForWidth.
    QSize size;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint().boundedTo(item->maximumSize())
                                       .expandedTo(item->minimumSize()));
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // Everything on one row.
    int width = 0, height = 0, shown = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        width += s.width();
        height = std::max(height, s.height());
        ++shown;
    }
    width += std::max(0, shown - 1) * m_hSpacing;
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const QMargins m = contentsMargins();
    int y = area.y();
    QList<QLayoutItem *> row;
    int rowWidth = 0, rowHeight = 0;
    auto place = [&] {
        int x = area.x();
        for (QLayoutItem *item : row) {
            const QSize s = item->sizeHint().boundedTo(item->maximumSize());
            const int w = std::min(s.width(), area.width());
            const int h = item->hasHeightForWidth() ? item->heightForWidth(w) : s.height();
            if (apply)
                item->setGeometry(QRect(x, y + (rowHeight - h) / 2, w, h));
            x += w + m_hSpacing;
        }
        y += rowHeight + m_vSpacing;
        row.clear();
        rowWidth = rowHeight = 0;
    };
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint().boundedTo(item->maximumSize());
        const int w = std::min(s.width(), area.width());
        const int h = item->hasHeightForWidth() ? item->heightForWidth(w) : s.height();
        // The first item of a row always stays on that row. Its width is already capped at the
        // area's width, so even an over-wide item fits alone.
        if (!row.isEmpty() && rowWidth + m_hSpacing + w > area.width())
            place();
        rowWidth += (row.isEmpty() ? 0 : m_hSpacing) + w;
        rowHeight = std::max(rowHeight, h);
        row.append(item);
    }
    if (!row.isEmpty())
        place();
    // After the last row, y has moved one vertical gap too far, and with no rows the height used
    // is 0. For example, two rows 30 high with a gap of 4 give y = top + 68, so 64 is used.
    const int used = y == area.y() ? 0 : y - m_vSpacing - area.y();
    return used + m.top() + m.bottom();
}
