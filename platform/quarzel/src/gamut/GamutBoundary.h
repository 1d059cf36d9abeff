#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <QString>

#include <vector>

namespace quarzel::gamut {

// Segment-maxima gamut boundary in D50 L*a*b*: the device space of a profile
// is sampled on a grid, mapped through the profile's colorimetric tables, and
// for each (L*, hue) segment the largest chroma is kept. A colour is inside
// when it lies within the L* range of the gamut and its chroma does not pass
// the maximum of its segment.
class GamutBoundary : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("gbd3");

    // Throws core::Error: 36 for a missing file, 31 for a file that is not a
    // profile, 19 for a profile without a device colour space, 116 when its
    // tables give no transform to L*a*b*.
    static core::Ref<GamutBoundary> fromProfile(const QString& path, int intent, int purpose);

    bool contains(double L, double a, double b) const;

    int lightnessSegments() const { return lightnessSegments_; }
    int hueSegments() const { return hueSegments_; }

private:
    GamutBoundary(int lightnessSegments, int hueSegments);
    void add(double L, double a, double b);
    void fillGaps();
    double& maximum(int l, int h) { return maxima_[std::size_t(l * hueSegments_ + h)]; }
    int lightnessIndex(double L) const;
    int hueIndex(double a, double b) const;

    int lightnessSegments_;
    int hueSegments_;
    std::vector<double> maxima_; // -1 for a segment no sample reached
    double minimumL_ = 100.0;
    double maximumL_ = 0.0;
};

} // namespace quarzel::gamut
