// The options record as engine display-profile parameters and back.
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "KcColor.h"
#include "KcDisplayParams.h"
#include "KcMap.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "engine/EngineString.h"
#include "engine/EngineText.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "profiling/display/DisplayParamsCodes.h"
#include "profiling/display/DisplayProfileWrapper.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"

#include <QFileInfo>

#include <cmath>

namespace {

// Workflow types 2 and 4 are both treated as projectors: fillParams then writes "True" under
// ProjectorProfile and sets display type 0 instead of 1.
constexpr int kProjectorWorkflow = 2;
constexpr int kProjectorWorkflowFurther = 4;
// Colour spaces handed to KcColorCreate. setMeasuredValue picks between them by the number of
// coordinates it holds.
constexpr int kSpectralSpace = 12;
constexpr int kYxySpace = 4;

void logError(const QString& location, const QString& message)
{
    loggerForFile(Customization::displayLogFileName())->error(location, message);
}

// Unwinds to createDisplayParams, which logs the message and releases the parameters. A map that
// fillParams still holds has to be released before the exception leaves that method.
[[noreturn]] void fail(const QString& message)
{
    throw Exception(message);
}

// An engine string released when it goes out of scope.
struct Text
{
    explicit Text(const QString& s) : ref(toEngineString(s)) {}
    ~Text() { KcUniStringRelease(ref); }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    KcUniStringRef ref;
};

// Keeps six significant digits and no trailing zeros: 0.3127 stays "0.3127", while 1234567 becomes
// "1.23457e+06".
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// Both engine strings live until the function returns, so they outlast the map call, and their
// destructors release them afterwards.
void addValue(KcNameValueMapRef map, const QString& key, const QString& value, int* status)
{
    const Text k(key);
    const Text v(value);
    KcNameValueMapAddValue(map, k.ref, v.ref, status);
}

// Joins the three values with bars in the order X, Y, Z; 95.047, 100 and 108.883 give
// "95.047|100|108.883".
QString xyzText(const KcCT::XYZColorValue& value)
{
    return QStringLiteral("%1|%2|%3").arg(number(value.X()), number(value.Y()), number(value.Z()));
}

// Accepts 0 up to and including `last` and turns anything else into -1: with last = 3, a 3 passes
// and a 4 becomes -1.
int inRange(int value, int last)
{
    return value >= 0 && value <= last ? value : -1;
}

// Any status other than 0 throws. The text must hold a %1, which receives the status.
void check(int status, const char* text)
{
    if (status != 0) {
        fail(QString::fromLatin1(text).arg(status));
    }
}

} // namespace

// The keys are the measurement modes of the record. setLuminance and setWhitePoint look names up
// with value(), so a mode outside 0..2 yields an empty text rather than an error.
QMap<int, QString> DisplayProfileOptionsInfo::measurementSourceNames()
{
    return {{0, QObject::tr("...ambient light")},
            {1, QObject::tr("...second display")},
            {2, QObject::tr("...paper in booth")}};
}

// Returns parameters the caller owns and must release, or null once a failure has been logged. The
// steps below report failure by throwing, and this is where those exceptions end.
KcProfileParamsRef DisplayProfileOptionsInfo::createDisplayParams(int workflowType)
{
    int status = -1;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    try {
        if (!params || status != 0) {
            fail(QStringLiteral("KcProfileDisplayParamsCreate() failed, status = %1.").arg(status));
        }
        fillParams(params, workflowType);
        return params;
    } catch (const Exception& failure) {
        logError(TINTORRA_LOG_LOCATION, QString::fromUtf8(failure.what()));
        KcProfileDisplayParamsRelease(params);
        return nullptr;
    }
}

