/*
 * Steps a display measurement through its states, one reading at a time. prepareNextTargets fills
 * m_currentPatches, and processMeasurement files each reading with the patch at m_patchIndex and
 * returns the next state. The first pass must be stored in the profile object before the second is
 * requested. After both passes startProfileCreation builds a profile on its own thread, and once
 * its tables are loaded into the display a white and a black reading are taken. In uniformity
 * phase 1 the same patch loop runs over grey patches instead.
 */
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/DisplayMeasurementCxf.h"

#include "display/calibration/DisplayProfileUtil.h"
#include "display/calibration/EizoUtil.h"
#include "profiling/creation/CreateProfileThread.h"
#include "profiling/display/DisplayProfileWrapper.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "display/pages/DisplayPageClock.h"
#include "engine/Profile.h"
#include "engine/QuarzelTarget.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/DisplayControllerProvider.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QFileInfo>

namespace {

// kEmissive is a measurement condition, while kRgb, kXyz and kSpectral are colour space numbers.
// kEmissive and kRgb share the value 5 but must not be swapped.
constexpr int kEmissive = 5;
constexpr int kRgb = 5;
constexpr int kXyz = 0;
constexpr int kSpectral = 12;
constexpr int kEmittedLight = 0;
// This and the next two codes are sent through sgProfilingDone in the same number as the thread's
// own status, where 0 stands for success.
constexpr int kSerialiseFailed = 12;
constexpr int kLutsFailed = 82;
constexpr int kMonitorLutsFailed = 125;
constexpr int kFirstTargetsWaitMs = 1000;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// Four decimals, padded to eight characters so that the log columns line up: 95.047 becomes
// 95.0470 with one space before it.
QString number(double value)
{
    return QStringLiteral("%1").arg(value, 8, 'f', 4);
}

// False when the patch has no emissive reading or the reading has no XYZ. The pointer handed out
// is borrowed, and callers here do not delete it.
bool measuredXyz(const KcCT::Patch& patch, KcCT::XYZColorValue*& out)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* xyz = nullptr;
    if (!patch.measuredColor(kEmissive, measured) || !measured->getColorValue(kXyz, xyz)) {
        return false;
    }
    out = dynamic_cast<KcCT::XYZColorValue*>(xyz);
    return out != nullptr;
}

// The reading as Yxy: an XYZ directly, a spectrum through XYZ as emitted light.
bool toYxy(const KcCT::MeasuredColorValue& value, KcCT::YxyColorValue& out)
{
    KcCT::ColorValue* found = nullptr;
    // Once an XYZ is found the answer rests on it alone; if it cannot be converted, the spectrum
    // is not tried.
    if (value.getColorValue(kXyz, found)) {
        auto* xyz = dynamic_cast<KcCT::XYZColorValue*>(found);
        return xyz && xyz->convertTo(out);
    }
    auto* spectrum =
        value.getColorValue(kSpectral, found) ? dynamic_cast<KcCT::SpectralColorValue*>(found) : nullptr;
    KcCT::XYZColorValue xyz;
    return spectrum && spectrum->convertTo(xyz, kEmittedLight) && xyz.convertTo(out);
}

} // namespace

// The options and the measurement record are borrowed and must outlive the model; the target
// object is its own.
DisplayMeasureTestPatchesModel::DisplayMeasureTestPatchesModel(DisplayProfileOptionsInfo* options,
                                                               DisplayMeasurementInfo* measurementInfo)
    : QObject(nullptr), m_options(options), m_measurementInfo(measurementInfo),
      m_target(std::make_unique<QuarzelTarget>())
{
}

// Blocks until profile creation has ended, because the thread object must not be destroyed while
// it is still running.
DisplayMeasureTestPatchesModel::~DisplayMeasureTestPatchesModel()
{
    if (m_profileThread) {
        m_profileThread->wait();
    }
}

int DisplayMeasureTestPatchesModel::workflowType() const
{
    return int(WorkflowModel::workflowType());
}

int DisplayMeasureTestPatchesModel::displayIndex() const
{
    return m_options->displayIndex();
}

double DisplayMeasureTestPatchesModel::targetLuminance() const
{
    return m_options->targetLuminance();
}

