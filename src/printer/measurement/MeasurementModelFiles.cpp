// Measurement files: applying CxF measurement files and the CxF data of
// profiles, CGATS loads, averaging, and saving as CxF or CGATS. Every load
// reads into a separate chart definition and replaces the shared one only
// when it succeeded, so a refused or cancelled file leaves the chart as it was.
#include "printer/measurement/MeasurementModel.h"

#include "printer/measurement/ChartCheckView.h"

#include "base/Exception.h"
#include "cgats/CGATSFile.h"
#include "cgats/CGATSHeaderInfo.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSVersion.h"
#include "colour/LabColorValue.h"
#include "colour/PatchVec.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/patchsets/PatchSetModel.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowChart.h"
#include "workflow/WorkflowModel.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Falls back to the name Qt holds for the application when no Customization instance exists, so a
// message box still gets a title.
QString applicationName()
{
    const Customization* customization = Customization::instance();
    return customization ? customization->applicationName() : QCoreApplication::applicationName();
}

// Lets the workflow judge a chart that has been read but not yet put in place of the shared one.
// Without a workflow instance there is nothing to check against, and the chart passes.
bool acceptedByWorkflow(TestChartInfo& chart)
{
    if (!WorkFlow::hasInstance())
        return true;
    ChartCheckView view(chart);
    return WorkFlow::getInstance()->checkChartColorSpace(view);
}

// Leaves the message to the workflow when there is one; the native box is the fallback for running
// without it.
void showCritical(const QString& text)
{
    if (WorkFlow::hasInstance())
        WorkFlow::getInstance()->showCritical(text);
    else
        NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(nullptr), applicationName(), text,
                                             QMessageBox::Ok);
}

} // namespace

// Runs in two phases: up to the assignment to m_chart a refusal costs nothing, after it the new
// chart is in place and the rest works on it. The message is filled only when print QA finds no
// matching wedge; on the other failures it stays as the caller passed it.
bool MeasurementModel::deSerializeAndUpdate(Cxf3MeasurementFile* file, QString& message)
{
    animateLoadSteps();
    if (!file)
        return false;
    // Starts as a copy of the current chart, so whatever the file does not set keeps its present
    // value.
    TestChartInfo loaded(*m_chart);
    QMap<QString, QString> attributes;
    const bool good = file->load(loaded, workflowType()) && file->getCustomAttributes(attributes);
    if (!good)
        return false;
    if (!acceptedByWorkflow(loaded))
        return false;
    const QString noWedge =
        tr("The patch count and target color values do not match those of a supported control wedge.");
    // Print QA takes only wedges: a file of another chart is refused before it replaces anything.
    if (workflowType() == kPrinterQA &&
        ControlWedgeCatalogue::detectControlWedge(loaded.currentPatches(), loaded.measurementDevice()) < 0) {
        message = noWedge;
        return false;
    }
    *m_chart = loaded;
    // The remembered standards are keyed by patch index and condition. Kept across the
    // replacement, an entry for patch 5 of the old chart would be applied to patch 5 of the new
    // one.
    forgetAllTags();
    // Only a committed file may change the strip-reader layout and, through
    // its colour space, the workflow's.
    readChartLayoutAttributes(attributes);
    // Drops the workflow's conditions for data set 0 before applyLoadedMeasurements, which settles
    // them anew from the new patches for profile optimization and print QA.
    if (WorkFlow::hasInstance())
        WorkFlow::getInstance()->removeMeasurementCondition(0);
    if (!applyLoadedMeasurements(file)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("deSerializeAndUpdate() failed. File: %1").arg(file->filePath()));
        return false;
    }
    emit sgSetMeasurementCalibration(eDeviceCalibrationStandard(m_chart->measurementCalibration()));
    // The wedge test above worked on the separate copy and announced nothing. This one runs on the
    // chart now in place, after its layout, and announces the wedge it finds.
    if (workflowType() == kPrinterQA && !detectControlWedge()) {
        message = noWedge;
        return false;
    }
    return true;
}