// Sets what both paths share, then the metadata dictionary, then the custom attributes, and last
// hands over to fillInternalTablePath or fillFullPath. It has no return value: a failure leaves as
// an exception, and the parameters may by then be partly filled.
void DisplayProfileOptionsInfo::fillParams(KcProfileParamsRef params, int workflowType)
{
    int status = -1;
    // A native contrast is passed as 0.0, whatever ratio the record holds.
    KcProfileDisplayParamsSetContrastRatio(
        params, m_contrastRatioType == ContrastNative ? 0.0 : double(m_contrastRatio), &status);
    check(status, "KcProfileDisplayParamsSetContrastRatio() failed, status = %1.");
    // Only the custom and the measured black point carry a luminance of their own; every other
    // contrast type passes 0.0.
    const double black = m_contrastRatioType == ContrastCustomBlackPoint     ? m_customBlackLuminance
                         : m_contrastRatioType == ContrastMeasuredBlackPoint ? m_measuredBlackLuminance
                                                                             : 0.0;
    KcProfileDisplayParamsSetBlackLuminance(params, black, &status);
    check(status, "KcProfileDisplayParamsSetBlackLuminance() failed, status = %1.");
    static const int grid[] = {4, 5, 7};
    static const int initial[] = {11, 19, 27};
    // Guards the index into both tables. Chart type 1 gives 5 grid points and 19 initial patches;
    // a type outside 0..2 gives 0 for both.
    const bool knownChart = m_standardChartType >= 0 && m_standardChartType <= 2;
    KcProfileDisplayParamsSetNumIterativeGridPoints(params, knownChart ? grid[m_standardChartType] : 0,
                                                    &status);
    check(status, "KcProfileDisplayParamsSetNumIterativeGridPoints() failed, status = %1.");
    KcProfileDisplayParamsSetNumInitialPatchSet(params, knownChart ? initial[m_standardChartType] : 0,
                                                &status);
    check(status, "KcProfileDisplayParamsSetNumInitialPatchSet() failed, status = %1.");

    KcNameValueMapRef dictionary = KcNameValueMapCreate(&status);
    if (!dictionary || status != 0) {
        fail(QStringLiteral("KcNameValueMapCreate() failed, status = %1.").arg(status));
    }
    const bool projector = workflowType == kProjectorWorkflow || workflowType == kProjectorWorkflowFurther;
    // Collects the failure text instead of throwing at once, so that the dictionary is released
    // before fail() unwinds. A step added between here and the release should do the same.
    QString message;
    QuarzelSDKWrapper::instance()->setCreatorApp(dictionary, &status);
    if (status != 0) {
        message = QStringLiteral("attachPalvixMetadata() failed, status = %1.").arg(status);
    } else {
        addValue(dictionary, QStringLiteral("MeasuredAmbient"), number(m_ambient), &status);
        if (status == 0) {
            addValue(dictionary, QStringLiteral("ProjectorProfile"),
                     projector ? QStringLiteral("True") : QStringLiteral("False"), &status);
        }
        if (status != 0) {
            message = QStringLiteral("attachDisplayProfileMetaData() failed, status = %1.").arg(status);
        } else {
            // Reached only when the creator metadata and both display entries went in, so an
            // incomplete dictionary is not attached.
            KcProfileDisplayParamsSetDictTagMap(params, dictionary, &status);
            if (status != 0) {
                message =
                    QStringLiteral("KcProfileDisplayParamsSetDictTagMap() failed, status = %1.").arg(status);
            }
        }
    }
    KcNameValueMapRelease(dictionary);
    if (!message.isEmpty()) {
        fail(message);
    }

    // The record's version works as a switch: 0 selects profile version 2, any other value version
    // 4.
    KcProfileDisplayParamsSetProfileVersion(params, m_profileVersion != 0 ? 4 : 2, &status);
    check(status, "KcProfileDisplayParamsSetProfileVersion() failed, status = %1.");
    // The record and the engine number the methods differently: method 0 goes out as 2 and method
    // 1 as 5. A method outside 0..3 goes out as -1.
    KcProfileDisplayParamsSetChromaticAdaptation(
        params, DisplayParamsCodes::engineAdaptation(m_chromaticAdaptation), &status);
    check(status, "KcProfileDisplayParamsSetChromaticAdaptation() failed, status = %1.");
    KcProfileDisplayParamsSetProfileType(params, inRange(m_profileType, 1), &status);
    check(status, "KcProfileDisplayParamsSetProfileType() failed, status = %1.");
    KcProfileDisplayParamsSetDisplayType(params, projector ? 0 : 1, &status);
    check(status, "KcProfileDisplayParamsSetDisplayType() failed, status = %1.");

    // Attributes the parameters already have are extended in place. Only when there are none is a
    // map created here, and `own` remembers that this method must release it.
    KcNameValueMapRef attributes = KcProfileDisplayParamsGetCustomAttributes(params, &status);
    bool own = false;
    if (!attributes) {
        attributes = KcNameValueMapCreate(&status);
        own = true;
        if (!attributes || status != 0) {
            fail(QStringLiteral("KcNameValueMapCreate() failed, status = %1.").arg(status));
        }
    }
    // Whatever is thrown inside, a map created here is released first and the same exception then
    // travels on to createDisplayParams.
    try {
        // Without an extracted image the key is left out altogether rather than written empty.
        if (!m_extractedImageFilePath.isEmpty()) {
            addValue(attributes, QStringLiteral("ExtractedImageFilePath"), m_extractedImageFilePath, &status);
        }
        addValue(attributes, QStringLiteral("MeasuredWhiteResult"), xyzText(m_measuredWhiteResult), &status);
        addValue(attributes, QStringLiteral("MeasuredBlackResult"), xyzText(m_measuredBlackResult), &status);
        addValue(attributes, QStringLiteral("StandardChartType"), QString::number(m_standardChartType),
                 &status);
        // An unset colour space, -1, is written as 6. Types 7 and 8 also append the red, green and
        // blue pairs from the record: type 7 with (0.64, 0.33), (0.3, 0.6) and (0.15, 0.06)
        // becomes "7|0.64|0.33|0.3|0.6|0.15|0.06".
        QString primaries = QString::number(m_colorSpaceType == -1 ? 6 : m_colorSpaceType);
        if (m_colorSpaceType == 7 || m_colorSpaceType == 8) {
            primaries += QStringLiteral("|%1|%2|%3|%4|%5|%6")
                             .arg(number(m_red.first), number(m_red.second), number(m_green.first),
                                  number(m_green.second), number(m_blue.first), number(m_blue.second));
        }
        addValue(attributes, QStringLiteral("RGBPrimaries"), primaries, &status);
        addValue(attributes, QStringLiteral("ContrastRatioType"), contrastRatioTypeName(m_contrastRatioType),
                 &status);
        if (status != 0) {
            fail(QStringLiteral("KcNameValueMapAddValue(%1) failed, status = %2.")
                     .arg(QStringLiteral("ContrastRatioType"))
                     .arg(status));
        }
        KcProfileDisplayParamsSetCustomAttributes(params, attributes, &status);
        check(status, "KcProfileDisplayParamsSetCustomAttributes() failed, status = %1.");
        // The two paths exclude each other. The internal table path needs no attributes, while the
        // full path goes on adding to the map, which is why the map is released only after this
        // branch.
        if (m_applyLinearVideoLuts) {
            fillInternalTablePath(params);
        } else {
            fillFullPath(params, attributes);
        }
    } catch (...) {
        if (own) {
            KcNameValueMapRelease(attributes);
        }
        throw;
    }
    if (own) {
        KcNameValueMapRelease(attributes);
    }
}

