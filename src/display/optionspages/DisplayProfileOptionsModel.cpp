/*
 * Turns the choices of the settings page into values of the shared DisplayProfileOptionsInfo, the
 * record that is saved. The setters write a source type together with the value that belongs to
 * it, and the presets are built from these setters, colour space first. Measurements arrive
 * through the keep methods or from ambient .cxf files. Loading an option file changes the record
 * directly, so refreshAfterLoad must then bring the kept white and the ambient files into line and
 * signal the view.
 */
#include "display/optionspages/DisplayProfileOptionsModel.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "cxf/AmbientMeasurementFile.h"
#include "cxf/CxfWrapper.h"
#include "display/optionspages/DisplayOptionFiles.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/measurement/DisplayInfo.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayColorSpace.h"
#include "records/display/options/DisplayOptionTables.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include "KcTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPointF>
#include <QSettings>

#include <cmath>

using DisplayOptionFiles::displayLog;

namespace {

constexpr int kIccPcsContrast = 287;
constexpr int kAmbientSpectrum = 2;

// On false the three outputs keep what the caller put in. The coordinates come in the order Y, x,
// y, with the luminance first.
bool yxyOf(const KcCT::MeasuredColorValue& measured, double& Y, double& x, double& y)
{
    KcCT::ColorValue* value = nullptr;
    if (!measured.getColorValue(kKcColorSpaceYxy, value) || !value || value->coordinates().size() < 3) {
        return false;
    }
    const QVector<double> c = value->coordinates();
    Y = c.at(0);
    x = c.at(1);
    y = c.at(2);
    return true;
}

// -1 stands for "no lux value", the same mark the setters use to clear the ambient value.
double luxOf(const KcCT::MeasuredColorValue& measured)
{
    double lux = -1.0;
    return measured.lux(lux) ? lux : -1.0;
}

QList<double> toList(const QVector<double>& values)
{
    return QList<double>(values.begin(), values.end());
}

// QSettings can't be copied; returning it this way works because the returned object is built
// directly in the caller's place.
QSettings productStore()
{
    const Customization* product = Customization::instance();
    return QSettings(product->organizationName(), product->applicationName());
}

int workflowType()
{
    return int(WorkflowModel::workflowType());
}

QStringList sortedFiles(const QString& folder)
{
    QDir dir(folder);
    return dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// A new emissive measurement of the Yxy value and, when given, the spectrum.
KcCT::MeasuredColorValue emissiveMeasurement(const QList<double>& yxy, const QList<double>& spectrum)
{
    KcCT::MeasuredColorValue measured(KcCT::kIlluminationEmissive, nullptr);
    if (yxy.size() >= 3) {
        measured.addColorValue(new KcCT::YxyColorValue(yxy.at(0), yxy.at(1), yxy.at(2)));
    }
    if (!spectrum.isEmpty()) {
        measured.addColorValue(
            new KcCT::SpectralColorValue(QVector<double>(spectrum.begin(), spectrum.end()), 1));
    }
    return measured;
}

} // namespace

DisplayProfileOptionsModel::DisplayProfileOptionsModel(DisplayProfileOptionsInfo* options,
                                                       DisplayMeasurementInfo* measurements)
    : QObject(nullptr), m_options(options), m_measurements(measurements)
{
}

void DisplayProfileOptionsModel::initiateWorkflow(bool reset)
{
    // The flag is cleared also without a reset, so a new workflow never starts with luminance
    // files blocked.
    m_busy = false;
    if (reset) {
        displayLog()->info(
            QStringLiteral("DisplayProfileOptionsModel::initiateWorkflow(%1) ========").arg(1));
        m_options->setDefaults(workflowType());
        m_options->setSettingsName(tr("Default Measurement"));
        m_measurements->clearAllMeasurements();
        // An empty map makes contrastProfiles collect the profiles anew at its next call.
        m_contrastProfiles.clear();
        emit sgSetDisplaySettingsTitleString(tr("Default Display Settings"));
        emit sgSetDisplayProfileSettingsTitleString(tr("Default Profile Settings"));
        emit sgWorkflowChanged(WorkflowModel::workflowType());
    }
    WorkflowSettings::instance()->setNeedToClearCalibration(true);
}

void DisplayProfileOptionsModel::resetDisplayMeasurementInfo()
{
    displayLog()->info(
        QStringLiteral("DisplayProfileOptionsModel::resetDisplayMeasurementInfo() =============="));
    m_measurements->clearAllMeasurements();
    // A profile made from the measurements is let go together with them.
    m_options->releaseDisplayProfileObject();
    emit sgResetProfile();
}

bool DisplayProfileOptionsModel::selectDisplay(const DisplayInfo& display)
{
    // Compared before the index is overwritten. Only the id counts: the same id under a new name
    // updates the record but returns false.
    const bool changed = m_options->displayIndex() != display.displayId;
    m_options->setDisplayName(display.displayName);
    m_options->setDisplayIndex(display.displayId);
    m_options->setIsAppleDisplay(display.appleDisplay);
    m_options->setSerialNumber(display.serialNumber);
    m_options->setManufacturerId(display.manufacturerId);
    // The display list leaves the technology empty where it has none; the last known one stays.
    if (!display.technologyType.isEmpty()) {
        m_options->setCalibrationMatrix(display.technologyType);
    }
    emit sgDisplayNameChanged(display.displayName);
    displayLog()->info(QStringLiteral("Name of the display: %1").arg(display.displayName));
    displayLog()->info(QStringLiteral("Index of the display: %1").arg(display.displayId));
    return changed;
}

// The measurement and its ambient value are kept before the Yxy check, so false means only that
// the white point stayed as it was. The lux value comes from the spectrum when there is one,
// otherwise from the measurement itself.
bool DisplayProfileOptionsModel::keepWhitePointMeasurement(const KcCT::MeasuredColorValue& measured)
{
    m_keptWhite = measured;
    KcCT::ColorValue* spectral = nullptr;
    if (measured.getColorValue(kKcColorSpaceSpectral, spectral) && spectral) {
        m_options->setAmbient(static_cast<KcCT::SpectralColorValue*>(spectral)->lux());
    } else {
        m_options->setAmbient(luxOf(measured));
    }
    double Y = 0, x = 0, y = 0;
    // A chromaticity of zero or below is no usable white point.
    if (!yxyOf(measured, Y, x, y) || x <= 0 || y <= 0) {
        return false;
    }
    setMeasuredWhitePoint(Y, x, y);
    emit sgUpdateWhitePoints(WorkflowModel::workflowType());
    emit sgUpdateView();
    return true;
}

// True says that a Yxy value was found. The luminance is cut to whole cd: 120.9 is stored as 120,
// and 0.8 becomes 0, which the setters refuse with a warning.
bool DisplayProfileOptionsModel::keepLuminanceMeasurement(const KcCT::MeasuredColorValue& measured)
{
    m_keptLuminance = measured;
    double Y = 0, x = 0, y = 0;
    if (!yxyOf(measured, Y, x, y)) {
        return false;
    }
    const int cd = int(Y);
    double lux = -1.0;
    if (measured.lux(lux) && lux != -1.0) {
        setMeasuredLuminanceWithLux(lux, cd);
    } else {
        setMeasuredLuminance(cd);
    }
    emit sgUpdateLuminanceComboBox(true);
    emit sgUpdateView();
    return true;
}

void DisplayProfileOptionsModel::warnInvalidLuminance(const QString& caption)
{
    NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(nullptr), caption,
                                        tr("Invalid luminance measurement."), QMessageBox::Ok,
                                        QMessageBox::Ok);
}

