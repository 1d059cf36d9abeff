/*
 * Remembers the widget's last position and the largest width and height it has had, taken from its
 * own move and resize events, so that it can collapse to zero height and later expand to full
 * size.
 */
#include "widgets/KcShrinkWidget.h"

#include <QMoveEvent>
#include <QPainter>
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
    // Taking the maximum keeps a collapse from erasing the size to return to: after heights 300
    // and 0, m_largestHeight is still 300.
    m_largestWidth = qMax(m_largestWidth, event->size().width());
    m_largestHeight = qMax(m_largestHeight, event->size().height());
}

void KcShrinkWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    m_lastPosition = event->pos();
}

void KcShrinkWidget::setBackgroundImage(const QString& resource)
{
    if (resource == m_backgroundImage)
        return;
    m_backgroundImage = resource;
    // Loaded once per change of resource rather than at each paint; a picture that fails to load
    // leaves a null pixmap, for which paintEvent draws nothing.
    m_backgroundPixmap = QPixmap(resource);
    update();
}

void KcShrinkWidget::setShowBackgroundImage(bool show)
{
    if (show == m_showBackgroundImage)
        return;
    m_showBackgroundImage = show;
    update();
}

void KcShrinkWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_showBackgroundImage || m_backgroundPixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_backgroundPixmap);
}
