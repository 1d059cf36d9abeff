// Patch readings of the reflective families: one spectrum per measuring condition.
#include "CorvaneSim.h"

#include <cmath>

namespace CorvaneSim {

namespace {

// Emission of optical brighteners: a band around 440 nm, excited by the UV part of the light.
double brightenerBand(int index)
{
    double wavelength = 380 + 10 * index;
    return std::exp(-0.5 * std::pow((wavelength - 440) / 18.0, 2));
}

} // namespace

QVector<double> ReflectiveReading::underCondition(const QVector<double>& reflectance,
                                                  const QString& condition)
{
    // Bright paper glows under UV; inks quench it, so the effect follows the blue reflectance. A
    // paper without brighteners shows no lift at 440 nm over 500 nm and does not glow.
    double glow = condition == QLatin1String("M2") ? 0.0 : condition == QLatin1String("M1") ? 0.05 : 0.03;
    const bool lifted = reflectance.size() > 12 && reflectance[6] > reflectance[12];
    double strength = lifted ? reflectance[6] : 0.0;
    QVector<double> values = reflectance;
    for (int i = 0; i < values.size(); ++i)
        values[i] += glow * strength * brightenerBand(i);
    return values;
}

Reading ReflectiveReading::make(World& world, const QVector<double>& reflectance,
                                const QStringList& conditions, const QMap<QString, QString>& attributes,
                                bool obc)
{
    Reading reading;
    reading.mode = obc ? QStringLiteral("OBC") : QStringLiteral("Reflective");
    // Repeatability of a spectrophotometer on paper: about a tenth of a colour difference.
    double noise = 1.0 + (world.luminanceNoise() - 1.0) * 0.5;
    for (const QString& condition : conditions) {
        Reading::Colour colour;
        colour.space = QStringLiteral("Spectral");
        colour.values = underCondition(reflectance, condition);
        for (double& value : colour.values)
            value *= noise;
        colour.firstWavelength = 380;
        colour.lastWavelength = 730;
        colour.attributes = attributes;
        colour.attributes.insert(QStringLiteral("Illumination"), condition);
        reading.colours.append(colour);
    }
    return reading;
}

} // namespace CorvaneSim
