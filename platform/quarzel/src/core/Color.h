#pragma once

#include "KcTypes.h"
#include "core/NameValueMap.h"
#include "core/Object.h"
#include "core/Ref.h"

#include <array>
#include <cstddef>
#include <memory>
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

// A colour's coordinates as the engine reads them: a view of the values the
// colour holds, valid while the colour lives and keeps its count.
class Coordinates
{
public:
    Coordinates(const double* values, std::size_t count) noexcept : values_(values), count_(count) {}

    const double* data() const noexcept { return values_; }
    std::size_t size() const noexcept { return count_; }
    bool empty() const noexcept { return count_ == 0; }
    const double* begin() const noexcept { return values_; }
    const double* end() const noexcept { return values_ + count_; }
    double operator[](std::size_t i) const noexcept { return values_[i]; }
    double front() const noexcept { return values_[0]; }
    double back() const noexcept { return values_[count_ - 1]; }
    operator std::vector<double>() const { return std::vector<double>(begin(), end()); }

private:
    const double* values_;
    std::size_t count_;
};

// An engine colour: coordinates in one colour space (the count always fits
// the space), the wavelength range of a spectrum, whether it was measured
// emissively and against which white, and named user maps (the patch
// "Location" of a chart, for one).
//
// A colour is one cache line from ColourSlots: what every small call reads
// (handle check, space, count and up to three coordinates) lies in it, and
// colours made one after another lie one after another. Longer coordinate
// lists and everything else a caller may attach live out of line.
class Color : public Object
{
public:
    static constexpr Kind kKind = makeKind("colr");
    using Xyz = std::array<double, 3>;

    static void* operator new(std::size_t size);
    static void operator delete(void* slot) noexcept;
    ~Color() override;

    // Throws Error when the count does not fit the space.
    static Ref<Color> create(int space, const std::vector<double>& coordinates);
    // The same from count values, without allocating when a released colour
    // of this thread can be reused: the small calls' results. Three or four
    // coordinates (CMYK) into a kept colour of as many, their common case, is
    // inline in the calls and calls nothing.
    static Ref<Color> create(int space, const double* values, int count)
    {
        if (!takesFew(space, count))
            return createAny(space, values, count);
        Color* reused = takeKeptHolding(count);
        if (!reused)
            return createAny(space, values, count);
        reused->revive();
        reused->space_ = space;
        double* to = count > kLocal ? reused->values_.far : reused->values_.local;
        to[0] = values[0];
        to[1] = values[1];
        to[2] = values[2];
        if (count > kLocal)
            to[3] = values[3];
        return Ref<Color>::adopt(reused);
    }

    int space() const noexcept { return space_; }
    Coordinates coordinates() const noexcept { return {values(), std::size_t(count_)}; }
    // Same count as before; the values only.
    void setCoordinates(const double* values);

    // Spectral colours only (Error PR_SPECTRAL_PARAMS_MISMATCH otherwise).
    double spectralStart() const;
    double spectralInterval() const;
    double spectralEnd() const;
    void setSpectralRange(double start, double interval);

    bool isEmissive() const noexcept { return extras_ && extras_->emissive; }
    void setEmissive(bool emissive);
    const std::optional<Xyz>& whitePoint() const noexcept;
    void setWhitePoint(const Xyz& white);

    // The attached map of that name, or null; the colour keeps its reference.
    NameValueMap* userMap(const std::u16string& name) const;
    // Attaches a copy, replacing a map of the same name.
    void addUserMap(const std::u16string& name, const NameValueMap& map);

    // Deep: user maps are copied too.
    Ref<Color> copy() const;

private:
    // Coordinates held in the colour itself: the count of every space of
    // the small calls.
    static constexpr int kLocal = 3;

    // What a colour carries beside its coordinates, made on first use.
    struct Extras
    {
        double spectralStart = 0.0;
        double spectralInterval = 0.0;
        bool emissive = false;
        std::optional<Xyz> whitePoint;
        std::vector<std::pair<std::u16string, Ref<NameValueMap>>> userMaps;
    };

    Color(int space, const double* values, int count);
    // The spaces of three coordinates and CMYK with its four, checked
    // without the general lookup.
    static constexpr bool takesFew(int space, int count) noexcept
    {
        if (count == kLocal)
            return space == kKcColorSpaceXYZ || space == kKcColorSpaceLab || space == kKcColorSpaceLCh ||
                   space == kKcColorSpaceYxy || space == kKcColorSpaceRGB;
        return count == kLocal + 1 && space == kKcColorSpaceCMYK;
    }
    // A kept colour of this thread already holding count coordinates, taken
    // from the top two of its list: a caller releasing a transform's result
    // and its source, in either order, finds each of them again as it was.
    static Color* takeKeptHolding(int count) noexcept
    {
        detail::KeptColours* kept = detail::t_kept;
        if (!kept || kept->count == 0)
            return nullptr;
        Color** top = &kept->items[kept->count - 1];
        if ((*top)->count_ != count) {
            if (kept->count < 2 || top[-1]->count_ != count)
                return nullptr;
            std::swap(top[0], top[-1]);
        }
        --kept->count;
        return *top;
    }
    // create's way for every other case.
    static Ref<Color> createAny(int space, const double* values, int count);
    const double* values() const noexcept { return count_ > kLocal ? values_.far : values_.local; }
    // Takes count values in place of the ones held.
    void assign(const double* values, int count);
    void releaseFarValues() noexcept;
    Extras& extras();
    void setDefaultSpectralRange();
    void requireSpectral() const;
    void destroy() noexcept override;

    int space_;
    int count_ = 0;
    std::unique_ptr<Extras> extras_;
    union Values {
        double local[kLocal];
        double* far;
    } values_;
};

} // namespace quarzel::core
