#include "scanner/pages/ScannerPageResources.h"

#include "profilepages/ProfilePageResources.h"

#include <QtGlobal>

void initScannerPageResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(scanner_pages);
        return true;
    }();
    Q_UNUSED(registered);
    // The drop hint and the warning icon come with the profile pages.
    initProfilePageResources();
}