void DisplayProfileOptionsModel::setMeasuredLuminance(int cd)
{
    // Refused before the first write, so the former luminance and its source type stay together.
    if (cd <= 0) {
        warnInvalidLuminance(QStringLiteral("Palvix"));
        return;
    }
    m_options->setLuminanceSourceType(LuminanceMeasuredSource);
    m_options->setLuminance(cd);
    m_options->setMeasuredLuminance(cd);
    m_options->setAmbient(-1.0);
}

void DisplayProfileOptionsModel::setMeasuredLuminanceWithLux(double lux, int cd)
{
    if (cd <= 0) {
        warnInvalidLuminance(Customization::instance()->applicationName());
        return;
    }
    m_options->setLuminanceSourceType(LuminanceMeasuredSource);
    m_options->setAmbient(lux);
    m_options->setLuminance(cd);
    m_options->setMeasuredLuminance(cd);
}

// Takes the luminance from the white point's own measurement: from its file when the white is a
// stored one, from the kept measurement when it was measured. Any other white type leaves the
// luminance untouched.
void DisplayProfileOptionsModel::applySameAsWhiteLuminance()
{
    if (m_options->whitePointType() == WhitePointStoredMeasurement) {
        // With this type the file load sends no sgUpdateView, so the caller has to refresh the
        // view.
        setLuminanceFromFile(m_options->measuredWhiteName(), LuminanceWithAmbient);
        return;
    }
    double Y = 0, x = 0, y = 0;
    if (m_options->whitePointType() != WhitePointMeasuredSource || !yxyOf(m_keptWhite, Y, x, y)) {
        return;
    }
    if (Y <= 0) {
        warnInvalidLuminance(Customization::instance()->applicationName());
        return;
    }
    m_options->setLuminanceSourceType(LuminanceWithAmbient);
    // Y goes in uncut here, so 120.9 stays 120.9, unlike in keepLuminanceMeasurement.
    m_options->setLuminance(Y);
    const double lux = luxOf(m_keptWhite);
    if (lux == -1.0) {
        displayLog()->info(QStringLiteral("Failed to compute LUX values"));
    }
    m_options->setAmbient(lux);
    emit sgUpdateView();
}

