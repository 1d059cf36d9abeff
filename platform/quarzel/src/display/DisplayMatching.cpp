/*
 * Fits a display to a target from one set of ramp readings. The caller measures what nextTargets
 * gives, hands the readings to setPatches and calls build, which derives the channel responses,
 * the matrix and the black lift in that order. The table and matrix getters work from that result
 * and throw until build has succeeded; new readings withdraw it. Black is subtracted before the
 * channel maths, so matrix and responses deal with light above the display's own black.
 */
#include "display/DisplayMatching.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <algorithm>
#include <cmath>

namespace quarzel::display {

namespace {

using maths::Mat3;
using maths::Vec3;
using maths::operator*;

constexpr int kRampLevels = 8;

// The ramps asked for and the lookups in channelResponse both take their steps from here, so they
// match: step 1 is 31.875 and becomes 32, step 8 is 255.
int rampLevel(int k)
{
    return int(std::lround(255.0 * k / kRampLevels));
}

// Takes Y, x, y in that order; a y of 0 or less becomes black instead of a division by zero.
Vec3 xyzOf(const Vec3& yxy)
{
    if (yxy[2] <= 0) {
        return {0.0, 0.0, 0.0};
    }
    return {yxy[1] * yxy[0] / yxy[2], yxy[0], (1 - yxy[1] - yxy[2]) * yxy[0] / yxy[2]};
}

Vec3 minus(const Vec3& a, const Vec3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

MatchingTarget::Xy chromaticity(const Vec3& xyz)
{
    const double sum = xyz[0] + xyz[1] + xyz[2];
    if (sum <= 0) {
        core::fail(PR_MATH_ERROR, "a measured colour without light");
    }
    return {xyz[0] / sum, xyz[1] / sum};
}

Vec3 fromXy(const MatchingTarget::Xy& xy, double luminance)
{
    return {xy[0] / xy[1] * luminance, luminance, (1 - xy[0] - xy[1]) / xy[1] * luminance};
}

double determinant(const Mat3& m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Primaries as columns scaled so that (1, 1, 1) gives the white.
Mat3 primariesMatrix(const std::array<MatchingTarget::Xy, 3>& primaries, const Vec3& white)
{
    Mat3 m{};
    for (int c = 0; c < 3; ++c) {
        const Vec3 p = fromXy(primaries[c], 1.0);
        for (int row = 0; row < 3; ++row) {
            m[row][c] = p[row];
        }
    }
    if (std::fabs(determinant(m)) < 1e-9) {
        core::fail(PR_MATH_ERROR, "the target primaries do not span a colour space");
    }
    // The columns start at luminance 1, so solving m · scale = white gives the luminance each
    // primary contributes to the white.
    const Vec3 scale = maths::inverse(m) * white;
    return m * maths::diagonal(scale);
}

// Linear interpolation in a rising table; values outside clamp to its ends.
double interpolate(const std::vector<double>& from, const std::vector<double>& to, double value)
{
    if (value <= from.front()) {
        return to.front();
    }
    // From {0, 0.2, 1} to {0, 0.5, 1}, the value 0.6 lies halfway through the second span and
    // gives 0.75.
    for (std::size_t i = 1; i < from.size(); ++i) {
        if (value <= from[i]) {
            const double span = from[i] - from[i - 1];
            const double t = span > 0 ? (value - from[i - 1]) / span : 1.0;
            return to[i - 1] + t * (to[i] - to[i - 1]);
        }
    }
    return to.back();
}

void requireSize(int n)
{
    if (n < 2) {
        core::fail(PR_BAD_PARAMETER, "a table has at least 2 entries");
    }
}

} // namespace

DisplayMatching::DisplayMatching(const MatchingTarget& target) : Object(kKind), params_(target) {}

std::vector<Vec3> DisplayMatching::nextTargets()
{
    // Only the first call hands out patches: black plus 8 steps each of grey, red, green and blue,
    // 33 in all.
    if (round_++ > 0) {
        return {};
    }
    std::vector<Vec3> ramps{{0.0, 0.0, 0.0}};
    for (int k = 1; k <= kRampLevels; ++k) {
        const double level = rampLevel(k);
        ramps.push_back({level, level, level});
        ramps.push_back({level, 0.0, 0.0});
        ramps.push_back({0.0, level, 0.0});
        ramps.push_back({0.0, 0.0, level});
    }
    return ramps;
}

void DisplayMatching::setPatches(const std::vector<Vec3>& targets, const std::vector<Vec3>& yxy)
{
    if (targets.size() != yxy.size()) {
        core::fail(PR_BAD_PARAMETER, "every target needs its measurement");
    }
    targets_ = targets;
    xyz_.clear();
    for (const Vec3& reading : yxy) {
        xyz_.push_back(xyzOf(reading));
    }
    // Tables and matrix belong to the old readings, so they stay locked until build runs again.
    built_ = false;
}

// Matches within half a drive step and averages repeated readings in XYZ, where light adds
// linearly; a colour that was never measured throws.
Vec3 DisplayMatching::averaged(const Vec3& rgb) const
{
    Vec3 sum{0.0, 0.0, 0.0};
    int count = 0;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const Vec3& t = targets_[i];
        if (std::fabs(t[0] - rgb[0]) < 0.5 && std::fabs(t[1] - rgb[1]) < 0.5 &&
            std::fabs(t[2] - rgb[2]) < 0.5) {
            for (int c = 0; c < 3; ++c) {
                sum[c] += xyz_[i][c];
            }
            ++count;
        }
    }
    if (count == 0) {
        core::fail(PR_BAD_PARAMETER, "the measurements lack a ramp step");
    }
    return maths::scaled(sum, 1.0 / count);
}

DisplayMatching::Response DisplayMatching::channelResponse(int channel, const Vec3& black,
                                                           const Mat3& toChannels) const
{
    Response response{{0.0}, {0.0}};
    for (int k = 1; k <= kRampLevels; ++k) {
        Vec3 rgb{0.0, 0.0, 0.0};
        rgb[channel] = rampLevel(k);
        const double light = (toChannels * minus(averaged(rgb), black))[channel];
        response.drive.push_back(rgb[channel] / 255.0);
        // Holding the running maximum keeps the response from falling, which its inversion in
        // postTable relies on: readings of 0.30 then 0.29 are stored as 0.30 twice.
        response.light.push_back(std::max(light, response.light.back()));
    }
    const double top = response.light.back();
    if (top <= 0) {
        core::fail(PR_MATH_ERROR, "a channel gives no light");
    }
    for (double& light : response.light) {
        light /= top;
    }
    return response;
}

Mat3 DisplayMatching::targetPrimaries(const Mat3& native) const
{
    const Vec3 nativeWhite = native * Vec3{1.0, 1.0, 1.0};
    // A chosen white gives only the chromaticity; its luminance is that of the three native
    // primaries together.
    const Vec3 white = params_.whiteNative() ? nativeWhite : fromXy(params_.white(), nativeWhite[1]);
    std::array<MatchingTarget::Xy, 3> primaries{params_.primary(0), params_.primary(1), params_.primary(2)};
    if (params_.rgbColorSpace() == MatchingTarget::kNativeSpace) {
        for (int c = 0; c < 3; ++c) {
            primaries[c] = chromaticity({native[0][c], native[1][c], native[2][c]});
        }
    }
    return primariesMatrix(primaries, white);
}

void DisplayMatching::build()
{
    // Cleared first, so a throw on the way leaves the object unbuilt rather than half updated.
    built_ = false;
    const Vec3 black = averaged({0.0, 0.0, 0.0});
    Mat3 native{};
    for (int c = 0; c < 3; ++c) {
        Vec3 full{0.0, 0.0, 0.0};
        full[c] = 255.0;
        const Vec3 primary = minus(averaged(full), black);
        for (int row = 0; row < 3; ++row) {
            native[row][c] = primary[row];
        }
    }
    if (std::fabs(determinant(native)) < 1e-9) {
        core::fail(PR_MATH_ERROR, "the measured primaries do not span a colour space");
    }
    const Mat3 toChannels = maths::inverse(native);
    for (int c = 0; c < 3; ++c) {
        responses_[c] = channelResponse(c, black, toChannels);
    }
    const Mat3 target = targetPrimaries(native);
    matrix_ = toChannels * target;
    // A row's sum is the level its channel needs for the target white. Dividing by the largest
    // puts the most demanding channel at full and dims the white equally: sums of 0.8, 1 and 1.25
    // become 0.64, 0.8 and 1.
    double largest = 0.0;
    for (const Vec3& row : matrix_) {
        largest = std::max(largest, row[0] + row[1] + row[2]);
    }
    if (largest <= 0) {
        core::fail(PR_MATH_ERROR, "the target white lies outside the display");
    }
    for (Vec3& row : matrix_) {
        row = maths::scaled(row, 1.0 / largest);
    }
    // Runs after the scaling, so the limits apply to the entries as the monitor gets them.
    limitMatrix();
    blackLift_ = 0.0;
    if (params_.contrastRatio()) {
        const double white = (target * Vec3{1.0, 1.0, 1.0})[1] / largest;
        // The ratio compares total light, native black included. With black 0.1, white 199.9 and a
        // ratio of 1000, the wanted black is 0.2 and the lift about 0.0005; a ratio of 4000 asks
        // for less than the native black, and the clamp gives no lift.
        const double wanted = (black[1] + white) / *params_.contrastRatio();
        blackLift_ = std::clamp((wanted - black[1]) / white, 0.0, 1.0);
    }
    built_ = true;
}

void DisplayMatching::limitMatrix()
{
    const auto& limits = params_.matrixLimits();
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) {
            // Limits 0 and 1 are the lowest and highest value on the diagonal, 2 and 3 those off
            // it; an unset limit leaves its side open.
            const int low = row == c ? 0 : 2;
            double& entry = matrix_[row][c];
            if (limits[low]) {
                entry = std::max(entry, *limits[low]);
            }
            if (limits[low + 1]) {
                entry = std::min(entry, *limits[low + 1]);
            }
        }
    }
}

void DisplayMatching::requireBuilt() const
{
    if (!built_) {
        core::fail(PR_OBJECT_NOT_INITIALIZED, "the matching transforms are not built");
    }
}

std::vector<double> DisplayMatching::preTable(int n) const
{
    requireBuilt();
    requireSize(n);
    std::vector<double> table(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Compresses the curve into the range above the lift, so a curve value of 0 gives the lift
        // and 1 stays 1.
        table[std::size_t(i)] = blackLift_ + (1 - blackLift_) * params_.toneCurve(double(i) / (n - 1));
    }
    return table;
}

std::vector<double> DisplayMatching::postTable(int channel, int n) const
{
    requireBuilt();
    requireSize(n);
    const Response& response = responses_[channel];
    std::vector<double> table(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Passing light as the source and drive as the result reads the measured response
        // backwards, which inverts it.
        table[std::size_t(i)] = interpolate(response.light, response.drive, double(i) / (n - 1));
    }
    return table;
}

const Mat3& DisplayMatching::matrix() const
{
    requireBuilt();
    return matrix_;
}

} // namespace quarzel::display
