#pragma once

#include <QList>
#include <QPoint>

// Collects up to four corner points of a target image, refusing points outside
// the image and points already held, and answers them as top-left, top-right,
// bottom-left, bottom-right whatever order they came in. One process-wide
// collector, used on the GUI thread and emptied after every use.
class CropPointSorter
{
public:
    static CropPointSorter* getInstance();

    // Both bounds inclusive: a point on the right or bottom border is inside.
    bool addPoint(int x, int y, int left, int top, int width, int height);
    // Empty while fewer than four points are held.
    QList<QPoint> sortedPoints() const;
    void clear() { m_points.clear(); }
    int size() const { return m_points.size(); }

private:
    CropPointSorter() = default;

    QList<QPoint> m_points;
};