// Starts a run from its beginning. The old profile object is released before prepareNextTargets
// asks for one, so the run does not go on with the object of an earlier run. The uniformity phase
// is not reset here, and it decides which patches are fetched. False means there is nothing to
// measure.
bool DisplayMeasureTestPatchesModel::onPageShown()
{
    m_firstPass = true;
    m_processedPatches = 0;
    m_options->releaseDisplayProfileObject();
    DisplayPageClock::pause(kFirstTargetsWaitMs);
    m_state = PreCalStatus_MeasurePatch;
    m_profilingFinished = false;
    return prepareNextTargets();
}

// The index and list are emptied first, so after a failure no patch of the previous batch can be
// shown or measured by mistake.
bool DisplayMeasureTestPatchesModel::prepareNextTargets()
{
    m_patchIndex = 0;
    m_currentPatches.clear();
    QString error;
    // Set again for each batch, since onPageShown releases the object that an earlier batch used.
    m_target->setProfileObject(m_options->displayProfileObject(workflowType()));
    if (m_uniformityPhase == 1) {
        // The uniformity greys are the engine's own; they do not wait for a further profiling batch,
        // which the engine no longer has once both passes are measured.
        if (!m_target->uniformityTargets(m_currentPatches)) {
            error = QStringLiteral("getUniformityPatches() failed.");
        }
    } else if (!m_target->nextTargets(m_currentPatches)) {
        error = QStringLiteral("nextList() failed.");
    } else if (m_currentPatches.isEmpty()) {
        error = QStringLiteral("KcDisplayProfileObjectGetNextTarget() returned 0 patches.");
    } else if (m_firstPass) {
        // Slot 0 holds the targets of the first pass and slot 1 those of the second.
        m_measurementInfo->addDisplayMeasurement(0, m_currentPatches);
    } else {
        m_measurementInfo->addDisplayMeasurement(1, m_currentPatches);
        // Slot 1 is filled before the extra patches are appended, so its size counts the engine's
        // patches alone. setDisplayMeasurements relies on that size to cut the measured list
        // apart.
        retargetExtraPatches(error);
    }
    if (!error.isEmpty()) {
        displayLog()->error(TINTORRA_LOG_LOCATION, error);
        return false;
    }
    // Uniformity progress is reported without numbers, so no total is worked out for it.
    if (m_uniformityPhase != 1) {
        countRun();
    }
    // The test for zero patches above is not reached in uniformity phase 1, so an empty grey list
    // is turned into false here.
    return !m_currentPatches.isEmpty();
}

// The run's total: the patches measured so far, the list now laid out and, during the first pass, the
// second pass as it will be: the engine's verification patches and the extra patches retargeted onto it.
// The second pass's drive values depend on the first pass's readings, its length does not, so the total
// holds from the first patch to the last.
void DisplayMeasureTestPatchesModel::countRun()
{
    int later = 0;
    if (m_firstPass) {
        later =
            DisplayProfileWrapper::verificationPatchCount(m_options->displayProfileObject(workflowType()));
        for (int kind = 2; kind < 4; ++kind) {
            later += m_measurementInfo->getDisplayMeasurements(kind).size();
        }
    }
    // Example: 100 first-pass patches, 30 verification patches and 15 extra ones give 0 + 100 + 45
    // = 145. At the second pass 100 are processed and the list holds 30 + 15, so the sum is 100 +
    // 45 + 0 = 145 again.
    m_totalPatches = m_processedPatches + m_currentPatches.size() + later;
}

bool DisplayMeasureTestPatchesModel::retargetExtraPatches(QString&)
{
    KcCT::PatchList_t extra = m_measurementInfo->getDisplayMeasurements(2);
    // Remembers where slot 2 ends in the joined list, so the retargeted patches can go back to the
    // slots they came from.
    const int spotCount = extra.size();
    extra += m_measurementInfo->getDisplayMeasurements(3);
    if (extra.isEmpty()) {
        return true;
    }
    KcCT::PatchList_t retargeted =
        DisplayProfileWrapper::targetForColors(m_options->displayProfileObject(workflowType()), extra);
    // Old and new patches are paired by position, which needs equal lengths. Otherwise the slots
    // stay as they are and the pass goes on with the engine's patches alone.
    if (retargeted.size() != extra.size()) {
        return true;
    }
    for (int i = 0; i < extra.size(); ++i) {
        // The retargeted patches bring new targets, so the original targets in these two spaces
        // are copied over to stay with the patch. A space the original lacks is skipped.
        for (int space : {1, 12}) {
            KcCT::ColorValue* value = nullptr;
            if (extra[i].targetColor(space, value)) {
                retargeted[i].addTargetColor(*value);
            }
        }
    }
    // With 10 patches from slot 2 and 5 from slot 3, positions 0 to 9 return to slot 2 and 10 to
    // 14 to slot 3.
    m_measurementInfo->addDisplayMeasurement(2, retargeted.mid(0, spotCount));
    m_measurementInfo->addDisplayMeasurement(3, retargeted.mid(spotCount));
    // Appended in the order slot 2, slot 3, behind the engine's patches. setDisplayMeasurements
    // cuts the list in this same order.
    m_currentPatches += retargeted;
    return true;
}

