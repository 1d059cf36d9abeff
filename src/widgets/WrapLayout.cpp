/*
 * Arranges items in lines from left to right, starting a new line where the next one would not
 * fit. Measuring and placing share one pass, arrange(): heightForWidth() runs it without touching
 * the items, and setGeometry() runs it again to give them their rectangles, so the height reported
 * matches the height used. Both runs take item sizes from the same helpers. Hidden items take no
 * room, while a stretch belongs to a line but adds nothing to its height.
 */
#include "widgets/WrapLayout.h"

#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace {

// Only a spacer that expands sideways counts; a fixed spacer is an ordinary item with its own
// width.
bool isStretch(QLayoutItem* item)
{
    return item->spacerItem() && (item->expandingDirections() & Qt::Horizontal);
}

// The width an item asks for on a line `room` wide: a stretch asks for nothing until the line is made.
int wantedWidth(QLayoutItem* item, int room)
{
    if (isStretch(item)) {
        return 0;
    }
    // With a hint of 120 and a least width of 80, a room of 100 gives 100, while a room of 60
    // gives 80, which runs past the line.
    const int wanted = std::min(item->sizeHint().width(), room);
    return std::max(wanted, item->minimumSize().width());
}

// The height an item asks for: its hint within its bounds, its least winning where a style raised it
// above its most.
int wantedHeight(QLayoutItem* item, int room)
{
    const int wanted = std::min(item->sizeHint().height(), std::min(item->maximumSize().height(), room));
    return std::max(wanted, item->minimumSize().height());
}

int lineHeightOf(const QList<QLayoutItem*>& line)
{
    int height = 0;
    for (QLayoutItem* item : line) {
        if (!isStretch(item)) {
            height = std::max(height, wantedHeight(item, QWIDGETSIZE_MAX));
        }
    }
    return height;
}

// A hidden widget takes no room; a spacer, which calls itself empty, does.
bool takesRoom(QLayoutItem* item)
{
    return !item->isEmpty() || item->spacerItem();
}

} // namespace

WrapLayout::WrapLayout(QWidget* parent, int lineSpacing) : QLayout(parent), m_lineSpacing(lineSpacing)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

WrapLayout::~WrapLayout()
{
    // takeAt() returns null once the list is empty, which ends the loop. The layout owns its
    // items, not the widgets they stand for.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void WrapLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

void WrapLayout::addLayout(QLayout* layout)
{
    // Makes the nested layout a child of this one; addItem() alone would only list it.
    addChildLayout(layout);
    addItem(layout);
}

int WrapLayout::count() const
{
    return m_items.size();
}

QLayoutItem* WrapLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* WrapLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size()) {
        return nullptr;
    }
    invalidate();
    return m_items.takeAt(index);
}

Qt::Orientations WrapLayout::expandingDirections() const
{
    return {};
}

bool WrapLayout::hasHeightForWidth() const
{
    return true;
}

int WrapLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize WrapLayout::minimumSize() const
{
    // The widest and the tallest item decide, not the sum, since the items may stand on separate
    // lines: 80x20 and 50x30 give 80x30.
    QSize least;
    for (QLayoutItem* item : m_items) {
        if (takesRoom(item)) {
            least = least.expandedTo(item->minimumSize());
        }
    }
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize WrapLayout::sizeHint() const
{
    // The hint is for everything on a single line, a stretch counted at its own hint.
    int width = 0;
    QList<QLayoutItem*> all;
    for (QLayoutItem* item : m_items) {
        if (takesRoom(item)) {
            all.append(item);
            width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
        }
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(),
                 lineHeightOf(all) + margins.top() + margins.bottom());
}

void WrapLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Lines lower than the room they are given sit in its middle, as a box layout's row does.
    const int spare = std::max(rect.height() - heightForWidth(rect.width()), 0);
    arrange(rect.translated(0, spare / 2), true);
}

int WrapLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int room = std::max(area.width(), 1);
    int y = area.top();
    int index = 0;
    bool first = true;
    while (index < m_items.size()) {
        // Gather the items of one line: at least one, then as many as fit.
        QList<QLayoutItem*> line;
        int used = 0;
        for (; index < m_items.size(); ++index) {
            QLayoutItem* item = m_items.at(index);
            if (!takesRoom(item)) {
                continue;
            }
            const int width = wantedWidth(item, room) + (line.isEmpty() ? 0 : spacing());
            // The first item is taken even when it is wider than the room, so the index moves on
            // and the outer loop ends.
            if (!line.isEmpty() && used + width > room) {
                break;
            }
            line.append(item);
            used += width;
        }
        // Only hidden items were left; stopping here keeps line spacing from being added for them.
        if (line.isEmpty()) {
            break;
        }
        if (!first) {
            y += m_lineSpacing;
        }
        first = false;
        const int height = lineHeightOf(line);
        if (place) {
            const int stretches = int(std::count_if(line.begin(), line.end(), isStretch));
            const int spare = line.size() > 1 && stretches > 0 ? std::max(room - used, 0) : 0;
            int given = 0;
            int seen = 0;
            int x = area.left();
            for (QLayoutItem* item : line) {
                int width = wantedWidth(item, room);
                if (isStretch(item)) {
                    ++seen;
                    // Sharing by running total loses no pixel to rounding: a spare of 100 over
                    // three stretches gives 33, 33 and 34.
                    width = spare * seen / stretches - given;
                    given += width;
                }
                const int itemHeight = wantedHeight(item, height);
                item->setGeometry(QRect(x, y + (height - itemHeight) / 2, width, itemHeight));
                x += width + spacing();
            }
        }
        y += height;
    }
    const QMargins margins = contentsMargins();
    return y - area.top() + margins.top() + margins.bottom();
}
