/*
 * Asks the colour engine for display colours and turns what it returns into patches. Profiling
 * needs setProfileObject first; nextTargets then appends whatever the object hands out, so
 * repeated calls move through its sequence. The uniformity colours need no object: they come from
 * the two constants below and replace the list instead of extending it.
 */
#include "engine/QuarzelTarget.h"

#include "KcDisplayMatching.h"
#include "colour/PatchVec.h"
#include "colour/RgbColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

namespace {

// The uniformity page measures five greys, 15 % of full drive apart.
constexpr int kUniformityStepPercent = 15;
constexpr int kUniformityLevels = 5;

void logDisplayError(const QString& location, const QString& message)
{
    loggerForFile(Customization::displayLogFileName())->error(location, message);
}

} // namespace

QuarzelTarget::~QuarzelTarget() = default;

bool QuarzelTarget::nextTargets(KcCT::PatchList_t& patches)
{
    if (!m_profileObject) {
        logDisplayError(TINTORRA_LOG_LOCATION,
                        QStringLiteral("Must setProfileObject(KcDisplayProfileObjectRef) first."));
        return false;
    }
    // Starts at -1 so that a call which leaves the count unset is taken as a failure even when the
    // status stays 0.
    int count = -1;
    int status = 0;
    KcColorRef* colours = KcDisplayProfileObjectGetNextTarget(m_profileObject, &count, &status);
    if (count < 0 || status != 0) {
        logDisplayError(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("KcDisplayProfileObjectGetNextTarget failed. Error Code: %1.").arg(status));
        return false;
    }
    // A null array with status 0 is the end of the sequence, not an error, so nothing is logged.
    if (!colours) {
        return false;
    }
    KcCT::PatchVec targets(patches);
    if (!targets.kcAddTargets(colours, count)) {
        logDisplayError(TINTORRA_LOG_LOCATION, QStringLiteral("Failed append display target"));
        return false;
    }
    return true;
}

bool QuarzelTarget::uniformityTargets(KcCT::PatchList_t& patches)
{
    // Cleared before the engine is asked, so that the failure return below leaves an empty list.
    patches.clear();
    int count = 0;
    int status = 0;
    KcColorRef* colours =
        KcDisplayUniformityGetPrimaryTarget(kUniformityStepPercent, kUniformityLevels, &count, &status);
    if (status != 0 || !colours || count == 0) {
        return false;
    }
    KcCT::Patch patch;
    for (int i = 0; i < count; ++i) {
        KcCT::RgbColorValue value;
        value.setKcColorChecked(colours[i]);
        patch.setTargetColor(value);
        patches.append(patch);
    }
    return true;
}
