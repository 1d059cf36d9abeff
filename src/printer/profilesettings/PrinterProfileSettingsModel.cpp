/*
 * Sits between the profile-settings page and the shared settings record: edits go into the record
 * and come back as signals, while QuarzelSDKWrapper does the curve and preview work. Files and
 * profiles pass through CxfWrapper into the record, and onTestChartInfoUpdated announces the
 * result. Black-curve edits change a setting or m_customCurvePoints first; updateCurve(0) then
 * writes the control points back to the record, from which the next edit takes its indexes. A
 * paper white is averaged from the chart's patches, corrected first in the PrinterProfileOBC
 * workflow, and needs a viewing light set beforehand.
 */
#include "printer/profilesettings/PrinterProfileSettingsModel.h"

#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "colour/ViewingIlluminant.h"
#include "cxf/CxfWrapper.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkflowModel.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

ProfileBuildEngine& engine()
{
    return *QuarzelSDKWrapper::instance()->profileBuildEngine();
}

// Both ends count: 0 and 5 are accepted, -1 and 6 are not.
bool isWorkflowColorSpace(int colorSpace)
{
    return colorSpace >= 0 && colorSpace <= 5;
}

// The black preset the settings take while the user's curve is still empty.
constexpr int kStartingPreset = 1;
// The curve type that marks the user's own curve. With any other type the points come from
// blackCurvePresetPoints, and m_customCurvePoints is emptied on the switch.
constexpr int kCustomCurve = 8;
// The condition number the page is offered in the PrinterProfileOBC workflow. Whites of that
// workflow are still read with kConditionM2.
constexpr int kCustomCondition = 3;
constexpr int kConditionM2 = 2;

// True only if the patch has a measurement of the condition and that measurement holds a value in
// one of the reflective colour spaces. The null test on the pointer comes before its use, so a
// lookup that succeeds without a measurement counts as none.
bool hasReflectiveMeasurement(const KcCT::Patch& patch, int condition)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    return patch.measuredColor(condition, measured) && measured &&
           measured->findColorValue(KcCT::ColorValue::reflectiveColorSpaces(), value);
}

} // namespace

// The records and the wrapper are kept as plain pointers and not deleted here, so they have to
// outlive the model.
PrinterProfileSettingsModel::PrinterProfileSettingsModel(CxfWrapper* cxfWrapper,
                                                         ProfileSettingsInfo* profileSettings,
                                                         TestChartInfo* testChartInfo, OBCInfo* obcInfo,
                                                         QObject* parent)
    : QObject(parent), m_testChartInfo(testChartInfo), m_cxfWrapper(cxfWrapper),
      m_profileSettings(profileSettings), m_obcInfo(obcInfo)
{
    // sgUpdateCurve carries a list of these; Qt needs the types registered to pass them through a
    // queued connection.
    qRegisterMetaType<BlackCoordinate>();
    qRegisterMetaType<QList<BlackCoordinate>>();
}

PrinterProfileSettingsModel::~PrinterProfileSettingsModel()
{
    // The transforms belong to the shared wrapper, not to this object, so the singleton must still
    // be usable when the model is destroyed.
    QuarzelSDKWrapper::instance()->releasePrintPreviewTransforms();
}

// The value comes from the settings record, not from the chart record.
int PrinterProfileSettingsModel::chartColorSpace() const
{
    return m_profileSettings->getColorSpace();
}

void PrinterProfileSettingsModel::setWorkflowColorSpace(eWorkflowType, int colorSpace)
{
    // A number outside the range leaves the record as it was and sends no signal. The workflow
    // type has no influence here.
    if (!isWorkflowColorSpace(colorSpace))
        return;
    m_profileSettings->setColorSpace(colorSpace);
    emit sgColorSpaceChanged();
}

void PrinterProfileSettingsModel::resetProfileSettings()
{
    // The record's defaults do not reach this copy. Left filled, the old points would come back
    // the next time blackControlPoints finds the custom type in the record.
    m_customCurvePoints.clear();
    m_profileSettings->setDefaults(true);
}

