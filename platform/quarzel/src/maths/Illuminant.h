#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "maths/IlluminantSpectra.h"
#include "maths/Matrix3.h"
#include "maths/Spectrum.h"

#include <optional>
#include <string>

namespace quarzel::maths {

// The light behind an illuminant handle: its spectrum, how it was made (the
// engine's type numbers), its temperature where it has one and a name.
class Illuminant : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("illu");

    enum Type : int
    {
        Custom = 0,
        D50 = 1,
        D55 = 2,
        D65 = 3,
        D75 = 4,
        Daylight = 5,
        Tungsten = 6,
        A = 7,
        StudioTungsten = 8,
        E = 9,
        F1 = 10,
        F2 = 11,
        F3 = 12,
        F7 = 13,
        F8 = 14,
        F9 = 15,
        F10 = 16,
        F11 = 17,
        F12 = 18
    };

    // Throws PR_WRONG_ILLUMINANT for a type no standard light has.
    static core::Ref<Illuminant> createStandard(int type);
    // Throws PR_OUT_OF_RANGE outside 4000-25000 K.
    static core::Ref<Illuminant> createDaylight(double kelvin);
    static core::Ref<Illuminant> createTungsten(double kelvin);
    // Throws PR_WRONG_NUM_SPECTRALS for fewer than two samples.
    static core::Ref<Illuminant> createCustom(Spectrum spectrum);

    int type() const noexcept { return type_; }
    const std::u16string& name() const noexcept { return name_; }
    // Throws PR_BAD_PARAMETER for an empty name.
    void setName(std::u16string name);
    const Spectrum& spectrum() const noexcept { return spectrum_; }

    // The temperature it was made with, else its correlated colour
    // temperature (throws PR_OUT_OF_RANGE where there is none).
    double kelvin() const;
    // The spectrum at the wavelengths asked for, S(560) = 100; a finer table
    // is band-averaged to a coarser spacing so its lines are kept. Throws
    // PR_BAD_PARAMETER for an unusable range.
    Spectrum curve(double start, double end, double interval) const;
    // The white with Y = 100.
    Vec3 white(Observer observer) const;

    core::Ref<Illuminant> copy() const;

private:
    Illuminant(int type, Spectrum spectrum, std::optional<double> kelvin, std::u16string name);

    int type_;
    Spectrum spectrum_;
    std::optional<double> kelvin_;
    std::u16string name_;
};

// A viewing environment: the light a printer profile is made for.
class ViewingEnvironment : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("venv");

    explicit ViewingEnvironment(core::Ref<Illuminant> illuminant) noexcept
        : core::Object(kKind), illuminant_(std::move(illuminant))
    {
    }

    const Illuminant& illuminant() const noexcept { return *illuminant_; }

private:
    core::Ref<Illuminant> illuminant_;
};

} // namespace quarzel::maths
