#pragma once

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QVector>

// How presses and drags change a black curve's control points, apart from
// any widget. Points are (x = L, the tone axis, y = K, the black amount),
// both 0 to 100, in rising tone. Point 0 never moves, point 1 is the black
// start and keeps K = 0, the last point is the maximum black and keeps
// L = 100, and every point stays between its neighbours in tone, so the
// curve drawn through them is K as a function of the tone. Black never
// falls as the tone darkens: a dragged point lowers the earlier points
// above it and raises the later ones below it, while a new point keeps to
// its neighbours' black.
namespace BlackCurveRules {

// A press selects a point this close to it, in pixels, or asks for a new one.
constexpr double kPickDistance = 10.0;
// New points are offered while the curve has fewer than this many.
constexpr int kMaximumPoints = 12;
// Inner points are removed while the curve keeps at least this many.
constexpr int kMinimumPoints = 4;
// The black start's slider ends here; dragging its point stops there too.
constexpr double kHighestBlackStart = 90.0;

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

} // namespace BlackCurveRules

Q_DECLARE_METATYPE(BlackCurveRules::PointChange)

namespace BlackCurveRules {

struct DragOutcome
{
    bool moved = false;
    // In the order they are announced: the points the drag pushed, from the
    // first, then the dragged one; L and K truncated to whole percent.
    QList<PointChange> changes;
};

// The selected point follows the pointer as far as its role and its
// neighbours in tone let it.
DragOutcome drag(const QVector<QPointF>& points, int selected, const QPointF& position);

// The points with the others pushed to point `index`'s black wherever they
// would make black fall as the tone darkens.
QVector<QPointF> risingAround(QVector<QPointF> points, int index);

// Where a point at this tone goes in the curve: -1 when none may go there
// (at or before the black start, at 100, or on a tone a point already has).
int insertionIndex(const QVector<QPointF>& points, double tone);

// The points with a new one at `index` (an insertion index of its tone), its
// black held between its neighbours' so that every other point stays.
QVector<QPointF> withPointAdded(QVector<QPointF> points, int index, const QPointF& point);

// Whether the point may be taken out: inner points only, while enough stay.
bool removable(int pointCount, int index);

} // namespace BlackCurveRules
