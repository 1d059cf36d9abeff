/*
 * Automation is on only when TINTORRA_AUTOMATION is exactly "1"; unset means off.
 */
#include "os/Automation.h"

#include <QByteArray>

namespace os {

bool Automation::isEnabled()
{
    return qgetenv("TINTORRA_AUTOMATION") == "1";
}

} // namespace os