// The type is recorded in any case. For a measured white the kept measurement also replaces the
// Yxy value; with none kept, the former value stays and a line is logged.
void DisplayProfileOptionsModel::setWhitePointType(int type)
{
    m_options->setWhitePointType(type);
    if (type != WhitePointMeasuredSource) {
        return;
    }
    double Y = 0, x = 0, y = 0;
    if (yxyOf(m_keptWhite, Y, x, y)) {
        m_options->setWhiteYxy({Y, x, y});
    } else {
        displayLog()->info(QStringLiteral("Selected From Measurement but no measurement available."));
    }
}

void DisplayProfileOptionsModel::setLuminanceSourceType(int type)
{
    m_options->setLuminanceSourceType(type);
    if (type != LuminanceMeasuredSource) {
        return;
    }
    double Y = 0, x = 0, y = 0;
    if (!yxyOf(m_keptWhite, Y, x, y)) {
        displayLog()->info(QStringLiteral("Selected From Measurement but no measurement available."));
        return;
    }
    m_options->setLuminance(Y);
    m_options->setAmbient(luxOf(m_keptLuminance));
}

bool DisplayProfileOptionsModel::setBlackLuminance(double cd, int type)
{
    // Written as a negation so that NaN is refused as well as zero and negative values.
    if (!(cd > 0)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Black luminance must be > 0."));
        return false;
    }
    m_options->setContrastRatioType(type);
    // The ratio is taken from the present luminance, so that has to be set first. It is cut to a
    // whole number: 100 cd over 0.3 cd gives 333.
    m_options->setContrastRatio(int(m_options->luminance() / cd));
    return true;
}

void DisplayProfileOptionsModel::setCustomBlackLuminance(double cd)
{
    // The black value is recorded only after the ratio was accepted, so a refused value leaves
    // both as they were.
    if (setBlackLuminance(cd, ContrastCustomBlackPoint)) {
        m_options->setCustomBlackLuminance(cd);
    }
}

void DisplayProfileOptionsModel::setMeasuredBlackLuminance(double cd)
{
    if (setBlackLuminance(cd, ContrastMeasuredBlackPoint)) {
        m_options->setMeasuredBlackLuminance(cd);
    }
}

// Without a ratio in the profile the contrast settings stay as they are; the view is refreshed
// either way, so it shows what really applies. The ratio is rounded, not cut: 287.6 becomes 288.
bool DisplayProfileOptionsModel::setContrastFromProfile(const QString& path)
{
    double ratio = -1.0;
    const bool found = QuarzelSDKWrapper::instance()->getContrastRatio(path, ratio);
    if (found) {
        m_options->setProfileForContrastRatio(path);
        m_options->setContrastRatioType(ContrastFromPrinterProfile);
        m_options->setContrastRatio(int(std::lround(ratio)));
    }
    emit sgUpdateView();
    return found;
}