// Takes gamma, luminance, contrast, CIECAM02 and white point from the record and marks the profile
// as having no internal tables. The two setters return false after logging the detail; this method
// turns that into an exception, so a refused luminance or white point ends the whole creation.
void DisplayProfileOptionsInfo::fillFullPath(KcProfileParamsRef params, KcNameValueMapRef attributes)
{
    int status = -1;
    // The custom curve varies only in its gamma, as the other four coefficients are fixed. The
    // sRGB case does not use m_gamma, and every remaining type passes it as a plain gamma.
    if (m_gammaType == GammaCustomCurve) {
        KcProfileDisplayParamsSetCustomGamma(params, m_gamma, 1.0, 0.0, 0.0, 0.0, &status);
    } else if (m_gammaType == GammaSrgb) {
        KcProfileDisplayParamsSetSRGBGamma(params, &status);
    } else {
        KcProfileDisplayParamsSetGamma(params, m_gamma, &status);
    }
    check(status, "Error setting gamma. Error code: %1");
    status = 0;
    // Both results count. An unknown luminance source returns false while the status is still 0,
    // and a failed hit-target call returns true with the status set.
    if (!setLuminance(params, attributes, &status) || status != 0) {
        fail(QStringLiteral(
                 "Failed to set luminance to the profile params. setLuminance() returned error code: %1")
                 .arg(status));
    }
    // Replaces the ratio fillParams set earlier, this time without regard to the contrast type.
    KcProfileDisplayParamsSetContrastRatio(params, double(m_contrastRatio), &status);
    check(status, "Failed to call KcProfileDisplayParamsSetContrastRatio with error code: %1");
    addValue(attributes, QStringLiteral("ContrastRatioType"), QString::number(m_contrastRatioType), &status);
    // The printer profile is recorded only when the contrast was taken from it.
    if (m_contrastRatioType == ContrastFromPrinterProfile) {
        addValue(attributes, QStringLiteral("ProfileForContrastRatio"), m_profileForContrastRatio, &status);
    }
    KcProfileDisplayParamsSetUseCIECAM02(params, m_useCIECAM02, &status);
    check(status, "Failed to call KcProfileDisplayParamsSetUseCIECAM02 with error code: %1");
    status = 0;
    // The status has to be tested next to the return value: the measured-source case returns true
    // without looking at it, so a refused white point of that kind shows up only here.
    if (!setWhitePoint(params, attributes, &status) || status != 0) {
        fail(QStringLiteral(
                 "Failed to set white point to the profile params. setWhitePoint() returned error code: %1")
                 .arg(status));
    }
    addValue(attributes, QStringLiteral("Veltrim"),
             m_useVeltrim ? QStringLiteral("True") : QStringLiteral("False"), &status);
    KcProfileDisplayParamsSetHasInternalLUTs(params, false, &status);
    check(status, "Failed to call KcProfileDisplayParamsSetHasInternalLUTs with error code: %1");
}

