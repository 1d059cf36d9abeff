/*
 * Maps the number of solids to a workspace profile path and has the engine wrapper write the
 * profile there.
 */
#include "profiling/creation/CmykPlusNProfile.h"

#include "assets/ProfilesDirectory.h"
#include "engine/QuarzelSDKWrapper.h"

QString CmykPlusNProfile::pathFor(int solidCount)
{
    ProfilesDirectory* profiles = ProfilesDirectory::getInstance();
    switch (solidCount) {
    case 6:
        return profiles->cmyk1ProfilePath();
    case 7:
        return profiles->cmyk2ProfilePath();
    case 8:
        return profiles->cmyk3ProfilePath();
    case 9:
        return profiles->cmyk4ProfilePath();
    default:
        return {};
    }
}

bool CmykPlusNProfile::create(const KcCT::PatchList_t& solids, QString* errorMessage)
{
    // A count outside 6 to 9 gives an empty path, so this returns false without calling the engine
    // or touching errorMessage.
    const QString path = pathFor(solids.size());
    return !path.isEmpty() &&
           QuarzelSDKWrapper::instance()->createCmykPlusNProfile(solids, path, errorMessage);
}
