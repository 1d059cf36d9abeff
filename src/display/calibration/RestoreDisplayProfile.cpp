#include "display/calibration/RestoreDisplayProfile.h"

#include "display/calibration/DisplayProfileUtil.h"
#include "display/calibration/EizoUtil.h"

#include <QObject>

bool restoreOriginalDisplayProfile(const QString& profilePath, int displayIndex, bool original,
                                   QString& errorText)
{
    errorText.clear();
    if (!EizoUtil::getInstance()->restoreSettings(displayIndex, original)) {
        errorText += QObject::tr("Failed to restore the %1 display LUTs for display: %2")
                         .arg(original ? QStringLiteral("original") : QStringLiteral("new"))
                         .arg(displayIndex);
    }
    if (profilePath.isEmpty()) {
        errorText += QObject::tr("Empty profile name. Unable to install and activate");
        return errorText.isEmpty();
    }
    // The installation reports into a text of its own, so a failed restore
    // above is not wiped out by a good installation.
    QString installError;
    if (!DisplayProfileUtil::installDisplayProfile(profilePath, displayIndex, installError)) {
        errorText += installError + QObject::tr("Failed to install and active profile: %1").arg(profilePath);
    }
    return errorText.isEmpty();
}