// Each failure is logged and returns false before the next step, so nothing is written for an
// empty path or an empty serialization.
bool PrinterProfileSettingsModel::saveProfileSettings(const QString& path)
{
    if (path.isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Empty save file name"));
        return false;
    }
    const QString text = m_cxfWrapper->serializeProfileSettingsToCxf(engine(), *m_profileSettings);
    if (text.isEmpty()) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Could not save file, work space data is empty. filename: %1").arg(path));
        return false;
    }
    if (!CxfWrapper::writeCxfFile(path, text)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Could not save file, error opening file. filename: %1").arg(path));
        return false;
    }
    // Remembered only after the write succeeded, so a failed save leaves the last used
    // configuration as it was.
    WorkflowSettings::instance()->setLastUsedProfileConfiguration(path);
    return true;
}

bool PrinterProfileSettingsModel::loadProfileSettings(const QString& path, bool useWhitePoint)
{
    // Cleared before the first check; otherwise a missing or unreadable file would show the reason
    // an earlier file was refused.
    m_loadRefusal.clear();
    if (!QFileInfo::exists(path)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Profile Configuration file not found - %1").arg(path));
        return false;
    }
    QString text;
    if (!m_cxfWrapper->readCxfFile(path, text)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to read profile configuration file - %1").arg(path));
        return false;
    }
    if (!deSerializeProfileSettings(text, useWhitePoint)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to de-serialize profile configuration from - %1").arg(path));
        return false;
    }
    return true;
}

// Always asks for the embedded white point, where loadProfileSettings leaves that to its caller. A
// profile without settings text gives false with no log entry and an empty refusal, so the caller
// can't tell more than that nothing was loaded.
bool PrinterProfileSettingsModel::loadProfileSettingsFromProfile(const QString& path)
{
    m_loadRefusal.clear();
    const QString text = m_cxfWrapper->getCxfDataFromProfile(path);
    if (text.isEmpty())
        return false;
    if (!deSerializeProfileSettings(text, true)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to deSerialize and update from profile: %1").arg(path));
        return false;
    }
    return true;
}

bool PrinterProfileSettingsModel::deSerializeProfileSettings(const QString& text, bool useWhitePoint)
{
    if (!m_cxfWrapper->deSerializeProfileSettingsFromCxf(engine(), text, *m_profileSettings, useWhitePoint,
                                                         &m_loadRefusal))
        return false;
    // A user's curve that was read takes the place of the one edited before; a refused file keeps it.
    m_customCurvePoints.clear();
    // From here on the record holds the new settings. The custom points had to be emptied first,
    // because onTestChartInfoUpdated ends in updateCurve(0), which would otherwise draw the old
    // user's curve when the loaded type is also custom.
    emit sgAnimateUpdate(eWorkflowStep::ProfileSettings);
    onTestChartInfoUpdated();
    return true;
}

// Points are {K, L} pairs with L rising from 0 to 100. Type 0, for example, holds K at 0 up to L
// 24, reaches 100 at L 64 and stays there; type 4 is at 100 throughout.
BlackCoordinates PrinterProfileSettingsModel::extraInkCurvePoints(int curveType)
{
    switch (curveType) {
    case 0:
        return {{0, 0}, {0, 24}, {100, 64}, {100, 100}};
    case 1:
        return {{0, 0}, {0, 11}, {100, 56}, {100, 100}};
    case 2:
        return {{0, 0}, {100, 56}, {100, 100}};
    case 3:
        return {{50, 0}, {100, 56}, {100, 100}};
    case 4:
        return {{100, 0}, {100, 100}};
    default:
        return {};
    }
}

