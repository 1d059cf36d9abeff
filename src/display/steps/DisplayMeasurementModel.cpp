/*
 * Prepares the display for a measuring run, undoes that afterwards, and keeps the calibration
 * options in line with what the display allows. onStartMeasure and onMeasurementsDone belong
 * together: the first stores the profile path and switches composition off, the second reads that
 * path back and switches composition on. Changes go straight into the two records passed in, so
 * other users of those records see them. Views are told through signals: onPageShown publishes
 * both calibration options, and a successful load publishes title, readings and redraw through
 * onLoaded.
 */
#include "display/steps/DisplayMeasurementModel.h"

#include "display/calibration/DDCBlockedDisplays.h"
#include "display/calibration/DisplayProfileUtil.h"
#include "display/calibration/EizoUtil.h"
#include "display/calibration/RestoreDisplayProfile.h"
#include "display/pages/DisplayMeasurementCxf.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "profiling/display/DisplayProfileWrapper.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "assets/ProfilesDirectory.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "workflow/WorkflowModel.h"

#include <QFileInfo>

namespace {

// These are the values of whitePointType() and luminanceSourceType() that this model treats as the
// display's own; both must match the numbers stored in the options record.
constexpr int kNativeWhitePoint = 4;
constexpr int kNativeLuminance = 3;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

// Both records are borrowed and not deleted here, so they must outlive the model.
DisplayMeasurementModel::DisplayMeasurementModel(DisplayProfileOptionsInfo* options,
                                                 DisplayMeasurementInfo* measurements)
    : QObject(nullptr), m_options(options), m_measurements(measurements)
{
}

void DisplayMeasurementModel::onStartMeasure(bool keepAmbientSmartControl)
{
    const int display = m_options->displayIndex();
    // onMeasurementsDone reads this path back to restore the profile, so it has to be stored
    // before the run begins.
    m_options->setPreviousProfilePath(ProfilesDirectory::getInstance()->displayProfilePath(display));
    DisplayProfileUtil::setLinearLuts(display);
    displayLog()->info(QStringLiteral("DisplayMeasurementModel::onStartMeasure ==========="));
    // With the old readings gone, hasMeasurements() answers false until a new run or a load has
    // completed both sets.
    m_measurements->clearAllMeasurements();
    // This product offers no ambient smart control to keep.
    Q_UNUSED(keepAmbientSmartControl)
    m_options->setAmbientSmartControl(false);
    // The compositor would blend the full-screen patches with what lies behind them.
    Utilities::instance()->enableComposition(false);
}

void DisplayMeasurementModel::onMeasurementsDone(bool success)
{
    const int flag = success ? 1 : 0;
    displayLog()->info(
        QStringLiteral("DisplayMeasurementModel::onMeasurementsDone(%1) =================").arg(flag));
    const QString before = m_options->previousProfilePath();
    // A missing file is logged but does not stop the sequence: the restore is still tried, and its
    // failure leads to the linear tables below.
    if (!QFileInfo::exists(before)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Before profile: %1 does not exist").arg(before));
    }
    const int display = m_options->displayIndex();
    EizoUtil::getInstance()->saveSettings(display, false);
    QString errors;
    const bool restored = restoreOriginalDisplayProfile(before, display, true, errors);
    if (!restored) {
        displayLog()->error(TINTORRA_LOG_LOCATION, errors);
        displayLog()->info(QStringLiteral("Setting linear luts..."));
        DisplayProfileUtil::setLinearLuts(display);
    }
    DisplayProfileUtil::keepForeignCalibration(before, restored);
    displayLog()->info(
        QStringLiteral("DisplayMeasurementModel::onMeasurementsDone(%1): check success =================")
            .arg(flag));
    if (success) {
        displayLog()->info(QStringLiteral("DisplayMeasurementModel::onMeasurementsDone(%1): "
                                          "sgDisplayMeasurementsUpdated =================")
                               .arg(flag));
        emit sgDisplayMeasurementsUpdated(tr("Default Measurement"));
    } else {
        displayLog()->info(
            QStringLiteral(
                "DisplayMeasurementModel::onMeasurementsDone(%1): clearMeasurements =================")
                .arg(flag));
        m_measurements->clearAllMeasurements();
    }
    // Reached on success and failure alike, since the method has no early return; one added above
    // would leave composition off after the run.
    Utilities::instance()->enableComposition(true);
}

// Both choices have to be native: white point 4 with luminance 3 gives true, white point 4 with
// luminance 2 gives false.
bool DisplayMeasurementModel::nativeWhiteAndLuminance() const
{
    return m_options->whitePointType() == kNativeWhitePoint &&
           m_options->luminanceSourceType() == kNativeLuminance;
}

// Decides whether pre-calibration may run and writes the answer back. An option turned off here
// stays off when the native choice is later undone, until setPerformPreCal(true) sets it again.
bool DisplayMeasurementModel::updatePerformPreCal()
{
    const bool perform =
        m_options->usePreCalibration() && !nativeWhiteAndLuminance() && !isAppleDisplayWithNativeLuminance();
    m_options->setUsePreCalibration(perform);
    return perform;
}

bool DisplayMeasurementModel::updatePerformDDC()
{
    const bool perform = m_options->useDdcCalibration() && !isDisplayDDCBlocked();
    m_options->setUseDdcCalibration(perform);
    return perform;
}

void DisplayMeasurementModel::setPerformDDC(bool on)
{
    m_options->setUseDdcCalibration(on);
}

void DisplayMeasurementModel::setPerformPreCal(bool on)
{
    m_options->setUsePreCalibration(on);
}

bool DisplayMeasurementModel::isDDCLocked() const
{
    return isDisplayDDCBlocked() || isAppleDisplayWithNativeLuminance() || nativeWhiteAndLuminance();
}

// These are the same two conditions under which updatePerformPreCal() turns the option off, so a
// locked option has also been cleared once that method ran. Change both together.
bool DisplayMeasurementModel::isPreCalLocked() const
{
    return isAppleDisplayWithNativeLuminance() || nativeWhiteAndLuminance();
}

bool DisplayMeasurementModel::isDisplayDDCBlocked() const
{
    return DDCBlockedDisplays::isBlocked(m_options->displayName());
}

bool DisplayMeasurementModel::isNativeGamutAndLuminance() const
{
    return m_options->isColorSpace6WithNativeLuminance();
}

bool DisplayMeasurementModel::isAppleDisplayWithNativeLuminance() const
{
    return m_options->isAppleDisplay() && m_options->luminanceSourceType() == kNativeLuminance;
}

int DisplayMeasurementModel::displayIndex() const
{
    return m_options->displayIndex();
}

// Both sets, 0 and 1, must be complete; a run that filled just one counts as no measurements.
bool DisplayMeasurementModel::hasMeasurements() const
{
    return m_measurements->hasCompleteMeasurements(0) && m_measurements->hasCompleteMeasurements(1);
}

KcCT::PatchList_t DisplayMeasurementModel::measuredPatches() const
{
    KcCT::PatchList_t patches;
    m_measurements->allDisplayMeasurements(patches);
    return patches;
}

QString DisplayMeasurementModel::measurementTitle() const
{
    return m_options->measurementTitle();
}

void DisplayMeasurementModel::setMeasurementTitle(const QString& title)
{
    m_options->setMeasurementTitle(title);
}

// Writes text only when it returns true, so a caller's string stays untouched if neither option is
// on. Each line ends in its own newline, which is why the join uses no separator.
bool DisplayMeasurementModel::ambientWarningText(QString& text) const
{
    QStringList lines;
    if (m_options->useVeltrim()) {
        lines << tr("Veltrim\n");
    }
    if (m_options->ambientSmartControl()) {
        lines << tr("Ambient Light Smart Control\n");
    }
    if (lines.isEmpty()) {
        return false;
    }
    text = tr("The device in use does not support ambient measurements. As a result, the following option(s) "
              "will "
              "be disabled: \n%1")
               .arg(lines.join(QString()));
    return true;
}

bool DisplayMeasurementModel::fastModeOn() const
{
    return DisplayProfileOptionsInfo::fastModeOn();
}

void DisplayMeasurementModel::setFastModeOn(bool on)
{
    DisplayProfileOptionsInfo::setFastModeOn(on);
}

void DisplayMeasurementModel::onPageShown()
{
    // Reached without a patch set chosen (no settings step came first): the run measures the
    // default patch set of the present options rather than nothing.
    if (m_measurements->getDisplayMeasurements(0).isEmpty()) {
        // The temporary model works on the same two records, so the patches it sets remain after
        // it is destroyed.
        DisplayPatchSetModel(m_options, m_measurements).setPatchSetSize(m_options->patchSetSize());
    }
    // The DDC signal goes out before pre-calibration is evaluated: a directly connected listener
    // may switch pre-calibration off in response, and the next call then reads that new value.
    const bool ddc = updatePerformDDC();
    emit sgDDC(ddc, isDDCLocked());
    const bool preCal = updatePerformPreCal();
    emit sgPreCal(preCal, isPreCalLocked());
}

bool DisplayMeasurementModel::saveMeasurements(const QString& path)
{
    return saveDisplayMeasurements(*m_options, *m_measurements, path, true);
}

void DisplayMeasurementModel::animateLoadedSteps()
{
    for (eWorkflowStep step : {eWorkflowStep::DisplayProfileOptions, eWorkflowStep::DisplayProfileSettings,
                               eWorkflowStep::MonitorPatchSet, eWorkflowStep::DisplayMeasurement}) {
        emit sgAnimateUpdate(step);
    }
}

bool DisplayMeasurementModel::loadMeasurements(const QString& path)
{
    animateLoadedSteps();
    if (!loadDisplayMeasurements(path, *m_options, *m_measurements, int(eWorkflowStep::DisplayMeasurement))) {
        return false;
    }
    // Runs only after a successful read, so a failed load changes no title here and announces no
    // readings.
    onLoaded(path);
    return true;
}

bool DisplayMeasurementModel::loadMeasurementsFromProfile(const QString& path)
{
    // A missing profile is only reported: the steps do not animate for it.
    if (QFileInfo::exists(path)) {
        animateLoadedSteps();
    }
    if (!loadDisplayMeasurementsFromProfile(path, *m_options, *m_measurements,
                                            int(eWorkflowStep::DisplayMeasurement))) {
        return false;
    }
    onLoaded(path);
    return true;
}

void DisplayMeasurementModel::onLoaded(const QString& path)
{
    // completeBaseName() strips just the last suffix: "Room.A.dmxf" gives "Room.A".
    const QString title = QFileInfo(path).completeBaseName();
    emit sgUpdateIndependentTitleString(title);
    // The title is stored before sgUpdateView goes out because a listener that redraws on it reads
    // the title back through measurementTitle().
    m_options->setMeasurementTitle(title);
    emit sgDisplayMeasurementsUpdated(title);
    emit sgUpdateView();
    DisplayProfileWrapper::setMeasurements(*m_options, *m_measurements, int(WorkflowModel::workflowType()));
}

void DisplayMeasurementModel::releaseMeasurements()
{
    m_measurements->clearAllMeasurements();
}
