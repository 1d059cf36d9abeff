#pragma once

#include <QList>
#include <QPointF>
#include <QVector>

// How presses and drags change a black curve's control points, apart from
// any widget. Points are (x = L, the tone axis, y = K, the black amount),
// both 0 to 100. Point 0 never moves, point 1 is the black start and keeps
// K = 0, the last point is the maximum black and keeps L = 100, and an inner
// point never passes its left neighbour.
namespace BlackCurveRules {

// A press selects a point this close to it, in pixels, or asks for a new one.
constexpr double kPickDistance = 10.0;
// New points are offered while the curve has fewer than this many.
constexpr int kMaximumPoints = 12;

struct PickOutcome
{
    int selected = -1;
    // The user took hold of an inner point: the curve becomes the user's own.
    bool switchToCustom = false;
    bool addPoint = false;
    int l = 0;
    int k = 0;
};

// closest: the index of the nearest point (-1 for none) at distance pixels;
// position: the press in plot coordinates.
PickOutcome pick(int closest, double distance, int pointCount, const QPointF& position);

struct PointChange
{
    int index;
    int l;
    int k;
    bool operator==(const PointChange& other) const
    {
        return index == other.index && l == other.l && k == other.k;
    }
};

struct DragOutcome
{
    bool moved = false;
    QVector<QPointF> points;
    // In the order they are announced: lowered earlier points, then the dragged one.
    QList<PointChange> changes;
};

DragOutcome drag(const QVector<QPointF>& points, int selected, const QPointF& position);

} // namespace BlackCurveRules