// Brings the model in line with a chart that already sits in m_chart: layout first, then the steps
// of the workflow kind, then the signals. The file serves only to tell the device mode, so null is
// accepted and merely skips that signal.
bool MeasurementModel::applyLoadedMeasurements(Cxf3MeasurementFile* file)
{
    animateLoadSteps();
    const int type = workflowType();
    // Measuring a reference chart keeps the layout and the patch places as loaded. Print QA gets
    // the layout but no new places; the other workflow kinds get both.
    if (type != kMeasureReferenceChart) {
        layoutChart();
        if (type != kPrinterQA)
            assignPatchLocations();
    }
    KcCT::PatchList_t& list = patches();
    if (type == toInt(eWorkflowType::PrinterProfileOptimization)) {
        emit sgUpdateColorGroupsView(m_chart->spotCount() >= 1, m_chart->imageCount() >= 1);
        // The readings are optimized against the profile the chart was made from; without it
        // their targets cannot be given in the printer's colours.
        if (!PatchSetModel::loadOptimizeProfile(*m_chart, m_chart->optimizeProfile(), false))
            return false;
        // From here on the optimization profile is known to be loaded; convertLabTargetsToDevice
        // below relies on it for each patch.
        settleConditionsOfDataSet0(false);
        convertLabTargetsToDevice(list);
    } else if (type == kPrinterQA && !list.isEmpty()) {
        // The order matters: the conditions of data set 0 must be settled before the reference
        // takes its choice and before getMeasurementCondition(0) is read for the readings, which
        // are data set 2 of the analysis.
        settleConditionsOfDataSet0(false);
        takeReferenceConditionChosen();
        if (WorkFlow::hasInstance())
            handAnalysisCondition(2, WorkFlow::getInstance()->getMeasurementCondition(0));
    }
    // The first patch stands for the whole file: if it holds an M2 measurement the mode is 3,
    // otherwise 2. The count check keeps first() from being called on an empty list.
    if (file && file->patchCount() > 0)
        emit sgUpdateDeviceControl(m_chart->measurementDevice(), deviceControlModeOf(file->patches().first()),
                                   m_chart->title());
    emit sgMeasurementFileLoaded();
    emit sgTestChartInfoUpdated();
    emit sgUpdateView();
    return true;
}

// Replaces the Lab targets by colours of the optimization profile's device space, in place. The
// first patch that fails ends the whole pass: if patch 10 cannot be converted, the patches before
// it have device targets and the later ones keep theirs. The caller is not told and goes on.
void MeasurementModel::convertLabTargetsToDevice(KcCT::PatchList_t& list)
{
    const QString profile = m_chart->optimizeProfile();
    for (KcCT::Patch& patch : list) {
        KcCT::ColorValue* target = nullptr;
        // The static_cast below depends on this request for a Lab target; asking for another
        // colour space here would make the cast invalid.
        if (!patch.targetColor(kKcColorSpaceLab, target))
            return;
        KcCT::ColorValue* device = nullptr;
        if (!static_cast<KcCT::LabColorValue*>(target)->convertToDevice(profile, device) || !device) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Could not convert Labs to the colorspace using profile %1").arg(profile));
            return;
        }
        // The converted colour belongs to this function and is freed at the end of each pass
        // through the loop, also if setTargetColor throws.
        std::unique_ptr<KcCT::ColorValue> owned(device);
        patch.setTargetColor(*owned);
    }
}

// Takes the same path as a measurement file once the CxF data is out of the profile. Failures are
// only logged; the message text from deSerializeAndUpdate goes no further than this function.
bool MeasurementModel::loadMeasurementsFromProfile(const QString& path)
{
    animateLoadSteps();
    int version = 0;
    std::unique_ptr<Cxf3MeasurementFile> file(openMeasurementFileFromProfile(path, version));
    const QString name = QFileInfo(path).fileName();
    if (!file) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Unsupported version of CxF data in profile %1.").arg(name));
        return false;
    }
    QString message;
    if (!deSerializeAndUpdate(file.get(), message)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to deSerialize and update from profile %1.").arg(name));
        return false;
    }
    // Stays -1, the value for a standard that is not set, unless the file supplies one. This
    // signal follows the one deSerializeAndUpdate sent with the chart's standard, so listeners end
    // up with the file's own.
    int standard = -1;
    file->calibrationStandard(standard);
    emit sgSetMeasurementCalibration(eDeviceCalibrationStandard(standard));
    return true;
}

// Reads into a copy and leaves replacing the shared chart to commitCgatsChart. The reader's result
// decides the return code, and just the default branch commits.
int MeasurementModel::loadCgatsFile(const QString& path)
{
    CGATSOptionsInfo options;
    std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(path, options));
    if (!reader) {
        showCritical(tr("Error opening CGATS file: \n\n%1.").arg(path));
        return 5;
    }
    TestChartInfo loaded(*m_chart);
    CGATSHeaderInfo header;
    const int code = reader->load(path, loaded, &header);
    switch (code) {
    case CGATSFile::kDeclined:
        mainLog()->info(QStringLiteral("user canceled declaring measurements in CGATS file: %1").arg(path));
        return 1;
    case CGATSFile::kError:
    case CGATSFile::kLayoutMismatch:
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error reading CGATS file: %1").arg(path));
        // The reader's code is passed on unchanged, so callers can tell a read error from a layout
        // mismatch.
        return code;
    case CGATSFile::kCarriageReturnsOnly: {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Upgrading CGATS file with <CR> line endings: \n\n%1.").arg(path));
        // Receives the result of the nested load of the upgraded copy. That result is returned as
        // it is, so a cancel there comes back as 1 and is not reported as a line ending problem.
        int repaired = 0;
        if (withUpgradedCgatsLineEndings(path, [&](const QString& copy) { repaired = loadCgatsFile(copy); }))
            return repaired;
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(nullptr), applicationName(),
            tr("Cannot load CGATS file %1").arg(QFileInfo(path).completeBaseName() + QStringLiteral(".txt")),
            QMessageBox::Ok, QMessageBox::Ok);
        return 2;
    }
    default:
        mainLog()->info(QStringLiteral("loaded cgats file: %1").arg(path));
        return commitCgatsChart(loaded, path, header.colorSpace);
    }
}

