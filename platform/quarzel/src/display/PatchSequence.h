#pragma once

#include "maths/Matrix3.h"
#include "params/DisplayParams.h"

#include <array>
#include <map>
#include <vector>

namespace quarzel::display {

// One drive value (RGB 0-255) and the mean of its emissive measurements
// (XYZ, cd/m²).
struct MeasuredPatch
{
    maths::Vec3 rgb{};
    maths::Vec3 xyz{};
    int count = 0;
};

// What a display is measured with, batch by batch, and what has been measured
// so far. The first batch is the initial set; once it is measured a
// provisional calibration is fitted from it, and the second batch is a grey
// ramp through that calibration (a table profile adds its grid, through the
// calibration too). The measuring loop asks for one further set only, so
// ramp and grid travel together. Not thread-safe: the owning object locks.
class PatchSequence
{
public:
    enum class Stage
    {
        Initial,
        Verification,
        Complete
    };

    static constexpr int kVerificationLevels = 11;

    Stage stage() const noexcept { return stage_; }

    // The next batch to measure; empty once everything is measured.
    std::vector<maths::Vec3> next(const params::DisplayParams& targets);
    // The initial set, or the grid of a table profile (empty for a matrix
    // profile), through the calibration fitted so far.
    std::vector<maths::Vec3> preview(const params::DisplayParams& targets, bool iterative) const;
    // Drive values that show L*a*b* colours (D50 connection space) on the
    // measured display. Throws PR_OBJECT_NOT_INITIALIZED before white, black
    // and the primaries are measured.
    std::vector<maths::Vec3> targetsFor(const params::DisplayParams& targets,
                                        const std::vector<maths::Vec3>& labs) const;

    // Adds a measured batch; a drive value met before is averaged in.
    void add(const std::vector<MeasuredPatch>& batch);
    std::vector<MeasuredPatch> measurements() const;

    // The fixed sets, as drive values 0-255.
    static std::vector<maths::Vec3> initialSet(int size);
    static std::vector<maths::Vec3> grid(int levels);

private:
    using Key = std::array<long long, 3>;

    Stage stage_ = Stage::Initial;
    bool verificationIssued_ = false;
    std::map<Key, MeasuredPatch> sums_;
};

} // namespace quarzel::display
