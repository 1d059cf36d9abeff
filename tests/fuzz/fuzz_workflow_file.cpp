// Printer workflow files from outside (a profile workflow with its brightener data, and a print-QA
// workflow, each a CxF3 text): read by every reader the workflow files go through, each into
// records of its own.
#include "FuzzWorkflow.h"

#include "colour/ReferenceProfiles.h"
#include "colour/ViewingIlluminant.h"
#include "cxf/CxfWrapper.h"
#include "engine/QuarzelSDKWrapper.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowTypes.h"

#include <QApplication>

namespace {

constexpr int kObcWorkflow = int(eWorkflowType::PrinterProfileOBC);

void readPrinterWorkflow(const QString& text)
{
    ProfileBuildEngine& engine = *QuarzelSDKWrapper::instance()->profileBuildEngine();
    TestChartInfo chart;
    chart.setColorSpace(1);
    OBCInfo obc;
    ProfileSettingsInfo settings;
    settings.setDefaults(true);
    KcCT::ViewingIlluminant lighting;
    QMap<QString, QString> attributes;
    CxfWrapper::instance()->deserializePrinterWorkflowFromCxf(engine, text, chart, obc, settings, lighting,
                                                              kObcWorkflow, attributes);
}

void readBrightenerData(const QString& text, bool anchor)
{
    KcCT::PatchList_t measured;
    KcCT::PatchList_t greys;
    QMap<QString, QString> attributes;
    int standard = 1;
    CxfWrapper::instance()->deSerializeOBCDataFromCxf(text, measured, greys, attributes, standard, anchor,
                                                      kObcWorkflow);
}

void readPrinterQA(const QString& text)
{
    PrinterQAInfo qa;
    QMap<QString, QString> attributes;
    CxfWrapper::instance()->deSerializePrinterQAWorkflowFromCxf(text, qa, attributes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The readers' records and logs look for a widgets application, as in the program.
    startWidgetsApplication();
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    static FileStandardAnswer answer;
    CxfWrapper::setCalibrationQuestion(&answer);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, TestChartColorSpace(1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    readPrinterWorkflow(text);
    for (bool anchor : {false, true}) {
        try {
            readBrightenerData(text, anchor);
        } catch (const CalibrationCanceled&) {
            // The question's refusal reaches the caller, which the program's import handles.
        }
    }
    readPrinterQA(text);
    return 0;
}