// Not a plain getter: for the custom type it may fill m_customCurvePoints and it rewrites two of
// its points. Presets are worked out anew from the two black settings on each call.
BlackCoordinates PrinterProfileSettingsModel::blackControlPoints()
{
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    const int maxBlack = int(m_profileSettings->getMaxBlack());
    const int blackStart = m_profileSettings->getBlackStart();
    if (m_profileSettings->getBlackCurveType() != kCustomCurve)
        return wrapper->blackCurvePresetPoints(maxBlack, blackStart, m_profileSettings->getBlackCurveType());
    // A user's curve read from a file or a profile stands in the record.
    if (m_customCurvePoints.size() < kMinimumCurvePoints)
        m_customCurvePoints = shownOrStartingCurve();
    // The black start and maximum black settings win over whatever the list holds at these places.
    // With a start of 20 and a maximum of 95.7, point 1 becomes {0, 20} and the last {95, 100},
    // the fraction having been cut off above.
    m_customCurvePoints[1] = {0.0, double(blackStart)};
    m_customCurvePoints.last() = {double(maxBlack), 100.0};
    return m_customCurvePoints;
}

BlackCoordinates PrinterProfileSettingsModel::shownOrStartingCurve() const
{
    // The record holds what updateCurve(0) last wrote or a load put there, so a preset on show is
    // picked up as the start of a user's curve. Too short a list falls back to the starting
    // preset.
    const BlackCoordinates shown = m_profileSettings->getBlackCoordinates();
    if (shown.size() >= kMinimumCurvePoints)
        return shown;
    return QuarzelSDKWrapper::instance()->blackCurvePresetPoints(
        int(m_profileSettings->getMaxBlack()), m_profileSettings->getBlackStart(), kStartingPreset);
}

// The caller works the curve out once, when its whole change is made.
void PrinterProfileSettingsModel::makeBlackCurveCustom()
{
    // Callers index into m_customCurvePoints right after this, so it must also be filled when the
    // type is custom already but the list was emptied, as a load does.
    if (m_profileSettings->getBlackCurveType() != kCustomCurve)
        switchBlackCurveType(kCustomCurve);
    else if (m_customCurvePoints.size() < kMinimumCurvePoints)
        m_customCurvePoints = shownOrStartingCurve();
}

// Channel 0 also stores its control points in the record, while an extra ink's are only read and
// drawn. The signal at the end does not name the channel, so the receiver has to know which curve
// it asked for.
void PrinterProfileSettingsModel::updateCurve(int channel)
{
    BlackCoordinates points;
    if (channel == 0) {
        points = blackControlPoints();
        // Stored before the first point may be dropped for drawing: the editing methods take their
        // count and indexes from the record and rely on the full list there.
        m_profileSettings->setBlackCoordinates(points);
        // With black from paper white on, the first point would repeat the black start.
        if (m_profileSettings->getBlackStart() == 0 && !points.isEmpty())
            points.removeFirst();
    } else {
        points = extraInkCurvePoints(m_profileSettings->getExtraInkCurveType(channel));
    }
    // The interpolation takes K and L as two parallel arrays of equal length.
    std::vector<double> K;
    std::vector<double> L;
    for (const BlackCoordinate& point : points) {
        K.push_back(point.K);
        L.push_back(point.L);
    }
    std::vector<double> positions(kCurveLength);
    for (int j = 0; j < kCurveLength; ++j)
        positions[size_t(j)] = double(j / 2);
    std::vector<double> results(kCurveLength, 0.0);
    QuarzelSDKWrapper::instance()->getBlackCurveInterpolation(K.data(), L.data(), int(K.size()),
                                                              positions.data(), results.data(), kCurveLength);
    QList<BlackCoordinate> curve;
    for (int j = 0; j < kCurveLength; ++j)
        curve.append({results[size_t(j)], positions[size_t(j)]});
    emit sgUpdateCurve(curve);
}

// The axes change places here: x is L and y is K, whereas a BlackCoordinate lists K first. The
// BlackCurveRules calls in addCurvePoint work on these swapped points.
QVector<QPointF> PrinterProfileSettingsModel::shownControlPoints() const
{
    QVector<QPointF> points;
    for (const BlackCoordinate& point : m_profileSettings->getBlackCoordinates())
        points.append({point.L, point.K});
    return points;
}

