// Display measurement files from outside (".dmxf", ".pmxf", a display patch set ".dptf"), read as
// the patch-set step (its options and patch kinds) and the measurement step (every option group
// with the measurements and flare) read them, each into records of its own.
#include "FuzzWorkflow.h"

#include "display/pages/DisplayMeasurementCxf.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWorkflow(eWorkflowType::DisplayProfile, ColorSpaceRGB);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".dmxf");
    for (eWorkflowStep step : {eWorkflowStep::MonitorPatchSet, eWorkflowStep::DisplayMeasurement}) {
        DisplayProfileOptionsInfo options;
        DisplayMeasurementInfo measurements;
        QMap<QString, QString> attributes;
        loadDisplayMeasurements(input.path(), options, measurements, int(step), &attributes);
    }
    return 0;
}