// Black is the fallback both for an index past the end, which is logged, and for a patch whose
// first target is not RGB, which is not.
QColor DisplayMeasureTestPatchesModel::currentTargetColor() const
{
    if (m_patchIndex >= m_currentPatches.size()) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Not enough patches in the list or the index is wrong."));
        return Qt::black;
    }
    KcCT::ColorValue* first = nullptr;
    auto* rgb = m_currentPatches[m_patchIndex].firstTargetColor(first)
                    ? dynamic_cast<KcCT::RgbColorValue*>(first)
                    : nullptr;
    return rgb ? rgb->toQColor() : QColor(Qt::black);
}

int DisplayMeasureTestPatchesModel::processMeasurement(KcCT::MeasuredColorValue& value)
{
    displayLog()->info(
        QStringLiteral("DisplayMeasureTestPatchesModel::processMeasurement, uniformityPhase = %1.")
            .arg(m_uniformityPhase));
    KcCT::ColorValue* emissive = nullptr;
    // A reading without usable data returns early and leaves m_state and the patch index alone, so
    // the same step can be measured again.
    if (!value.findColorValue(KcCT::ColorValue::emissiveColorSpaces(), emissive)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("No XYZ or Spectral data."));
        return PreCalStatus_NoMeasurementData;
    }
    if (m_state == PreCalStatus_MeasurePatch) {
        m_state = processTargetMeasurement(value);
    }
    // Tested after the patch step and not as its alternative, so it sees the state that step has
    // just set. While no profile has been finished in this run, PatchesDone is returned as it is
    // and the caller can start profile creation.
    if (m_profilingFinished) {
        m_state = processAfterProfiling(value);
    }
    return m_state;
}

int DisplayMeasureTestPatchesModel::processAfterProfiling(KcCT::MeasuredColorValue& value)
{
    switch (m_state) {
    // Reached when profile creation has ended without moving the state on, as after a failure to
    // load the tables. The reading itself is not stored; it just moves the state to white.
    case PreCalStatus_PatchesDone:
        displayLog()->info(
            QStringLiteral("Done measuring test patches. Setting the next state to Measure White."));
        return PreCalStatus_MeasureWhite;
    case PreCalStatus_MeasureWhite:
        displayLog()->info(QStringLiteral("Received White measurement. "));
        // The value belongs to the state that was current when it arrived: the first reading is
        // stored as white, the next as black, and then the results are complete.
        return storeXYZ(value, true) ? PreCalStatus_MeasureBlack : PreCalStatus_SetMeasureError;
    case PreCalStatus_MeasureBlack:
        displayLog()->info(QStringLiteral("Received Black measurement. "));
        return storeXYZ(value, false) ? PreCalStatus_ResultsDone : PreCalStatus_SetMeasureError;
    case 4:
        return PreCalStatus_ResultsDone;
    case PreCalStatus_UniformitySetLuminance:
        return handLuminanceReading(value);
    // Other states pass through unchanged. An error state therefore stays through later readings
    // until m_state is set anew.
    default:
        return m_state;
    }
}

// The display controller that is bringing the display to its target luminance asked for this reading.
int DisplayMeasureTestPatchesModel::handLuminanceReading(const KcCT::MeasuredColorValue& value)
{
    // The value lives on this stack frame and its address is handed to the provider, so the
    // provider must not keep the pointer after the call.
    KcCT::YxyColorValue yxy;
    if (!toYxy(value, yxy)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Error occurred in PreCalStatus_UniformitySetLuminance."));
        return PreCalStatus_SetMeasureError;
    }
    Customization* customization = Customization::instance();
    if (DisplayControllerProvider* provider = customization->displayControllerProvider()) {
        provider->deliverLuminanceReading(customization->currentDisplayController(), &yxy);
    }
    // The state does not change here, so further readings take the same way while the luminance is
    // being adjusted. Without a provider the reading is dropped.
    return m_state;
}

