/*
 * Slides between pages by animating the "pos" property of the old and the new page together. A
 * request by index passes through resolve(), which wraps it into range, and then slideToWidget()
 * sets the new page beside the old one and starts both moves. animationDoneSlot() makes the new
 * page current and puts the old one back in place. m_active stays set throughout, and further
 * slide requests are dropped meanwhile.
 */
#include "widgets/SlidingStackedWidget.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

SlidingStackedWidget::SlidingStackedWidget(QWidget* parent) : QStackedWidget(parent) {}

SlidingStackedWidget::Target SlidingStackedWidget::resolve(int index, int count, t_direction direction,
                                                           bool vertical)
{
    // With 4 pages, index 4 becomes 0 and still slides left, or down in vertical mode.
    if (index > count - 1)
        return {index % count, vertical ? SlideDown : SlideLeft};
    // With 4 pages, -1 becomes (-1 + 4) % 4 = 3. The count is added once, so the index must not
    // lie below -count.
    if (index < 0)
        return {(index + count) % count, vertical ? SlideUp : SlideRight};
    return {index, direction};
}

SlidingStackedWidget::t_direction SlidingStackedWidget::directionHint(int now, int next, bool vertical)
{
    if (now < next)
        return vertical ? SlideDown : SlideLeft;
    return vertical ? SlideUp : SlideRight;
}

void SlidingStackedWidget::setSpeed(int speed)
{
    m_speed = speed;
}

void SlidingStackedWidget::setAnimation(QEasingCurve::Type animationtype)
{
    m_animationType = animationtype;
}

void SlidingStackedWidget::setVerticalMode(bool vertical)
{
    m_vertical = vertical;
}

void SlidingStackedWidget::setWrap(bool wrap)
{
    m_wrap = wrap;
}

void SlidingStackedWidget::slideInNext()
{
    // At the last page the request is dropped unless wrapping is on; then the index equals count()
    // and resolve() turns it into 0.
    if (m_wrap || currentIndex() < count() - 1)
        slideInIdx(currentIndex() + 1);
}

void SlidingStackedWidget::slideInPrev()
{
    if (m_wrap || currentIndex() > 0)
        slideInIdx(currentIndex() - 1);
}

// A stack without pages has nowhere to slide to.
void SlidingStackedWidget::slideInIdx(int idx, t_direction direction)
{
    if (count() == 0)
        return;
    const Target target = resolve(idx, count(), direction, m_vertical);
    slideToWidget(widget(target.index), target.direction);
}

void SlidingStackedWidget::slideToWidget(QWidget* page, t_direction direction)
{
    if (m_active)
        return;
    m_active = true;
    const int now = currentIndex();
    const int next = indexOf(page);
    if (now == next) {
        m_active = false;
        return;
    }
    if (direction == SlideAuto)
        direction = directionHint(now, next, m_vertical);

    int dx = frameRect().width();
    int dy = frameRect().height();
    // A stack lays out its current page only, so the incoming one may still have an old size.
    widget(next)->setGeometry(0, 0, dx, dy);
    switch (direction) {
    case SlideUp:
        dx = 0;
        dy = -dy;
        break;
    case SlideDown:
        dx = 0;
        break;
    case SlideLeft:
        dx = -dx;
        dy = 0;
        break;
    default:
        dy = 0;
        break;
    }
    // The offset is the way both pages travel. In a stack 400 wide SlideLeft gives (-400, 0): the
    // new page moves from x = 400 to 0 while the old one moves from 0 to -400.
    const QPoint offset(dx, dy);
    const QPoint nextPosition = widget(next)->pos();
    const QPoint nowPosition = widget(now)->pos();
    // The slide leaves the old page outside the stack; animationDoneSlot() moves it back to this
    // position.
    m_leavingPosition = nowPosition;

    widget(next)->move(nextPosition - offset);
    widget(next)->show();
    widget(next)->raise();

    auto* group = new QParallelAnimationGroup(this);
    auto addMove = [this, group](QWidget* target, QPoint from, QPoint to) {
        auto* move = new QPropertyAnimation(target, "pos", group);
        move->setDuration(m_speed);
        move->setEasingCurve(m_animationType);
        move->setStartValue(from);
        move->setEndValue(to);
        group->addAnimation(move);
    };
    addMove(widget(now), nowPosition, nowPosition + offset);
    addMove(widget(next), nextPosition - offset, nextPosition);
    connect(group, &QParallelAnimationGroup::finished, this, &SlidingStackedWidget::animationDoneSlot);
    // animationDoneSlot() reads these when the group ends, so they are set before it starts.
    m_now = now;
    m_next = next;
    m_slide = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// Cutting a slide short still emits animationFinished(), before the requested page is set.
void SlidingStackedWidget::showPageNow(int index)
{
    if (m_active && m_slide) {
        // Stopping deletes the group without its finished signal: the slide's end is made here.
        m_slide->stop();
        animationDoneSlot();
    }
    setCurrentIndex(index);
}

void SlidingStackedWidget::animationDoneSlot()
{
    // The group deletes itself once stopped, so the pointer must not outlive the slide.
    m_slide = nullptr;
    setCurrentIndex(m_next);
    widget(m_now)->hide();
    widget(m_now)->move(m_leavingPosition);
    // Cleared before the signal, so that a slot connected to it can start the next slide.
    m_active = false;
    emit animationFinished();
}
