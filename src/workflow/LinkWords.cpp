/*
 * Filters the events of a label and turns a left release inside it into a click on the arrow
 * button.
 */
#include "workflow/LinkWords.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>

// The label is the parent and deletes this object; the arrow is not owned and must still exist
// when a release arrives.
LinkWords::LinkWords(QLabel* words, QAbstractButton* arrow) : QObject(words), m_arrow(arrow)
{
    words->setCursor(Qt::PointingHandCursor);
    words->installEventFilter(this);
}

bool LinkWords::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto* release = static_cast<QMouseEvent*>(event);
    auto* words = static_cast<QWidget*>(watched);
    // The words take a click only while their arrow does.
    if (release->button() == Qt::LeftButton && words->rect().contains(release->pos()) &&
        m_arrow->isEnabled() && m_arrow->isVisible()) {
        // Returning true afterwards keeps the release from the label itself.
        m_arrow->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