// Leaves white point and gamma native, so of the record's targets only m_luminance is used. The
// three luminance calls merely log a failure and carry on, while the two table flags at the end
// throw.
void DisplayProfileOptionsInfo::fillInternalTablePath(KcProfileParamsRef params)
{
    int status = -1;
    KcProfileDisplayParamsSetNativeWhitePoint(params, &status);
    KcProfileDisplayParamsSetNativeGamma(params, &status);
    KcProfileDisplayParamsSetUseCIECAM02(params, false, &status);
    KcProfileDisplayParamsSetHitTargetLuminosity(params, false, &status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("KcProfileDisplayParamsSetHitTargetLuminosity return error, Error code: %1")
                     .arg(status));
    }
    KcProfileDisplayParamsSetLuminanceType(params, 0, &status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("KcProfileDisplayParamsSetLuminanceType return error, Error code: %1")
                     .arg(status));
    }
    KcProfileDisplayParamsSetTargetLuminosity(params, m_luminance, &status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("KcProfileDisplayParamsSetTargetLuminosity return error, Error code: %1")
                     .arg(status));
    }
    KcProfileDisplayParamsSetHasInternalLUTs(params, true, &status);
    check(status, "Failed to call KcProfileDisplayParamsSetHasInternalLUTs with error code: %1");
    KcProfileDisplayParamsSetApplyLinearVideoLuts(params, true, &status);
    check(status, "Failed to call KcProfileDisplayParamsSetApplyLinearVideoLuts with error code: %1");
}

