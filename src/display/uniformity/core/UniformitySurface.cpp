/*
 * Turns grid readings into a coloured height surface. A recompute first reads the values of the
 * three result types with their centre and spread (the largest distance from the centre), then
 * scales the values to heights and resamples these bicubically. Colours, tolerance heights and
 * ticks use the same scale, in which the spread corresponds to half of kHeight, so they fit the
 * surface only after a recompute. A change of the grid dimension clears the values alone; heights
 * and surfaces follow with the next recompute.
 */
#include "display/uniformity/core/UniformitySurface.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Marks a spread that has not been computed. It is negative, so the tests for a spread above 0
// treat it like a flat grid.
constexpr double kUnset = -2147483648.0;

QList<QColor> colours(const QList<QVector<int>>& rgb)
{
    QList<QColor> out;
    for (const QVector<int>& c : rgb)
        out.append(QColor(c[0], c[1], c[2], 255));
    return out;
}

// Slopes with unit spacing: one-sided at the ends, central between.
double slope(double before, double here, double after, bool first, bool last)
{
    if (first)
        return after - here;
    if (last)
        return here - before;
    return (after - before) / 2.0;
}

// The interval of a sample along one axis and the fraction within it.
void locate(int k, int n, int subdivisions, int& interval, double& t)
{
    // With N = 3 and 40 subdivisions, sample 41 lies on grid point 1 (interval 1, t = 0). The last
    // sample, 82, would give interval 2, which has no right-hand neighbour; the limit n - 2 makes
    // it interval 1 with t = 1.
    interval = std::min(k / (subdivisions + 1), n - 2);
    t = (k - (subdivisions + 1) * interval) / double(subdivisions + 1);
}

} // namespace

UniformitySurface::UniformitySurface()
{
    std::fill(std::begin(m_spreads), std::end(m_spreads), kUnset);
    setGridDimension(3);
}

int UniformitySurface::slot(int resultType)
{
    // Any result type other than 0 and 1 shares the third slot, which recompute fills with type 4.
    return resultType == 0 ? 0 : resultType == 1 ? 1 : 2;
}

void UniformitySurface::setGridDimension(int n)
{
    // Two points per side are the least that form an interval; with one, the limit n - 2 in locate
    // would be negative.
    m_n = std::max(2, n);
    for (Matrix& grid : m_values)
        grid = Matrix(m_n, QVector<double>(m_n, 0.0));
}

void UniformitySurface::recompute(const Reader& read)
{
    // The result type read into each slot, in the order that slot() maps them back.
    const int types[3] = {0, 1, 4};
    for (int kind = 0; kind < 3; ++kind)
        fill(kind, types[kind], read);
    for (int kind = 0; kind < 3; ++kind) {
        const double spread = m_spreads[kind];
        Matrix& heights = m_heights[kind];
        heights = Matrix(m_n, QVector<double>(m_n, 0.0));
        // A flat grid (or one never read) stays a flat surface at the centre's height.
        if (spread > 0.0) {
            // The value farthest from the centre reaches 50 or -50. With a centre of 100 and a
            // spread of 20, a value of 110 gets 10 / 20 x 0.5 x 100 = 25.
            for (int r = 0; r < m_n; ++r)
                for (int c = 0; c < m_n; ++c)
                    heights[r][c] = (m_values[kind][r][c] - m_centres[kind]) / spread * 0.5 * kHeight;
        }
        m_surfaces[kind] = bicubic(heights, kSubdivisions);
    }
}

void UniformitySurface::fill(int kind, int resultType, const Reader& read)
{
    Matrix& grid = m_values[kind];
    for (int r = 0; r < m_n; ++r) {
        for (int c = 0; c < m_n; ++c) {
            if (!read(resultType, c + r * m_n, grid[r][c]))
                return;
        }
    }
    // Reached only when the whole grid has been read. For an even N there is no middle cell and
    // the one below and to the right of the middle is taken: row 2, column 2 for N = 4.
    m_centres[kind] = grid[m_n / 2][m_n / 2];
    double spread = kUnset;
    for (const QVector<double>& row : grid)
        for (double value : row)
            spread = std::max(spread, std::fabs(m_centres[kind] - value));
    m_spreads[kind] = spread;
}

