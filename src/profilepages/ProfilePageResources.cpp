/*
 * The initialiser of a function-local static does the registration, so it runs once.
 */
#include "profilepages/ProfilePageResources.h"

#include <QtGlobal>

void initProfilePageResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(profilepages);
        return true;
    }();
    Q_UNUSED(registered);
}
