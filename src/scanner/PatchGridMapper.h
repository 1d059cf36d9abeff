#pragma once

#include "scanner/QuadPixelSampler.h"

#include <QPointF>

#include <cstdint>
#include <memory>
#include <vector>

// Maps the unit square onto a crop quadrilateral with perspective correction
// (through the vanishing points of its edge pairs), divides it into grid cells
// and cuts the middle 40 % of each cell out as its sampling area. u runs along
// the top and bottom edges, v along the left and right ones.
class PatchGridMapper
{
public:
    struct GridFrame
    {
        double rowStart;
        double columnStart;
        double rowEnd;
        double columnEnd;
        int rows;
        int columns;
    };
    struct Corner
    {
        std::int16_t x;
        std::int16_t y;
    };

    void addGrid(double rowStart, double columnStart, double rowEnd, double columnEnd, int rows, int columns);
    // Corners top-left, top-right, bottom-left, bottom-right.
    void setCorners(Corner topLeft, Corner topRight, Corner bottomLeft, Corner bottomRight);
    int patchCount() const;
    // The sampler of patch i, or null when its area cannot be formed.
    std::unique_ptr<QuadPixelSampler> createSampler(int index) const;
    bool mapUnitPoint(double u, double v, QPointF& out) const;
    static bool intersectLines(const QPointF& p, const QPointF& q, const QPointF& r, const QPointF& s,
                               QPointF& out);

private:
    struct EdgePair
    {
        bool hasVanishingPoint = false;
        QPointF vanishingPoint;
    };
    QPointF edgePoint(int start, int end, const EdgePair& pair, double t) const;
    bool insideBounds(const QPointF& point) const;

    std::vector<GridFrame> m_frames;
    double m_sampleFraction = 0.4;
    QPointF m_corners[4];
    EdgePair m_across; // top and bottom edges
    EdgePair m_down;   // left and right edges
    bool m_valid = false;
};
