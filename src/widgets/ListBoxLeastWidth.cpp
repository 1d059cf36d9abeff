/*
 * Measures a combo box's entries and sets its minimum width from the widest, first on creation and
 * then after each change of the model's entries, the style or the font.
 */
#include "widgets/ListBoxLeastWidth.h"

#include <QComboBox>
#include <QEvent>
#include <QStyleOptionComboBox>

void ListBoxLeastWidth::keep(QComboBox* list)
{
    // The list is the keeper's parent and deletes it. Each call makes a new keeper, so call this
    // once per list.
    new ListBoxLeastWidth(list);
}

ListBoxLeastWidth::ListBoxLeastWidth(QComboBox* list) : QObject(list), m_list(list)
{
    list->installEventFilter(this);
    // The signals come from the model the list has now, so a model must be set before keep() is
    // called.
    QAbstractItemModel* entries = list->model();
    connect(entries, &QAbstractItemModel::rowsInserted, this, &ListBoxLeastWidth::onEntriesChanged);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, &ListBoxLeastWidth::onEntriesChanged);
    connect(entries, &QAbstractItemModel::modelReset, this, &ListBoxLeastWidth::onEntriesChanged);
    connect(entries, &QAbstractItemModel::dataChanged, this, &ListBoxLeastWidth::onEntriesChanged);
    onEntriesChanged();
}

// A polish again sets the style sheet's least width before the list hears of the change of style.
bool ListBoxLeastWidth::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_list && (type == QEvent::StyleChange || type == QEvent::FontChange))
        onEntriesChanged();
    return QObject::eventFilter(watched, event);
}

void ListBoxLeastWidth::onEntriesChanged()
{
    m_list->ensurePolished();
    int text = 0;
    for (int i = 0; i < m_list->count(); ++i) {
        // An entry with an icon needs the icon's width and a gap of 4 as well: text 80 with icon
        // 16 counts as 100.
        const int icon = m_list->itemIcon(i).isNull() ? 0 : m_list->iconSize().width() + 4;
        text = qMax(text, m_list->fontMetrics().horizontalAdvance(m_list->itemText(i)) + icon);
    }
    QStyleOptionComboBox option;
    option.initFrom(m_list);
    option.frame = m_list->hasFrame();
    // The style adds its own frame and arrow around the text, so the width follows the style in
    // use.
    const QSize needed = m_list->style()->sizeFromContents(
        QStyle::CT_ComboBox, &option, QSize(text, m_list->fontMetrics().height()), m_list);
    m_list->setMinimumWidth(needed.width());
}
