#pragma once

#include "core/Object.h"
#include "display/MatchingParams.h"
#include "maths/Matrix3.h"

#include <vector>

namespace quarzel::display {

// Matching a display to a target: the ramps to measure, then from their
// measurements the three tables and the matrix a monitor applies in turn,
// signal -> pre-table (target tone curve and black, to linear light) ->
// matrix (target primaries and white in the display's linear channels) ->
// post-table (the inverse of the display's measured channel response).
class DisplayMatching : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("dmob");

    explicit DisplayMatching(const MatchingTarget& target);

    // The RGB drive values (0-255) still to measure; empty once the
    // measurements hold everything the build needs.
    std::vector<maths::Vec3> nextTargets();
    // Replaces the measurements: drive values and their Yxy readings.
    void setPatches(const std::vector<maths::Vec3>& targets, const std::vector<maths::Vec3>& yxy);
    // Throws PR_BAD_PARAMETER when the ramps of black, white and each
    // channel are incomplete, PR_MATH_ERROR when the primaries are degenerate.
    void build();

    bool built() const noexcept { return built_; }
    // Tables of n entries 0..1; throws PR_OBJECT_NOT_INITIALIZED before build.
    std::vector<double> preTable(int n) const;
    std::vector<double> postTable(int channel, int n) const;
    const maths::Mat3& matrix() const;

private:
    struct Response
    {
        std::vector<double> drive; // 0..1, rising
        std::vector<double> light; // 0..1, rising
    };

    maths::Vec3 averaged(const maths::Vec3& rgb) const;
    Response channelResponse(int channel, const maths::Vec3& black, const maths::Mat3& toChannels) const;
    maths::Mat3 targetPrimaries(const maths::Mat3& native) const;
    void limitMatrix();
    void requireBuilt() const;

    MatchingTarget params_;
    int round_ = 0;
    std::vector<maths::Vec3> targets_;
    std::vector<maths::Vec3> xyz_;
    bool built_ = false;
    Response responses_[3];
    maths::Mat3 matrix_{};
    double blackLift_ = 0.0;
};

} // namespace quarzel::display
