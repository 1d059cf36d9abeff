#include "gamut/GamutBoundary.h"
#include "icc/LcmsHandles.h"

#include "KcStatus.h"
#include "core/Error.h"

#include "icc/IccProfile.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quarzel::gamut {

namespace {

using icc::ProfilePtr;
using icc::TransformPtr;

// Chroma within this of a segment's maximum counts as inside, so that the
// sampled surface colours themselves (primaries, solids) test as in gamut
// despite the rounding of the colour on its way through the tables.
constexpr double kChromaTolerance = 0.5;

// Steps per edge of the device space: the boundary lies on its surface,
// where at least one channel is at 0 or at full, and only there is sampled.
// Inks beyond four take coarser grids, since the surface grows with the
// power of the channel count.
int gridSteps(int channels, int purpose)
{
    static const int fine[] = {0, 256, 256, 33, 33, 9, 7, 5, 4};
    static const int coarse[] = {0, 256, 256, 17, 17, 7, 5, 4, 3};
    const int c = std::clamp(channels, 1, 8);
    return purpose == 1 ? coarse[c] : fine[c];
}

bool onSurface(const std::vector<int>& index, int steps)
{
    return std::any_of(index.begin(), index.end(), [steps](int i) { return i == 0 || i == steps - 1; });
}

// lcms2 takes floating-point RGB and grey as 0 to 1 and inks as 0 to 100.
double deviceScale(cmsColorSpaceSignature space)
{
    return (space == cmsSigRgbData || space == cmsSigGrayData) ? 1.0 : 100.0;
}

} // namespace

GamutBoundary::GamutBoundary(int lightnessSegments, int hueSegments)
    : core::Object(kKind), lightnessSegments_(lightnessSegments), hueSegments_(hueSegments),
      maxima_(std::size_t(lightnessSegments * hueSegments), -1.0),
      extremes_(std::size_t(lightnessSegments * hueSegments), Lab{0.0, 0.0, 0.0})
{
}

core::Ref<GamutBoundary> GamutBoundary::fromProfile(const QString& path, int intent, int purpose)
{
    const core::Ref<icc::IccProfile> source = icc::IccProfile::open(path);
    cmsHPROFILE profile = source->handle();
    cmsContext context = source->context();
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile);
    const int channels = int(cmsChannelsOf(space));
    if (space == cmsSigLabData || space == cmsSigXYZData || channels < 1 || channels > 8) {
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "profile has no device colour space: " + path.toStdString());
    }
    ProfilePtr lab(cmsCreateLab4ProfileTHR(context, nullptr));
    const cmsUInt32Number iccIntent =
        (intent == INTENT_ABSOLUTE_COLORIMETRIC && cmsIsIntentSupported(profile, intent, LCMS_USED_AS_OUTPUT))
            ? INTENT_ABSOLUTE_COLORIMETRIC
            : INTENT_RELATIVE_COLORIMETRIC;
    const cmsUInt32Number inputFormat =
        COLORSPACE_SH(_cmsLCMScolorSpace(space)) | CHANNELS_SH(channels) | BYTES_SH(0) | FLOAT_SH(1);
    TransformPtr toLab(cmsCreateTransformTHR(context, profile, inputFormat, lab.get(), TYPE_Lab_DBL,
                                             iccIntent, cmsFLAGS_NOCACHE));
    if (!toLab) {
        core::fail(PR_ERROR_CREATING_TRANSFORM, "no colorimetric transform for " + path.toStdString());
    }

    auto boundary =
        core::Ref<GamutBoundary>::adopt(new GamutBoundary(purpose == 1 ? 25 : 50, purpose == 1 ? 36 : 72));
    const int steps = gridSteps(channels, purpose);
    const double scale = deviceScale(space);
    std::vector<int> index(std::size_t(channels), 0);
    std::vector<double> device(static_cast<std::size_t>(channels), 0.0);
    double lab3[3];
    for (;;) {
        if (onSurface(index, steps)) {
            for (int c = 0; c < channels; ++c) {
                device[std::size_t(c)] = scale * index[std::size_t(c)] / (steps - 1);
            }
            cmsDoTransform(toLab.get(), device.data(), lab3, 1);
            boundary->add(lab3[0], lab3[1], lab3[2]);
        }
        int c = 0;
        while (c < channels && ++index[std::size_t(c)] == steps) {
            index[std::size_t(c++)] = 0;
        }
        if (c == channels) {
            break;
        }
    }
    boundary->fillGaps();
    boundary->buildMesh();
    return boundary;
}

int GamutBoundary::lightnessIndex(double L) const
{
    return std::clamp(int(L / 100.0 * lightnessSegments_), 0, lightnessSegments_ - 1);
}

int GamutBoundary::hueIndex(double a, double b) const
{
    double h = std::atan2(b, a) * 180.0 / M_PI;
    if (h < 0.0) {
        h += 360.0;
    }
    return std::clamp(int(h / 360.0 * hueSegments_), 0, hueSegments_ - 1);
}