// Collected at the first call and then reused, so profiles added later show up only after
// initiateWorkflow with a reset. An empty result isn't remembered: the next call collects again.
const QMap<QString, QFileInfo>& DisplayProfileOptionsModel::contrastProfiles()
{
    if (m_contrastProfiles.isEmpty()) {
        using WU = WorkspaceUtilities;
        m_contrastProfiles = WU::collectProfiles({WU::RgbPrinterKind, WU::CmykPrinterKind,
                                                  WU::FiveColorPrinterKind, WU::SixColorPrinterKind,
                                                  WU::SevenColorPrinterKind, WU::EightColorPrinterKind},
                                                 true, tr("None"));
    }
    return m_contrastProfiles;
}

// Choosing a space also replaces the white point and usually the gamma with the space's defaults.
// A caller that wants other values must set them afterwards.
void DisplayProfileOptionsModel::setColorSpace(int id)
{
    m_options->setColorSpace(id);
    // Ids 9 and 10, used for NTSC and PAL SECAM in applyVideoStandard, get their primaries written
    // into the options here.
    if (id == 9) {
        m_options->setRedPrimary(0.67, 0.33);
        m_options->setGreenPrimary(0.21, 0.71);
        m_options->setBluePrimary(0.14, 0.08);
    } else if (id == 10) {
        m_options->setRedPrimary(0.64, 0.33);
        m_options->setGreenPrimary(0.29, 0.60);
        m_options->setBluePrimary(0.15, 0.06);
    }
    const DisplayColorSpace* space = m_options->displayColorSpace();
    int illuminant = -1;
    QPointF xy;
    // A named illuminant comes before an xy white. With neither, or without a space, the white
    // point stays and an error is logged.
    if (space && space->defaultIlluminant(illuminant)) {
        setWhitePointIlluminant(illuminant);
    } else if (space && space->defaultWhiteXy(xy)) {
        setWhitePointXy(xy.x(), xy.y());
    } else {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Could not determine whitepoint for colorspace %1").arg(id));
    }
    const QPair<QString, double> gamma = defaultGammaForColorSpace();
    if (!gamma.first.isEmpty()) {
        setGammaType(gamma.first);
        setGamma(gamma.second);
    }
}

RGBPrimaries DisplayProfileOptionsModel::customPrimaries() const
{
    DisplayColorSpace* space = m_options->displayColorSpace();
    if (!space) {
        return RGBPrimaries();
    }
    const auto point = [](const QPair<double, double>& p) { return QPointF(p.first, p.second); };
    // The options' primaries are put into the colour space first, so the result follows the
    // present values of the options.
    space->primaries().setPrimaries(point(m_options->redPrimary()), point(m_options->greenPrimary()),
                                    point(m_options->bluePrimary()));
    return space->primaries();
}

// An empty name tells the caller to leave the gamma alone: there is no space, or a space with
// custom primaries is used with a custom curve, which the user's own value must survive.
QPair<QString, double> DisplayProfileOptionsModel::defaultGammaForColorSpace() const
{
    const DisplayColorSpace* space = m_options->displayColorSpace();
    if (!space || (space->hasCustomPrimaries() && m_options->gammaType() == GammaCustomCurve)) {
        return {QString(), 0.0};
    }
    if (space->type() == 1) {
        // The float literal widened to double is about 2.2000000477, so an exact comparison with
        // 2.2 would fail.
        return {gammaTypeNames().value(GammaSrgb), double(2.2f)};
    }
    double gamma = 0.0;
    space->defaultGamma(gamma);
    return {tr("Standard (default)"), gamma};
}

void DisplayProfileOptionsModel::setGammaType(const QString& name)
{
    // The standard kind is also chosen by its short name, which the colour spaces give.
    const int type =
        name == tr("Standard (default)") ? int(GammaStandard) : keyOfName(gammaTypeNames(), name);
    m_options->setGammaType(type);
    // Workflows 1 and 2 remember the type in the product's settings, under separate keys. This
    // happens for each caller, so choosing a colour space or a video standard changes the
    // remembered type too.
    const int workflow = workflowType();
    if (workflow == 1 || workflow == 2) {
        productStore().setValue(
            workflow == 1 ? QStringLiteral("DisplayGammaType") : QStringLiteral("ProjectorGammaType"), type);
    }
}