// Needs an XYZ in the reading itself; unlike toYxy it does not work one out from a spectrum. On
// failure neither result in the options is touched.
bool DisplayMeasureTestPatchesModel::storeXYZ(const KcCT::MeasuredColorValue& value, bool white)
{
    KcCT::ColorValue* found = nullptr;
    auto* xyz = value.getColorValue(kXyz, found) ? dynamic_cast<KcCT::XYZColorValue*>(found) : nullptr;
    if (!xyz) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            white ? QStringLiteral("Error occurred processing white measurement.")
                                  : QStringLiteral("Error occurred processing black measurement."));
        return false;
    }
    // A fresh value made from the three numbers, so the result does not depend on the reading
    // object.
    const KcCT::XYZColorValue copy(xyz->X(), xyz->Y(), xyz->Z());
    if (white) {
        m_options->setMeasuredWhiteResult(copy);
        displayLog()->info(QStringLiteral("White Point Measurement: X=%1, Y=%2, Z=%3.")
                               .arg(copy.X())
                               .arg(copy.Y())
                               .arg(copy.Z()));
        displayLog()->info(QStringLiteral("Setting the next state to Measure black. "));
    } else {
        m_options->setMeasuredBlackResult(copy);
        displayLog()->info(QStringLiteral("Black Point Measurement: X=%1, Y=%2, Z=%3.")
                               .arg(copy.X())
                               .arg(copy.Y())
                               .arg(copy.Z()));
        displayLog()->info(QStringLiteral("Setting the next state to Results Done. "));
    }
    return true;
}

// Files one reading and decides what comes next: another patch, the second pass, or the end of the
// batch.
int DisplayMeasureTestPatchesModel::processTargetMeasurement(KcCT::MeasuredColorValue& value)
{
    if (m_patchIndex >= m_currentPatches.size()) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Not enough patches in the list or the index is wrong."));
        return PreCalStatus_SetTargetError;
    }
    KcCT::Patch& patch = m_currentPatches[m_patchIndex];
    // The patch takes over the copy if it accepts it; if it refuses, the copy is still ours and is
    // deleted. The condition is set first because the lookup below searches by it.
    auto* copy = new KcCT::MeasuredColorValue(value);
    copy->setMeasurementCondition(kEmissive);
    if (!patch.addMeasuredColor(copy)) {
        delete copy;
    }
    KcCT::MeasuredColorValue* attached = nullptr;
    // What counts is that the patch now holds an emissive reading. A refused copy is no error if
    // the patch already had one.
    if (!patch.measuredColor(kEmissive, attached)) {
        return PreCalStatus_SetTargetError;
    }
    reportProgress();
    // With three patches, indexes 0 and 1 move on; at index 2 the batch is complete and the code
    // below closes it.
    if (m_patchIndex + 1 < m_currentPatches.size()) {
        ++m_patchIndex;
        return PreCalStatus_MeasurePatch;
    }
    // The greys go to their own place in the record and not to the profile object, so they have no
    // part in the profile.
    if (m_uniformityPhase == 1) {
        m_measurementInfo->setUniformityPatches(m_currentPatches);
        return PreCalStatus_UniformityDone;
    }
    // Must run while m_firstPass still tells which pass was measured, since the flag chooses the
    // slots.
    if (!setDisplayMeasurements(m_currentPatches)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Error occurred setting patch measurements."));
        return PreCalStatus_SetMeasureError;
    }
    if (!m_firstPass) {
        logMeasurementTables();
        return PreCalStatus_PatchesDone;
    }
    // Cleared only after the readings are stored and before new targets are fetched, because
    // prepareNextTargets picks the slot and adds the extra patches by this flag.
    m_firstPass = false;
    return prepareNextTargets() ? PreCalStatus_MeasurePatch : PreCalStatus_SetTargetError;
}

void DisplayMeasureTestPatchesModel::reportProgress()
{
    if (m_uniformityPhase == 1) {
        emit sgStatusMessage(tr("Measuring uniformity patches. This may take up to 30 minutes."));
        return;
    }
    // Runs on across both passes and is reset in onPageShown, so the second pass continues the
    // count of the first.
    ++m_processedPatches;
    emit sgStatusMessage(tr("Processing patch %1 of %2").arg(m_processedPatches).arg(m_totalPatches));
}

