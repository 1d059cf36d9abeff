#include "widgets/KcSplitter.h"

#include <QPropertyAnimation>

KcSplitter::KcSplitter(QWidget* parent)
    : QSplitter(parent), m_animation(new QPropertyAnimation(this, "ratio"))
{
    m_animation->setDuration(800);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
}

KcSplitter::~KcSplitter()
{
    m_animation->stop();
    delete m_animation;
}

// Moving the panes needs no event processing of its own: running the event loop from inside an animation
// step would deliver unrelated events in the middle of it.
void KcSplitter::setRatio(double ratio)
{
    m_ratio = ratio;
    const int first = int(ratio);
    const int total = orientation() == Qt::Horizontal ? width() : height();
    setSizes({first, total - first});
    updateGeometry();
    update();
}

void KcSplitter::animateToSizes(const QList<int>& sizes)
{
    if (sizes.isEmpty() || count() == 0)
        return;
    m_animation->stop();
    m_animation->setStartValue(double(this->sizes().value(0)));
    m_animation->setEndValue(double(sizes.first()));
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}
