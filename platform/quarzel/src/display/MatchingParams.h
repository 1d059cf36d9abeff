#pragma once

#include "core/Object.h"
#include "maths/Matrix3.h"

#include <array>
#include <optional>

namespace quarzel::display {

// The target of matching a display: primaries (a standard RGB colour space,
// 0 sRGB, 1 Adobe RGB, 2 Rec. 709, 3 Rec. 601, 4 SMPTE-C, 5 DCI-P3, 6 the
// display's native space, or chromaticities of its own), white (given,
// standard or native), tone curve, black, table sizes and matrix limits.
class MatchingTarget
{
public:
    static constexpr int kNativeSpace = 6;
    using Xy = std::array<double, 2>;

    MatchingTarget();
    // The chromaticity of a standard white, 1 D50 to 4 D75; throws
    // PR_WHITEPOINT_ERROR for any other type.
    static Xy standardWhite(int type);

    int rgbColorSpace() const noexcept { return space_; }
    // Throws core::Error 48 outside 0 to 6.
    void setRgbColorSpace(int space);

    const Xy& primary(int channel) const { return primaries_.at(channel); }
    void setPrimary(int channel, const Xy& xy);
    const Xy& white() const noexcept { return white_; }
    void setWhite(const Xy& xy);
    // 0 given, 1 D50, 2 D55, 3 D65, 4 D75.
    int whiteType() const noexcept { return whiteType_; }
    void setWhiteToStandard(int type);
    bool whiteNative() const noexcept { return whiteNative_; }
    void setWhiteNative(bool native) noexcept { whiteNative_ = native; }

    bool srgbCurve() const noexcept { return srgbCurve_; }
    double gamma() const noexcept { return gamma_; }
    void setSrgbCurve() noexcept { srgbCurve_ = true; }
    void setGamma(double gamma);
    // The target curve from signal 0..1 to relative light 0..1.
    double toneCurve(double signal) const noexcept;

    // Contrast ratio white:black; none keeps the display's own black.
    const std::optional<double>& contrastRatio() const noexcept { return contrastRatio_; }
    void setContrastRatio(double ratio);
    void setBlackToMinimumNeutral() noexcept { contrastRatio_.reset(); }

    int preLutSteps() const noexcept { return preSteps_; }
    int postLutSteps() const noexcept { return postSteps_; }
    void setLutSteps(bool pre, int steps);

    // Limits of the matrix entries: 0 min diagonal, 1 max diagonal, 2 min
    // off-diagonal, 3 max off-diagonal.
    const std::array<std::optional<double>, 4>& matrixLimits() const noexcept { return limits_; }
    void setMatrixLimit(int which, double value) { limits_.at(which) = value; }

private:
    int space_ = 0;
    std::array<Xy, 3> primaries_;
    Xy white_;
    int whiteType_ = 3;
    bool whiteNative_ = false;
    bool srgbCurve_ = true;
    double gamma_ = 2.2;
    std::optional<double> contrastRatio_;
    int preSteps_ = 1024;
    int postSteps_ = 1024;
    std::array<std::optional<double>, 4> limits_;
};

// The engine handle of a matching target.
class MatchingParams : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("dmpa");

    MatchingParams() : Object(kKind) {}
    MatchingTarget& target() noexcept { return target_; }
    const MatchingTarget& target() const noexcept { return target_; }

private:
    MatchingTarget target_;
};

} // namespace quarzel::display
