#pragma once

#include "core/NameValueMap.h"
#include "core/Object.h"
#include "core/Ref.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarzel::core {

// An engine colour: coordinates in one colour space (the count always fits
// the space), the wavelength range of a spectrum, whether it was measured
// emissively and against which white, and named user maps (the patch
// "Location" of a chart, for one).
class Color : public Object
{
public:
    static constexpr Kind kKind = makeKind("colr");
    using Xyz = std::array<double, 3>;

    // Throws Error when the count does not fit the space.
    static Ref<Color> create(int space, std::vector<double> coordinates);
    // The same from count values, without allocating when a released colour
    // of this thread can be reused: the small calls' results.
    static Ref<Color> create(int space, const double* values, int count);

    int space() const noexcept { return space_; }
    const std::vector<double>& coordinates() const noexcept { return coordinates_; }
    // Same count as before; the values only.
    void setCoordinates(const double* values);

    // Spectral colours only (Error PR_SPECTRAL_PARAMS_MISMATCH otherwise).
    double spectralStart() const;
    double spectralInterval() const;
    double spectralEnd() const;
    void setSpectralRange(double start, double interval);

    bool isEmissive() const noexcept { return emissive_; }
    void setEmissive(bool emissive) noexcept { emissive_ = emissive; }
    const std::optional<Xyz>& whitePoint() const noexcept { return whitePoint_; }
    void setWhitePoint(const Xyz& white) noexcept { whitePoint_ = white; }

    // The attached map of that name, or null; the colour keeps its reference.
    NameValueMap* userMap(const std::u16string& name) const;
    // Attaches a copy, replacing a map of the same name.
    void addUserMap(const std::u16string& name, const NameValueMap& map);

    // Deep: user maps are copied too.
    Ref<Color> copy() const;

private:
    Color(int space, std::vector<double> coordinates);
    void setDefaultSpectralRange();
    void requireSpectral() const;
    void destroy() noexcept override;

    int space_;
    std::vector<double> coordinates_;
    double spectralStart_ = 0.0;
    double spectralInterval_ = 0.0;
    bool emissive_ = false;
    std::optional<Xyz> whitePoint_;
    std::vector<std::pair<std::u16string, Ref<NameValueMap>>> userMaps_;
};

} // namespace quarzel::core
