// Import, drop and save of measurement files on the measuring page.
#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "cgats/CGATSOptionsDialog.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSVersion.h"
#include "cgats/CGATSWrapper.h"
#include "cgats/TabDelimitedFileDialog.h"
#include "cgats/TabDelimitedInfo.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementFileRules.h"
#include "printer/measurepages/MeasurementViewBase.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "widgets/FileChoice.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <functional>
#include <memory>

using MeasurementFileRules::Route;

namespace {

// The signature matches FileChooser, so this function can stand as the default in openChooser().
// QFileDialog returns an empty string when the user cancels.
QString openWithDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                       QString* selected)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, selected);
}

QString saveWithDialog(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                       QString* selected)
{
    return QFileDialog::getSaveFileName(parent, caption, path, filter, selected);
}

// Holds the one open-dialog function shared by every view. As a function-local static it is built
// on first use, so it does not depend on the initialisation order of other globals; returning a
// reference lets setOpenFileChooser replace it in place.
MeasurementViewBase::FileChooser& openChooser()
{
    static MeasurementViewBase::FileChooser chooser = openWithDialog;
    return chooser;
}

MeasurementViewBase::FileChooser& saveChooser()
{
    static MeasurementViewBase::FileChooser chooser = saveWithDialog;
    return chooser;
}

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Tries to open the file and lets the QFile destructor close it again. Only access is tested, not
// content: an empty file passes, a missing one does not.
bool readable(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text);
}

// Import and save act for these two steps only; both handlers return without a message for any
// other step.
bool isMeasuringStep(eWorkflowStep step)
{
    return step == eWorkflowStep::Measurement || step == eWorkflowStep::SecondChartMeasurement;
}

// The CGATS dialects that fit what the first patch holds.
QMap<int, QString> dialectFilters(const KcCT::Patch& patch)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    const bool held = patch.measuredColor(0u, measured);
    // The && order matters: measured is only set when the patch holds a reading, so it must not be
    // followed before held is known to be true. value merely receives the result; only the
    // returned flags decide which dialects are offered.
    const bool lab = held && measured->getColorValue(kKcColorSpaceLab, value);
    const bool spectral = held && measured->getColorValue(kKcColorSpaceSpectral, value);
    return cgatsSaveFilters(lab, spectral);
}

// Runs a load that may throw; a throw is logged and counts as a failed load, so the page stays usable.
bool guardedLoad(const std::function<bool()>& load)
{
    // The catch order puts the program's own Exception first and everything else second. Both
    // branches only log and fall through to the final return false, so the caller has to tell the
    // user.
    try {
        return load();
    } catch (const Exception&) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("CMD caught exception; command canceled."));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("CMD caught unexpected exception; command canceled."));
    }
    return false;
}

void showCritical(const QString& text)
{
    // Asks hasInstance() first so that reporting an error does not itself call for a workflow when
    // none exists; in that case a native box with the application name is shown instead.
    if (WorkFlow::hasInstance())
        WorkFlow::getInstance()->showCritical(text);
    else
        NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(nullptr),
                                             Customization::instance()->applicationName(), text,
                                             QMessageBox::Ok);
}

} // namespace

// Hands back the chooser that was in place, so a test can keep it and pass it in again afterwards.
// An empty function restores the Qt dialog rather than leaving an uncallable chooser behind.
MeasurementViewBase::FileChooser MeasurementViewBase::setOpenFileChooser(FileChooser chooser)
{
    FileChooser previous = openChooser();
    openChooser() = chooser ? chooser : FileChooser(openWithDialog);
    return previous;
}

MeasurementViewBase::FileChooser MeasurementViewBase::setSaveFileChooser(FileChooser chooser)
{
    FileChooser previous = saveChooser();
    saveChooser() = chooser ? chooser : FileChooser(saveWithDialog);
    return previous;
}

