#pragma once

#include <QEasingCurve>
#include <QPoint>
#include <QStackedWidget>

// Stacked widget that changes pages by sliding the old page out and the new page in.
class SlidingStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    enum t_direction
    {
        SlideRight = 0,
        SlideLeft,
        SlideDown,
        SlideUp,
        SlideAuto
    };

    // Page and direction of a slide request once the index is brought into the page range.
    struct Target
    {
        int index;
        t_direction direction;
    };

    explicit SlidingStackedWidget(QWidget* parent = nullptr);

    // An index past either end wraps around and forces the direction that keeps moving the same way.
    static Target resolve(int index, int count, t_direction direction, bool vertical);
    // The direction a slide from page `now` to page `next` takes when it is chosen by index order.
    static t_direction directionHint(int now, int next, bool vertical);

    bool isSliding() const { return m_active; }
    // Shows a page at once: a slide still under way ends first, so that it cannot bring its own page
    // back over this one when it finishes.
    void showPageNow(int index);

public slots:
    void setSpeed(int speed);
    void setAnimation(QEasingCurve::Type animationtype);
    void setVerticalMode(bool vertical = true);
    void setWrap(bool wrap);
    void slideInNext();
    void slideInPrev();
    void slideInIdx(int idx, t_direction direction = SlideAuto);

signals:
    void animationFinished();

protected slots:
    void animationDoneSlot();

private:
    void slideToWidget(QWidget* page, t_direction direction);

    int m_speed = 500;
    QEasingCurve::Type m_animationType = QEasingCurve::OutBack;
    bool m_vertical = false;
    int m_now = 0;
    int m_next = 0;
    bool m_wrap = false;
    QPoint m_leavingPosition;
    bool m_active = false;
    class QParallelAnimationGroup* m_slide = nullptr;
};
