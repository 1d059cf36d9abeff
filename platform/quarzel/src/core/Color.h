#pragma once

#include "KcTypes.h"
#include "core/NameValueMap.h"
#include "core/Object.h"
#include "core/Ref.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarzel::core {

class Color;

namespace detail {

// Released colours each thread keeps for reuse, so the small calls that hand out a new colour per call
// neither allocate nor free. The thread's list is reached through one pointer of static thread storage
// (no lookup call per use), made on the first colour kept and freed when the thread ends (Color.cpp).
// Hidden: a program built on these headers reads a copy of its own, always empty, and takes the
// library's way.
struct KeptColours
{
    static constexpr int kCapacity = 256;
    Color* items[kCapacity];
    int count = 0;
};
[[gnu::visibility("hidden"), gnu::tls_model("initial-exec")]] inline thread_local KeptColours* t_kept =
    nullptr;

} // namespace detail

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
    // of this thread can be reused: the small calls' results. Three
    // coordinates into a kept colour of three, their common case, is inline
    // in the calls and calls nothing.
    static Ref<Color> create(int space, const double* values, int count)
    {
        detail::KeptColours* kept = detail::t_kept;
        if (count != 3 || !takesThree(space) || !kept || kept->count == 0)
            return createAny(space, values, count);
        Color* reused = kept->items[kept->count - 1];
        if (reused->coordinates_.size() != 3)
            return createAny(space, values, count);
        --kept->count;
        reused->revive();
        reused->space_ = space;
        double* to = reused->coordinates_.data();
        to[0] = values[0];
        to[1] = values[1];
        to[2] = values[2];
        return Ref<Color>::adopt(reused);
    }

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
    // The spaces of three coordinates, checked without the general lookup.
    static constexpr bool takesThree(int space) noexcept
    {
        return space == kKcColorSpaceXYZ || space == kKcColorSpaceLab || space == kKcColorSpaceLCh ||
               space == kKcColorSpaceYxy || space == kKcColorSpaceRGB;
    }
    // create's way for every other case.
    static Ref<Color> createAny(int space, const double* values, int count);
    void setDefaultSpectralRange();
    void requireSpectral() const;
    void destroy() noexcept override;
    // Out of the way of destroy, which most colours leave without maps.
    [[gnu::noinline]] void clearUserMaps() noexcept;

    int space_;
    std::vector<double> coordinates_;
    double spectralStart_ = 0.0;
    double spectralInterval_ = 0.0;
    bool emissive_ = false;
    std::optional<Xyz> whitePoint_;
    std::vector<std::pair<std::u16string, Ref<NameValueMap>>> userMaps_;
};

} // namespace quarzel::core
