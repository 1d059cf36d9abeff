// Readings every family makes alike: room light and the light of a screen.
#include "CorvaneSim.h"

namespace CorvaneSim {

// The space name and the numbers must fit each other, since nothing here derives one from the
// other.
Reading::Colour UnitReadings::values(const QString& space, const QVector<double>& values)
{
    Reading::Colour colour;
    colour.space = space;
    colour.values = values;
    return colour;
}

// The wavelength limits are fixed, so the step follows from the number of values: 36 values span
// 380 to 730 in steps of 10.
Reading::Colour UnitReadings::spectrum(const QVector<double>& values)
{
    Reading::Colour colour = UnitReadings::values(QStringLiteral("Spectral"), values);
    colour.firstWavelength = 380;
    colour.lastWavelength = 730;
    return colour;
}

Reading UnitReadings::ambient(World& world, bool spectral)
{
    Light light = world.room().irradiance();
    // One factor scales both the lux value and the spectrum, so the two describe the same light.
    // The chromaticity needs none, because scaling X, Y and Z alike leaves it unchanged.
    double noise = world.luminanceNoise();
    QPointF xy = light.xyz.chromaticity();
    double lux = light.xyz.y * noise;
    for (double& value : light.spectrum)
        value *= noise;
    Reading reading;
    reading.mode = QStringLiteral("Ambient");
    reading.colours << values(QStringLiteral("LUX"), {lux});
    if (spectral)
        reading.colours << spectrum(light.spectrum);
    // The order follows the space's name: y, then x, then the noisy lux as Y. This entry has index
    // 1 without a spectrum and 2 with one.
    reading.colours << values(QStringLiteral("yxY"), {xy.y(), xy.x(), lux});
    return reading;
}

Reading UnitReadings::screen(World& world, const Unit& unit, bool projector)
{
    // measureScreen has already scaled XYZ and spectrum by one noise factor; another here would
    // widen the spread.
    Light light = world.measureScreen(unit, projector);
    Reading reading;
    reading.mode = QStringLiteral("Emissive");
    reading.colours = {spectrum(light.spectrum),
                       values(QStringLiteral("XYZ"), {light.xyz.x, light.xyz.y, light.xyz.z})};
    return reading;
}

} // namespace CorvaneSim
