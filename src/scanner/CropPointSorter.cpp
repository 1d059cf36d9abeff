/*
 * Gathers corner points in any order and sorts them by position: the two leftmost form the left
 * side, the other two the right, and within each side the smaller y is the top. This needs four
 * distinct points, which addPoint and the size check ensure.
 */
#include "scanner/CropPointSorter.h"

#include <climits>
#include <utility>

namespace {

constexpr int kCorners = 4;

// The two points of the list, skipping those in `except`, with the smallest
// and second-smallest key; earlier points win ties.
template <class Key>
std::pair<QPoint, QPoint> twoSmallest(const QList<QPoint>& points, const QList<QPoint>& except, Key key)
{
    QPoint first;
    QPoint second;
    int firstKey = INT_MAX;
    int secondKey = INT_MAX;
    for (const QPoint& point : points) {
        if (except.contains(point))
            continue;
        const int k = key(point);
        if (k < firstKey) {
            // Both keys start at INT_MAX, so the first point does not push the unset default into
            // second place.
            if (firstKey < secondKey) {
                second = first;
                secondKey = firstKey;
            }
            first = point;
            firstKey = k;
        } else if (k < secondKey && point != first) {
            second = point;
            secondKey = k;
        }
    }
    return {first, second};
}

} // namespace

CropPointSorter* CropPointSorter::getInstance()
{
    static CropPointSorter* sorter = new CropPointSorter;
    return sorter;
}

bool CropPointSorter::addPoint(int x, int y, int left, int top, int width, int height)
{
    if (m_points.size() >= kCorners || x < left || x > left + width || y < top || y > top + height)
        return false;
    const QPoint point(x, y);
    // sortedPoints excludes the left pair by value, so a duplicate would drop out with its twin
    // and leave the right side short.
    if (m_points.contains(point))
        return false;
    m_points.append(point);
    return true;
}

QList<QPoint> CropPointSorter::sortedPoints() const
{
    if (m_points.size() < kCorners)
        return {};
    // With (400,20), (10,300), (12,15), (390,310) the smallest x give (10,300) and (12,15), which
    // the swap turns into top-left (12,15) and bottom-left (10,300).
    auto [topLeft, bottomLeft] = twoSmallest(m_points, {}, [](const QPoint& p) { return p.x(); });
    if (bottomLeft.y() < topLeft.y())
        std::swap(topLeft, bottomLeft);
    auto [topRight, bottomRight] =
        twoSmallest(m_points, {topLeft, bottomLeft}, [](const QPoint& p) { return p.y(); });
    if (bottomRight.y() < topRight.y())
        std::swap(topRight, bottomRight);
    return {topLeft, topRight, bottomLeft, bottomRight};
}
