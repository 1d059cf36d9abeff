// The room's light: illuminance and chromaticity.
#include "CorvaneSim.h"
#include "Spectra.h"

#include <cmath>

namespace CorvaneSim {

// The CIE daylight locus (CIE 15), valid from 4000 K to 25000 K.
bool Room::setDaylight(double cct)
{
    // Both ends are accepted; outside them m_xy keeps its earlier value.
    if (cct < 4000 || cct > 25000)
        return false;
    double t = cct;
    // Two cubics in 1/T meet at 7000 K. For 6500 K the first gives x = 0.3128, and the next line
    // turns that into y = 0.3292.
    double x = t <= 7000 ? -4.6070e9 / (t * t * t) + 2.9678e6 / (t * t) + 0.09911e3 / t + 0.244063
                         : -2.0064e9 / (t * t * t) + 1.9018e6 / (t * t) + 0.24748e3 / t + 0.237040;
    m_xy = QPointF(x, -3.0 * x * x + 2.870 * x - 0.275);
    return true;
}

Light Room::irradiance() const
{
    spectra::Spectrum shape = spectra::daylight(m_xy);
    double luminous = spectra::integrate(shape).y;
    // Scaling makes the integrated y equal m_lux; a shape with no luminous part gives darkness
    // instead of a division by zero.
    spectra::Spectrum light = spectra::scaled(shape, luminous > 0 ? m_lux / luminous : 0.0);
    return {spectra::integrate(light), spectra::toVector(light)};
}

Light Room::reflected(double reflectance) const
{
    Light light = irradiance();
    // A matt surface spreads its light over pi: 500 lux on reflectance 0.88 gives a luminance of
    // about 140.
    double factor = reflectance / M_PI;
    for (double& value : light.spectrum)
        value *= factor;
    light.xyz = {light.xyz.x * factor, light.xyz.y * factor, light.xyz.z * factor};
    return light;
}

} // namespace CorvaneSim