void MeasurementViewBase::warn(const QString& text)
{
    NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this),
                                        Customization::instance()->applicationName(), text, QMessageBox::Ok,
                                        QMessageBox::Ok);
}

// Asks for one file and sends it on by its route: measurement files take the same path as a
// dropped file, CGATS files go to importCgatsFile.
void MeasurementViewBase::onImportButtonPressed(eWorkflowStep step)
{
    if (!isMeasuringStep(step) || !m_model)
        return;
    const eWorkflowType type = WorkflowModel::workflowType();
    const MeasurementFileRules::ImportDialog dialog =
        MeasurementFileRules::importDialog(type, m_model->chart()->colorSpace());
    // The rules can decide, from workflow type and colour space, that no dialog is offered; the
    // button then does nothing.
    if (!dialog.shown)
        return;
    const QString chosen = openChooser()(this, dialog.title, dialog.folder, dialog.filter, nullptr);
    switch (MeasurementFileRules::route(chosen, type)) {
    case Route::Measurement:
    case Route::MeasurementOnly:
        onMeasurementDropped(chosen);
        break;
    case Route::Cgats:
        importCgatsFile(chosen);
        break;
    // The empty check keeps a cancelled dialog silent. For a refused file the filter string is
    // turned into lines: "A (*.a);;B (*.b)" is listed as two lines, one for each kind.
    case Route::None:
        // A file of another kind typed into the dialog is refused in words, with the kinds taken.
        if (!chosen.isEmpty())
            warn(tr("%1 was not loaded: this page takes only these files:\n\n%2")
                     .arg(QFileInfo(chosen).fileName(),
                          dialog.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)
                              .join(QLatin1Char('\n'))));
        break;
    }
}

// Loads straight into the model and reports by result code. Unlike a dropped file it does not pass
// through measurementFileLoaded, so the title label and the scan mode buttons keep their state.
void MeasurementViewBase::importCgatsFile(QString path)
{
    if (!readable(path)) {
        warn(tr("Unable to load CGATS measurement"));
        return;
    }
    // Starts at 1 so that a load that throws, and so never assigns result, ends in the quiet
    // return below with only the log entry. The lambda's own return value is not used.
    int result = 1;
    guardedLoad([&] {
        result = m_model->loadCgatsFile(path);
        return true;
    });
    if (result == 2) {
        warn(tr("Invalid CGATS measurement file"));
        return;
    }
    if (result == 1 || result == 5)
        return;
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
    emit sgWorkflowStepSetGreen(eWorkflowStep::OBC, false);
    // This is a notice, not a refusal: the data are already loaded and the step is already green
    // when it appears.
    if (m_model->chart()->colorSpace() > 1)
        warn(tr("Importing legacy data sets for CMYK+N will not bring optimal results."));
    emit sgUpdateDeviceView();
}

void MeasurementViewBase::onProfileDropped(QString profileName)
{
    const int space = m_model->chart()->colorSpace();
    // A profile that fails this check is left before anything is loaded, and no message is shown
    // from here.
    if (!QuarzelSDKWrapper::instance()->checkProfileForWorkflow(profileName, space >= 1,
                                                                toInt(WorkflowModel::workflowType())))
        return;
    bool loaded = false;
    {
        // The inner block ends the wait cursor before the warning below can open.
        OverrideCursor wait(Qt::WaitCursor);
        loaded = guardedLoad([&] { return m_model->loadMeasurementsFromProfile(profileName); });
    }
    if (!loaded) {
        warn(tr("Cannot load measurement data from profile."));
        return;
    }
    // A profile load marks three steps as done, where a measurement file marks the measurement
    // step alone.
    for (eWorkflowStep step : {eWorkflowStep::PatchSet, eWorkflowStep::TestChart, eWorkflowStep::Measurement})
        emit sgWorkflowStepSetGreen(step, true);
    emit sgUpdateDeviceView();
}