void GamutBoundary::add(double L, double a, double b)
{
    if (!std::isfinite(L) || !std::isfinite(a) || !std::isfinite(b)) {
        return;
    }
    const int l = lightnessIndex(L);
    const int h = hueIndex(a, b);
    const double chroma = std::hypot(a, b);
    double& m = maximum(l, h);
    if (chroma > m) {
        m = chroma;
        extremes_[std::size_t(l * hueSegments_ + h)] = {L, a, b};
    }
    if (L < minimumL_) {
        minimumL_ = L;
        darkest_ = {L, a, b};
    }
    if (L > maximumL_) {
        maximumL_ = L;
        lightest_ = {L, a, b};
    }
}

// Segments no sample reached take the smaller of their nearest reached
// neighbours around the hue circle, or of the lightness bands beside them,
// so that a coarse grid leaves no holes that would reject in-gamut colours.
void GamutBoundary::fillGaps()
{
    std::vector<double> filled = maxima_;
    for (int l = 0; l < lightnessSegments_; ++l) {
        for (int h = 0; h < hueSegments_; ++h) {
            if (maximum(l, h) >= 0.0) {
                continue;
            }
            double left = -1.0;
            double right = -1.0;
            for (int d = 1; d < hueSegments_ && (left < 0.0 || right < 0.0); ++d) {
                if (left < 0.0) {
                    left = maximum(l, (h - d + hueSegments_) % hueSegments_);
                }
                if (right < 0.0) {
                    right = maximum(l, (h + d) % hueSegments_);
                }
            }
            filled[std::size_t(l * hueSegments_ + h)] = std::min(left, right);
        }
    }
    maxima_ = filled;
    for (int l = 0; l < lightnessSegments_; ++l) {
        for (int h = 0; h < hueSegments_; ++h) {
            if (maximum(l, h) >= 0.0) {
                continue;
            }
            const double below = l > 0 ? maximum(l - 1, h) : -1.0;
            const double above = l + 1 < lightnessSegments_ ? maximum(l + 1, h) : -1.0;
            maximum(l, h) = (below >= 0.0 && above >= 0.0) ? std::min(below, above) : -1.0;
        }
    }
}

// A segment that a sample reached keeps that sample; a filled one takes its
// chroma at the middle of its lightness band and hue segment.
GamutBoundary::Lab GamutBoundary::ringVertex(int l, int h) const
{
    const std::size_t i = std::size_t(l * hueSegments_ + h);
    const Lab& sample = extremes_[i];
    if (maxima_[i] > 0.0 && std::hypot(sample[1], sample[2]) == maxima_[i]) {
        return sample;
    }
    const double L = std::clamp((l + 0.5) * 100.0 / lightnessSegments_, minimumL_, maximumL_);
    const double hue = (h + 0.5) * 2.0 * M_PI / hueSegments_;
    return {L, maxima_[i] * std::cos(hue), maxima_[i] * std::sin(hue)};
}

// Vertex 0 is the darkest sample, vertex 1 the lightest, then the rings from
// dark to light, each in rising hue. Seen from outside every face runs
// counter-clockwise: rings turn counter-clockwise seen from above, so a
// side quad (r, h), (r, h+1), (r+1, h+1), (r+1, h) does too, and the caps
// follow the same rule facing down and up.
void GamutBoundary::buildMesh()
{
    vertices_ = {darkest_, lightest_};
    std::vector<int> rings;
    for (int l = 0; l < lightnessSegments_; ++l) {
        if (maximum(l, 0) < 0.0) {
            continue;
        }
        rings.push_back(int(vertices_.size()));
        for (int h = 0; h < hueSegments_; ++h) {
            vertices_.push_back(ringVertex(l, h));
        }
    }
    faces_.clear();
    if (rings.empty()) {
        return;
    }
    const int n = hueSegments_;
    const int bottom = rings.front();
    const int top = rings.back();
    for (int h = 0; h < n; ++h) {
        const int next = (h + 1) % n;
        faces_.push_back({0, bottom + next, bottom + h});
        faces_.push_back({1, top + h, top + next});
        for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
            const int lower = rings[r];
            const int upper = rings[r + 1];
            faces_.push_back({lower + h, lower + next, upper + next});
            faces_.push_back({lower + h, upper + next, upper + h});
        }
    }
}

bool GamutBoundary::contains(double L, double a, double b) const
{
    if (L < minimumL_ - kChromaTolerance || L > maximumL_ + kChromaTolerance) {
        return false;
    }
    const double m = maxima_[std::size_t(lightnessIndex(L) * hueSegments_ + hueIndex(a, b))];
    return m >= 0.0 && std::hypot(a, b) <= m + kChromaTolerance;
}

} // namespace quarzel::gamut
