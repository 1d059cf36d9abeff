#include "printer/blackcurve/BlackCurveRules.h"

#include <algorithm>

namespace BlackCurveRules {

namespace {

double clamp100(double value)
{
    return std::clamp(value, 0.0, 100.0);
}

QPointF clamped(const QPointF& point)
{
    return {clamp100(point.x()), clamp100(point.y())};
}

// The dragged point's place before its right neighbour is looked at.
QPointF draggedPosition(const QVector<QPointF>& moved, int selected, int count, const QPointF& position)
{
    if (selected == 1)
        return clamped({position.x(), 0.0});
    if (selected == count - 1)
        return clamped({100.0, position.y()});
    const double l = std::max(position.x(), moved[selected - 1].x());
    return clamped({l, position.y()});
}

} // namespace

PickOutcome pick(int closest, double distance, int pointCount, const QPointF& position)
{
    PickOutcome outcome;
    if (closest >= 0 && distance < kPickDistance) {
        outcome.selected = closest;
        outcome.switchToCustom = closest >= 2 && closest < pointCount - 1;
        return outcome;
    }
    outcome.l = int(position.x());
    outcome.k = int(position.y());
    outcome.addPoint = pointCount < kMaximumPoints;
    return outcome;
}

DragOutcome drag(const QVector<QPointF>& points, int selected, const QPointF& position)
{
    DragOutcome outcome;
    const int count = points.size();
    if (selected <= 0 || selected >= count)
        return outcome;
    QVector<QPointF> moved;
    for (int i = 0; i < count; ++i) {
        if (i != selected) {
            moved.append(clamped(points[i]));
            continue;
        }
        moved.append(draggedPosition(moved, selected, count, position));
        // Black never falls along the tone axis: earlier points above it come down with it.
        for (int j = i - 1; j >= 0; --j) {
            if (moved[j].y() > moved[i].y()) {
                moved[j].setY(moved[i].y());
                outcome.changes.append({j, int(moved[j].x()), int(moved[j].y())});
            }
        }
    }
    if (selected < count - 1) {
        QPointF& point = moved[selected];
        const QPointF& next = moved[selected + 1];
        if (point.x() >= next.x() - 1)
            point.setX(next.x() - 1);
        if (point.y() >= next.y())
            point.setY(next.y() - 1);
    }
    outcome.changes.append({selected, int(moved[selected].x()), int(moved[selected].y())});
    outcome.moved = true;
    outcome.points = moved;
    return outcome;
}

} // namespace BlackCurveRules
