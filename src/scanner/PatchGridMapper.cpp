/*
 * Maps a regular grid from the unit square onto a four-sided image area seen in perspective.
 * setCorners finds where the two pairs of opposite edges meet, edgePoint uses those vanishing
 * points to space points along the edges, and mapUnitPoint crosses the lines between opposite edge
 * points. createSampler walks the stored frames and maps the corners of one cell's sampling area.
 * The corners have to be set before patches are counted or sampled.
 */
#include "scanner/PatchGridMapper.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// Corners are whole pixels, so this matters for interpolated edge points, whose x can differ by
// rounding alone.
constexpr double kVertical = 1e-10;

} // namespace

void PatchGridMapper::addGrid(double rowStart, double columnStart, double rowEnd, double columnEnd, int rows,
                              int columns)
{
    m_frames.push_back({rowStart, columnStart, rowEnd, columnEnd, rows, columns});
}

void PatchGridMapper::setCorners(Corner topLeft, Corner topRight, Corner bottomLeft, Corner bottomRight)
{
    const Corner given[4] = {topLeft, topRight, bottomLeft, bottomRight};
    for (int i = 0; i < 4; ++i)
        m_corners[i] = QPointF(given[i].x, given[i].y);
    QPointF v;
    m_across.hasVanishingPoint = intersectLines(m_corners[0], m_corners[1], m_corners[2], m_corners[3], v);
    m_across.vanishingPoint = v;
    m_down.hasVanishingPoint = intersectLines(m_corners[0], m_corners[2], m_corners[1], m_corners[3], v);
    m_down.vanishingPoint = v;
    m_valid = true;
    QPointF centre;
    // Corners whose mapped centre falls outside their bounding box are rejected as a whole:
    // patchCount then gives 0 and createSampler null.
    mapUnitPoint(0.5, 0.5, centre);
    m_valid = insideBounds(centre);
}

bool PatchGridMapper::insideBounds(const QPointF& point) const
{
    double minX = m_corners[0].x(), maxX = minX, minY = m_corners[0].y(), maxY = minY;
    for (const QPointF& c : m_corners) {
        minX = std::min(minX, c.x());
        maxX = std::max(maxX, c.x());
        minY = std::min(minY, c.y());
        maxY = std::max(maxY, c.y());
    }
    return point.x() >= minX && point.x() <= maxX && point.y() >= minY && point.y() <= maxY;
}

// Equal steps of t along an edge spaced as a plane seen in perspective: the
// far corner is the one farther from the vanishing point, k follows from the
// edge length L and the far corner's distance D.
QPointF PatchGridMapper::edgePoint(int start, int end, const EdgePair& pair, double t) const
{
    const QPointF& s = m_corners[start];
    const QPointF& e = m_corners[end];
    if (!pair.hasVanishingPoint)
        return (1.0 - t) * s + t * e;
    const double toStart = QLineF(pair.vanishingPoint, s).length();
    const double toEnd = QLineF(pair.vanishingPoint, e).length();
    const bool endIsFar = toEnd > toStart;
    const QPointF& far = endIsFar ? e : s;
    const QPointF& near = endIsFar ? s : e;
    const double L = QLineF(s, e).length();
    const double D = endIsFar ? toEnd : toStart;
    // With L 100 and D 200, k is 1 and t 0.5 gives d 2/3: the middle lies two thirds of the way
    // from the far corner to the near one.
    const double k = 1.0 / (1.0 - L / D) - 1.0;
    const double c = endIsFar ? 1.0 - t : t;
    const double d = (1.0 - 1.0 / (k * c + 1.0)) * D / L;
    return (1.0 - d) * far + d * near;
}

bool PatchGridMapper::mapUnitPoint(double u, double v, QPointF& out) const
{
    const QPointF top = edgePoint(0, 1, m_across, u);
    const QPointF bottom = edgePoint(2, 3, m_across, u);
    const QPointF left = edgePoint(0, 2, m_down, v);
    const QPointF right = edgePoint(1, 3, m_down, v);
    intersectLines(top, bottom, left, right, out);
    // A frame may start outside the unit square, as at -0.01, so such points are not held to the
    // corners' bounding box.
    const bool inUnitSquare = u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0;
    return !inUnitSquare || insideBounds(out);
}

bool PatchGridMapper::intersectLines(const QPointF& p, const QPointF& q, const QPointF& r, const QPointF& s,
                                     QPointF& out)
{
    const bool firstVertical = std::abs(p.x() - q.x()) < kVertical;
    const bool secondVertical = std::abs(r.x() - s.x()) < kVertical;
    if (firstVertical && secondVertical) {
        out = p;
        return false;
    }
    // A vertical line has no slope; its 0 is a filler that the result never uses.
    const double m1 = firstVertical ? 0.0 : (q.y() - p.y()) / (q.x() - p.x());
    const double b1 = p.y() - m1 * p.x();
    const double m2 = secondVertical ? 0.0 : (s.y() - r.y()) / (s.x() - r.x());
    const double b2 = r.y() - m2 * r.x();
    if (firstVertical) {
        out = QPointF(p.x(), m2 * p.x() + b2);
        return true;
    }
    if (secondVertical) {
        out = QPointF(r.x(), m1 * r.x() + b1);
        return true;
    }
    // Parallel edges have no vanishing point, and edgePoint then spaces evenly; the level edges of
    // an upright rectangle end here, its vertical ones above.
    if (m1 == m2) {
        out = r;
        return false;
    }
    const double x = (b2 - b1) / (m1 - m2);
    out = QPointF(x, m2 * x + b2);
    return true;
}

int PatchGridMapper::patchCount() const
{
    if (!m_valid)
        return 0;
    int count = 0;
    for (const GridFrame& frame : m_frames)
        count += frame.rows * frame.columns;
    return count;
}

std::unique_ptr<QuadPixelSampler> PatchGridMapper::createSampler(int index) const
{
    if (!m_valid || index < 0)
        return nullptr;
    int cell = 0;
    for (const GridFrame& frame : m_frames) {
        const double rowStep = (frame.rowEnd - frame.rowStart) / frame.rows;
        const double columnStep = (frame.columnEnd - frame.columnStart) / frame.columns;
        // The walk counts the cells as the frame's steps reach them, row by row.
        for (double v = frame.rowStart + rowStep / 2; v < frame.rowEnd; v += rowStep) {
            // Starting half a step in puts u on the cell centres and leaves the last one half a
            // step short of the end, which gives rounding in the repeated sums room before a cell
            // is added or lost.
            for (double u = frame.columnStart + columnStep / 2; u < frame.columnEnd;
                 u += columnStep, ++cell) {
                // The count runs on from frame to frame: after a first frame of 4 rows and 5
                // columns, index 7 is its row 1, column 2, counted from 0, and index 20 opens the
                // next frame.
                if (cell != index)
                    continue;
                const double du = 0.5 * m_sampleFraction * columnStep;
                const double dv = 0.5 * m_sampleFraction * rowStep;
                const QuadPixelSampler::Quad unit{
                    {{u - du, v - dv}, {u + du, v - dv}, {u - du, v + dv}, {u + du, v + dv}}};
                QuadPixelSampler::Quad image{};
                for (std::size_t c = 0; c < 4; ++c) {
                    QPointF mapped;
                    if (!mapUnitPoint(unit[c].x, unit[c].y, mapped))
                        return nullptr;
                    image[c] = {mapped.x(), mapped.y()};
                }
                return std::make_unique<QuadPixelSampler>(unit, image);
            }
        }
    }
    return nullptr;
}