// Resamples a square grid of at least 2 x 2 so that the surface passes through the grid values and
// its slopes continue from one square to the next. For N = 3 and 40 subdivisions the result has 83
// samples a side, with the grid points at 0, 41 and 82.
UniformitySurface::Matrix UniformitySurface::bicubic(const Matrix& g, int subdivisions)
{
    const int n = g.size();
    const int m = (n - 1) * subdivisions + n;
    Matrix dx(n, QVector<double>(n)), dy(n, QVector<double>(n)), dxy(n, QVector<double>(n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            dx[r][c] =
                slope(c > 0 ? g[r][c - 1] : 0, g[r][c], c + 1 < n ? g[r][c + 1] : 0, c == 0, c == n - 1);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const bool first = r == 0, last = r == n - 1;
            dy[r][c] = slope(first ? 0 : g[r - 1][c], g[r][c], last ? 0 : g[r + 1][c], first, last);
            // The mixed slope is the slope of dx across the rows. It reads dx in the row below as
            // well, which is why dx is completed in a loop of its own beforehand.
            dxy[r][c] = slope(first ? 0 : dx[r - 1][c], dx[r][c], last ? 0 : dx[r + 1][c], first, last);
        }
    }
    // Turns the values at 0 and 1 and the slopes at 0 and 1 of a cubic into its coefficients by
    // rising power; the third row gives the square term, -3 f0 + 3 f1 - 2 d0 - d1.
    static const double M[4][4] = {{1, 0, 0, 0}, {0, 0, 1, 0}, {-3, 3, -2, -1}, {2, -2, 1, 1}};
    Matrix out(m, QVector<double>(m, 0.0));
    for (int kr = 0; kr < m; ++kr) {
        int pr = 0;
        double ty = 0.0;
        locate(kr, n, subdivisions, pr, ty);
        for (int kc = 0; kc < m; ++kc) {
            int pc = 0;
            double tx = 0.0;
            locate(kc, n, subdivisions, pc, tx);
            // Corner values and slopes of the square, x along the columns and y along the rows.
            auto at = [&](const Matrix& v, int x, int y) { return v[pr + y][pc + x]; };
            const double F[4][4] = {{at(g, 0, 0), at(g, 0, 1), at(dy, 0, 0), at(dy, 0, 1)},
                                    {at(g, 1, 0), at(g, 1, 1), at(dy, 1, 0), at(dy, 1, 1)},
                                    {at(dx, 0, 0), at(dx, 0, 1), at(dxy, 0, 0), at(dxy, 0, 1)},
                                    {at(dx, 1, 0), at(dx, 1, 1), at(dxy, 1, 0), at(dxy, 1, 1)}};
            // a = M F M^T, the coefficients of tx^i ty^j. The first index of F runs along x and
            // the second along y, so swapping them would transpose each square.
            double a[4][4] = {};
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    for (int k = 0; k < 4; ++k)
                        for (int l = 0; l < 4; ++l)
                            a[i][j] += M[i][k] * F[k][l] * M[j][l];
            double value = 0.0;
            // std::pow(0, 0) is 1, so a sample on the upper left corner of its square keeps
            // a[0][0], the grid value itself.
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    value += a[i][j] * std::pow(tx, i) * std::pow(ty, j);
            out[kr][kc] = value;
        }
    }
    return out;
}

double UniformitySurface::toleranceHeight(int resultType, double tolerance) const
{
    // Scaled like the heights: with a spread of 20, a tolerance of 10 lies at height 25. The 50
    // returned for a flat grid makes paletteColour choose the middle colour for every height.
    const double spread = m_spreads[slot(resultType)];
    if (spread <= 0.0)
        return kHeight / 2.0;
    return 0.5 * kHeight * tolerance / spread;
}

const QList<QColor>& UniformitySurface::palette(int resultType)
{
    // The palettes have an odd number of entries, because paletteColour takes the middle one for
    // heights within the tolerance and the two halves for those below and above it.
    static const QList<QColor> luminance = colours({{63, 0, 125},
                                                    {84, 39, 143},
                                                    {106, 81, 163},
                                                    {128, 125, 186},
                                                    {158, 154, 200},
                                                    {188, 189, 220},
                                                    {218, 218, 235},
                                                    {239, 237, 245},
                                                    {252, 251, 253}});
    static const QList<QColor> temperature = colours({{255, 63, 0},
                                                      {255, 127, 0},
                                                      {255, 191, 0},
                                                      {255, 255, 0},
                                                      {127, 255, 0},
                                                      {0, 255, 0},
                                                      {0, 255, 127},
                                                      {0, 255, 255},
                                                      {0, 191, 255},
                                                      {0, 127, 255},
                                                      {0, 63, 255}});
    static const QList<QColor> greys = colours({{25, 25, 25},
                                                {63, 63, 63},
                                                {127, 127, 127},
                                                {191, 191, 191},
                                                {225, 225, 225},
                                                {255, 255, 255},
                                                {225, 225, 225},
                                                {191, 191, 191},
                                                {127, 127, 127},
                                                {63, 63, 63},
                                                {25, 25, 25}});
    return resultType == 0 ? luminance : resultType == 1 ? temperature : greys;
}

