#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <QString>

#include <array>
#include <vector>

namespace quarzel::gamut {

// Segment-maxima gamut boundary in D50 L*a*b*: the device space of a profile
// is sampled on a grid, mapped through the profile's colorimetric tables, and
// for each (L*, hue) segment the largest chroma is kept. A colour is inside
// when it lies within the L* range of the gamut and its chroma does not pass
// the maximum of its segment. The same segments give the boundary as a closed
// triangle mesh: one ring of vertices per lightness band that samples
// reached, at the colour of largest chroma of each hue segment, capped by
// the darkest and the lightest sample; faces are counter-clockwise seen from
// outside.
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

    using Lab = std::array<double, 3>;
    using Face = std::array<int, 3>;
    const std::vector<Lab>& vertices() const { return vertices_; }
    const std::vector<Face>& faces() const { return faces_; }

private:
    GamutBoundary(int lightnessSegments, int hueSegments);
    void add(double L, double a, double b);
    void fillGaps();
    void buildMesh();
    Lab ringVertex(int l, int h) const;
    double& maximum(int l, int h) { return maxima_[std::size_t(l * hueSegments_ + h)]; }
    int lightnessIndex(double L) const;
    int hueIndex(double a, double b) const;

    int lightnessSegments_;
    int hueSegments_;
    std::vector<double> maxima_; // -1 for a segment no sample reached
    std::vector<Lab> extremes_;  // the sample of largest chroma of each segment
    Lab darkest_{100.0, 0.0, 0.0};
    Lab lightest_{0.0, 0.0, 0.0};
    std::vector<Lab> vertices_;
    std::vector<Face> faces_;
    double minimumL_ = 100.0;
    double maximumL_ = 0.0;
};

} // namespace quarzel::gamut
