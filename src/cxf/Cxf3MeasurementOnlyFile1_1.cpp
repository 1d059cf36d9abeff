#include "cxf/Cxf3MeasurementOnlyFile1_1.h"

#include "colour/MeasuredColorValue.h"
#include "cxf/CxfFactory.h"
#include "cxf/CxfVersions.h"
#include "printer/charts/TestChartInfo.h"

#include <QFileInfo>

Cxf3MeasurementOnlyFile1_1::Cxf3MeasurementOnlyFile1_1(LogStream* log) : Cxf3MeasurementFile1_1(log) {}

bool Cxf3MeasurementOnlyFile1_1::saveConditionMeasurements(TestChartInfo& chart)
{
    KcCT::PatchList_t& patches = chart.currentPatches();
    KcCT::MeasuredColorValue* first = nullptr;
    const bool measured = !patches.isEmpty() && patches.first().measuredColor(0u, first);
    if (measured || !workflowFlag_) {
        return Cxf3MeasurementFile1_1::saveConditionMeasurements(chart);
    }
    return addPlaceholderMeasurement();
}

bool Cxf3MeasurementOnlyFile1_1::loadMeasurements(TestChartInfo& chart, int workflowType)
{
    return !loadsMeasurements() || Cxf3MeasurementFile1_1::loadMeasurements(chart, workflowType);
}

Cxf3MeasurementOnlyFile1_1* createMeasurementOnlyFile(const QString& path, int version)
{
    if (version != 3) {
        return nullptr;
    }
    auto* file = new Cxf3MeasurementOnlyFile1_1(CxfFactory::colorLog());
    file->setFilePath(path);
    return file;
}

Cxf3MeasurementOnlyFile1_1* openMeasurementOnlyFile(const QString& path, int& version)
{
    version = CxfVersions::getCxfFileVersion(path);
    Cxf3MeasurementOnlyFile1_1* file = createMeasurementOnlyFile(path, version);
    if (file) {
        file->setName(QFileInfo(path).completeBaseName());
    }
    return file;
}
