#pragma once

#include "colour/ReferenceProfiles.h"
#include "cxf/CalibrationQuestion.h"
#include "cxf/CxfWrapper.h"
#include "services/Customization.h"
#include "workflow/WorkflowTypes.h"

#include <QCoreApplication>

// The main window run as the program runs it: under the program's own name, the
// workflow enums known to queued signals, the build's reference profiles, and
// chart files read through the given calibration-standard answer.
inline void prepareMainWindowTest(CalibrationQuestion* calibrationQuestion)
{
    QCoreApplication::setOrganizationName(Customization::instance()->organizationName());
    QCoreApplication::setApplicationName(Customization::instance()->applicationName());
    qRegisterMetaType<eWorkflowStep>();
    qRegisterMetaType<eWorkflowType>();
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    CxfWrapper::setCalibrationQuestion(calibrationQuestion);
}
