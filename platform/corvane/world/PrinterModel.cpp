// The printer of the simulated sheets: a small spectral Neugebauer-like model of an offset press on
// coated paper, smooth enough that neighbouring device values print neighbouring colours.
#include "CorvaneSim.h"

#include <algorithm>
#include <cmath>

namespace CorvaneSim {

namespace {

constexpr double yuleNielsen = 1.8;
// The paper's reflectance before its brightener, the share of it the sheet's surface reflects
// unchanged, and how much of an ink printed onto earlier ink takes there: an ink traps less well on
// wet ink than on paper.
constexpr double paperWhite = 0.86;
constexpr double surfaceReflection = 0.012;
constexpr double trapping = 0.75;
// Full black ink leaves this much of the light, the same at every wavelength.
constexpr double blackTransmittance = 0.013;

// A smooth band of optical density: peak density at the centre, falling off as exp(-|d / width|^p).
struct DensityBand
{
    double centre;
    double width;
    double exponent;
    double density;

    double at(double nm) const
    {
        return density * std::exp(-std::pow(std::abs(nm - centre) / width, exponent));
    }
};

// Each coloured ink absorbs one broad third of the spectrum and a little of the others, as process
// inks do: cyan takes the red and some green and blue, magenta the green and a good share of the
// blue, yellow the blue.
struct ProcessInk
{
    DensityBand main;
    DensityBand unwantedBlue;
    DensityBand unwantedGreen;

    // The share of the light a full layer leaves, there and back through it.
    double transmittance(double nm) const
    {
        return std::pow(10.0, -(main.at(nm) + unwantedBlue.at(nm) + unwantedGreen.at(nm)));
    }
};

const ProcessInk cyan{{640, 80, 3, 1.37}, {450, 45, 2, 0.10}, {540, 45, 2, 0.18}};
const ProcessInk magenta{{538, 52, 2.5, 1.54}, {450, 45, 2, 0.59}, {540, 45, 2, 0.0}};
const ProcessInk yellow{{434, 61, 3, 1.43}, {450, 45, 2, 0.0}, {540, 45, 2, 0.0}};

double band(double nm, double centre, double width)
{
    return std::exp(-std::pow((nm - centre) / width, 2));
}

// The printed area of a nominal tone value, with the press's dot gain.
double coverage(double value)
{
    const double a = std::clamp(value, 0.0, 1.0);
    return std::min(1.0, a + 0.6 * a * (1.0 - a));
}

} // namespace

QVector<double> PrinterModel::cmyk(double c, double m, double y, double k) const
{
    QVector<double> out(36);
    // In the press's printing order, black first.
    const double covered[4] = {coverage(k), coverage(c), coverage(m), coverage(y)};
    for (int i = 0; i < 36; ++i) {
        const double nm = 380.0 + 10.0 * i;
        const double body = paperWhite - surfaceReflection + brightener * band(nm, 445, 25);
        const double t[4] = {blackTransmittance, cyan.transmittance(nm), magenta.transmittance(nm),
                             yellow.transmittance(nm)};
        double r = std::pow(body, 1.0 / yuleNielsen);
        double bare = 1.0;
        for (int ink = 0; ink < 4; ++ink) {
            // Where earlier inks lie, this one traps thinner.
            const double onInk = 1.0 - bare;
            const double layer = (1.0 - onInk) * std::pow(t[ink], 1.0 / yuleNielsen) +
                                 onInk * std::pow(t[ink], trapping / yuleNielsen);
            r *= 1.0 - covered[ink] + covered[ink] * layer;
            bare *= 1.0 - covered[ink];
        }
        out[i] = surfaceReflection + std::pow(r, yuleNielsen);
    }
    return out;
}

// An RGB printer's driver separates into its inks with full black generation: the grey share of the
// colour goes to black ink, so black prints black and not as a three-ink brown.
QVector<double> PrinterModel::rgb(double r, double g, double b) const
{
    const double c = 1.0 - r;
    const double m = 1.0 - g;
    const double y = 1.0 - b;
    const double k = std::clamp(std::min({c, m, y}), 0.0, 1.0);
    return cmyk(c - k, m - k, y - k, k);
}

} // namespace CorvaneSim
