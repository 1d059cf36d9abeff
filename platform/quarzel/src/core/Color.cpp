#include "core/Color.h"

#include "KcStatus.h"
#include "core/ColorSpaces.h"
#include "core/Error.h"

#include <algorithm>
#include <cmath>

namespace quarzel::core {

namespace {

// The cleaner of the thread's kept colours (Color.h) makes the list on the first colour kept and frees
// it when the thread ends; colours released after that are deleted at once.
using detail::KeptColours;
using detail::t_kept;

[[gnu::tls_model("initial-exec")]] thread_local bool t_keptClosed = false;

class KeptColoursCleaner
{
public:
    KeptColoursCleaner() { t_kept = new KeptColours; }
    ~KeptColoursCleaner()
    {
        t_keptClosed = true;
        KeptColours* kept = t_kept;
        t_kept = nullptr;
        while (kept->count > 0)
            delete kept->items[--kept->count];
        delete kept;
    }
    KeptColoursCleaner(const KeptColoursCleaner&) = delete;
    KeptColoursCleaner& operator=(const KeptColoursCleaner&) = delete;
};

Color* takeKept() noexcept
{
    KeptColours* kept = t_kept;
    return kept && kept->count > 0 ? kept->items[--kept->count] : nullptr;
}

// The thread's list, made on first use; null once the thread's storage is being torn down.
KeptColours* keptList() noexcept
{
    if (!t_kept && !t_keptClosed) {
        thread_local KeptColoursCleaner cleaner;
    }
    return t_kept;
}

} // namespace

Color::Color(int space, std::vector<double> coordinates)
    : Object(kKind), space_(space), coordinates_(std::move(coordinates))
{
    setDefaultSpectralRange();
}

void Color::setDefaultSpectralRange()
{
    if (colorspaces::isSpectral(space_)) {
        spectralStart_ = colorspaces::defaultSpectralStart(int(coordinates_.size()));
        spectralInterval_ = colorspaces::kDefaultSpectralInterval;
    }
}

Ref<Color> Color::create(int space, std::vector<double> coordinates)
{
    colorspaces::checkCoordinateCount(space, int(coordinates.size()));
    return Ref<Color>::adopt(new Color(space, std::move(coordinates)));
}

Ref<Color> Color::createAny(int space, const double* values, int count)
{
    colorspaces::checkCoordinateCount(space, count);
    Color* reused = takeKept();
    if (!reused)
        return Ref<Color>::adopt(new Color(space, std::vector<double>(values, values + count)));
    reused->revive();
    reused->space_ = space;
    reused->coordinates_.assign(values, values + count);
    reused->setDefaultSpectralRange();
    return Ref<Color>::adopt(reused);
}

// Kept colours lose everything a caller set, so a reused one is as new.
void Color::destroy() noexcept
{
    KeptColours* kept = keptList();
    if (!kept || kept->count >= KeptColours::kCapacity) {
        delete this;
        return;
    }
    markReleased();
    spectralStart_ = 0.0;
    spectralInterval_ = 0.0;
    emissive_ = false;
    whitePoint_.reset();
    if (!userMaps_.empty())
        clearUserMaps();
    kept->items[kept->count++] = this;
}

void Color::clearUserMaps() noexcept
{
    userMaps_.clear();
}

void Color::setCoordinates(const double* values)
{
    std::copy(values, values + coordinates_.size(), coordinates_.begin());
}

void Color::requireSpectral() const
{
    if (!colorspaces::isSpectral(space_)) {
        fail(PR_SPECTRAL_PARAMS_MISMATCH, "colour space " + std::to_string(space_) + " is not spectral");
    }
}

double Color::spectralStart() const
{
    requireSpectral();
    return spectralStart_;
}

double Color::spectralInterval() const
{
    requireSpectral();
    return spectralInterval_;
}

double Color::spectralEnd() const
{
    requireSpectral();
    return spectralStart_ + double(coordinates_.size() - 1) * spectralInterval_;
}

void Color::setSpectralRange(double start, double interval)
{
    requireSpectral();
    if (!std::isfinite(start) || !std::isfinite(interval) || start < 0.0 || interval <= 0.0) {
        fail(PR_SPECTRAL_PARAMS_MISMATCH,
             "a spectrum needs a start of at least 0 nm and a positive interval");
    }
    spectralStart_ = start;
    spectralInterval_ = interval;
}

NameValueMap* Color::userMap(const std::u16string& name) const
{
    auto it =
        std::find_if(userMaps_.begin(), userMaps_.end(), [&](const auto& e) { return e.first == name; });
    return it != userMaps_.end() ? it->second.get() : nullptr;
}

void Color::addUserMap(const std::u16string& name, const NameValueMap& map)
{
    Ref<NameValueMap> attached = map.copy();
    auto it =
        std::find_if(userMaps_.begin(), userMaps_.end(), [&](const auto& e) { return e.first == name; });
    if (it != userMaps_.end()) {
        it->second = std::move(attached);
    } else {
        userMaps_.emplace_back(name, std::move(attached));
    }
}

Ref<Color> Color::copy() const
{
    Ref<Color> duplicate = Ref<Color>::adopt(new Color(space_, coordinates_));
    duplicate->spectralStart_ = spectralStart_;
    duplicate->spectralInterval_ = spectralInterval_;
    duplicate->emissive_ = emissive_;
    duplicate->whitePoint_ = whitePoint_;
    for (const auto& [name, map] : userMaps_) {
        duplicate->userMaps_.emplace_back(name, map->copy());
    }
    return duplicate;
}

} // namespace quarzel::core
