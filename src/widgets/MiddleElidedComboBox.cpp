/*
 * Separates the width of the closed box from that of its open list. The closed box asks for a
 * fixed minimum of characters and paints its current text shortened in the middle, while the
 * list's minimum width is recomputed whenever the model's entries change.
 */
#include "widgets/MiddleElidedComboBox.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

MiddleElidedComboBox::MiddleElidedComboBox(QWidget* parent) : QComboBox(parent)
{
    // Its width comes from its column, not from the longest name.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &MiddleElidedComboBox::fitListToEntries);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &MiddleElidedComboBox::fitListToEntries);
    connect(model(), &QAbstractItemModel::modelReset, this, &MiddleElidedComboBox::fitListToEntries);
    connect(model(), &QAbstractItemModel::dataChanged, this, &MiddleElidedComboBox::fitListToEntries);
}

// Asks the style for the edit field's rectangle, which leaves out the frame and the arrow, so
// shortening follows the style and the present size.
int MiddleElidedComboBox::textWidth() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
}

QString MiddleElidedComboBox::shownText() const
{
    int icon = 0;
    if (currentIndex() >= 0 && !itemIcon(currentIndex()).isNull())
        icon = iconSize().width() + 4;
    // With a field of 150 and an icon of 16, the text gets 130. The lower bound of 0 covers a box
    // narrower than its icon.
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, std::max(0, textWidth() - icon));
}

void MiddleElidedComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // initStyleOption() has put in the full text; it is replaced before the label is drawn, and
    // the entry itself stays unchanged.
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// The list's frame, its margins and a scroll bar come on top of the widest text.
void MiddleElidedComboBox::fitListToEntries()
{
    QAbstractItemView* list = view();
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        const int icon = itemIcon(i).isNull() ? 0 : iconSize().width() + 4;
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(itemText(i)) + icon);
    }
    // With a widest entry of 200, a frame of 1 and no scroll bar, the list gets 200 + 2 + 20 =
    // 222.
    const int chrome = 2 * list->frameWidth() + 20 +
                       (count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0);
    list->setMinimumWidth(widest + chrome);
}