QColor UniformitySurface::paletteColour(const QList<QColor>& palette, double h, double f)
{
    // u is 0 within the tolerance f and grows to -1 or 1 at height -m or m. With f = 10 and h =
    // 30, u = 20 / 40 = 0.5.
    const double m = static_cast<int>(kHeight / 2.0);
    double u = 0.0;
    if (f < m && std::fabs(h) >= f)
        u = h >= 0 ? (h - f) / (m - f) : (h + f) / (m - f);
    const int n = palette.size();
    const int half = (n - 1) / 2;
    // The halves start one entry beside the middle, so the colour jumps where the tolerance is
    // exceeded. With 11 entries, u = 0.5 gives x = 8 and u = -0.5 gives x = 2.
    double x = half;
    if (u < 0)
        x = (u + 1) * (half - 1);
    else if (u > 0)
        x = (half - 1) * u + (half + 1);
    const int i = static_cast<int>(std::floor(x));
    // The bicubic surface can overshoot the grid values, so heights beyond -50 and 50 occur; they
    // get the end colours.
    if (i < 0)
        return palette.first();
    if (i + 1 > n - 1)
        return palette.last();
    const QColor& low = palette.at(i);
    const QColor& high = palette.at(i + 1);
    // Weights by distance: x = 2.25 takes 75 % of entry 2 and 25 % of entry 3.
    auto mix = [&](int a, int b) { return static_cast<int>(a * (i + 1 - x) + b * (x - i)); };
    return QColor(mix(low.red(), high.red()), mix(low.green(), high.green()), mix(low.blue(), high.blue()),
                  255);
}

QColor UniformitySurface::colour(int resultType, double height, double toleranceHeight) const
{
    return paletteColour(palette(resultType), height, toleranceHeight);
}

QList<double> UniformitySurface::tickValues(int resultType) const
{
    const int kind = slot(resultType);
    // An unset spread counts as 0, so all ticks then show the centre value. With a centre of 100
    // and a spread of 20 the ticks are 80, 90, 100, 110 and 120.
    const double spread = std::max(0.0, m_spreads[kind]);
    QList<double> ticks;
    for (int step = 0; step <= 4; ++step) {
        const double h = -kHeight / 2.0 + step * kHeight / 4.0;
        ticks.append(h / kHeight * 2.0 * spread + m_centres[kind]);
    }
    return ticks;
}

QVector<UniformitySurface::AxisLabel> UniformitySurface::axisLabels(double yRotationDegrees)
{
    const double edge = kWidth / 2 + 5;
    // Half the view angle drives the push, so that over a half turn the extra 15 units pass from
    // the left label to the right one: at 0 degrees they stand at -148 and 133, at 180 degrees at
    // -133 and 148.
    const double a = yRotationDegrees / 2 * 3.14159 / 180;
    const double b = a + 0.7853975;
    const auto out = [](double angle, double (*f)(double)) { return std::fabs(15 * f(angle)); };
    // The texts are only marked for translation here; whoever draws them has to translate them in
    // the context GamutWindow.
    return {
        {QT_TRANSLATE_NOOP("GamutWindow", "Left"), QVector3D(float(-edge - out(a, std::cos)), 0, 0)},
        {QT_TRANSLATE_NOOP("GamutWindow", "Right"), QVector3D(float(edge + out(a, std::sin)), 0, 0)},
        {QT_TRANSLATE_NOOP("GamutWindow", "Bottom"), QVector3D(0, float(-edge - out(b, std::cos)), 0)},
        {QT_TRANSLATE_NOOP("GamutWindow", "Top"), QVector3D(0, float(edge + out(b, std::sin)), 0)},
        {QT_TRANSLATE_NOOP("GamutWindow", "Front"), QVector3D(0, 0, float(kHeight / 2))},
        {QT_TRANSLATE_NOOP("GamutWindow", "Back"), QVector3D(0, 0, float(-kHeight / 2))},
    };
}
