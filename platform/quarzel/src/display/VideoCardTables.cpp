/*
 * Loads gamma tables into a display's video card and reads such tables out of ICC profiles.
 * Loading and fromProfile() share one flat layout, three runs of 256 values, so a table read from
 * a profile can be handed to load() as it is. No state is kept between calls.
 */
#include "display/VideoCardTables.h"
#include "display/AttachedDisplay.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/IccProfile.h"
#include "icc/PrivateTags.h"
#include "os/DisplayList.h"
#include "os/GammaTables.h"

#include <lcms2.h>

namespace quarzel::display {

namespace {

constexpr int kLevels = 256;

} // namespace

void VideoCardTables::loadLinear(int displayId)
{
    requireAttached(displayId);
    if (!os::GammaTables::load(displayId, os::GammaRamp::identity(kLevels))) {
        core::fail(PR_ERROR_SET_LINEAR_LUTS, "the display refused a linear table");
    }
}

void VideoCardTables::load(int displayId, const quint16* table, int count)
{
    if (!table) {
        core::fail(PR_INVALID_PTR, "null pointer for table");
    }
    // Entries past the first 768 are accepted but not used.
    if (count < kEntries) {
        core::fail(PR_BAD_PARAMETER, "a table holds at least 768 entries");
    }
    requireAttached(displayId);
    os::GammaRamp ramp;
    ramp.red = QVector<quint16>(table, table + kLevels);
    ramp.green = QVector<quint16>(table + kLevels, table + 2 * kLevels);
    ramp.blue = QVector<quint16>(table + 2 * kLevels, table + 3 * kLevels);
    if (!os::GammaTables::load(displayId, ramp)) {
        core::fail(PR_ERROR_SET_LUTS, "the display refused the table");
    }
}

QVector<quint16> VideoCardTables::fromProfile(const QString& profilePath)
{
    const core::Ref<icc::IccProfile> profile = icc::IccProfile::open(profilePath);
    // The curves belong to the open profile, so they are not freed here and the profile must stay
    // open while they are evaluated. The result is null when the tag cannot be read.
    const auto* const* curves =
        static_cast<cmsToneCurve* const*>(cmsReadTag(profile->handle(), cmsSigVcgtTag));
    QVector<quint16> table(kEntries);
    for (int channel = 0; channel < 3; ++channel) {
        for (int level = 0; level < kLevels; ++level) {
            // Multiplying by 257 spreads 0-255 exactly over 16 bits: 128 gives 32896 and 255 gives
            // 65535. Without curves this value is itself the identity entry.
            const quint16 input = quint16(level * 257);
            table[channel * kLevels + level] = curves ? cmsEvalToneCurve16(curves[channel], input) : input;
        }
    }
    return table;
}

QVector<quint16> VideoCardTables::internalFromProfile(const QString& profilePath)
{
    const core::Ref<icc::IccProfile> profile = icc::IccProfile::open(profilePath);
    QVector<quint16> table = icc::readInternalTable(profile->handle());
    if (table.isEmpty()) {
        core::fail(PR_ICC_MISS_TAG, "the profile carries no monitor table");
    }
    return table;
}

} // namespace quarzel::display