// CGATS and tab-delimited files read into a copy of the chart, so that a refused file leaves the
// chart as it was.
bool MeasurementViewBase::loadMeasurementFile(const QString& fileName, QString& error)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const Route route = MeasurementFileRules::route(fileName, type);
    if (route == Route::Cgats) {
        const int result = m_model->loadCgatsFile(fileName);
        // Code 5 sends the file on to the tab-delimited dialog; of the other codes only 0 counts
        // as loaded.
        if (result != 5)
            return result == 0;
        // The dialog works on this copy, and assignTestChartInfo hands it to the model only after
        // loadFile returned 0. Assigning earlier would change the chart even when the file is
        // refused.
        TestChartInfo copy(*m_model->chart());
        TabDelimitedInfo info;
        info.inkColorSpace = copy.colorSpace();
        auto dialog = std::make_unique<TabDelimitedFileDialog>(copy, info, NativeMessageBox::parentFor(this));
        if (dialog->loadFile(fileName, copy, true) != 0)
            return false;
        m_model->assignTestChartInfo(copy);
        return true;
    }
    if (route == Route::None)
        return false;
    const int space = m_model->chart()->colorSpace();
    // Only Route::Measurement is copied into the assets; Route::MeasurementOnly goes straight to
    // the load. A name ending in .rmxf, in any letter case, goes to the reference folder, others
    // to the normal one. When nothing was copied the asset view is not rebuilt, but the load still
    // goes on.
    if (route == Route::Measurement) {
        const QString folder = fileName.endsWith(QLatin1String(".rmxf"), Qt::CaseInsensitive)
                                   ? WorkspaceUtilities::measureReferenceMeasurementsPath(space)
                                   : WorkspaceUtilities::measurementsPath(space);
        if (WorkspaceUtilities::copyFileToAssets(folder, fileName))
            emit sgRebuildAssetView(type);
    }
    int version = 0;
    // The unique_ptr takes ownership of the opened file and frees it on return. A null result
    // fails the load before deSerializeAndUpdate is reached.
    std::unique_ptr<Cxf3MeasurementFile> file(openMeasurementFile(fileName, version));
    return file && m_model->deSerializeAndUpdate(file.get(), error);
}

// Loads one file and sets the measurement step from the outcome: an unreadable, unroutable or
// failed file clears the green mark, a good one continues in measurementFileLoaded. Without a
// model it returns before touching the step.
void MeasurementViewBase::onMeasurementDropped(QString fileName)
{
    if (!m_model)
        return;
    OverrideCursor wait(Qt::WaitCursor);
    if (!readable(fileName)) {
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
        warn(tr("Could not open file: \n\n%1").arg(fileName));
        return;
    }
    if (MeasurementFileRules::route(fileName, WorkflowModel::workflowType()) == Route::None) {
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
        return;
    }
    // Only the CxF branch of loadMeasurementFile can fill this text. For CGATS and tab-delimited
    // files it stays empty and the message ends after the file name.
    QString error;
    if (!guardedLoad([&] { return loadMeasurementFile(fileName, error); })) {
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
        showCritical(tr("Invalid measurement file: \n\n%1\n\n%2").arg(fileName, error));
        return;
    }
    measurementFileLoaded(fileName);
}

