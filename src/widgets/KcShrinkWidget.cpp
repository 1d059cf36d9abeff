#include "widgets/KcShrinkWidget.h"

#include <QMoveEvent>
#include <QResizeEvent>

KcShrinkWidget::KcShrinkWidget(QWidget* parent) : QWidget(parent), m_lastPosition(pos()) {}

void KcShrinkWidget::expand()
{
    setGeometry(m_lastPosition.x(), m_lastPosition.y(), m_largestWidth, m_largestHeight);
    show();
}

void KcShrinkWidget::collapse()
{
    hide();
    setGeometry(m_lastPosition.x(), m_lastPosition.y(), m_largestWidth, 0);
}

void KcShrinkWidget::onHide()
{
    hide();
}

void KcShrinkWidget::onShow()
{
    show();
}

void KcShrinkWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_largestWidth = qMax(m_largestWidth, event->size().width());
    m_largestHeight = qMax(m_largestHeight, event->size().height());
}

void KcShrinkWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    m_lastPosition = event->pos();
}
