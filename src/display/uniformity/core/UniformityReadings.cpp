#include "display/uniformity/core/UniformityReadings.h"

#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"

#include <cmath>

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

} // namespace UniformityReadings
