#pragma once

#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "engine/EngineBlackCurvePresets.h"
#include "profiling/creation/CreateProfileThread.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QSignalSpy>

// The engine's presets and reference profiles, the calibration question
// answered, and the professional printer workflow on a CMYK chart, as the
// printer profile builds run in the program.
inline void enterPrinterProfileBuilds(CalibrationQuestion* answerer)
{
    EngineBlackCurvePresets::install();
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    CxfWrapper::setCalibrationQuestion(answerer);
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
}

// A printer profile built on the profile-creation thread at path; empty when the build failed.
inline QString buildPrinterProfile(TestChartInfo* chart, ProfileSettingsInfo* settings, LightingInfo* light,
                                   const QString& path)
{
    CreateProfileThread thread{int(eWorkflowType::PrinterProfilePro), int(eWorkflowStep::IccProfile)};
    QSignalSpy finished(&thread, &CreateProfileThread::sgProfilingThreadFinished);
    thread.startPrinterProfile(chart, settings, light, path);
    while (finished.isEmpty())
        finished.wait(20);
    thread.wait();
    return finished.first().at(0).toBool() ? path : QString();
}
