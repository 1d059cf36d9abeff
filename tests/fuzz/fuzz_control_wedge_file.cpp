// Printer workflow files from outside as the profile-settings page opens them: a profile workflow
// of the chart, brightener data, settings and light, or a print-QA workflow of a control wedge and
// its reference, whose conditions go on to the data analysis.
#include "FuzzWorkflow.h"

#include "colour/ReferenceProfiles.h"
#include "printer/profilesettings/CreateProfileWorkflowModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "records/qa/PrinterQAInfo.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWorkflow(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".pwxf");
    // Fresh records for every file, as the page has after a new workflow.
    TestChartInfo chart;
    chart.setColorSpace(ColorSpaceCMYK);
    OBCInfo obc;
    ProfileSettingsInfo settings;
    settings.setDefaults(true);
    LightingInfo lighting;
    PrinterQAInfo qa;
    CreateProfileWorkflowModel model(&chart, &obc, &settings, &lighting);
    QMap<QString, QString> attributes;
    model.loadProfileWorkflow(input.path(), qa, attributes);
    return 0;
}