// Brings the page in line with a file that is already in the model, so it must run only after a
// successful load.
void MeasurementViewBase::measurementFileLoaded(const QString& fileName)
{
    // Checks the button for the mode the model now reports, for example 2 for dual scan. A value
    // outside 1 to 4 leaves the buttons as they were.
    switch (m_model->scanningMode()) {
    case 1:
        ui.singleScan->setChecked(true);
        break;
    case 2:
        ui.dualScan->setChecked(true);
        break;
    case 3:
        ui.spotMode->setChecked(true);
        break;
    case 4:
        ui.dualSpotMode->setChecked(true);
        break;
    default:
        break;
    }
    const eWorkflowType type = WorkflowModel::workflowType();
    if (type == eWorkflowType::PrinterProfileLinearization) {
        emit sgEnableIterativeWorkflow(true);
    } else if (type == eWorkflowType::PrinterProfileOBC) {
        // The brightener test is reached only when M0 readings exist. Both messages are
        // information only: the file stays loaded and the measurement step still turns green
        // below.
        if (!m_model->chart()->hasM0Measurements())
            NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this),
                                                    tr("No M0 (UV-included) measurements detected"),
                                                    tr("Please load a measurement file containing M0 and M2 "
                                                       "measurements."),
                                                    QMessageBox::Ok, QMessageBox::Ok);
        else if (!m_model->isOpticalBrightenerPresent())
            NativeMessageBox::showNativeInformation(
                NativeMessageBox::parentFor(this), tr("No optical brighteners detected"),
                tr("OBC is not necessary for this paper."), QMessageBox::Ok, QMessageBox::Ok);
    }
    // completeBaseName drops only the last suffix, so "run.2.mxf" shows as "run.2". The save
    // dialog later builds its proposed file name from this label.
    ui._measurementTitleLabel->setText(QFileInfo(QDir::toNativeSeparators(fileName)).completeBaseName());
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
    emit sgWorkflowStepSetGreen(eWorkflowStep::OBC, false);
    emit sgUpdateDeviceView();
}

// Only measurement files can be averaged; any other list is refused before it touches the chart or
// the step.
void MeasurementViewBase::onMeasurementsDropped(QStringList fileNames)
{
    if (fileNames.isEmpty() || !m_model)
        return;
    // Print QA does not average: of several dropped files only the first is loaded, as a single
    // drop.
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterQA) {
        onMeasurementDropped(fileNames.first());
        return;
    }
    // Every file is opened once before averaging starts, so one unreadable name stops the run
    // while the chart is still untouched.
    for (const QString& name : fileNames) {
        if (!readable(name)) {
            warn(tr("Unable to open selected measurement file"));
            return;
        }
    }
    if (!fileNames.first().endsWith(QLatin1String(".mxf"), Qt::CaseInsensitive)) {
        warn(tr("Only measurement files (*.mxf) can be averaged."));
        return;
    }
    QString message;
    bool averaged = false;
    {
        OverrideCursor wait(Qt::WaitCursor);
        Utilities::processEvents();
        averaged = guardedLoad([&] { return m_model->averageMeasurementFiles(fileNames, message); });
        m_model->layoutChart();
    }
    if (!averaged) {
        // An average that fails without giving a message ends quietly; if it threw, the log holds
        // the only trace.
        if (!message.isEmpty())
            warn(message);
        return;
    }
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileLinearization)
        emit sgEnableIterativeWorkflow(true);
    ui._measurementTitleLabel->setText(tr("Averaged Measurements"));
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
    emit sgWorkflowStepSetGreen(eWorkflowStep::OBC, false);
}

