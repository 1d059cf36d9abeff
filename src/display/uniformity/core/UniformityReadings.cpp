/*
 * Unpacks a cell's readings in steps: the patch of a grey level yields the emissive measurement,
 * that yields XYZ, and XYZ yields u'v'. The plausibility check takes the first two steps for
 * white, grey and dark grey and compares their luminances. No state is kept between calls.
 */
#include "display/uniformity/core/UniformityReadings.h"

#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"

#include <cmath>

namespace {

// The dimmest white a display in use shows, in cd/m².
constexpr double kLeastWhite = 5.0;
// How much darker a grey level reads than the level above it at the least.
constexpr double kLeastStep = 1.02;

} // namespace

namespace UniformityReadings {

bool emissiveMeasurement(const DisplayUniformityInfo::Cell& cell, int greyLevel,
                         KcCT::MeasuredColorValue*& out)
{
    const auto patch = cell.constFind(greyLevel);
    return patch != cell.constEnd() && patch->measuredColor(KcCT::kIlluminationEmissive, out);
}

bool xyz(const KcCT::MeasuredColorValue& measurement, KcCT::XYZColorValue*& out)
{
    KcCT::ColorValue* value = nullptr;
    if (!measurement.getColorValue(kKcColorSpaceXYZ, value))
        return false;
    // A colour value of another type casts to null, so it is answered as false.
    out = dynamic_cast<KcCT::XYZColorValue*>(value);
    return out != nullptr;
}

bool uvPrime(const KcCT::XYZColorValue& value, double& u, double& v)
{
    const double X = value.X(), Y = value.Y(), Z = value.Z();
    if (std::fabs(X + Y + Z) < 0.0001)
        return false;
    const double denominator = X + 15.0 * Y + 3.0 * Z;
    if (denominator == 0.0)
        return false;
    u = 4.0 * X / denominator;
    v = 9.0 * Y / denominator;
    return true;
}

bool readLikeADisplay(const DisplayUniformityInfo::Cell& cell)
{
    // Negative until a level has been read. A missing level is skipped, so the next one is
    // compared with the last level that was read, and a cell without readings passes.
    double above = -1.0;
    for (int level :
         {DisplayUniformityInfo::White, DisplayUniformityInfo::Grey, DisplayUniformityInfo::DarkGrey}) {
        KcCT::MeasuredColorValue* measurement = nullptr;
        KcCT::XYZColorValue* value = nullptr;
        if (!emissiveMeasurement(cell, level, measurement) || !xyz(*measurement, value))
            continue;
        const double luminance = value->Y();
        const bool lit = level != DisplayUniformityInfo::White || luminance >= kLeastWhite;
        // Under a white of 101, a grey of 99 passes (99 x 1.02 = 100.98), while one of 100 is
        // refused (102).
        if (!lit || (above >= 0.0 && luminance * kLeastStep > above))
            return false;
        above = luminance;
    }
    return true;
}

} // namespace UniformityReadings
