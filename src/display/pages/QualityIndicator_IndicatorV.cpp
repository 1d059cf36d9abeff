#include "display/pages/QualityIndicator_IndicatorV.h"

#include "display/pages/QualityLevel.h"

#include <QPainter>

// The indicator pictures live in this library's own resources, which a static library registers
// only when asked; every indicator widget is made of these bars.
static bool registerPictures()
{
    Q_INIT_RESOURCE(precal);
    return true;
}

QualityIndicator_IndicatorV::QualityIndicator_IndicatorV(QWidget* parent)
    : QWidget(parent), m_registered(registerPictures()),
      m_background(QStringLiteral(":/QualityIndicatorBckgrndV.png")),
      m_thumb(QStringLiteral(":/QualityIndicatorThumbV.png"))
{
    setFixedSize(m_background.size());
}

void QualityIndicator_IndicatorV::setQualityLevel(double xLevel)
{
    m_level = QualityLevel::clamped(xLevel);
    m_showThumb = true;
    repaint();
}

void QualityIndicator_IndicatorV::clearIndicator()
{
    m_showThumb = false;
}

int QualityIndicator_IndicatorV::thumbTop() const
{
    return QualityLevel::thumbTop(m_level, m_background.height(), m_thumb.height());
}

void QualityIndicator_IndicatorV::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
    if (m_showThumb) {
        painter.drawPixmap(QPoint(0, thumbTop()), m_thumb);
    }
}
