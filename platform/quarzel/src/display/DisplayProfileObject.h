#pragma once

#include "core/Color.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "display/DisplayProfileBuild.h"
#include "display/PatchSequence.h"
#include "params/DisplayParams.h"

#include <QString>

#include <mutex>
#include <optional>
#include <vector>

namespace quarzel::display {

// Colours lent out as an array: kept until the same query is answered again
// or the holder goes. The C interface hands out `objects()` as its handle
// array.
class KeptColours
{
public:
    // RGB colours of the drive values; the previous ones are released.
    void replace(const std::vector<maths::Vec3>& rgb);
    core::Object* const* objects() const noexcept { return objects_.empty() ? nullptr : objects_.data(); }
    int count() const noexcept { return int(objects_.size()); }

private:
    std::vector<core::Ref<core::Color>> colours_;
    std::vector<core::Object*> objects_;
};

// The display-profile object: the targets of one display profile (a copy of
// the parameters it was made or modified with), the sequence of patches to
// measure and the measurements taken. Every call locks, so a worker may use
// it while the GUI thread asks for targets.
class DisplayProfileObject : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("dpob");

    static core::Ref<DisplayProfileObject> create(const params::DisplayParams& targets);

    // Keeps the measurements; only the targets change.
    void modifyParameters(const params::DisplayParams& targets);
    // The current targets (a copy the object keeps).
    core::Ref<params::DisplayParams> parameters() const;

    // Each answers into the object's own array for that query.
    const KeptColours& targetPreview(bool iterative);
    const KeptColours& nextTarget();
    const KeptColours& targetsForColors(const std::vector<maths::Vec3>& labs);

    // Emissive measurements of drive values, checked before anything is
    // kept; `measured` holds XYZ or spectral colours.
    void setPatches(const std::vector<const core::Color*>& rgb,
                    const std::vector<const core::Color*>& measured);
    // The averaged measurements, one per drive value.
    std::vector<MeasuredPatch> measurements() const;

    // Readings of the screen's own light in the room (XYZ or spectral), and
    // the room's illuminance in lux; replaces earlier ones.
    void setFlare(const std::vector<const core::Color*>& measured, double ambient);
    // Builds from everything measured so far; the object stays usable while
    // it runs, so a worker may build while the GUI thread asks for targets.
    void build();
    // The progress control later builds raise and test for a stop; null
    // for none.
    void setProgressControl(core::ProgressControl* progress);
    // Throws core::Error 33 before a build.
    void save(const QString& cxf, const QString& path) const;

private:
    explicit DisplayProfileObject(core::Ref<params::DisplayParams> targets);

    mutable std::mutex mutex_;
    core::Ref<params::DisplayParams> targets_;
    PatchSequence sequence_;
    KeptColours preview_[2];
    KeptColours next_;
    KeptColours forColours_;
    std::optional<maths::Vec3> flare_;
    double ambient_ = 0.0;
    std::optional<DisplayProfileBuild> built_;
    core::Ref<core::ProgressControl> progress_;
};

} // namespace quarzel::display