// The black start and the maximum black are settings of their own, which
// the preset curves follow too; an inner point makes the curve the user's.
void PrinterProfileSettingsModel::setCurvePoint(int index, int k, int l)
{
    // A PointChange takes l before k, the reverse of this method's arguments.
    setCurvePoints({{index, l, k}});
}

// One step of a drag moves the dragged point and the points it pushes: the
// curve is worked out and the settings announced once for all of them.
void PrinterProfileSettingsModel::setCurvePoints(const QList<BlackCurveRules::PointChange>& changes)
{
    // The loop calls moveCurvePoint before looking at this flag. With the flag first, the short
    // circuit would skip every change after the first successful one.
    bool moved = false;
    for (const BlackCurveRules::PointChange& change : changes)
        moved = moveCurvePoint(change.index, change.k, change.l) || moved;
    if (!moved)
        return;
    afterBlackCurveChange();
    emit sgProfileSettingsUpdated(*m_profileSettings);
}

// Indexes refer to the record's points, which stay the same during a batch because updateCurve
// runs only after it. Index 0 can't be moved. Of the two coordinates, index 1 uses only l and the
// last index only k; an inner point takes both.
bool PrinterProfileSettingsModel::moveCurvePoint(int index, int k, int l)
{
    const int count = m_profileSettings->getBlackCoordinates().size();
    if (index <= 0 || index >= count)
        return false;
    if (index == 1) {
        m_profileSettings->setBlackStart(l);
    } else if (index == count - 1) {
        m_profileSettings->setMaxBlack(k);
    } else {
        makeBlackCurveCustom();
        // The copy is in step with the record at this point, so the index checked against the
        // record's count fits here too.
        m_customCurvePoints[index] = {double(k), double(l)};
    }
    return true;
}

// Only l decides where the point goes in. A negative index or a curve already at the maximum count
// leaves everything unchanged, including the curve type.
void PrinterProfileSettingsModel::addCurvePoint(int k, int l)
{
    const QVector<QPointF> shown = shownControlPoints();
    const int index = BlackCurveRules::insertionIndex(shown, l);
    if (index < 0 || shown.size() >= kMaximumCurvePoints)
        return;
    makeBlackCurveCustom();
    // The call above is needed for the type change; its points are replaced by the shown ones plus
    // the new one. A point with K 40 and L 60 goes in as QPointF(60, 40) and is stored as {40,
    // 60}.
    m_customCurvePoints.clear();
    for (const QPointF& point : BlackCurveRules::withPointAdded(shown, index, QPointF(l, k)))
        m_customCurvePoints.append({point.y(), point.x()});
    afterBlackCurveChange();
    // Sent after the curve was worked out, so the new point is already in the record under this
    // index.
    emit sgSelectKLPoint(index);
    emit sgProfileSettingsUpdated(*m_profileSettings);
}

void PrinterProfileSettingsModel::removeCurvePoint(int index)
{
    // The check uses the record's count and comes before the switch, so a refused removal does not
    // turn a preset into a custom curve.
    if (!BlackCurveRules::removable(m_profileSettings->getBlackCoordinates().size(), index))
        return;
    makeBlackCurveCustom();
    m_customCurvePoints.removeAt(index);
    afterBlackCurveChange();
    emit sgProfileSettingsUpdated(*m_profileSettings);
}

int PrinterProfileSettingsModel::getBlackCurveType() const
{
    return m_profileSettings->getBlackCurveType();
}

int PrinterProfileSettingsModel::getBlackStart() const
{
    return m_profileSettings->getBlackStart();
}

KcCT::LabColorValue PrinterProfileSettingsModel::getWhitePoint() const
{
    return m_profileSettings->getWhitePoint();
}

int PrinterProfileSettingsModel::getWhitePointType() const
{
    return m_profileSettings->getWhitePointType();
}

PlusNColor PrinterProfileSettingsModel::getExtraInkColor(int channel) const
{
    return m_profileSettings->getExtraInkColor(channel);
}

