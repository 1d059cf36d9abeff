#include "core/Color.h"

#include "KcStatus.h"
#include "core/ColorSpaces.h"
#include "core/ColourSlots.h"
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

static_assert(sizeof(Color) <= ColourSlots::kSlotSize, "a colour fills one slot");

void* Color::operator new(std::size_t)
{
    return ColourSlots::take();
}

void Color::operator delete(void* slot) noexcept
{
    ColourSlots::giveBack(slot);
}

Color::Color(int space, const double* values, int count) : Object(kKind), space_(space)
{
    assign(values, count);
    setDefaultSpectralRange();
}

Color::~Color()
{
    releaseFarValues();
}

void Color::assign(const double* values, int count)
{
    if (count != count_) {
        double* far = count > kLocal ? new double[std::size_t(count)] : nullptr;
        releaseFarValues();
        if (far)
            values_.far = far;
        count_ = count;
    }
    std::copy(values, values + count, count > kLocal ? values_.far : values_.local);
}

void Color::releaseFarValues() noexcept
{
    if (count_ > kLocal)
        delete[] values_.far;
    count_ = 0;
}

Color::Extras& Color::extras()
{
    if (!extras_)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

void Color::setDefaultSpectralRange()
{
    if (colorspaces::isSpectral(space_)) {
        Extras& e = extras();
        e.spectralStart = colorspaces::defaultSpectralStart(count_);
        e.spectralInterval = colorspaces::kDefaultSpectralInterval;
    }
}

Ref<Color> Color::create(int space, const std::vector<double>& coordinates)
{
    colorspaces::checkCoordinateCount(space, int(coordinates.size()));
    return Ref<Color>::adopt(new Color(space, coordinates.data(), int(coordinates.size())));
}

Ref<Color> Color::createAny(int space, const double* values, int count)
{
    colorspaces::checkCoordinateCount(space, count);
    Color* reused = takeKeptHolding(count);
    if (!reused)
        reused = takeKept();
    if (!reused)
        return Ref<Color>::adopt(new Color(space, values, count));
    reused->revive();
    reused->space_ = space;
    reused->assign(values, count);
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
    extras_.reset();
    kept->items[kept->count++] = this;
}

void Color::setCoordinates(const double* values)
{
    std::copy(values, values + count_, count_ > kLocal ? values_.far : values_.local);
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
    return extras_->spectralStart;
}

double Color::spectralInterval() const
{
    requireSpectral();
    return extras_->spectralInterval;
}

double Color::spectralEnd() const
{
    requireSpectral();
    return extras_->spectralStart + double(count_ - 1) * extras_->spectralInterval;
}

void Color::setSpectralRange(double start, double interval)
{
    requireSpectral();
    if (!std::isfinite(start) || !std::isfinite(interval) || start < 0.0 || interval <= 0.0) {
        fail(PR_SPECTRAL_PARAMS_MISMATCH,
             "a spectrum needs a start of at least 0 nm and a positive interval");
    }
    Extras& e = extras();
    e.spectralStart = start;
    e.spectralInterval = interval;
}

void Color::setEmissive(bool emissive)
{
    if (emissive || extras_)
        extras().emissive = emissive;
}

const std::optional<Color::Xyz>& Color::whitePoint() const noexcept
{
    static const std::optional<Xyz> none;
    return extras_ ? extras_->whitePoint : none;
}

void Color::setWhitePoint(const Xyz& white)
{
    extras().whitePoint = white;
}

NameValueMap* Color::userMap(const std::u16string& name) const
{
    if (!extras_)
        return nullptr;
    const auto& maps = extras_->userMaps;
    auto it = std::find_if(maps.begin(), maps.end(), [&](const auto& e) { return e.first == name; });
    return it != maps.end() ? it->second.get() : nullptr;
}

void Color::addUserMap(const std::u16string& name, const NameValueMap& map)
{
    Ref<NameValueMap> attached = map.copy();
    auto& maps = extras().userMaps;
    auto it = std::find_if(maps.begin(), maps.end(), [&](const auto& e) { return e.first == name; });
    if (it != maps.end()) {
        it->second = std::move(attached);
    } else {
        maps.emplace_back(name, std::move(attached));
    }
}

Ref<Color> Color::copy() const
{
    Ref<Color> duplicate = Ref<Color>::adopt(new Color(space_, values(), count_));
    if (extras_) {
        Extras& e = duplicate->extras();
        e.spectralStart = extras_->spectralStart;
        e.spectralInterval = extras_->spectralInterval;
        e.emissive = extras_->emissive;
        e.whitePoint = extras_->whitePoint;
        for (const auto& [name, map] : extras_->userMaps)
            e.userMaps.emplace_back(name, map->copy());
    }
    return duplicate;
}

} // namespace quarzel::core
