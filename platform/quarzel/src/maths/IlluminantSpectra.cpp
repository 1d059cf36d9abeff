/*
 * Supplies the relative spectra of the standard lights and selects the observer tables. The D
 * lights are mixed from the CIE daylight components, illuminant A follows Planck's law, E is
 * constant, and C and the fluorescent lights are read from tables. Daylight and Planckian spectra
 * are scaled to 100 at 560 nm, whereas table columns keep their own scale, start and spacing. Each
 * spectrum is built anew and returned by value, so callers that need one often should keep it.
 */
#include "maths/IlluminantSpectra.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <cmath>
#include <string>
#include <utility>

namespace quarzel::maths {

namespace {

constexpr double kGridStart = 300.0;
constexpr double kGridEnd = 830.0;
constexpr double kGridStep = 5.0;
// 530 nm in steps of 5 make 106 intervals and therefore 107 samples, both ends included.
constexpr int kGridCount = int((kGridEnd - kGridStart) / kGridStep) + 1;

// CIE 15 rounds M1 and M2 to three decimals before summing; the published
// D-series tables follow that rule, so the engine does too.
double roundedToThousandths(double value)
{
    // std::round takes halves away from zero, for negative factors as well: -1.0406 becomes
    // -1.041.
    return std::round(value * 1000.0) / 1000.0;
}

Spectrum fromTableColumn(const cie::SpectralTable& table, int column)
{
    Spectrum spectrum;
    spectrum.start = table.firstWavelength();
    spectrum.interval = table.interval();
    spectrum.values.reserve(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        spectrum.values.push_back(table.value(row, column));
    }
    return spectrum;
}

// Samples a function of wavelength and one parameter, so that Planckian and equal-energy lights
// share a single grid.
Spectrum onEngineGrid(double (*value)(double, double), double parameter)
{
    Spectrum spectrum;
    spectrum.start = kGridStart;
    spectrum.interval = kGridStep;
    spectrum.values.reserve(kGridCount);
    for (int i = 0; i < kGridCount; ++i) {
        spectrum.values.push_back(value(kGridStart + i * kGridStep, parameter));
    }
    return spectrum;
}

double planckExitance(double nanometres, double kelvin)
{
    const double metres = nanometres * 1e-9;
    // expm1 keeps its digits when the exponent is small, at high temperatures, where exp(x) - 1
    // would cancel. The constant factor of Planck's law is left out, since planckian() divides it
    // away.
    return 1.0 / (std::pow(metres, 5.0) * std::expm1(kPlanckC2 / (metres * kelvin)));
}

double equalEnergy(double, double)
{
    // The level agrees with the 100 at 560 nm that the computed lights are scaled to.
    return 100.0;
}

int fluorescentColumn(StandardIlluminant illuminant)
{
    // This ties the enumerators to the table: those after F1 must stay consecutive and in column
    // order, or a light silently gets another one's spectrum.
    return int(illuminant) - int(StandardIlluminant::F1);
}

} // namespace

const cie::SpectralTable& colourMatching(Observer observer) noexcept
{
    return observer == Observer::Cie1964 ? cie::observer1964() : cie::observer1931();
}

std::array<double, 2> daylightChromaticity(double kelvin)
{
    // Stated as a negated range so that NaN fails too.
    if (!(kelvin >= kDaylightMinKelvin && kelvin <= kDaylightMaxKelvin)) {
        core::fail(PR_OUT_OF_RANGE,
                   "CIE daylight is defined from 4000 K to 25000 K, not " + std::to_string(kelvin) + " K");
    }
    const double t = kelvin;
    // Two cubics in 1 / T cover the range, and 7000 K itself belongs to the first. They meet there
    // at x = 0.3054, so the change of formula leaves no visible step. For 6504 K the first gives x
    // = 0.3127, and the parabola below y = 0.3291.
    const double x = t <= 7000.0 ? -4.6070e9 / (t * t * t) + 2.9678e6 / (t * t) + 0.09911e3 / t + 0.244063
                                 : -2.0064e9 / (t * t * t) + 1.9018e6 / (t * t) + 0.24748e3 / t + 0.237040;
    const double y = -3.000 * x * x + 2.870 * x - 0.275;
    return {x, y};
}

Spectrum daylight(double kelvin)
{
    const auto [x, y] = daylightChromaticity(kelvin);
    // m1 and m2 are the amounts of the second and third components that, added to the first, give
    // the mixture the chromaticity (x, y); m is their common denominator.
    const double m = 0.0241 + 0.2562 * x - 0.7341 * y;
    const double m1 = roundedToThousandths((-1.3515 - 1.7703 * x + 5.9114 * y) / m);
    const double m2 = roundedToThousandths((0.0300 - 31.4424 * x + 30.0717 * y) / m);
    const cie::SpectralTable& basis = cie::daylightBasis();
    Spectrum spectrum;
    spectrum.start = basis.firstWavelength();
    spectrum.interval = basis.interval();
    for (int row = 0; row < basis.rowCount(); ++row) {
        spectrum.values.push_back(basis.value(row, 0) + m1 * basis.value(row, 1) + m2 * basis.value(row, 2));
    }
    // S1 and S2 vanish at 560 nm, so S(560) = S0(560) = 100 already; the
    // division only guards the table against a future edit.
    const double at560 = spectrum.at(560.0);
    for (double& v : spectrum.values) {
        v *= 100.0 / at560;
    }
    return spectrum;
}

Spectrum planckian(double kelvin)
{
    // Zero, negative, NaN and infinite temperatures are all turned away before any exponent is
    // formed.
    if (!(kelvin > 0.0) || !std::isfinite(kelvin)) {
        core::fail(PR_OUT_OF_RANGE, "a Planckian radiator needs a positive temperature");
    }
    Spectrum spectrum = onEngineGrid(planckExitance, kelvin);
    // 560 nm is itself a grid point, the one at index 52, so that sample ends up at 100.
    const double at560 = planckExitance(560.0, kelvin);
    // Below some 50 K the visible exitance underflows and there is no
    // spectrum to normalise.
    if (!(at560 > 0.0) || !std::isfinite(at560)) {
        core::fail(PR_OUT_OF_RANGE,
                   "a Planckian radiator of " + std::to_string(kelvin) + " K emits no light");
    }
    for (double& v : spectrum.values) {
        v *= 100.0 / at560;
    }
    return spectrum;
}

Spectrum standardSpectrum(StandardIlluminant illuminant)
{
    switch (illuminant) {
    case StandardIlluminant::D50:
        return daylight(kD50Kelvin);
    case StandardIlluminant::D55:
        return daylight(kD55Kelvin);
    case StandardIlluminant::D65:
        return daylight(kD65Kelvin);
    case StandardIlluminant::D75:
        return daylight(kD75Kelvin);
    case StandardIlluminant::A:
        return planckian(kIlluminantAKelvin);
    case StandardIlluminant::C:
        return fromTableColumn(cie::illuminantC(), 0);
    case StandardIlluminant::E:
        return onEngineGrid(equalEnergy, 0.0);
    // Whatever has no case above is taken for a fluorescent light, so a new enumerator of another
    // kind needs its own case or it will index the wrong table.
    default:
        return fromTableColumn(cie::fluorescentIlluminants(), fluorescentColumn(illuminant));
    }
}

std::optional<StandardIlluminant> illuminantFromShortName(std::string_view name) noexcept
{
    using S = StandardIlluminant;
    // Matching is exact, including case. "Tungsten" and "A" both lead to illuminant A, while D55,
    // D75 and C have no short name here and yield an empty result.
    static constexpr std::pair<std::string_view, S> kNames[] = {
        {"D50", S::D50}, {"D65", S::D65}, {"Tungsten", S::A}, {"A", S::A},     {"E", S::E},
        {"F1", S::F1},   {"F2", S::F2},   {"F3", S::F3},      {"F7", S::F7},   {"F8", S::F8},
        {"F9", S::F9},   {"F10", S::F10}, {"F11", S::F11},    {"F12", S::F12},
    };
    for (const auto& [known, illuminant] : kNames) {
        if (known == name) {
            return illuminant;
        }
    }
    return std::nullopt;
}

} // namespace quarzel::maths
