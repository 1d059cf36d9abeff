// The inputs of the data comparison from outside: each file taken as the CGATS file, the CxF
// measurement file and the profile a user opens for data set A or B, then the two sets paired by
// their targets, as the compare page does.
#include "FuzzWorkflow.h"

#include "analysis/DataAnalysisModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/qa/PrinterQAInfo.h"

#include <QApplication>

namespace {

void compare(DataAnalysisModel& model)
{
    KcCT::PatchList_t first = model.getDataSetA();
    KcCT::PatchList_t second = model.getDataSetB();
    model.matchDataSets(first, second);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWorkflow(eWorkflowType::DataAnalysis, ColorSpaceCMYK);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TestChartInfo chart;
    chart.setColorSpace(ColorSpaceCMYK);
    PrinterQAInfo printerQA;
    DisplayQAReferenceInfo displayQA;
    DataAnalysisModel model(&chart, &printerQA, &displayQA);
    // The file as either set, by each reader: the sets then pair as two files of one chart do.
    const FuzzInput cgats(data, size, ".txt");
    const FuzzInput measurements(data, size, ".mxf");
    const FuzzInput profile(data, size, ".icc");
    for (DataSetType set : {kDataSetA, kDataSetB})
        model.loadCgatsFile(cgats.path(), set);
    compare(model);
    for (DataSetType set : {kDataSetA, kDataSetB})
        model.loadCxfMeasurementFile(measurements.path(), set);
    compare(model);
    for (DataSetType set : {kDataSetA, kDataSetB})
        model.loadProfile(profile.path(), set);
    compare(model);
    return 0;
}