void DisplayProfileOptionsModel::setGamma(double value)
{
    m_options->setGamma(value);
    const int workflow = workflowType();
    // The value is remembered for four workflows, 1 and 3 under the display key, 2 and 4 under the
    // projector key, while the type is remembered for 1 and 2 alone.
    if (workflow >= 1 && workflow <= 4) {
        const bool display = workflow == 1 || workflow == 3;
        productStore().setValue(
            display ? QStringLiteral("DisplayGammaValue") : QStringLiteral("ProjectorGammaValue"), value);
    }
}

void DisplayProfileOptionsModel::setWhitePointIlluminant(int index)
{
    m_options->setWhitePointType(WhitePointCieIlluminant);
    m_options->setIlluminantIndex(index);
}

void DisplayProfileOptionsModel::setWhitePointTemperature(int kelvin)
{
    m_options->setWhitePointType(WhitePointDaylightTemperature);
    m_options->setColorTemperature(kelvin);
}

void DisplayProfileOptionsModel::setWhitePointXy(double x, double y)
{
    m_options->setWhitePointType(WhitePointXy);
    // Only the chromaticity is chosen here, so Y is a fixed 1.0 and not a luminance.
    m_options->setWhiteYxy({1.0, x, y});
}

void DisplayProfileOptionsModel::setWhitePointUv(double u, double v)
{
    m_options->setWhitePointType(WhitePointUvPrime);
    m_options->setWhiteUvPrime({u, v});
}

void DisplayProfileOptionsModel::setNativeWhitePoint()
{
    m_options->setWhitePointType(WhitePointNative);
}

// Writes to the options directly. Going through this class's setWhitePointType would put the kept
// measurement over the values passed in.
void DisplayProfileOptionsModel::setMeasuredWhitePoint(double Y, double x, double y)
{
    m_options->setWhitePointType(WhitePointMeasuredSource);
    m_options->setWhiteYxy({Y, x, y});
}

void DisplayProfileOptionsModel::setStandardLuminance(int index)
{
    m_options->setLuminanceSourceType(LuminanceStandard);
    m_options->setLuminance(luminanceForPresetIndex(index));
    // A preset has no ambient reading, so one left from an earlier measurement is cleared.
    m_options->setAmbient(-1.0);
}

void DisplayProfileOptionsModel::setNativeLuminance()
{
    // Only the source type changes; the luminance and ambient values are not touched here.
    m_options->setLuminanceSourceType(LuminanceNative);
}

void DisplayProfileOptionsModel::setCustomLuminance(int cd)
{
    m_options->setLuminanceSourceType(LuminanceCustom);
    m_options->setLuminance(cd);
    m_options->setAmbient(-1.0);
}

void DisplayProfileOptionsModel::setNativeBlackPoint()
{
    m_options->setContrastRatioType(ContrastNative);
    // -1 marks the native black point, as in the table of video standards.
    m_options->setContrastRatio(-1);
}

void DisplayProfileOptionsModel::setCustomContrastRatio(int ratio)
{
    m_options->setContrastRatioType(ContrastCustomRatio);
    m_options->setContrastRatio(ratio);
}

void DisplayProfileOptionsModel::setIccPcsBlackPoint()
{
    m_options->setContrastRatioType(ContrastIsoBlackPoint);
    m_options->setContrastRatio(kIccPcsContrast);
}

// The names are the keys applyVideoStandard looks up, so they must match its table letter for
// letter. "Rec. 2020" is not in the table and gets the fallback values there.
const QStringList& DisplayProfileOptionsModel::videoStandardNames()
{
    static const QStringList names{QStringLiteral("DCI P3"), QStringLiteral("ITU-R Rec. BT709"),
                                   QStringLiteral("NTSC"), QStringLiteral("PAL SECAM"),
                                   QStringLiteral("Rec. 2020")};
    return names;
}

void DisplayProfileOptionsModel::applyPhotoPreset()
{
    setWhitePointIlluminant(2);
    setStandardLuminance(4);
    setGamma(2.2);
    setGammaType(gammaTypeNames().value(GammaStandard));
}