// Last point at which the user can still refuse: the question comes before m_chart is assigned,
// and a refusal gives the same code 1 as declining inside the reader.
int MeasurementModel::commitCgatsChart(TestChartInfo& loaded, const QString& path, int fileColorSpace)
{
    // A colour space outside this enum range counts as unknown: the user is then not asked and the
    // workflow keeps its present colour space.
    const bool known = fileColorSpace >= ColorSpaceRGB && fileColorSpace <= ColorSpaceCMYKPlus4;
    const QString baseName = QFileInfo(path).completeBaseName();
    // The tests run left to right, so the question appears only for a known colour space that
    // differs from the workflow's. A file in the workflow's own space loads without asking.
    if (known && fileColorSpace != WorkflowModel::colorSpace() && !askToSwitchColorSetup(baseName)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Cancelled reading CGATS file: %1").arg(path));
        return 1;
    }
    *m_chart = loaded;
    forgetAllTags();
    // Only the colour space changes; the workflow type is handed back as it was. This comes before
    // the layout and the comparison below, which both should see the new setting.
    if (known)
        WorkflowModel::setWorkflowType(WorkflowModel::workflowType(), TestChartColorSpace(fileColorSpace));
    layoutChart();
    if (workflowType() != kPrinterQA)
        assignPatchLocations();
    m_chart->setTitle(baseName);
    // Compares again after the possible switch. When chart and workflow still disagree, the
    // patches are initialized instead of the view being refreshed.
    if (WorkflowModel::colorSpace() == m_chart->colorSpace())
        emit sgUpdateView();
    else
        emit sgInitializePatches(false);
    emit sgSetMeasurementCalibration(eDeviceCalibrationStandard(m_chart->measurementCalibration()));
    emit sgMeasurementFileLoaded();
    emit sgTestChartInfoUpdated();
    return 0;
}

// Sums the files into a separate list and divides by their number; for three files reading 50, 51
// and 52 that is 153 / 3 = 51. The shared chart is touched only after both steps succeeded, so a
// refusal leaves it alone.
bool MeasurementModel::averageMeasurementFiles(const QStringList& paths, QString& message)
{
    message.clear();
    KcCT::PatchList_t running;
    QMap<QString, QString> attributes;
    int standard = 0;
    if (!averageInto(paths, running, attributes, standard, message))
        return false;
    KcCT::PatchVec vec(running);
    // The empty test must come first: with no paths averageInto succeeds with an empty list, and
    // the division would otherwise be asked to divide by 0. It also makes running.first() further
    // down valid.
    if (running.isEmpty() || !vec.divideMeasurements(paths.size())) {
        message = tr("Cannot average measurement files.\n");
        return false;
    }
    m_chart->setPatches(running, PatchCollection::Core);
    m_chart->readAttributes(attributes, workflowType(), 8);
    // The averaged patches replace the ones the remembered standards were recorded for, so these
    // go before the common standard of the files is set.
    forgetAllTags();
    setMeasurementCalibration(standard);
    layoutChart();
    assignPatchLocations();
    m_chart->setTitle(tr("MultipleFilesAveraged"));
    emit sgUpdateDeviceControl(m_chart->measurementDevice(), deviceControlModeOf(running.first()),
                               m_chart->title());
    emit sgUpdateView();
    emit sgTestChartInfoUpdated();
    return true;
}

