/*
 * Turns presses and drags into decisions and edited copies of a point list, holding no state of
 * its own. pick sorts a press into taking hold of a point or asking for a new one; drag limits the
 * held point, lets risingAround push the others and reports the differences. insertionIndex and
 * withPointAdded work as a pair, the first finding the slot that the second fills.
 */
#include "printer/blackcurve/BlackCurveRules.h"

#include <algorithm>
#include <cmath>

namespace BlackCurveRules {

namespace {

double clamp100(double value)
{
    return std::clamp(value, 0.0, 100.0);
}

// The tones point `index` may take. The black start may reach the paper
// white's tone (black from paper white); every other inner point keeps one
// unit from each neighbour.
std::pair<double, double> toneRange(const QVector<QPointF>& points, int index)
{
    const int last = points.size() - 1;
    if (index == last)
        return {100.0, 100.0};
    const double next = points[index + 1].x() - 1.0;
    if (index == 1)
        return {points[0].x(), std::min(next, kHighestBlackStart)};
    return {points[index - 1].x() + 1.0, next};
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
    outcome.l = int(clamp100(position.x()));
    outcome.k = int(clamp100(position.y()));
    outcome.addPoint = pointCount < kMaximumPoints;
    return outcome;
}

DragOutcome drag(const QVector<QPointF>& points, int selected, const QPointF& position)
{
    DragOutcome outcome;
    if (selected <= 0 || selected >= points.size())
        return outcome;
    const auto [lowest, highest] = toneRange(points, selected);
    // Truncating comes before clamping, so the limits win: an inner point between neighbours at 20
    // and 40, with the pointer at 45.7, goes to 45 and then to 39. The max keeps the bounds in the
    // order std::clamp requires when the neighbours stand less than two units apart.
    const int l = int(std::clamp(std::trunc(position.x()), lowest, std::max(lowest, highest)));
    const int k = selected == 1 ? 0 : int(clamp100(position.y()));
    QVector<QPointF> moved = points;
    moved[selected] = QPointF(l, k);
    moved = risingAround(moved, selected);
    for (int j = 0; j < points.size(); ++j) {
        if (j != selected && moved[j] != points[j])
            outcome.changes.append({j, int(moved[j].x()), int(moved[j].y())});
    }
    outcome.changes.append({selected, l, k});
    outcome.moved = true;
    return outcome;
}

QVector<QPointF> risingAround(QVector<QPointF> points, int index)
{
    const double k = points[index].y();
    for (int j = 0; j < points.size(); ++j) {
        if ((j < index && points[j].y() > k) || (j > index && points[j].y() < k))
            points[j].setY(k);
    }
    return points;
}

int insertionIndex(const QVector<QPointF>& points, double tone)
{
    if (points.size() < 2 || tone >= 100.0)
        return -1;
    // With tones 0, 10, 50 and 100, a tone of 30 stops at 50 and gives index 2; a tone of 5 stops
    // at 10, index 1, and is refused.
    const auto after = std::find_if(points.cbegin(), points.cend(),
                                    [tone](const QPointF& point) { return point.x() >= tone; });
    const int index = int(after - points.cbegin());
    if (index < 2 || index >= points.size() || after->x() == tone)
        return -1;
    return index;
}

// The index must lie from 1 to size - 1, because the points on both sides of the slot are read
// before the insert.
QVector<QPointF> withPointAdded(QVector<QPointF> points, int index, const QPointF& point)
{
    const double lowest = points[index - 1].y();
    const double highest = std::max(lowest, points[index].y());
    points.insert(index, QPointF(point.x(), std::clamp(point.y(), lowest, highest)));
    return points;
}

bool removable(int pointCount, int index)
{
    return index >= 2 && index <= pointCount - 2 && pointCount > kMinimumPoints;
}

} // namespace BlackCurveRules
