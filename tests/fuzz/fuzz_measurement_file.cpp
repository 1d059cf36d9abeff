// Measurement files from outside (".mxf", ".rmxf" and the chart measure's ".cmxf", of either
// version), read by every reader the pages hand them to: a chart's measurements, the patches of a
// white point or a linearization, a print-QA reference, a profile's anchor, a workflow file, and the
// measure-chart workflow's measurement-only file and chart layout.
#include "FuzzWorkflow.h"

#include "base/Exception.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "printer/workflow/MeasurePrintChartWorkflow.h"
#include "records/charts/TestChartInfo.h"

#include <QApplication>

#include <functional>
#include <memory>

namespace {

// Each reader gets a file object of its own, as each page opens the file anew.
void withOpenedFile(const QString& path, const std::function<void(Cxf3MeasurementFile&)>& read)
{
    std::unique_ptr<Cxf3MeasurementFile> file;
    int version = 0;
    try {
        file.reset(openMeasurementFile(path, version));
        if (file)
            read(*file);
    } catch (const Exception&) {
        // A file without a readable version is refused with a message, and a declined
        // calibration question ends the read, as on the pages.
    }
}

void readAsPrinterFile(const QString& path)
{
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    for (eWorkflowType type :
         {eWorkflowType::PrinterProfilePro, eWorkflowType::PrinterProfileOBC, eWorkflowType::PrinterQA}) {
        withOpenedFile(path, [type](Cxf3MeasurementFile& file) {
            TestChartInfo chart;
            file.load(chart, int(type));
        });
    }
    withOpenedFile(path, [](Cxf3MeasurementFile& file) {
        KcCT::PatchList_t patches;
        QMap<QString, QString> attributes;
        file.loadPatches(patches, attributes);
    });
    withOpenedFile(path, [](Cxf3MeasurementFile& file) {
        TestChartInfo reference;
        TestChartInfo measured;
        file.loadReference(reference, &measured);
    });
    withOpenedFile(path, [](Cxf3MeasurementFile& file) {
        TestChartInfo chart;
        file.loadAnchor(chart);
    });
    withOpenedFile(path, [](Cxf3MeasurementFile& file) {
        TestChartInfo chart;
        QMap<QString, QString> attributes;
        file.loadWorkflow(chart, int(eWorkflowType::PrinterProfilePro), attributes);
    });
}

void readAsMeasureChartFile(const QString& path)
{
    WorkflowModel::setWorkflowType(eWorkflowType::MeasureChart, ColorSpaceRGB);
    WorkFlow::switchTo(eWorkflowType::MeasureChart);
    MeasurePrintChartWorkflow* workflow = MeasurePrintChartWorkflow::current();
    if (!workflow)
        return;
    QMap<QString, QString> attributes;
    workflow->loadWorkflow(path, attributes);
    workflow->loadChartFromMeasurementFile(path);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    MeasurePrintChartWorkflow::registerMaker();
    startWorkflow(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        const FuzzInput input(data, size, ".mxf");
        readAsPrinterFile(input.path());
    }
    const FuzzInput input(data, size, ".cmxf");
    readAsMeasureChartFile(input.path());
    return 0;
}