// Applies a whole set of values. For "NTSC" that is colour space 9, gamma 2.2 of the standard
// kind, white at x 0.31 and y 0.316, luminance preset 2 and a contrast ratio of 267.
void DisplayProfileOptionsModel::applyVideoStandard(const QString& standard)
{
    struct Standard
    {
        int colorSpace;
        double gamma;
        int gammaType;
        QPointF whiteXy; // null: CIE D65
        int luminanceChoice;
        int contrastRatio; // -1: native
    };
    static const QMap<QString, Standard> standards{
        {QStringLiteral("DCI P3"), {4, 2.6, GammaCustomCurve, QPointF(0.314, 0.351), 1, -1}},
        {QStringLiteral("ITU-R Rec. BT709"), {3, 2.2, GammaStandard, QPointF(), 3, -1}},
        {QStringLiteral("NTSC"), {9, 2.2, GammaStandard, QPointF(0.31, 0.316), 2, 267}},
        {QStringLiteral("PAL SECAM"), {10, 2.8, GammaCustomCurve, QPointF(), 5, 267}}};
    // The fallback serves "Rec. 2020" and also any name the table doesn't know.
    const Standard chosen = standards.value(standard, {6, 2.4, GammaCustomCurve, QPointF(), 1, -1});
    // Must come first: it sets the space's own white point and gamma, which the next steps replace
    // with those of the standard.
    setColorSpace(chosen.colorSpace);
    setGamma(chosen.gamma);
    setGammaType(gammaTypeNames().value(chosen.gammaType));
    // QPointF is null when both coordinates are zero, which no real white point has, so it can
    // stand for "use the illuminant".
    if (chosen.whiteXy.isNull()) {
        setWhitePointIlluminant(2);
    } else {
        setWhitePointXy(chosen.whiteXy.x(), chosen.whiteXy.y());
    }
    setStandardLuminance(chosen.luminanceChoice);
    if (chosen.contrastRatio > 0) {
        setCustomContrastRatio(chosen.contrastRatio);
    } else {
        setNativeBlackPoint();
    }
}

// Gives names without suffix, as ambientFile expects them. Each folder is sorted by itself, so the
// whole list is not in order, and a name present in both folders appears twice.
QStringList DisplayProfileOptionsModel::ambientMeasurementNames() const
{
    QStringList names = sortedFiles(WorkspaceUtilities::ambientMeasurementsPath()) +
                        sortedFiles(WorkspaceUtilities::colorimeterAmbientMeasurementsPath());
    for (QString& name : names) {
        name.remove(QStringLiteral(".cxf"));
    }
    return names;
}

