/*
 * Estimates correlated colour temperature by finding where a chromaticity falls between lines
 * drawn normal to the Planckian locus. The lines come from summing Planck's law over the CIE 1931
 * observer, one per whole mired; they are built on the first query and only read afterwards. A
 * query walks them from hot to cold until its signed distance changes sign, then interpolates in
 * mired. The (x, y) entry point converts to (u, v) and joins the same path.
 */
#include "maths/ColorTemperature.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "maths/IlluminantSpectra.h"

#include <cmath>
#include <vector>

namespace quarzel::maths {

namespace {

constexpr int kFirstMired = 10;  // 100 000 K
constexpr int kLastMired = 1000; // 1000 K
constexpr double kMaximumDuv = 0.05;

struct IsotemperatureLine
{
    double mired;
    double u;
    double v;
    double slope;
};

// XYZ of a Planckian radiator and its derivative by temperature, by
// summation over the observer's table (any common scale).
void planckianXyz(double kelvin, Vec3& xyz, Vec3& derivative) noexcept
{
    const cie::SpectralTable& cmf = colourMatching(Observer::Cie1931);
    xyz = {};
    derivative = {};
    for (int row = 0; row < cmf.rowCount(); ++row) {
        const double metres = cmf.wavelength(row) * 1e-9;
        const double x = kPlanckC2 / (metres * kelvin);
        const double e = std::exp(x);
        const double power = 1.0 / (std::pow(metres, 5.0) * (e - 1.0));
        // This is d(power)/dT: x falls as -x / T, so the chain rule leaves power · x · e / ((e -
        // 1) · T).
        const double slope = power * x * e / ((e - 1.0) * kelvin);
        for (int c = 0; c < 3; ++c) {
            xyz[c] += cmf.value(row, c) * power;
            derivative[c] += cmf.value(row, c) * slope;
        }
    }
}

IsotemperatureLine lineAt(double mired) noexcept
{
    Vec3 xyz;
    Vec3 d;
    planckianXyz(1e6 / mired, xyz, d);
    const double denominator = xyz[0] + 15.0 * xyz[1] + 3.0 * xyz[2];
    const double dDenominator = d[0] + 15.0 * d[1] + 3.0 * d[2];
    const double u = 4.0 * xyz[0] / denominator;
    const double v = 6.0 * xyz[1] / denominator;
    // Quotient rule on u = 4X / D and v = 6Y / D; the pair (du, dv) is the direction of the locus
    // at this temperature.
    const double du = (4.0 * d[0] - u * dDenominator) / denominator;
    const double dv = (6.0 * d[1] - v * dDenominator) / denominator;
    // The isotemperature line is normal to the locus.
    return {mired, u, v, -du / dv};
}

const std::vector<IsotemperatureLine>& lines()
{
    static const std::vector<IsotemperatureLine> table = [] {
        std::vector<IsotemperatureLine> made;
        for (int mired = kFirstMired; mired <= kLastMired; ++mired) {
            made.push_back(lineAt(mired));
        }
        return made;
    }();
    return table;
}

double distanceToLine(const IsotemperatureLine& line, const Vec2& uv) noexcept
{
    // The sign tells which side of the line the point lies on, and the search relies on it
    // changing between neighbouring lines.
    return ((uv[1] - line.v) - line.slope * (uv[0] - line.u)) / std::sqrt(1.0 + line.slope * line.slope);
}

} // namespace

CorrelatedTemperature correlatedTemperatureFromUv(const Vec2& uv)
{
    const std::vector<IsotemperatureLine>& table = lines();
    double previous = distanceToLine(table.front(), uv);
    for (std::size_t i = 1; i < table.size(); ++i) {
        const double current = distanceToLine(table[i], uv);
        // With distances 0.002 at 153 mired and -0.001 at 154 the fraction is 2/3, giving 153.67
        // mired or about 6508 K. A NaN chromaticity fails both tests on every line and ends in the
        // failure below.
        if (previous == 0.0 || previous * current <= 0.0) {
            const IsotemperatureLine& a = table[i - 1];
            const IsotemperatureLine& b = table[i];
            // The two are equal here only when both are zero, where the division would be 0 / 0.
            const double fraction = previous == current ? 0.0 : previous / (previous - current);
            const double mired = a.mired + fraction * (b.mired - a.mired);
            const double u = a.u + fraction * (b.u - a.u);
            const double v = a.v + fraction * (b.v - a.v);
            const double offset = std::hypot(uv[0] - u, uv[1] - v);
            // The first crossing decides; a point too far from the locus there is rejected without
            // trying later lines.
            if (offset > kMaximumDuv) {
                break;
            }
            // Above the locus (towards green) counts positive, as usual.
            return {1e6 / mired, uv[1] >= v ? offset : -offset};
        }
        previous = current;
    }
    core::fail(PR_OUT_OF_RANGE, "the chromaticity has no correlated colour temperature between 1000 K and "
                                "100000 K within 0.05 of the Planckian locus");
}

CorrelatedTemperature correlatedTemperatureFromXy(const Vec2& xy)
{
    // Written as a negation so that a NaN y is rejected too.
    if (!(xy[1] > 0.0) || !std::isfinite(xy[0])) {
        core::fail(PR_OUT_OF_RANGE, "the chromaticity has no correlated colour temperature");
    }
    return correlatedTemperatureFromUv(xyToUv1960(xy));
}

Vec2 planckianUv(double kelvin) noexcept
{
    const IsotemperatureLine line = lineAt(1e6 / kelvin);
    return {line.u, line.v};
}

double mcCamyTemperature(const Vec2& xy) noexcept
{
    // For D65 at (0.3127, 0.3290) n is about 0.135 and the cubic gives about 6505 K.
    const double n = (xy[0] - 0.3320) / (0.1858 - xy[1]);
    return 449.0 * n * n * n + 3525.0 * n * n + 6823.3 * n + 5520.33;
}

} // namespace quarzel::maths
