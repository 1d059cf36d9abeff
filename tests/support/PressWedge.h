// A control wedge as the world's press prints it: the sheet of its laid-out patches, and the press's
// own measurement of the wedge colours written as a reference of the printing condition.
#pragma once

#include "CorvaneSim.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "devices/DeviceCenter.h"
#include "printer/measurepages/PatchGridScene.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "support/MeasuringPageRun.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QDir>

namespace PressWedge {

// The print QA workflow at its Measurement step over a fresh simulated world whose clock runs out
// at once, the instruments' readings judged in one measuring condition.
inline void startMeasuringStep(unsigned seed)
{
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    CorvaneSim::World::instance().setTimeScale(0);
    CorvaneSim::World::instance().reset(seed);
    PatchGridScene::setMarkerGlideMilliseconds(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
    WorkFlow::switchTo(eWorkflowType::PrinterQA);
    WorkFlow::getInstance()->setMeasurementConditionFlag(0, false);
    MeasuringPageRun::useStyleForPictures();
}

// The reflectance the press prints for the patch's CMYK target; empty without a target.
inline QVector<double> printed(const CorvaneSim::PrinterModel& press, const KcCT::Patch& patch)
{
    KcCT::ColorValue* target = nullptr;
    if (!patch.firstTargetColor(target))
        return {};
    const QVector<double>& c = target->coordinates();
    return press.cmyk(c[0] / 100, c[1] / 100, c[2] / 100, c[3] / 100);
}

// Each patch printed at the page, row and column it was laid out at.
inline CorvaneSim::PrintedSheet sheet(const KcCT::PatchList_t& laidOut, const CorvaneSim::PrinterModel& press)
{
    QVector<CorvaneSim::PrintedSheet::Page> pages;
    for (const KcCT::Patch& patch : laidOut) {
        const KcCT::PatchLocation& at = patch.location();
        if (pages.size() < at.page())
            pages.resize(at.page());
        CorvaneSim::PrintedSheet::Page& page = pages[at.page() - 1];
        if (page.size() <= at.row())
            page.resize(at.row() + 1);
        if (page[at.row()].size() <= at.column())
            page[at.row()].resize(at.column() + 1);
        page[at.row()][at.column()] = printed(press, patch);
    }
    return CorvaneSim::PrintedSheet::fromSpectra(pages);
}

// A measured chart written as a measurement file into the reference measurements folder; the
// file's path, empty when it failed. A reference carries the standard of the instrument that took
// it: a chart that names none is written as measured to KcGA.
inline QString saveReference(TestChartInfo& chart, const QString& name)
{
    if (chart.measurementCalibration() <= 0)
        chart.setMeasurementCalibration(1, 13);
    const QString folder = WorkspaceUtilities::referenceMeasurementsPath(1);
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(name);
    Cxf3MeasurementFile1_1 writer(nullptr);
    writer.setFilePath(file);
    return writer.saveAndWrite(chart, {}) ? file : QString();
}

// The press's measurement of the wedge's colours under M0 and M1, the first `drop` of them left
// out, written into the reference measurements folder.
inline QString writeReference(const CorvaneSim::PrinterModel& press, int wedge, const QString& name, int drop)
{
    TestChartInfo chart;
    chart.setColorSpace(1);
    chart.setPrinterName(QStringLiteral("Press"));
    KcCT::PatchList_t patches = ControlWedgeCatalogue::wedgePatches(wedge).mid(drop);
    for (KcCT::Patch& patch : patches) {
        KcCT::SpectralColorValue spectrum(printed(press, patch), 1);
        for (KcCT::eIlluminationMode condition : {KcCT::kIlluminationM0, KcCT::kIlluminationM1}) {
            auto* lab = new KcCT::LabColorValue;
            spectrum.convertTo(*lab, 1, 0);
            patch.addMeasurement(condition, lab);
        }
    }
    chart.setCorePatches(patches);
    return saveReference(chart, name);
}

} // namespace PressWedge
