/*
 * Holds the working state of one display profile, from targets through patches and readings to the
 * finished build. Queries for targets go through the shared patch sequence, readings are converted
 * to XYZ and fed back into it, and build() turns a snapshot of what was gathered into the result
 * that save() writes. One mutex guards this state, while conversion, building and writing run
 * outside it. A build must have succeeded before save() can work; a failed one leaves the earlier
 * result in place.
 */
#include "display/DisplayProfileObject.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "maths/Colorimetry.h"
#include "maths/SpectralInput.h"

#include <cmath>
#include <string>

namespace quarzel::display {

namespace {

using maths::Vec3;

Vec3 emissiveXyzOf(const core::Color& colour)
{
    if (colour.space() == kKcColorSpaceXYZ) {
        const auto& c = colour.coordinates();
        return {c[0], c[1], c[2]};
    }
    if (colour.space() != kKcColorSpaceSpectral) {
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "a display measurement is XYZ or a spectrum");
    }
    const maths::Spectrum spectrum = maths::spectrumOf(colour);
    return maths::emissiveXyz(spectrum.values.data(), maths::gridOf(spectrum), maths::Observer::Cie1931);
}

Vec3 driveOf(const core::Color& colour)
{
    if (colour.space() != kKcColorSpaceRGB) {
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "drive values are RGB colours");
    }
    const auto& c = colour.coordinates();
    for (double value : c) {
        // Written as a negated range test so that NaN, which fails both comparisons, is refused
        // too; 0 and 255 themselves pass.
        if (!(value >= 0.0 && value <= 255.0)) {
            core::fail(PR_OUT_OF_RANGE, "a drive value lies outside 0 to 255");
        }
    }
    return {c[0], c[1], c[2]};
}

} // namespace

void KeptColours::replace(const std::vector<Vec3>& rgb)
{
    std::vector<core::Ref<core::Color>> colours;
    colours.reserve(rgb.size());
    for (const Vec3& value : rgb) {
        colours.push_back(core::Color::create(kKcColorSpaceRGB, {value[0], value[1], value[2]}));
    }
    // The new colours are all created before the old ones go, so a failure in creation leaves the
    // array as it was. objects_ holds bare pointers owned by colours_, so the two must be refilled
    // together, and an array handed out before this call must not be used after it.
    colours_ = std::move(colours);
    objects_.clear();
    for (const auto& colour : colours_) {
        objects_.push_back(colour.get());
    }
}

DisplayProfileObject::DisplayProfileObject(core::Ref<params::DisplayParams> targets)
    : Object(kKind), targets_(std::move(targets))
{
}

core::Ref<DisplayProfileObject> DisplayProfileObject::create(const params::DisplayParams& targets)
{
    return core::Ref<DisplayProfileObject>::adopt(new DisplayProfileObject(targets.copy()));
}

void DisplayProfileObject::modifyParameters(const params::DisplayParams& targets)
{
    core::Ref<params::DisplayParams> copy = targets.copy();
    std::lock_guard<std::mutex> lock(mutex_);
    // A new object takes the old one's place rather than the old one being edited, so a build
    // already running keeps the targets it started with.
    targets_ = std::move(copy);
}

core::Ref<params::DisplayParams> DisplayProfileObject::parameters() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return targets_;
}

const KeptColours& DisplayProfileObject::targetPreview(bool iterative)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Plain and iterative previews have separate arrays, so asking for one leaves the other's
    // handles intact.
    KeptColours& kept = preview_[iterative ? 1 : 0];
    kept.replace(sequence_.preview(*targets_, iterative));
    return kept;
}

const KeptColours& DisplayProfileObject::nextTarget()
{
    std::lock_guard<std::mutex> lock(mutex_);
    next_.replace(sequence_.next(*targets_));
    return next_;
}

const KeptColours& DisplayProfileObject::targetsForColors(const std::vector<Vec3>& labs)
{
    std::lock_guard<std::mutex> lock(mutex_);
    forColours_.replace(sequence_.targetsFor(*targets_, labs));
    return forColours_;
}

void DisplayProfileObject::setPatches(const std::vector<const core::Color*>& rgb,
                                      const std::vector<const core::Color*>& measured)
{
    if (rgb.empty() || rgb.size() != measured.size()) {
        core::fail(PR_BAD_PARAMETER, "each drive value needs one measurement");
    }
    // Readings collect here first, so one bad entry refuses the whole call and the sequence gains
    // none of it.
    std::vector<MeasuredPatch> batch;
    batch.reserve(rgb.size());
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        const Vec3 xyz = emissiveXyzOf(*measured[i]);
        if (!std::isfinite(xyz[0]) || !std::isfinite(xyz[1]) || !std::isfinite(xyz[2]) || xyz[1] < 0.0) {
            core::fail(PR_OUT_OF_RANGE, "measurement " + std::to_string(i) + " is not a light");
        }
        batch.push_back({driveOf(*rgb[i]), xyz, 1});
    }
    std::lock_guard<std::mutex> lock(mutex_);
    sequence_.add(batch);
}

void DisplayProfileObject::setFlare(const std::vector<const core::Color*>& measured, double ambient)
{
    if (measured.empty() || !std::isfinite(ambient) || ambient < 0.0) {
        core::fail(PR_BAD_PARAMETER, "flare needs measurements and an ambient level of 0 or more");
    }
    Vec3 sum{};
    for (const core::Color* colour : measured) {
        const Vec3 xyz = emissiveXyzOf(*colour);
        if (!std::isfinite(xyz[1]) || xyz[1] < 0.0) {
            core::fail(PR_OUT_OF_RANGE, "a flare measurement is not a light");
        }
        for (int i = 0; i < 3; ++i) {
            // Dividing each reading by the count gives the mean directly: Y readings of 0.2 and
            // 0.4 add 0.1 and 0.2, a flare of 0.3.
            sum[i] += xyz[i] / double(measured.size());
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    flare_ = sum;
    ambient_ = ambient;
}

void DisplayProfileObject::build()
{
    std::vector<MeasuredPatch> patches;
    core::Ref<params::DisplayParams> targets;
    std::optional<Vec3> flare;
    core::Ref<core::ProgressControl> progress;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        patches = sequence_.measurements();
        targets = targets_;
        flare = flare_;
        progress = progress_;
    }
    // Runs without the lock, so other calls can go on meanwhile; patches added during the build
    // wait for the next one. The local references keep the targets and the progress control alive
    // even if the object's own are replaced.
    DisplayProfileBuild built = DisplayProfileBuild::build(*targets, patches, flare, progress.get());
    std::lock_guard<std::mutex> lock(mutex_);
    built_ = std::move(built);
}

void DisplayProfileObject::setProgressControl(core::ProgressControl* progress)
{
    std::lock_guard<std::mutex> lock(mutex_);
    progress_ =
        progress ? core::Ref<core::ProgressControl>::share(progress) : core::Ref<core::ProgressControl>();
}

void DisplayProfileObject::save(const QString& cxf, const QString& path) const
{
    std::optional<DisplayProfileBuild> built;
    int version = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied out so that the writing works on its own build, unaffected by one that finishes
        // meanwhile.
        built = built_;
        version = targets_->profileVersion();
    }
    if (!built) {
        core::fail(PR_OBJECT_NOT_INITIALIZED, "the display profile is not built yet");
    }
    // The version chosen since the build (the profile page comes after the
    // measurement's build) is the one the file gets.
    built->save(cxf, path, version);
}

std::vector<MeasuredPatch> DisplayProfileObject::measurements() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return sequence_.measurements();
}

} // namespace quarzel::display