// The folders are searched in a fixed order: of two files with the same name, the one in the first
// folder is used. An empty result means not found.
QString DisplayProfileOptionsModel::ambientFile(const QString& name) const
{
    for (const QString& folder : {WorkspaceUtilities::ambientMeasurementsPath(),
                                  WorkspaceUtilities::colorimeterAmbientMeasurementsPath()}) {
        const QString path = QDir(folder).filePath(name + QStringLiteral(".cxf"));
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return QString();
}

void DisplayProfileOptionsModel::loadAmbientMeasurementFile(const QString& path, bool asWhite, bool update)
{
    if (!path.endsWith(QStringLiteral(".cxf"), Qt::CaseInsensitive)) {
        return;
    }
    // Only the base name is used, so the file is looked up in the ambient folders whatever folder
    // the path names: "/tmp/Booth.v2.cxf" becomes "Booth.v2".
    loadAmbientMeasurement(QFileInfo(path).completeBaseName(), asWhite);
    if (update) {
        emit sgUpdateView();
    }
}

void DisplayProfileOptionsModel::setWhitePointFromFile(const QString& path)
{
    m_options->setWhitePointType(WhitePointStoredMeasurement);
    loadAmbientMeasurementFile(path, true, true);
}

// The source type is recorded even when the load is skipped. The load emits sgLuminanceMeasured,
// and a slot that chooses the file again in answer would otherwise start a second load inside the
// first.
void DisplayProfileOptionsModel::setLuminanceFromFile(const QString& path, int type)
{
    m_options->setLuminanceSourceType(type);
    if (m_busy) {
        return;
    }
    m_busy = true;
    loadAmbientMeasurementFile(path, false, type == LuminanceStoredMeasurement);
    m_busy = false;
}

// Everything is read and converted before the first change to the options, so each early return
// leaves the record as it was.
void DisplayProfileOptionsModel::loadAmbientMeasurement(const QString& name, bool asWhite)
{
    const QString path = ambientFile(name);
    if (path.isEmpty()) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Ambient Data file not found - %1").arg(name));
        return;
    }
    CxfWrapper* cxf = CxfWrapper::instance();
    QString text;
    if (!cxf->readCxfFile(path, text)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Failed to read profile configuration file - %1").arg(path));
        return;
    }
    KcCT::MeasuredColorValue measured;
    double fileLuminance = -1.0;
    if (!cxf->deSerializeAttributesFromCxf(text, measured, fileLuminance)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Failed to de-serialized ambient measurements from cxf"));
        return;
    }
    double Y = 0, x = 0, y = 0;
    QList<double> spectrum;
    KcCT::ColorValue* value = nullptr;
    // A spectrum goes before a stored Yxy value: Yxy is worked out from it by way of XYZ, and its
    // values are kept so that the file can be written again later.
    if (measured.getColorValue(kKcColorSpaceSpectral, value) && value) {
        auto* spectral = static_cast<KcCT::SpectralColorValue*>(value);
        spectral->setSpectralType(kAmbientSpectrum);
        KcCT::XYZColorValue xyz;
        KcCT::YxyColorValue yxy;
        if (!spectral->convertTo(xyz, kAmbientSpectrum) || !xyz.convertTo(yxy)) {
            displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to convert spectral to Yxy"));
            return;
        }
        Y = yxy.Y();
        x = yxy.x();
        y = yxy.y();
        spectrum = toList(spectral->coordinates());
    } else if (!yxyOf(measured, Y, x, y)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Failed to capture Yxy values from measured color"));
        return;
    }
    m_options->setAmbient(luxOf(measured));
    if (asWhite) {
        WorkflowSettings::instance()->setLastIlluminantSelectionFile(name);
        m_options->setWhiteYxy({Y, x, y});
        m_options->setMeasuredWhiteName(path);
        m_options->setMeasuredWhiteValues(spectrum);
        emit sgWhitePointMeasured(x, y);
        // Last, after the name and values are in place. With this type it only records the type
        // and doesn't bring in the kept measurement.
        setWhitePointType(WhitePointStoredMeasurement);
    } else {
        WorkflowSettings::instance()->setLastLuminanceSelectionFile(name);
        // A positive luminance given by the file wins over Y: with 118.5 in the file and a Y of
        // 120 the result is 118.5; without one, fileLuminance is still -1 and Y is used.
        m_options->setLuminance(fileLuminance > 0 ? fileLuminance : Y);
        m_options->setMeasuredLuminanceName(path);
        m_options->setMeasuredLuminanceValues(spectrum);
        emit sgLuminanceMeasured(m_options->luminance());
    }
}

void DisplayProfileOptionsModel::removeAmbientMeasurement(const QString& name, bool asWhite)
{
    const QString path = ambientFile(name);
    if (path.isEmpty()) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to find ambient file."));
        return;
    }
    QFile::remove(path);
    const QStringList names = ambientMeasurementNames();
    if (!names.isEmpty()) {
        // The first remaining measurement takes the place of the removed one. When none is left,
        // the options keep their former values.
        loadAmbientMeasurement(names.first(), asWhite);
    }
    emit sgUpdateAmbientFilenames();
}

int DisplayProfileOptionsModel::luminanceTruncated() const
{
    return int(m_options->luminance());
}

bool DisplayProfileOptionsModel::hasLuminanceMeasurement() const
{
    double Y = 0, x = 0, y = 0;
    return yxyOf(m_keptLuminance, Y, x, y);
}

bool DisplayProfileOptionsModel::hasMeasuredData() const
{
    // Both measurement sets, 0 and 1, must be complete; one alone isn't enough.
    return m_measurements->hasCompleteMeasurements(0) && m_measurements->hasCompleteMeasurements(1);
}

bool DisplayProfileOptionsModel::save(const QString& path)
{
    return DisplayOptionFiles::save(
        *m_options, path, QStringLiteral("Could not save file, workspace data is empty. filename: %1"));
}

bool DisplayProfileOptionsModel::load(const QString& path)
{
    // Cleared before each read, so a refusal from an earlier file can't be shown for this one.
    m_loadRefusal.clear();
    return readBack(DisplayOptionFiles::load(
        *m_options, path, int(eWorkflowStep::DisplayProfileOptions),
        [this] { emit sgAnimateUpdate(eWorkflowStep::DisplayProfileOptions); }, &m_loadRefusal));
}

