/*
 * Resolves display names to ids at construction, with every lookup made against the same list of
 * attached displays.
 */
#include "display/MatchedDisplays.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "display/DisplayInfo.h"

namespace quarzel::display {

namespace {

int findDisplay(const std::vector<core::Ref<DisplayInfo>>& displays, const QString& name)
{
    for (const auto& display : displays) {
        // An empty name matches nothing, so it fails just as an unknown one does.
        if (!name.isEmpty() &&
            (display->displayName().toQString() == name || display->deviceName().toQString() == name)) {
            return display->displayId();
        }
    }
    core::fail(PR_DISPLAY_NAME_ERROR, "no attached display named \"" + name.toStdString() + "\"");
}

} // namespace

MatchedDisplays::MatchedDisplays(const QString& first, const QStringList& known, const QString& second)
    : core::Object(kKind)
{
    const auto displays = DisplayInfo::attached(nullptr);
    // The ids are dropped here: the lookup only serves to throw when a known display is gone,
    // before the pair is resolved.
    for (const QString& name : known) {
        findDisplay(displays, name);
    }
    first_ = findDisplay(displays, first);
    second_ = findDisplay(displays, second);
}

} // namespace quarzel::display
