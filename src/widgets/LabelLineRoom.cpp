/*
 * Installs one keeper object per label as its child and event filter, which measures sample lines
 * in the label's font and sets the result as minimum height.
 */
#include "widgets/LabelLineRoom.h"

#include <QEvent>
#include <QLabel>

void LabelLineRoom::keep(QLabel* label, int lines)
{
    // A second call for the same label finds the first keeper and only changes its line count.
    auto* keeper = label->findChild<LabelLineRoom*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new LabelLineRoom(label);
    keeper->m_lines = lines;
    keeper->apply();
}

LabelLineRoom::LabelLineRoom(QLabel* label) : QObject(label), m_label(label)
{
    label->installEventFilter(this);
}

// A polish sets the style sheet's least height before the label hears of the change of style.
bool LabelLineRoom::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_label && (type == QEvent::StyleChange || type == QEvent::FontChange))
        apply();
    return QObject::eventFilter(watched, event);
}

void LabelLineRoom::apply()
{
    m_label->ensurePolished();
    // Two lines give "X\nX": the last newline is cut so that it adds no further line, and a count
    // below 1 is taken as 1.
    const QString lines = QStringLiteral("X\n").repeated(qMax(1, m_lines)).chopped(1);
    const int text = m_label->fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), 0, lines).height();
    const QMargins margins = m_label->contentsMargins();
    m_label->setMinimumHeight(text + 2 * m_label->margin() + margins.top() + margins.bottom());
}