// Works with two statuses: a failure that should stop the caller goes into *status, and one that
// may pass goes into `ignored`. Cases that leave the switch by break share the hit-target call at
// the end.
bool DisplayProfileOptionsInfo::setLuminance(KcProfileParamsRef params, KcNameValueMapRef attributes,
                                             int* status)
{
    int ignored = 0;
    // A negative ambient means the room's light was never measured: the parameters keep their own
    // default rather than being handed a value they must refuse.
    if (m_ambient >= 0.0) {
        KcProfileDisplayParamsSetAmbient(params, m_ambient, &ignored);
    }
    switch (m_luminanceSourceType) {
    case LuminanceStandard:
    case LuminanceCustom:
        // These two types reach the engine under the record's own number; the native, ambient and
        // measured-source cases send the fixed numbers 2, 4 and 5.
        KcProfileDisplayParamsSetLuminanceType(params, m_luminanceSourceType, status);
        KcProfileDisplayParamsSetTargetLuminosity(params, m_luminance, status);
        if (*status != 0) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Error calling KcProfileDisplayParamsSetTargetLuminosity()"));
            return false;
        }
        break;
    case LuminanceStoredMeasurement:
        // setMeasuredValue logs its own failures and does not touch *status, so the return value
        // alone carries the outcome.
        if (!setMeasuredValue(params, true)) {
            return false;
        }
        break;
    case LuminanceNative:
        KcProfileDisplayParamsSetLuminanceType(params, 2, &ignored);
        // Changes the record itself, not just the parameters: the flag stays cleared after this
        // call, and the shared call below passes it on as false.
        m_hitTargetLuminance = false;
        break;
    case LuminanceWithAmbient:
        KcProfileDisplayParamsSetLuminanceType(params, 4, &ignored);
        KcProfileDisplayParamsSetTargetLuminosity(params, m_luminance, &ignored);
        break;
    case LuminanceMeasuredSource:
        KcProfileDisplayParamsSetLuminanceType(params, 5, &ignored);
        KcProfileDisplayParamsSetTargetLuminosity(params, m_luminance, &ignored);
        // Stores the display text of the mode, not its number. A failure here goes into `ignored`
        // and does not stop the profile.
        addValue(attributes, QStringLiteral("Luminance_Measurement_Mode"),
                 measurementSourceNames().value(m_luminanceMeasurementMode), &ignored);
        break;
    default:
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown luminance source type"));
        return false;
    }
    KcProfileDisplayParamsSetHitTargetLuminosity(params, m_hitTargetLuminance, status);
    return true;
}

// Each engine setter leaves its name in `call`, so one check after the switch can log whichever
// failed. The stored-measurement and measured-source cases return from inside the switch and
// bypass that check.
bool DisplayProfileOptionsInfo::setWhitePoint(KcProfileParamsRef params, KcNameValueMapRef attributes,
                                              int* status)
{
    // The entries are read with value(), which gives 0.0 for a missing one, so a short list causes
    // no out-of-range access.
    const QList<double> white = whitePointValues();
    const char* call = nullptr;
    switch (m_whitePointType) {
    case WhitePointDaylightTemperature:
        KcProfileDisplayParamsSetWhitePointDaylightTemp(params, m_colorTemperature, status);
        call = "KcProfileDisplayParamsSetWhitePointDaylightTemp";
        break;
    case WhitePointXy:
        // The values go in the order Y, x, y. The final 3 sets an entered white apart from a
        // measured source, which makes the same call with 7.
        KcProfileDisplayParamsSetWhiteYxy(params, white.value(0), white.value(1), white.value(2), 3, status);
        call = "KcProfileDisplayParamsSetWhiteYxy";
        break;
    case WhitePointUvPrime:
        // The luminance still comes from the Yxy values; only the two chromaticity coordinates
        // come from whiteUv().
        KcProfileDisplayParamsSetWhiteYupvp(params, white.value(0), whiteUv().value(0), whiteUv().value(1),
                                            status);
        call = "KcProfileDisplayParamsSetWhiteYupvp";
        break;
    case WhitePointCieIlluminant:
        // Illuminant indexes 0..3 pass unchanged; any other is sent as -1.
        KcProfileDisplayParamsSetWhitePointCIEIlluminant(params, inRange(m_illuminantIndex, 3), status);
        call = "KcProfileDisplayParamsSetWhitePointCIEIlluminant";
        break;
    case WhitePointNative:
        KcProfileDisplayParamsSetNativeWhitePoint(params, status);
        call = "KcProfileDisplayParamsSetNativeWhitePoint";
        break;
    case WhitePointStoredMeasurement:
        return setMeasuredValue(params, false);
    case WhitePointMeasuredSource: {
        KcProfileDisplayParamsSetWhiteYxy(params, white.value(0), white.value(1), white.value(2), 7, status);
        // Keeps the outcome of storing the mode apart from *status, which must still hold the
        // result of the white-point call when the caller tests it.
        int ignored = 0;
        addValue(attributes, QStringLiteral("Whitepoint_Measurement_Mode"),
                 measurementSourceNames().value(m_whiteMeasurementMode), &ignored);
        return true;
    }
    default:
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown Whitepoint type"));
        return false;
    }
    if (*status != 0) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error calling %1()").arg(QString::fromLatin1(call)));
        return false;
    }
    return true;
}