// The order matters: updateCurve(0) puts the new points into the record that applyPreview renders
// from, and only then is a redraw asked for.
void PrinterProfileSettingsModel::afterBlackCurveChange()
{
    updateCurve(0);
    emit sgRefreshPreviewImage();
}

// The user's curve starts as the one shown; a preset chosen again replaces it.
void PrinterProfileSettingsModel::setBlackCurveType(int type)
{
    switchBlackCurveType(type);
    afterBlackCurveChange();
}

void PrinterProfileSettingsModel::switchBlackCurveType(int type)
{
    // The old type must be read before it is overwritten below. Choosing custom while it is
    // already custom matches neither branch and keeps the user's points.
    if (type == kCustomCurve && m_profileSettings->getBlackCurveType() != kCustomCurve)
        m_customCurvePoints = shownOrStartingCurve();
    else if (type != kCustomCurve)
        m_customCurvePoints.clear();
    m_profileSettings->setBlackCurveType(type);
}

void PrinterProfileSettingsModel::setMaxBlack(double value)
{
    m_profileSettings->setMaxBlack(value);
    afterBlackCurveChange();
}

void PrinterProfileSettingsModel::setBlackStart(int value)
{
    m_profileSettings->setBlackStart(value);
    afterBlackCurveChange();
}

void PrinterProfileSettingsModel::setBlackWidth(double value)
{
    // The fraction is cut off, not rounded: 49.9 is stored as 49.
    m_profileSettings->setBlackWidth(int(value));
    emit sgRefreshPreviewImage();
}

void PrinterProfileSettingsModel::setUseIntelligentBlack(bool on)
{
    m_profileSettings->setUseIntelligentBlack(on);
    emit sgRefreshPreviewImage();
}

void PrinterProfileSettingsModel::setUseMaximumBlack(bool on)
{
    m_profileSettings->setUseMaximumBlack(on);
    emit sgRefreshPreviewImage();
}

void PrinterProfileSettingsModel::setInkLimit(double value)
{
    // Anything below 120 is raised to it, so 80 is stored as 120 while 300 stays 300. No upper
    // bound is applied here.
    m_profileSettings->setInkLimit(std::max(value, 120.0));
    emit sgRefreshPreviewImage();
}

void PrinterProfileSettingsModel::setContrast(double value)
{
    m_profileSettings->setContrast(value);
    emit sgRefreshPreviewImage();
}

void PrinterProfileSettingsModel::setSaturation(double value)
{
    m_profileSettings->setSaturation(value);
    emit sgRefreshPreviewImage();
}

void PrinterProfileSettingsModel::setSmoothness(double value)
{
    m_profileSettings->setSmoothness(value);
    emit sgRefreshPreviewImage();
}

void PrinterProfileSettingsModel::setNeutralizeGray(double value)
{
    m_profileSettings->setNeutralizeGray(value);
    emit sgRefreshPreviewImage();
}

// This setter and those after it, up to setExtraInkCurveType, only store their value: they emit
// neither a preview refresh nor sgProfileSettingsUpdated.
void PrinterProfileSettingsModel::setAtoBTableSize(int size)
{
    m_profileSettings->setAtoBTableSize(size);
}

void PrinterProfileSettingsModel::setBtoATableSize(int size)
{
    m_profileSettings->setBtoATableSize(size);
}

void PrinterProfileSettingsModel::setTableType(int type)
{
    m_profileSettings->setTableType(type);
}

void PrinterProfileSettingsModel::setPerceptualType(int type)
{
    m_profileSettings->setPerceptualType(type);
}

void PrinterProfileSettingsModel::setBitDepth(int depth)
{
    m_profileSettings->setBitDepth(depth);
}

void PrinterProfileSettingsModel::setProfileVersion(int version)
{
    m_profileSettings->setProfileVersion(version);
}

void PrinterProfileSettingsModel::setChromaticAdaptation(int index)
{
    m_profileSettings->setChromaticAdaptation(index);
}

