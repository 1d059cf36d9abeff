/*
 * Scans a quadrilateral in image coordinates line by line into a list of pixels, then averages the
 * colours handed in for them. The constructor does all the geometry, so the pixel list is fixed
 * before the first sample arrives. Callers read positions with pixelAt(), pass colours to
 * addSample(), which keeps the samples as well as their running sums, and finish with
 * GetPatchRGB(). The averaging works on companded values, and the mean is raised back to the input
 * scale at the end.
 */
#include "scanner/QuadPixelSampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kNoSpan = 1e20;
constexpr double kSameAsMean = 1e20;
constexpr double kTrimmedShare = 0.0625;

// A heap sort on a min-heap that moves the smallest weights to the end and
// stops once the `count` smallest are there. The element taken out of the last
// place goes back into the root, whose weight has just moved to the end, so the
// places before the smallest ones hold every other sample exactly once.
void partialHeapSort(std::vector<double>& w, std::vector<int>& p, int count)
{
    const int n = int(w.size());
    // The loop ends once ir reaches this place. With n = 32 and count = 2 it is 29, so places 31
    // and 30 receive the two smallest weights. The caller passes a count of at least 1, which
    // implies at least 16 samples.
    const int stop = std::max(0, n - count - 1);
    int l = n / 2;
    int ir = n - 1;
    for (;;) {
        double rw;
        int ri;
        if (l > 0) {
            --l;
            rw = w[std::size_t(l)];
            ri = p[std::size_t(l)];
        } else {
            rw = w[std::size_t(ir)];
            ri = p[std::size_t(ir)];
            w[std::size_t(ir)] = w[0];
            p[std::size_t(ir)] = p[0];
            --ir;
            if (ir == stop) {
                w[0] = rw;
                p[0] = ri;
                return;
            }
        }
        int i = l;
        int j = 2 * l + 1;
        while (j <= ir) {
            if (j < ir && w[std::size_t(j)] > w[std::size_t(j + 1)])
                ++j;
            if (rw > w[std::size_t(j)]) {
                w[std::size_t(i)] = w[std::size_t(j)];
                p[std::size_t(i)] = p[std::size_t(j)];
                i = j;
                j = 2 * j + 1;
            } else {
                break;
            }
        }
        w[std::size_t(i)] = rw;
        p[std::size_t(i)] = ri;
    }
}

} // namespace

QuadPixelSampler::QuadPixelSampler(const Quad& targetQuad, const Quad& imageQuad)
    : m_targetQuad(targetQuad), m_imageQuad(imageQuad)
{
    double minX = imageQuad[0].x, minY = imageQuad[0].y, maxX = minX, maxY = minY;
    for (const Point& p : imageQuad) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    m_minX = int(std::floor(minX));
    m_minY = int(std::floor(minY));
    m_maxX = int(std::ceil(maxX));
    m_maxY = int(std::ceil(maxY));
    // Needs the four bounds above, which set its scan range and capacity.
    listPixels();
    m_samples.reserve(m_pixels.size());
}

void QuadPixelSampler::crossLine(double y, double& lo, double& hi) const
{
    // Corner 3 lies diagonally opposite corner 0, so the outline is not in index order.
    static constexpr int kEdges[4][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}};
    auto widen = [&](double x) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    };
    for (const auto& edge : kEdges) {
        const Point& a = m_imageQuad[std::size_t(edge[0])];
        const Point& b = m_imageQuad[std::size_t(edge[1])];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y))
            continue;
        if (a.x == b.x) {
            widen(a.x);
        } else if (a.y == b.y) {
            widen(a.x);
            widen(b.x);
        } else {
            // Vertical and horizontal edges are taken out before this, because the slope would be
            // infinite or a zero divisor. For an edge from (0, 0) to (10, 5) the slope is 0.5, and
            // the line y = 2 meets it at x = 4.
            const double m = (b.y - a.y) / (b.x - a.x);
            widen((y - (b.y - m * b.x)) / m);
        }
    }
}

// Each pixel row y0 takes the union of the spans of the lines y0 and y0 + 1,
// widened outward to whole pixels.
void QuadPixelSampler::listPixels()
{
    const std::size_t capacity = std::size_t(m_maxX - m_minX + 1) * std::size_t(m_maxY - m_minY + 1);
    m_pixels.reserve(capacity);
    int y = m_minY;
    double lo = kNoSpan, hi = -1.0;
    crossLine(y, lo, hi);
    if (lo == kNoSpan) {
        ++y;
        crossLine(y, lo, hi);
    }
    while (y + 1 <= m_maxY + 1) {
        ++y;
        double nextLo = kNoSpan, nextHi = -1.0;
        crossLine(y, nextLo, nextHi);
        // A line that misses the quad has no span, and no bounds an int holds.
        if (nextLo != kNoSpan) {
            // Offsets count from m_minX: with m_minX = 10, a span of 12.3 to 15.2 gives 2 to 6,
            // which are the pixels 12 to 16.
            const int left = int(std::floor(std::min(lo, nextLo) - m_minX));
            const int right = int(std::ceil(std::max(hi, nextHi) - m_minX));
            for (int i = left; i <= right && m_pixels.size() < capacity; ++i)
                m_pixels.push_back({i + m_minX, y - 1});
        }
        lo = nextLo;
        hi = nextHi;
    }
}

bool QuadPixelSampler::pixelAt(unsigned index, int& x, int& y) const
{
    if (index >= m_pixels.size())
        return false;
    x = std::int16_t(m_pixels[index].x);
    y = std::int16_t(m_pixels[index].y);
    return true;
}

bool QuadPixelSampler::addSample(const Rgb& rgb)
{
    if (m_samples.size() >= m_pixels.size())
        return false;
    Rgb companded;
    for (std::size_t c = 0; c < 3; ++c) {
        companded[c] = std::pow(rgb[c], 1.0 / m_gamma);
        m_sums[c] += companded[c];
    }
    m_samples.push_back(companded);
    return true;
}

bool QuadPixelSampler::GetPatchRGB(Rgb& out)
{
    const int n = int(m_samples.size());
    if (n <= 0)
        return false;
    // The sums become means in place, so the result holds for one call, made after the last
    // addSample().
    for (double& sum : m_sums)
        sum /= n;
    Rgb result = m_sums;
    // Rounds down: 15 samples drop none, 16 drop one and 100 drop six.
    const int trimmed = int(n * kTrimmedShare);
    if (m_outlierRejection && trimmed > 0) {
        std::vector<double> weights(static_cast<std::size_t>(n));
        std::vector<int> order(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const Rgb& s = m_samples[std::size_t(i)];
            const double d = (m_sums[0] - s[0]) * (m_sums[0] - s[0]) +
                             (m_sums[1] - s[1]) * (m_sums[1] - s[1]) +
                             (m_sums[2] - s[2]) * (m_sums[2] - s[2]);
            // The weight is the inverse squared distance, so the samples farthest from the mean
            // weigh least and are the ones the sort moves to the end. A sample equal to the mean
            // gets a huge weight instead of a division by zero.
            weights[std::size_t(i)] = d == 0.0 ? kSameAsMean : 1.0 / d;
            order[std::size_t(i)] = i;
        }
        partialHeapSort(weights, order, trimmed);
        result = {0.0, 0.0, 0.0};
        for (int i = 0; i < n - trimmed; ++i)
            for (std::size_t c = 0; c < 3; ++c)
                result[c] += m_samples[std::size_t(order[std::size_t(i)])][c];
        for (double& value : result)
            value /= (n - trimmed);
    }
    for (double& value : result)
        value = std::pow(value, m_gamma);
    out = result;
    return true;
}
