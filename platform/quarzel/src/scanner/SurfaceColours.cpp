#include "scanner/SurfaceColours.h"

#include "QuarzelCieTables.h"

#include <algorithm>

namespace quarzel::scanner {

using maths::Vec3;

namespace {

struct Chromaticity
{
    double x;
    double y;
};

double turn(const Chromaticity& o, const Chromaticity& a, const Chromaticity& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of the points, counter-clockwise (Andrew's monotone chain):
// the locus bends inward a little at both ends, where the table's smallest
// values lie, and the hull's edges are the cone's faces there.
std::vector<Chromaticity> hullOf(std::vector<Chromaticity> points)
{
    std::sort(points.begin(), points.end(), [](const Chromaticity& a, const Chromaticity& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::vector<Chromaticity> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0)
            --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dot(const Vec3& a, const Vec3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

const SurfaceColours& SurfaceColours::cie1931()
{
    static const SurfaceColours cone;
    return cone;
}

SurfaceColours::SurfaceColours()
{
    const cie::SpectralTable& observer = cie::observer1931();
    std::vector<Chromaticity> locus;
    for (int row = 0; row < observer.rowCount(); ++row) {
        const double x = observer.value(row, 0);
        const double y = observer.value(row, 1);
        const double sum = x + y + observer.value(row, 2);
        if (sum > 0.0)
            locus.push_back({x / sum, y / sum});
    }
    const std::vector<Chromaticity> hull = hullOf(locus);
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Chromaticity& a = hull[i];
        const Chromaticity& b = hull[(i + 1) % hull.size()];
        // Counter-clockwise edges: the face's normal a × b points to the
        // side the hull's inside lies on.
        inward_.push_back(cross({a.x, a.y, 1.0 - a.x - a.y}, {b.x, b.y, 1.0 - b.x - b.y}));
    }
}

Vec3 SurfaceColours::mixedIntoSurfaces(const Vec3& xyz, const Vec3& white) const noexcept
{
    // xyz + k · white enters the cone at the least k that puts it on the
    // inner side of every face; scaling it back keeps it there.
    double k = 0.0;
    for (const Vec3& n : inward_)
        k = std::max(k, -dot(n, xyz) / dot(n, white));
    return {(xyz[0] + k * white[0]) / (1.0 + k), (xyz[1] + k * white[1]) / (1.0 + k),
            (xyz[2] + k * white[2]) / (1.0 + k)};
}

} // namespace quarzel::scanner