void PrinterProfileSettingsModel::setWhitePointType(int type)
{
    m_profileSettings->setWhitePointType(type);
}

void PrinterProfileSettingsModel::setWhitePoint(const KcCT::LabColorValue& white)
{
    m_profileSettings->setWhitePoint(white);
}

void PrinterProfileSettingsModel::setExtraInkNeutralAmount(int channel, double amount)
{
    m_profileSettings->setExtraInkNeutralAmount(channel, amount);
}

void PrinterProfileSettingsModel::setExtraInkHueLikeness(int channel, double likeness)
{
    m_profileSettings->setExtraInkHueLikeness(channel, likeness);
}

void PrinterProfileSettingsModel::setExtraInkPreserveGamut(int channel, double preserve)
{
    // The record keeps a yes or no, so any amount other than zero, 0.5 as well as 1, turns it on.
    m_profileSettings->setExtraInkPreserveGamut(channel, preserve != 0.0);
}

// Does not redraw: the new curve appears only after updateCurve is called for this channel.
void PrinterProfileSettingsModel::setExtraInkCurveType(int channel, int type)
{
    m_profileSettings->setExtraInkCurveType(channel, type);
}

// Kept in the chart record, so it is shared with whatever else uses that record. It is separate
// from m_whitePointMeasurementCondition.
void PrinterProfileSettingsModel::setSelectedMeasurementCondition(int condition)
{
    m_testChartInfo->setSelectedMeasurementCondition(condition);
}

int PrinterProfileSettingsModel::selectedMeasurementCondition() const
{
    return m_testChartInfo->selectedMeasurementCondition();
}

int PrinterProfileSettingsModel::whiteCondition() const
{
    return WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOBC ? kConditionM2
                                                                             : selectedMeasurementCondition();
}

bool PrinterProfileSettingsModel::hasChartMeasurements() const
{
    return m_testChartInfo->hasMeasurements();
}

bool PrinterProfileSettingsModel::hasMeasuredWhite() const
{
    const KcCT::PatchList_t& patches = m_testChartInfo->currentPatches();
    if (patches.isEmpty())
        return false;
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOBC)
        return hasReflectiveMeasurement(patches.first(), 0) && hasReflectiveMeasurement(patches.first(), 2);
    return hasReflectiveMeasurement(patches.first(), selectedMeasurementCondition());
}

// An empty list stays empty in every workflow, so the page can still see that there are no
// measurements.
void PrinterProfileSettingsModel::getMeasurementConditions(QList<int>& conditions) const
{
    m_testChartInfo->measurementConditionsOfPatches(conditions);
    // A brightener-corrected build always uses its own corrected measurement.
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOBC && !conditions.isEmpty())
        conditions = {kCustomCondition};
}

bool PrinterProfileSettingsModel::getOBCCorrectedMeasurements(const KcCT::PatchList_t& patches,
                                                              KcCT::PatchList_t& out) const
{
    // Emptied first, so a caller never finds patches of an earlier call after one of the early
    // returns. Those returns are silent; an error is logged only when the gray patch indices are
    // missing or the correction itself fails.
    out.clear();
    if (m_testChartInfo->currentPatches().isEmpty() || patches.isEmpty())
        return false;
    if (!hasReflectiveMeasurement(patches.first(), 0) || !hasReflectiveMeasurement(patches.first(), 2))
        return false;
    if (m_obcInfo->grayPatchList().isEmpty())
        return false;
    const QVector<int> indices = m_obcInfo->getGrayPatchIndices();
    if (!indices.isEmpty() &&
        QuarzelSDKWrapper::instance()->getOBCCorrectedMeasurements(patches, m_obcInfo->grayPatchList(),
                                                                   indices.constData(), indices.size(), out))
        return true;
    mainLog()->error(TINTORRA_LOG_LOCATION,
                     QStringLiteral("PrinterProfileSettingsView::loadWhitePointFromCurrentMeasurement() "
                                    "getOBCCorrectedMeasurements() failed."));
    return false;
}

