#include "core/Color.h"

#include "KcStatus.h"
#include "core/ColorSpaces.h"
#include "core/Error.h"

#include <algorithm>
#include <cmath>

namespace quarzel::core {

Color::Color(int space, std::vector<double> coordinates)
    : Object(kKind), space_(space), coordinates_(std::move(coordinates))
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