// Checks and adds one file after the other. The first file supplies the starting readings, the
// targets and the colour space that later files are compared with. On failure the output arguments
// may hold a partial sum, so the caller must not use them.
bool MeasurementModel::averageInto(const QStringList& paths, KcCT::PatchList_t& running,
                                   QMap<QString, QString>& attributes, int& standard, QString& message)
{
    const QString refusal = tr("Cannot average measurement files.\n");
    const QString gap = QStringLiteral("\n\n");
    QString firstName;
    int runningColorSpace = -1;
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths.at(i);
        std::unique_ptr<Cxf3MeasurementFile> file;
        // An Exception while opening is treated like a null result: the file pointer stays empty
        // and the message below names the path.
        try {
            int version = 0;
            file.reset(openMeasurementFile(path, version));
        } catch (const Exception&) {
        }
        if (!file) {
            message = tr("Error opening CxF file: \n\n%1").arg(path);
            return false;
        }
        if (i == 0)
            firstName = QFileInfo(path).completeBaseName();
        // File1 is the first file in each message and File2 the one being checked, so the user
        // sees which pair disagrees.
        const QString files = tr("File1: %1\nFile2: %2").arg(firstName, QFileInfo(path).completeBaseName());
        // A fresh chart for each file, not a copy of the shared one, so nothing from the current
        // chart or the previous file enters the comparison.
        TestChartInfo chart;
        if (!file->load(chart, workflowType())) {
            message = tr("Error reading CxF file: \n\n%1").arg(path);
            return false;
        }
        KcCT::PatchList_t& filePatches = chart.currentPatches();
        if (i == 0) {
            running = filePatches;
            runningColorSpace = chart.colorSpace();
        } else if (filePatches.size() != running.size()) {
            message = refusal + tr("All files must have the same number of patches.") + gap +
                      tr("Expected: %1\nFound: %2").arg(running.size()).arg(filePatches.size()) + gap + files;
            return false;
        } else if (!KcCT::PatchVec(running).hasEqualTargets(
                       filePatches, TestChartEnums::toEngineColorSpace(runningColorSpace), 0.1)) {
            message =
                refusal + tr("All files must have the same target values in the same order.\n\n") + files;
            return false;
        }
        // 0 means that no standard has been taken over yet. With files in standards 2, 2 and 3,
        // the first sets 2, the second matches and the third is refused.
        if (standard == 0)
            standard = chart.measurementCalibration();
        else if (chart.measurementCalibration() != standard) {
            message = refusal + tr("All files must use the same calibration.") + gap + files;
            return false;
        }
        // Later files are asked for attributes only while none have been found, so the first file
        // that has them decides those of the averaged chart.
        if (attributes.isEmpty())
            file->getCustomAttributes(attributes);
        QString problem;
        // The first file is left out because running already holds its readings; adding it here
        // would count it twice. The PatchVec is a temporary, so the sums must end up in running
        // itself.
        if (i > 0 && !KcCT::PatchVec(running).accumulateMeasurements(filePatches, problem)) {
            message = refusal + problem + gap + files;
            return false;
        }
    }
    return true;
}

bool MeasurementModel::saveAsCxf(const QString& path)
{
    std::unique_ptr<Cxf3MeasurementFile> file(createMeasurementFile(path, hasDeviceTargets(), 3));
    // The cast gives null both for a missing file object and for one of another class, so a single
    // test covers the two cases.
    auto* writer = dynamic_cast<Cxf3MeasurementFile1_1*>(file.get());
    QMap<QString, QString> attributes;
    if (!writer || !chartLayoutAttributes(attributes))
        return false;
    if (!writer->saveAndWrite(*m_chart, attributes))
        return false;
    // Remembered only after a successful write, so a failed save does not replace the path of the
    // last good one.
    WorkflowSettings::instance()->setLastMeasurements(workflowType(), path);
    return true;
}

// Needs a non-empty patch list, which saveAsCgats checks before calling. The first patch alone
// decides which conditions are written. With three conditions and a failure at the second, the
// first has already been written and the result is still false.
bool MeasurementModel::writeCgatsPerCondition(const QString& path, CGATSOptionsInfo& options)
{
    KcCT::PatchList_t& list = patches();
    const int count = list.first().measurements().size();
    for (int i = 0; i < count; ++i) {
        KcCT::MeasuredColorValue* measurement = nullptr;
        if (!list.first().measuredColor(unsigned(i), measurement)) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("measuredColorByIndex() failed: %1").arg(path));
            return false;
        }
        const int condition = measurement->measurementCondition();
        // Must be set before the writer is opened, because the options are passed to it. The
        // caller's object is changed and keeps the last condition tried.
        options.SelectedMeasurementCondition = condition;
        std::unique_ptr<CGATSFile> writer(openCgatsFileForWriting(path, options));
        if (!writer) {
            mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Factory error on: %1").arg(path));
            return false;
        }
        if (!writer->saveMeasurementCondition(path, *m_chart, condition)) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Error creating CGATS file: %1").arg(path));
            return false;
        }
    }
    // False when the first patch has no measurements: the loop did not run and nothing was
    // written.
    return count > 0;
}

bool MeasurementModel::saveAsCgats(const QString& path, CGATSOptionsInfo& options)
{
    if (patches().isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("No patches available"));
        return false;
    }
    if (!writeCgatsPerCondition(path, options))
        return false;
    WorkflowSettings::instance()->setLastMeasurements(workflowType(), path);
    return true;
}