// The averaged patch is handed back in white even if its conversion to L*a*b* then fails, so only
// the return value tells whether out can be used.
bool PrinterProfileSettingsModel::measuredWhite(const KcCT::PatchList_t& patches, int condition,
                                                KcCT::Patch& white, KcCT::LabColorValue& out) const
{
    if (!m_viewingLight || patches.isEmpty())
        return false;
    // PatchVec is built over a local copy, not over the caller's const list.
    KcCT::PatchList_t copy = patches;
    KcCT::PatchVec vec(copy);
    if (!vec.averageWhiteMeasurement(white,
                                     TestChartEnums::toEngineColorSpace(m_profileSettings->getColorSpace())))
        return false;
    return whiteUnderViewingLight(white, condition, out);
}

bool PrinterProfileSettingsModel::whiteUnderViewingLight(const KcCT::Patch& white, int condition,
                                                         KcCT::LabColorValue& out) const
{
    // A brightener workflow's white comes from the corrected measurement, which the correction keeps
    // in M2 whatever condition the page names it by.
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOBC)
        condition = kConditionM2;
    // The order of the tests below protects both pointers: without a viewing light or a
    // measurement of the condition the result is false and nothing is dereferenced.
    KcCT::MeasuredColorValue* measured = nullptr;
    return m_viewingLight && white.measuredColor(condition, measured) && measured &&
           measured->labUnder(out, *m_viewingLight, m_profileSettings->getChromaticAdaptation());
}

bool PrinterProfileSettingsModel::takeWhitePointFromMeasurement(KcCT::Patch& white)
{
    // Set before any check, so the type is 0 even when false is returned. The white point itself
    // is replaced only at the very end, and until then keeps its previous value. No signal is
    // sent; the caller has to announce the change.
    m_profileSettings->setWhitePointType(0);
    KcCT::PatchList_t patches = m_testChartInfo->currentPatches();
    const int condition = whiteCondition();
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOBC) {
        KcCT::PatchList_t corrected;
        if (!getOBCCorrectedMeasurements(patches, corrected))
            return false;
        // From here the corrected patches stand in for the chart's own, and whiteCondition has
        // already given M2 for them.
        patches = corrected;
    } else if (patches.isEmpty() || !hasReflectiveMeasurement(patches.first(), condition)) {
        return false;
    }
    KcCT::LabColorValue lab;
    if (!measuredWhite(patches, condition, white, lab))
        return false;
    m_profileSettings->setWhitePoint(lab);
    return true;
}

bool PrinterProfileSettingsModel::loadPreviewImage(const QString& path)
{
    return QFileInfo::exists(path) && QuarzelSDKWrapper::instance()->loadPrintPreviewImage(path);
}

// Draws into the caller's image from the record as it is now, so settings must be stored before
// this is called.
void PrinterProfileSettingsModel::applyPreview(QImage& image, int view)
{
    QuarzelSDKWrapper::instance()->updateProfileSettingsPreview(m_profileSettings, &image, view);
}

// Stores the value without announcing it, unlike setWorkflowColorSpace, which emits
// sgColorSpaceChanged.
void PrinterProfileSettingsModel::onColorSpaceChanged(int colorSpace)
{
    m_profileSettings->setColorSpace(colorSpace);
}

void PrinterProfileSettingsModel::onUpdateProfileSettings()
{
    emit sgProfileSettingsUpdated(*m_profileSettings);
}

// Both ways of loading settings end here, besides its use as a slot. Colour space 0 hides the
// black generation controls, any other shows them. The black curve is still worked out and sent in
// either case.
void PrinterProfileSettingsModel::onTestChartInfoUpdated()
{
    emit sgShowBlackgenerationControls(m_profileSettings->getColorSpace() != 0);
    emit sgColorSpaceChanged();
    emit sgProfileSettingsUpdated(*m_profileSettings);
    updateCurve(0);
}