// Offers the formats that fit the workflow and the chart, then leaves the writing to
// saveMeasurements. A cancel at either dialog ends without a message.
void MeasurementViewBase::onSaveButtonPressed(eWorkflowStep step)
{
    if (!isMeasuringStep(step) || !m_model)
        return;
    WorkflowSettings* settings = WorkflowSettings::instance();
    // Goes in as the filter remembered from the last save and comes back as the one chosen. It
    // later decides the text format, so it has to be passed on together with the path.
    QString filter = settings->measurementFilesFilter();
    if (!m_model->hasMeasurements()) {
        warn(tr("There are no measurements available to save."));
        return;
    }
    const eWorkflowType type = WorkflowModel::workflowType();
    const int space = m_model->chart()->colorSpace();
    QStringList filters = MeasurementFileRules::saveFilters(type);
    // Guards the first() call below, which must not be made on an empty list; saveMeasurements
    // relies on the same check.
    if (m_model->patchesInMeasuringOrder().isEmpty())
        return;
    filters << dialectFilters(m_model->patchesInMeasuringOrder().first()).values();
    const QString path = QDir(MeasurementFileRules::saveFolder(type, space))
                             .filePath(MeasurementFileRules::proposedName(ui._measurementTitleLabel->text()));
    const QString chosen = FileChoice::withSuffix(
        saveChooser()(this, tr("Save measurement"), path, filters.join(QStringLiteral(";;")), &filter),
        filter);
    // Stored before the cancel check, so whatever the filter holds after the dialog is remembered
    // even when no file was chosen.
    settings->setMeasurementFilesFilter(filter);
    if (chosen.isEmpty())
        return;
    const SaveOutcome outcome = saveMeasurements(chosen, filter);
    if (outcome == SaveOutcome::Cancelled)
        return;
    if (outcome == SaveOutcome::Saved) {
        emit sgRebuildAssetView(type);
        return;
    }
    showCritical(m_model->hasUnmeasuredPatches()
                     ? tr("The measurements are incomplete\n and cannot be saved to a file.")
                     : tr("Error saving measurement data to file."));
}

MeasurementViewBase::SaveOutcome MeasurementViewBase::saveMeasurements(const QString& path,
                                                                       const QString& filter)
{
    const auto outcome = [](bool saved) { return saved ? SaveOutcome::Saved : SaveOutcome::Failed; };
    // The suffix decides first: any path not ending in .txt is written as CxF, whatever the filter
    // says. The filter only tells the .txt formats apart.
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return outcome(m_model->saveAsCxf(path));
    if (filter.contains(QLatin1String("(TDT)"))) {
        TabDelimitedInfo info;
        info.inkColorSpace = m_model->chart()->colorSpace();
        TabDelimitedFileDialog dialog(*m_model->chart(), info, NativeMessageBox::parentFor(this));
        return outcome(dialog.saveFile(path));
    }
    // Looks the dialect up backwards, from filter text to map key. The map is rebuilt from the
    // same first patch the save dialog used, so the texts match; a filter not found in it gives 0.
    const int dialect = dialectFilters(m_model->patchesInMeasuringOrder().first()).key(filter, 0);
    CGATSOptionsInfo options;
    options.SelectedCGATSVersion = dialect;
    // Only the custom dialect asks for options. Cancelled is kept apart from Failed so that the
    // caller shows no error for it.
    if (dialect == kCGATSVersionPalvixCustom && !askCustomCgatsOptions(options))
        return SaveOutcome::Cancelled;
    return outcome(m_model->saveAsCgats(path, options));
}

// The custom dialect starts from the options of the last such file, with what this chart holds and the
// preferences for density and paper-relative values; the options the user accepts are kept for next time.
bool MeasurementViewBase::askCustomCgatsOptions(CGATSOptionsInfo& options)
{
    // Loading comes first because the assignments below must override the stored values; in the
    // other order the last file's settings would replace what this chart holds.
    CGATSWrapper::loadOptions(options);
    options.SelectedCGATSVersion = kCGATSVersionPalvixCustom;
    options.WriteInkColorValues = m_model->hasDeviceTargets();
    options.WriteDensity = PalvixSettings::instance()->includeDensity();
    options.WriteMinusPaper = PalvixSettings::instance()->minusPaper();
    CGATSOptionsDialog dialog(*m_model->chart(), options, NativeMessageBox::parentFor(this));
    // The dialog runs through ModalAnswerer, with exec() passed as a callable. Any result but
    // Accepted returns before storeOptions, so a cancel leaves the stored options alone.
    if (ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); }) != QDialog::Accepted)
        return false;
    options = dialog.options();
    // The line above replaces the whole structure with the dialog's version, so the dialect is set
    // again before it is stored and used for the save.
    options.SelectedCGATSVersion = kCGATSVersionPalvixCustom;
    CGATSWrapper::storeOptions(options);
    return true;
}