// Shared by luminance and white point: takes the stored name and values, builds an engine colour
// from them and hands both over. Each failure is logged here and reported only as false, so
// callers need no log of their own.
bool DisplayProfileOptionsInfo::setMeasuredValue(KcProfileParamsRef params, bool luminance)
{
    const QString& name = luminance ? m_measuredLuminanceName : m_measuredWhiteName;
    const Text text(name);
    if (!text.ref) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Got NULL KcUniStringRef for %1").arg(name));
        return false;
    }
    QList<double> values = luminance ? m_measuredLuminanceValues : m_measuredWhiteValues;
    // With no stored values the current white point stands in. For luminance its Y gives way to
    // the target: a white of {100, 0.3127, 0.329} and m_luminance 120 give {120, 0.3127, 0.329},
    // three values and therefore Yxy.
    if (values.isEmpty()) {
        values = whitePointValues();
        if (luminance) {
            values = {m_luminance, values.value(1), values.value(2)};
        }
    }
    int space = -1;
    // The count alone decides the colour space: 31 or 36 values are a spectrum, 3 are Yxy. Any
    // other count is refused before a colour is created.
    if (values.size() == 31 || values.size() == 36) {
        space = kSpectralSpace;
    } else if (values.size() == 3) {
        space = kYxySpace;
    } else {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Unhandled number of cordinates for ambient measurements : %1")
                     .arg(values.size()));
        return false;
    }
    // KcColorCreate takes a plain pointer and a count, so the values are copied into a contiguous
    // array that outlives the call.
    const QVector<double> coordinates(values.begin(), values.end());
    int status = -1;
    KcColorRef colour = KcColorCreate(coordinates.constData(), coordinates.size(), space, nullptr, &status);
    if (!colour || status != 0) {
        KcColorRelease(colour);
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Error calling KcColorCreate() while trying to set measured luminance"));
        return false;
    }
    if (luminance) {
        KcProfileDisplayParamsSetMeasuredLuminance(params, text.ref, colour, m_luminance, &status);
    } else {
        KcProfileDisplayParamsSetMeasuredWhitePoint(params, text.ref, colour, &status);
    }
    // Released before the status is examined, so success and failure both free the colour.
    KcColorRelease(colour);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 luminance ? QStringLiteral("Error calling KcProfileDisplayParamsSetMeasuredLuminance()")
                           : QStringLiteral("Error calling KcProfileDisplayParamsSetMeasuredWhitePoint()"));
        return false;
    }
    return true;
}

// Builds fresh parameters from the current options on each call. The first call creates the
// profile object and keeps it in the record; later calls modify that same object, so callers go on
// receiving one reference whose parameters follow the options.
KcDisplayProfileObjectRef DisplayProfileOptionsInfo::displayProfileObject(int workflowType)
{
    KcProfileParamsRef params = createDisplayParams(workflowType);
    if (m_displayProfileObject) {
        DisplayProfileWrapper::modifyParameters(m_displayProfileObject, params);
    } else {
        m_displayProfileObject = DisplayProfileWrapper::createDisplayProfileObject(params);
    }
    // Balances createDisplayParams, whose result belongs to this method; the profile object itself
    // stays with the record.
    KcProfileDisplayParamsRelease(params);
    return m_displayProfileObject;
}
