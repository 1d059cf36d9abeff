#include "display/calibration/QuitDisplayHandler.h"

#include "display/calibration/DisplayProfileUtil.h"
#include "display/calibration/RestoreDisplayProfile.h"
#include "logging/Logger.h"
#include "os/GammaTables.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "workflow/WorkflowModel.h"

#include <QFileInfo>

namespace {

bool isDisplayWorkflow(int type)
{
    return type >= 1 && type <= 4;
}

} // namespace

QuitDisplayHandler::QuitDisplayHandler(DisplayProfileOptionsInfo* options)
    : QObject(nullptr), m_options(options)
{
}

void QuitDisplayHandler::aboutToQuit()
{
    if (!m_options || !isDisplayWorkflow(int(WorkflowModel::workflowType()))) {
        return;
    }
    Utilities::instance()->restoreScreenSaver();
    emit sgReleaseKeepAwake();
    QString profile = m_options->pendingProfilePath();
    if (!QFileInfo(profile).isFile()) {
        profile = m_options->previousProfilePath();
    }
    // A profile of another program loads no table here: the display gets
    // back the table it had when this program first changed it, so a
    // calibration made by another tool survives the run.
    if (!QFileInfo(profile).isFile()) {
        os::GammaTables::restoreStartingTables();
        return;
    }
    QString error;
    const bool installed = restoreOriginalDisplayProfile(profile, m_options->displayIndex(), false, error);
    DisplayProfileUtil::keepForeignCalibration(profile, true);
    loggerForFile(Customization::displayLogFileName())
        ->info(QStringLiteral("Installing and Loading profile with name [ %1 ] with result [%2]")
                   .arg(profile)
                   .arg(installed ? 1 : 0));
}