bool DisplayProfileOptionsModel::loadFromProfile(const QString& path)
{
    m_loadRefusal.clear();
    return readBack(DisplayOptionFiles::loadFromProfile(
        *m_options, path, int(eWorkflowStep::DisplayProfileOptions),
        [this] { emit sgAnimateUpdate(eWorkflowStep::DisplayProfileOptions); }, &m_loadRefusal));
}

// A failed read keeps the options, so there is nothing to bring into line and the view isn't
// signalled.
bool DisplayProfileOptionsModel::readBack(bool read)
{
    if (read) {
        refreshAfterLoad();
    }
    return read;
}

void DisplayProfileOptionsModel::onDisplayMeasurementsUpdated(QString titleString)
{
    m_options->setSettingsName(titleString);
    refreshAfterLoad();
}

// Run after the options were replaced from outside the setters. It renews what depends on them:
// the ambient files, the kept white, the colour space's flags and the view.
void DisplayProfileOptionsModel::refreshAfterLoad()
{
    restoreAmbientMeasurementFiles();
    if (m_options->whitePointType() == WhitePointMeasuredSource) {
        // The kept white still belongs to the former options. It is rebuilt from the loaded Yxy so
        // that choosing the measured white or "same as white" works with the loaded values; it has
        // no spectrum, and the ambient value is cleared.
        m_keptWhite = emissiveMeasurement(m_options->whitePointValues(), {});
        m_options->setAmbient(-1.0);
    }
    if (DisplayColorSpace* space = m_options->displayColorSpace()) {
        space->setNativeWhite(m_options->whitePointType() == WhitePointNative);
        space->setSrgbGamma(m_options->gammaType() == GammaSrgb);
        WorkflowSettings::instance()->setLastLuminanceSourceSelected(m_options->luminanceSourceType());
    }
    emit sgUpdateView();
}

// A stored name comes from an option file, possibly made on another computer: the measurement is
// put back only into this computer's ambient folder, under its base name cleaned of characters no
// file name may hold, and never over a file that is already there.
QString DisplayProfileOptionsModel::restoredAmbientPath(const QString& storedName) const
{
    // Backslashes become slashes first, since QFileInfo takes them for ordinary characters outside
    // Windows: "C:\Lab\Lamp.cxf" gives "Lamp" everywhere. The replacing works on a copy, as it
    // changes the string in place.
    const QString base = WorkspaceUtilities::removeIllegalCharacters(
        QFileInfo(QString(storedName).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName());
    if (base.isEmpty()) {
        return QString();
    }
    return QDir(WorkspaceUtilities::ambientMeasurementsPath()).filePath(base + QStringLiteral(".cxf"));
}

// Option files carry the measured values along with the file name. When the named file is missing
// here, it is written again from those values and the options are pointed at the new path.
void DisplayProfileOptionsModel::restoreAmbientMeasurementFiles()
{
    struct Stored
    {
        bool used;
        QString name;
        QList<double> yxy;
        QList<double> spectrum;
        // The setter that belongs to the entry, so one loop can serve both the white and the
        // luminance.
        void (DisplayProfileOptionsInfo::*setName)(const QString&);
    };
    // The luminance entry has no Yxy value, so its file is made from the spectrum alone.
    const QList<Stored> stored{{m_options->whitePointType() == WhitePointStoredMeasurement,
                                m_options->measuredWhiteName(), m_options->whitePointValues(),
                                m_options->measuredWhiteValues(),
                                &DisplayProfileOptionsInfo::setMeasuredWhiteName},
                               {m_options->luminanceSourceType() == LuminanceStoredMeasurement,
                                m_options->measuredLuminanceName(),
                                {},
                                m_options->measuredLuminanceValues(),
                                &DisplayProfileOptionsInfo::setMeasuredLuminanceName}};
    for (const Stored& file : stored) {
        // Entries not in use are passed over, and a name that already leads to an existing file
        // needs no change.
        if (!file.used || file.name.isEmpty() || QFileInfo::exists(file.name)) {
            continue;
        }
        const QString path = restoredAmbientPath(file.name);
        if (path.isEmpty()) {
            continue;
        }
        // A file already under the cleaned name is used as it stands. The option's name changes
        // only when a file is there or was written, so a failed save leaves the stored name.
        if (QFileInfo::exists(path) ||
            saveAmbientMeasurementToCxfFile(emissiveMeasurement(file.yxy, file.spectrum), path)) {
            (m_options->*file.setName)(path);
        }
    }
}