bool DisplayMeasureTestPatchesModel::setDisplayMeasurements(const KcCT::PatchList_t& measured)
{
    // The profile object gets the whole list, extra patches included. The record is written only
    // if that succeeds.
    if (!DisplayProfileWrapper::setPatches(m_options->displayProfileObject(workflowType()), measured)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Failed to set the display Measurements in the profile object."));
        return false;
    }
    logPatchMeasurements(measured);
    if (m_firstPass) {
        if (!m_measurementInfo->setDisplayMeasurements(0, measured)) {
            displayLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral(" DisplayMeasureTestPatchesModel::setDisplayMeasurements(): Error "
                               "setting first display patch set."));
            return false;
        }
        return true;
    }
    displayLog()->info(QStringLiteral("storing iterative patch data.\n"));
    // The slot sizes are read before anything is stored, while the slots still hold the targets.
    // With 30, 10 and 5 patches the cuts are 0 to 29, 30 to 39 and 40 to 44.
    const int iterative = m_measurementInfo->getDisplayMeasurements(1).size();
    const int spot = m_measurementInfo->getDisplayMeasurements(2).size();
    // The first slot that fails ends the chain, so the ones after it are not written.
    const bool stored = m_measurementInfo->setDisplayMeasurements(1, measured.mid(0, iterative)) &&
                        m_measurementInfo->setDisplayMeasurements(2, measured.mid(iterative, spot)) &&
                        m_measurementInfo->setDisplayMeasurements(3, measured.mid(iterative + spot));
    if (!stored) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral(" DisplayMeasureTestPatchesModel::setDisplayMeasurements(): Error "
                                           "setting Display Iterative patch set."));
    }
    return stored;
}

void DisplayMeasureTestPatchesModel::logPatchMeasurements(const KcCT::PatchList_t& patches) const
{
    displayLog()->info(QStringLiteral(
        "Post-calibration patch measurements -----------------------------------------------"));
    for (const KcCT::Patch& patch : patches) {
        KcCT::ColorValue* rgb = nullptr;
        KcCT::XYZColorValue* xyz = nullptr;
        // Patches without an RGB target or an XYZ reading are left out, so the log may have fewer
        // lines than the list has patches.
        if (!patch.targetColor(kRgb, rgb) || !measuredXyz(patch, xyz)) {
            continue;
        }
        const QVector<double>& drive = rgb->coordinates();
        displayLog()->info(QStringLiteral("RGB:\t %1\t %2\t %3\t XYZ:\t %4\t %5\t %6")
                               .arg(number(drive.value(0)), number(drive.value(1)), number(drive.value(2)),
                                    number(xyz->X()), number(xyz->Y()), number(xyz->Z())));
    }
}

void DisplayMeasureTestPatchesModel::logMeasurementTables() const
{
    QString values = QStringLiteral("----------RGB Values------------------- \n");
    QString xyzRows = QStringLiteral("----------XYZ values------------------- \n");
    QString yxy = QStringLiteral("----------RGB to Yxy Values------------------- \n"
                                 "----------XYZ to Yxy Values------------------- \n");
    // The two counters run separately. If a patch lacks a reading, row n of the XYZ table is no
    // longer the same patch as row n of the RGB table.
    int rgbRow = 0;
    int xyzRow = 0;
    for (int kind = 0; kind < 4; ++kind) {
        for (const KcCT::Patch& patch : m_measurementInfo->getDisplayMeasurements(kind)) {
            KcCT::ColorValue* rgb = nullptr;
            if (patch.targetColor(kRgb, rgb)) {
                const QVector<double>& c = rgb->coordinates();
                values += QStringLiteral("%0\t%1\t%2\t%3\n")
                              .arg(rgbRow++)
                              .arg(c.value(0))
                              .arg(c.value(1))
                              .arg(c.value(2));
            }
            KcCT::XYZColorValue* xyz = nullptr;
            if (!measuredXyz(patch, xyz)) {
                continue;
            }
            xyzRows +=
                QStringLiteral("%0\t%1\t%2\t%3\n").arg(xyzRow).arg(xyz->X()).arg(xyz->Y()).arg(xyz->Z());
            KcCT::YxyColorValue converted;
            if (xyz->convertTo(converted)) {
                const QVector<double>& c = converted.coordinates();
                yxy += QStringLiteral("%0\t%1\t%2\t%3\n")
                           .arg(xyzRow)
                           .arg(c.value(0))
                           .arg(c.value(1))
                           .arg(c.value(2));
            }
            // Raised after both tables have used it, so an XYZ row and its Yxy row carry the same
            // number. If a conversion fails, the Yxy table skips that number.
            ++xyzRow;
        }
    }
    displayLog()->info(values + xyzRows);
    loggerForFile(Customization::measurementLogFileName())->info(yxy);
}

