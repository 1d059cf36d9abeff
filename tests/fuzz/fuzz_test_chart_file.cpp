// Test-chart files from outside (".txf"), read by the measuring page into the chart it measures and
// laid out for its instrument.
#include "FuzzWorkflow.h"

#include "printer/measurement/MeasurementModel.h"
#include "records/charts/TestChartInfo.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWorkflow(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".txf");
    TestChartInfo chart;
    MeasurementModel model(nullptr, &chart);
    model.loadTestChartFile(QFileInfo(input.path()));
    return 0;
}
