#include "display/AttachedDisplay.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "os/DisplayList.h"

#include <string>

namespace quarzel::display {

void requireAttached(int displayId)
{
    os::DisplayRecord record;
    if (!os::DisplayList::find(displayId, &record)) {
        core::fail(PR_DISPLAY_NAME_ERROR, "display " + std::to_string(displayId) + " is not attached");
    }
}

} // namespace quarzel::display