// Sets the state that the next reading meets: phase 1 goes back to patches, phase 2 to the white
// reading, and 0 leaves the state alone. It fetches no patches; for phase 1 prepareNextTargets
// must still be called.
void DisplayMeasureTestPatchesModel::setUniformityPhase(int phase)
{
    m_uniformityPhase = phase;
    if (phase == 1) {
        m_state = PreCalStatus_MeasurePatch;
    } else if (phase == 2) {
        m_state = PreCalStatus_MeasureWhite;
    } else if (phase != 0) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("This should never happen."));
    }
}

void DisplayMeasureTestPatchesModel::startProfileCreation()
{
    // The assignment below destroys the previous thread object, so that thread has to finish
    // first.
    if (m_profileThread) {
        m_profileThread->wait();
    }
    m_profileThread =
        std::make_unique<CreateProfileThread>(workflowType(), int(WorkflowModel::workflowStep()));
    // Queued, so the slot runs in the model's own thread. It changes m_state and other members
    // that are used there without a lock.
    connect(m_profileThread.get(), &CreateProfileThread::sgProfilingThreadFinished, this,
            &DisplayMeasureTestPatchesModel::onProfilingThreadFinished, Qt::QueuedConnection);
    QString cxf;
    // On failure the thread is never started, so the done signal is sent from here and the
    // listener does not wait for it in vain.
    if (!displayMeasurementCxf(*m_measurementInfo, *m_options, workflowType(), cxf)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to serialize DisplayInfo"));
        m_profilingStatus = kSerialiseFailed;
        emit sgProfilingDone(m_profilingStatus);
        return;
    }
    // The trial profile lives in a folder of this run only, never under a name another user could
    // have placed in the shared temporary folder.
    m_profileFolder = std::make_unique<QTemporaryDir>();
    // An empty profile name falls back to tmpKcProfile, so the path always ends in a file name.
    const QString name =
        m_options->profileName().isEmpty() ? QStringLiteral("tmpKcProfile") : m_options->profileName();
    m_profilePath = m_profileFolder->path() + QDir::separator() + Profile::profileFileName(name);
    m_profileThread->startDisplayProfile(m_options->displayProfileObject(workflowType()), cxf, m_profilePath,
                                         false);
}

// True also means there was nothing to write, either because the option is off or because this
// display is not of that make. Only a failed write gives false.
bool DisplayMeasureTestPatchesModel::writeMonitorTables(int display) const
{
    EizoUtil* eizo = EizoUtil::getInstance();
    if (!m_options->eizoDisplay() || !eizo->isEizoDisplay(display)) {
        return true;
    }
    QString error;
    if (!eizo->setInternalLutsFromProfile(display, m_profilePath, error)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, error);
        return false;
    }
    return true;
}

void DisplayMeasureTestPatchesModel::onProfilingThreadFinished(bool profileCreationResult, int kcStatus)
{
    m_profilingStatus = kcStatus;
    // Set on failure too: it says that the thread has ended, not that a profile exists. Later
    // readings then go on to processAfterProfiling.
    m_profilingFinished = true;
    // Both the result flag and a zero status are needed. The options learn this before the tables
    // are loaded, so a profile counts as created even if loading it fails.
    const bool created = profileCreationResult && kcStatus == 0;
    m_options->setProfileCreated(created);
    if (created) {
        const int display = displayIndex();
        // Tested apart from the loading just to log the cause; both failures report the same
        // status.
        if (!QFileInfo::exists(m_profilePath)) {
            displayLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Failed to apply luts from profile: %1 to display index: %2 because "
                               "file does not exist. ")
                    .arg(m_profilePath)
                    .arg(display));
            m_profilingStatus = kLutsFailed;
        } else if (!DisplayProfileUtil::setLutsFromProfile(m_profilePath, display)) {
            displayLog()->error(TINTORRA_LOG_LOCATION,
                                QStringLiteral("Failed to apply luts from profile: %1 to display index: %2")
                                    .arg(m_profilePath)
                                    .arg(display));
            m_profilingStatus = kLutsFailed;
        } else if (!writeMonitorTables(display)) {
            m_profilingStatus = kMonitorLutsFailed;
        } else {
            // Reached when the file exists and both table steps have succeeded. The next reading
            // is then taken as white.
            m_state = PreCalStatus_MeasureWhite;
        }
    }
    // Sent once for each finished thread, whatever the outcome, after the state and status are
    // settled, so a listener can act on them at once.
    emit sgProfilingDone(m_profilingStatus);
}
