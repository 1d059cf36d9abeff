/*
 * Creates and queries the illuminant objects. Each factory settles a type number, a spectrum, a
 * name and, where one is known, a temperature, and passes them to the private constructor; the new
 * object is adopted by a Ref. After that only the name can change. White point, resampled curve
 * and any temperature not given at creation are worked out from the stored spectrum on every call,
 * without caching.
 */
#include "maths/Illuminant.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "maths/ColorTemperature.h"
#include "maths/Colorimetry.h"
#include "maths/Conversions.h"

#include <cmath>
#include <string>
#include <utility>

namespace quarzel::maths {

namespace {

constexpr double kStudioTungstenKelvin = 3200.0;

// Links a public type number to its default name and to the enumerator that standardSpectrum
// understands. The two numberings are separate, so they are matched by search and not by a cast.
struct StandardEntry
{
    int type;
    const char16_t* name;
    StandardIlluminant light;
};

constexpr StandardEntry kStandards[] = {
    {Illuminant::D50, u"D50", StandardIlluminant::D50}, {Illuminant::D55, u"D55", StandardIlluminant::D55},
    {Illuminant::D65, u"D65", StandardIlluminant::D65}, {Illuminant::D75, u"D75", StandardIlluminant::D75},
    {Illuminant::A, u"A", StandardIlluminant::A},       {Illuminant::E, u"E", StandardIlluminant::E},
    {Illuminant::F1, u"F1", StandardIlluminant::F1},    {Illuminant::F2, u"F2", StandardIlluminant::F2},
    {Illuminant::F3, u"F3", StandardIlluminant::F3},    {Illuminant::F7, u"F7", StandardIlluminant::F7},
    {Illuminant::F8, u"F8", StandardIlluminant::F8},    {Illuminant::F9, u"F9", StandardIlluminant::F9},
    {Illuminant::F10, u"F10", StandardIlluminant::F10}, {Illuminant::F11, u"F11", StandardIlluminant::F11},
    {Illuminant::F12, u"F12", StandardIlluminant::F12},
};

std::optional<double> nominalKelvin(int type)
{
    switch (type) {
    case Illuminant::D50:
        return kD50Kelvin;
    case Illuminant::D55:
        return kD55Kelvin;
    case Illuminant::D65:
        return kD65Kelvin;
    case Illuminant::D75:
        return kD75Kelvin;
    case Illuminant::A:
        return kIlluminantAKelvin;
    // Illuminant E and the fluorescent lights end up here; kelvin() then derives a value from
    // their spectrum.
    default:
        return std::nullopt;
    }
}

std::u16string kelvinName(const char16_t* prefix, double kelvin)
{
    std::u16string name = prefix;
    // The digits are plain ASCII, so each char widens directly to UTF-16. 6503.6 K with the
    // daylight prefix becomes "Daylight 6504 K".
    for (char c : std::to_string(long(std::lround(kelvin)))) {
        name.push_back(char16_t(c));
    }
    return name + u" K";
}

} // namespace

Illuminant::Illuminant(int type, Spectrum spectrum, std::optional<double> kelvin, std::u16string name)
    : core::Object(kKind), type_(type), spectrum_(std::move(spectrum)), kelvin_(kelvin),
      name_(std::move(name))
{
}

core::Ref<Illuminant> Illuminant::createStandard(int type)
{
    // The two tungsten types are handled ahead of the table, as their spectra come straight from
    // Planck's law. This one has the same temperature as illuminant A but keeps its own type and
    // name.
    if (type == Tungsten) {
        return core::Ref<Illuminant>::adopt(
            new Illuminant(Tungsten, planckian(kIlluminantAKelvin), kIlluminantAKelvin, u"Tungsten"));
    }
    if (type == StudioTungsten) {
        return core::Ref<Illuminant>::adopt(new Illuminant(StudioTungsten, planckian(kStudioTungstenKelvin),
                                                           kStudioTungstenKelvin, u"StudioTungsten"));
    }
    for (const StandardEntry& entry : kStandards) {
        if (entry.type == type) {
            return core::Ref<Illuminant>::adopt(
                new Illuminant(type, standardSpectrum(entry.light), nominalKelvin(type), entry.name));
        }
    }
    // Daylight and Custom also fail here, because they need a temperature or a spectrum that a
    // type number cannot supply.
    core::fail(PR_WRONG_ILLUMINANT, "no standard illuminant has type " + std::to_string(type));
}

core::Ref<Illuminant> Illuminant::createDaylight(double kelvin)
{
    // The range check is the one inside daylight(), whose exception leaves no illuminant behind.
    return core::Ref<Illuminant>::adopt(
        new Illuminant(Daylight, daylight(kelvin), kelvin, kelvinName(u"Daylight ", kelvin)));
}

core::Ref<Illuminant> Illuminant::createTungsten(double kelvin)
{
    return core::Ref<Illuminant>::adopt(
        new Illuminant(Tungsten, planckian(kelvin), kelvin, kelvinName(u"Tungsten ", kelvin)));
}

core::Ref<Illuminant> Illuminant::createCustom(Spectrum spectrum)
{
    // Two samples are the least that can define a curve between wavelengths; the negated
    // comparison also turns away a NaN interval.
    if (spectrum.count() < 2 || !(spectrum.interval > 0.0)) {
        core::fail(PR_WRONG_NUM_SPECTRALS, "a custom illuminant needs a spectrum of at least two values");
    }
    return core::Ref<Illuminant>::adopt(new Illuminant(Custom, std::move(spectrum), std::nullopt, u"Custom"));
}

void Illuminant::setName(std::u16string name)
{
    if (name.empty()) {
        core::fail(PR_BAD_PARAMETER, "an illuminant's name cannot be empty");
    }
    name_ = std::move(name);
}

// A temperature given at creation is returned as it was, without comparing it with the spectrum.
// Otherwise the 1931 white goes through CIE 1960 (u, v) to the search for the nearest Planckian
// temperature.
double Illuminant::kelvin() const
{
    if (kelvin_) {
        return *kelvin_;
    }
    return correlatedTemperatureFromUv(xyzToUv1960(white(Observer::Cie1931))).kelvin;
}

Spectrum Illuminant::curve(double start, double end, double interval) const
{
    // The negated comparisons reject NaN, and the limit on steps bounds the size of the result and
    // keeps the later conversion to int in range.
    if (!(interval > 0.0) || !(end >= start) || !std::isfinite(start) || !std::isfinite(end) ||
        (end - start) / interval > 100000.0) {
        core::fail(PR_BAD_PARAMETER, "an illuminant curve needs start <= end and a positive interval");
    }
    // The tolerance makes a spacing that differs only by rounding count as equal, so that such a
    // request reads the samples directly.
    const bool coarser = interval > spectrum_.interval + 1e-9;
    auto sample = [&](double lambda) {
        return coarser ? spectrum_.bandAverage(lambda, interval) : spectrum_.at(lambda);
    };
    // The reference is taken with the same sampling as the curve, otherwise a band-averaged curve
    // would miss 100 at 560 nm. A light with nothing there keeps its own scale.
    const double at560 = sample(560.0);
    const double scale = at560 > 0.0 ? 100.0 / at560 : 1.0;
    Spectrum result;
    result.start = start;
    result.interval = interval;
    // The small addition saves the last sample when the quotient falls just short of a whole
    // number. 400 to 700 nm by 10 gives 31 values; 400 to 705 gives 31 as well and stops at 700.
    const int count = int(std::floor((end - start) / interval + 1e-9)) + 1;
    for (int i = 0; i < count; ++i) {
        // Each wavelength is computed from the start, so rounding errors do not pile up along the
        // curve.
        result.values.push_back(sample(start + i * interval) * scale);
    }
    return result;
}

Vec3 Illuminant::white(Observer observer) const
{
    // The stored spectrum's scale does not matter, as the weights are normalised to Y = 100.
    return illuminantWhite(spectrum_, observer);
}

core::Ref<Illuminant> Illuminant::copy() const
{
    // The copy has its own spectrum and name, so renaming one object leaves the other alone.
    return core::Ref<Illuminant>::adopt(new Illuminant(type_, spectrum_, kelvin_, name_));
}

} // namespace quarzel::maths
