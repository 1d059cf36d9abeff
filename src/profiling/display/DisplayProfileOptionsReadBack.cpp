// The options record read back from engine display-profile parameters.
#include "profiling/display/DisplayParamsCodes.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "KcColor.h"
#include "KcDisplayParams.h"
#include "KcMap.h"
#include "KcMaths.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "engine/EngineString.h"
#include "engine/EngineText.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"

#include <QFileInfo>

namespace {

// A step number other than these three makes readFromProfileParams read all three groups, one
// after another.
constexpr int kDisplayOptionsStep = 16;
constexpr int kProfileSettingsStep = 17;
constexpr int kPatchSetStep = 18;
// The record keeps the ratio as a whole number; -1 and 0 stand for the display's native one.
constexpr double kLargestContrastRatio = 1.0e9;

void logError(const QString& location, const QString& message)
{
    loggerForFile(Customization::displayLogFileName())->error(location, message);
}

// Logs the message and returns false, so a reader can report a problem and leave in one return
// statement.
bool failed(const QString& location, const QString& message)
{
    logError(location, message);
    return false;
}

// The value of a key; an empty text when the key is missing.
QString attribute(KcNameValueMapRef map, const QString& key, bool* found = nullptr)
{
    KcUniStringRef k = toEngineString(key);
    // A lookup counts as found only when a value comes back and the status is 0. Starting at -1
    // means a call that leaves the status untouched is not taken for success.
    int status = -1;
    KcUniStringRef value = KcNameValueMapGetValue(map, k, &status);
    KcUniStringRelease(k);
    // Both a missing key and a key with an empty value give an empty text, so this flag is the one
    // way to tell them apart. readPrimaries needs that to choose its defaults.
    if (found) {
        *found = value && status == 0;
    }
    // The text is taken into a QString before the engine value is released on the next line; the
    // order must stay this way.
    const QString text = value && status == 0 ? EngineString(value).text() : QString();
    KcUniStringRelease(value);
    return text;
}

// Searches the names in ascending key order and returns the first match. An unknown name gives 0,
// which a caller cannot tell from an entry whose key is 0; a missing measurement mode attribute
// therefore normally reads as mode 0.
int keyOfName(const QMap<int, QString>& names, const QString& name)
{
    for (auto entry = names.cbegin(); entry != names.cend(); ++entry) {
        if (entry.value() == name) {
            return entry.key();
        }
    }
    return 0;
}

// "X|Y|Z" of three numbers.
bool readXyz(const QString& text, KcCT::XYZColorValue& out)
{
    // "95.0|100.0|108.9" gives three parts and is accepted. "95.0|100.0" gives two and is refused,
    // and "95.0||108.9" gives three but fails below because its empty part is no number.
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 3) {
        return false;
    }
    double v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts[i].toDouble(&ok);
        if (!ok) {
            return false;
        }
    }
    // Assigned only after all three parts have parsed, so a false return leaves the caller's value
    // as it was.
    out = KcCT::XYZColorValue(v[0], v[1], v[2]);
    return true;
}

} // namespace

// Picks the readers for the step and lets them fill a copy, which copyFrom takes over only when
// they succeed. A reader may stop halfway with the copy partly filled, so the copy must not be
// used after a false result.
bool DisplayProfileOptionsInfo::readFromProfileParams(KcProfileParamsRef params, int step)
{
    if (!params) {
        return false;
    }
    // The copy starts from the record's present values because each reader sets only the fields of
    // its own group; the other fields must come back through copyFrom unchanged.
    DisplayProfileOptionsInfo copy(*this);
    bool read = true;
    if (step == kDisplayOptionsStep) {
        read = readDisplayOptions(params, copy);
    } else if (step == kProfileSettingsStep) {
        read = readProfileSettings(params, copy);
    } else if (step == kPatchSetStep) {
        read = readPatchSetOptions(params, copy);
    } else {
        // The first group that fails stops the ones after it, and then nothing of the copy is
        // taken over, not even the groups that were read.
        read = readDisplayOptions(params, copy) && readProfileSettings(params, copy) &&
               readPatchSetOptions(params, copy);
    }
    if (read) {
        copyFrom(copy);
    }
    return read;
}

// Accepts three forms: no attribute, which selects type 1 with fixed primaries; a lone number,
// which sets the type; and seven parts joined by bars, which carry a type and coordinates. Each
// successful path also stores the type in the workflow settings as the last one used.
bool DisplayProfileOptionsInfo::readPrimaries(KcNameValueMapRef attributes)
{
    bool found = false;
    const QString text = attribute(attributes, QStringLiteral("RGBPrimaries"), &found);
    WorkflowSettings* settings = WorkflowSettings::instance();
    if (!found) {
        setColorSpace(1);
        settings->setLastRGBPrimary(1);
        m_red = {0.64, 0.33};
        m_green = {0.30, 0.60};
        m_blue = {0.15, 0.06};
        return true;
    }
    if (!text.contains(QLatin1Char('|'))) {
        // A text without a bar, such as "3", names only the type, and no coordinates are assigned
        // here. A text that is not a number reads as 0.
        setColorSpace(text.toInt());
        // The settings get the member as it stands after setColorSpace, not the parsed number.
        settings->setLastRGBPrimary(m_colorSpaceType);
        return true;
    }
    const QStringList parts = text.split(QLatin1Char('|'));
    // The type comes first, then x and y for red, green and blue.
    // "7|0.68|0.32|0.265|0.69|0.15|0.06" gives type 7 with red (0.68, 0.32), green (0.265, 0.69)
    // and blue (0.15, 0.06).
    if (parts.size() != 7) {
        return false;
    }
    // Everything is checked before the record changes, so a bad text
    // leaves colour space and primaries as they were.
    double xy[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        xy[i] = parts[i + 1].toDouble(&ok);
        // Coordinates have to be numbers only for types 7 and 8, the two that use them below.
        // "2|a|b|c|d|e|f" is therefore accepted as type 2 and its other six parts are ignored.
        if (!ok && (parts[0].toInt() == 7 || parts[0].toInt() == 8)) {
            return false;
        }
    }
    setColorSpace(parts[0].toInt());
    settings->setLastRGBPrimary(m_colorSpaceType);
    if (m_colorSpaceType == 7 || m_colorSpaceType == 8) {
        m_red = {xy[0], xy[1]};
        m_green = {xy[2], xy[3]};
        m_blue = {xy[4], xy[5]};
    }
    return true;
}

// Reads luminance, primaries, the linear table flag, white point, gamma, contrast and black level,
// in that order. Problems end either in a direct failed() return or in an Exception, which the
// handler at the end turns into a logged false.
bool DisplayProfileOptionsInfo::readDisplayOptions(KcProfileParamsRef params, DisplayProfileOptionsInfo& copy)
{
    int status = -1;
    KcNameValueMapRef attributes = KcProfileDisplayParamsGetCustomAttributes(params, &status);
    if (status != 0 || !attributes) {
        return failed(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error unmarshaling custom attributes in display options from cxf. Error code: %1")
                .arg(status));
    }
    try {
        // This is the starting value; luminance types 4 and 5 may replace it with the "Lux"
        // attribute further down.
        copy.m_ambient = KcProfileDisplayParamsGetAmbient(params, &status);
        const int luminanceType = KcProfileDisplayParamsGetLuminanceType(params, &status);
        const double target = KcProfileDisplayParamsGetTargetLuminosity(params, &status);
        if (status != 0) {
            return failed(TINTORRA_LOG_LOCATION,
                          QStringLiteral("Error calling KcProfileDisplayParamsGetTargetLuminosity()"));
        }
        // Becomes true only when the attribute holds a number. A missing key gives an empty text,
        // which does not parse, so the ambient value from the params then stays.
        bool lux = false;
        const double luxValue = attribute(attributes, QStringLiteral("Lux")).toDouble(&lux);
        switch (luminanceType) {
        case 0:
        case 1:
            // Types 0 and 1 have the same number in the record, while types 2 to 5 are translated
            // to named constants.
            copy.m_luminanceSourceType = luminanceType;
            copy.m_luminance = target;
            break;
        case 2:
            // No luminance is stored for this type, so m_luminance keeps its earlier value.
            copy.m_luminanceSourceType = LuminanceNative;
            break;
        case 3: {
            copy.m_luminanceSourceType = LuminanceStoredMeasurement;
            KcUniStringRef name = nullptr;
            KcColorRef colour = nullptr;
            double luminance = 0.0;
            KcProfileDisplayParamsGetMeasuredLuminance(params, &name, &colour, &luminance, &status);
            if (status != 0) {
                return failed(TINTORRA_LOG_LOCATION,
                              QStringLiteral("Error calling KcProfileDisplayParamsGetMeasuredLuminance()"));
            }
            // Name, luminance and coordinates are copied out before the two engine references are
            // released below.
            copy.m_measuredLuminanceName = EngineString(name).text();
            copy.m_luminance = luminance;
            // Without a colour the measured values already in the record stay.
            if (colour) {
                copy.m_measuredLuminanceValues = DisplayParamsCodes::coordinatesOf(colour);
            }
            KcUniStringRelease(name);
            KcColorRelease(colour);
            break;
        }
        case 4:
            copy.m_luminanceSourceType = LuminanceWithAmbient;
            copy.m_luminance = target;
            // Only a positive value replaces the ambient light here: "120" does, "0" does not.
            if (lux && luxValue > 0.0) {
                copy.m_ambient = luxValue;
            }
            break;
        case 5:
            copy.m_luminanceSourceType = LuminanceMeasuredSource;
            copy.m_luminance = target;
            copy.m_luminanceMeasurementMode =
                keyOfName(measurementSourceNames(),
                          attribute(attributes, QStringLiteral("Luminance_Measurement_Mode")));
            // Unlike type 4, this takes zero as well, but only in measurement mode 0, which is
            // also the result for a missing or unknown mode name.
            if (copy.m_luminanceMeasurementMode == 0 && lux) {
                copy.m_ambient = luxValue;
            }
            break;
        default:
            return failed(TINTORRA_LOG_LOCATION, QStringLiteral("unknown luminance type"));
        }
        // A failed read-back of the primaries changes nothing: they are
        // set only after the text is checked whole.
        if (!readPrimaries(attributes)) {
            return false;
        }
        // readPrimaries sets its results on this record, not on the copy. Without these four
        // assignments copyFrom would later put the older colour space and primaries back.
        copy.m_colorSpaceType = m_colorSpaceType;
        copy.m_red = m_red;
        copy.m_green = m_green;
        copy.m_blue = m_blue;
        copy.m_applyLinearVideoLuts = KcProfileDisplayParamsGetApplyLinearVideoLuts(params, &status);
        if (status != 0) {
            throw Exception(
                QStringLiteral("KcProfileDisplayParamsGetApplyLinearVideoLuts() failed, error = %1.")
                    .arg(status));
        }
        // With linear video tables the read ends here successfully. White point, gamma, contrast,
        // black level, CIECAM02 and Veltrim keep the values the copy started with.
        if (copy.m_applyLinearVideoLuts) {
            return true;
        }
        const int whiteType = KcProfileDisplayParamsGetWhitePointType(params, &status);
        if (status != 0) {
            return failed(TINTORRA_LOG_LOCATION,
                          QStringLiteral("Error calling KcProfileDisplayParamsGetWhitePointType()"));
        }
        double Y = 0.0;
        double x = 0.0;
        double y = 0.0;
        switch (whiteType) {
        case 0:
            copy.m_illuminantIndex = KcProfileDisplayParamsGetWhitePointCIEIlluminant(params, &status);
            break;
        // This type has no further data; its number alone is recorded after the switch.
        case 1:
            break;
        case 3:
        case 7:
            KcProfileDisplayParamsGetWhiteYxy(params, &Y, &x, &y, &status);
            copy.m_whiteYxy = {Y, x, y};
            if (whiteType == 7) {
                copy.m_whiteMeasurementMode =
                    keyOfName(measurementSourceNames(),
                              attribute(attributes, QStringLiteral("Whitepoint_Measurement_Mode")));
            }
            break;
        case 4:
            // Here x and y receive u' and v'. Only Y goes into m_whiteYxy, whose old chromaticity
            // entries are kept; value() supplies 0 where the list is too short.
            KcProfileDisplayParamsGetWhiteYupvp(params, &Y, &x, &y, &status);
            copy.m_whiteYxy = {Y, copy.m_whiteYxy.value(1), copy.m_whiteYxy.value(2)};
            copy.m_whiteUvPrime = {x, y};
            break;
        case 5:
            copy.m_colorTemperature = KcProfileDisplayParamsGetWhitePointDaylightTemp(params, &status);
            break;
        case 6: {
            KcUniStringRef name = nullptr;
            KcColorRef colour = nullptr;
            KcProfileDisplayParamsGetMeasuredWhitePoint(params, &name, &colour, &status);
            copy.m_measuredWhiteName = EngineString(name).text();
            const QList<double> values = DisplayParamsCodes::coordinatesOf(colour);
            int space = -1;
            const int colourSpace = colour ? KcColorGetColorSpace(colour, &space) : -1;
            // A colour in space 12 is handled as a spectrum: its samples are stored as measured
            // and also converted to XYZ to obtain the Yxy white.
            if (colourSpace == 12) {
                copy.m_measuredWhiteValues = values;
                double XYZ[3] = {0.0, 0.0, 0.0};
                int converted = -1;
                const QVector<double> spectrum(values.begin(), values.end());
                KcColorRef asXyz =
                    KcConvertSpectralToXyz(spectrum.constData(), nullptr, 0, spectrum.size(), &converted);
                if (asXyz && converted == 0) {
                    KcColorGetCoordinates(asXyz, XYZ, &converted);
                }
                KcColorRelease(asXyz);
                const double sum = XYZ[0] + XYZ[1] + XYZ[2];
                // The sum stays 0 when the conversion fails, so this check prevents a division by
                // zero and keeps the earlier white. As an example, XYZ of 95.05, 100, 108.9 sums
                // to 303.95 and is stored as Y 100, x 0.3127, y 0.3290.
                if (sum > 0.0) {
                    copy.m_whiteYxy = {XYZ[1], XYZ[0] / sum, XYZ[1] / sum};
                }
            } else if (values.size() == 3) {
                copy.m_whiteYxy = values;
            }
            KcUniStringRelease(name);
            KcColorRelease(colour);
            break;
        }
        default:
            return failed(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown  KcWhitepoint type"));
        }
        // One check serves every case of the switch, since each getter there writes this status.
        // Type 1 calls none, so the 0 from reading the type still stands.
        if (status != 0) {
            return failed(TINTORRA_LOG_LOCATION,
                          QStringLiteral("Error calling KcProfileDisplayParamsGetWhitePoint()"));
        }
        copy.m_whitePointType = DisplayParamsCodes::recordWhiteType(whiteType);

        const int gammaType = KcProfileDisplayParamsGetGammaType(params, &status);
        if (status != 0) {
            return failed(TINTORRA_LOG_LOCATION,
                          QStringLiteral("Error calling KcProfileDisplayParamsGetGammaType()"));
        }
        // The sRGB curve needs no exponent, so none is read and m_gamma keeps its earlier value.
        if (gammaType == GammaSrgb) {
            copy.m_gammaType = GammaSrgb;
        } else {
            double gamma = KcProfileDisplayParamsGetGamma(params, &status);
            if (gammaType == GammaCustomCurve) {
                double a = 0.0;
                double b = 0.0;
                double c = 0.0;
                double d = 0.0;
                // Replaces gamma with the one of the custom curve. The four coefficients are
                // needed for the call but are not kept in the record.
                KcProfileDisplayParamsGetCustomGamma(params, &gamma, &a, &b, &c, &d, &status);
            }
            if (status != 0) {
                return failed(TINTORRA_LOG_LOCATION,
                              QStringLiteral("Error calling KcProfileDisplayParamsGet%1Gamma()")
                                  .arg(gammaType == GammaCustomCurve ? QStringLiteral("Custom") : QString()));
            }
            copy.m_gamma = gamma;
            // Types 0 to 2 keep their number; any other that gets this far is recorded as -1 and
            // does not fail the read.
            copy.m_gammaType = gammaType >= 0 && gammaType <= 2 ? gammaType : -1;
        }

        // Written as a name, then again as a number: either reads back, for
        // every type.
        const QString contrastText = attribute(attributes, QStringLiteral("ContrastRatioType"));
        // Stays in force when the attribute is missing, is an unknown name, or is a number outside
        // the range checked below.
        int contrastType = ContrastCustomRatio;
        bool isNumber = false;
        const int asNumber = contrastText.toInt(&isNumber);
        if (contrastRatioTypeNames().values().contains(contrastText)) {
            contrastType = contrastRatioTypeNames().key(contrastText);
        } else if (isNumber && asNumber >= ContrastNative && asNumber <= ContrastMeasuredBlackPoint) {
            contrastType = asNumber;
        }
        if (contrastType == ContrastFromPrinterProfile) {
            const QString profile = attribute(attributes, QStringLiteral("ProfileForContrastRatio"));
            // An empty path, a folder or a file that no longer exists fails this test. The type
            // then falls back to a custom ratio, and the profile path already in the record is
            // kept.
            if (QFileInfo(profile).isFile()) {
                copy.m_profileForContrastRatio = profile;
            } else {
                contrastType = ContrastCustomRatio;
            }
        }
        copy.m_contrastRatioType = contrastType;
        const double ratio = KcProfileDisplayParamsGetContrastRatio(params, &status);
        if (status != 0) {
            throw Exception(
                QStringLiteral("KcProfileDisplayParamsGetContrastRatio() failed, error = %1.").arg(status));
        }
        // Written as a negated range check so that NaN, for which both comparisons are false, is
        // refused too. The upper limit also keeps the conversion to int below within range, as
        // 1.0e9 is less than 2147483647.
        if (!(ratio >= -1.0 && ratio <= kLargestContrastRatio)) {
            throw Exception(QStringLiteral("The contrast ratio %1 lies outside -1 to %2.")
                                .arg(ratio, 0, 'g', 6)
                                .arg(kLargestContrastRatio, 0, 'g', 6));
        }
        // The fraction is cut off towards zero: 1000.7 becomes 1000 and -0.5 becomes 0.
        copy.m_contrastRatio = int(ratio);
        const double black = KcProfileDisplayParamsGetBlackLuminance(params, &status);
        if (status != 0) {
            throw Exception(
                QStringLiteral("KcProfileDisplayParamsGetBlackLuminance() failed, status = %1.").arg(status));
        }
        // The level is read, and its status checked, for every contrast type, but only the two
        // black point types store it, each in its own field.
        if (contrastType == ContrastCustomBlackPoint) {
            copy.m_customBlackLuminance = black;
        } else if (contrastType == ContrastMeasuredBlackPoint) {
            copy.m_measuredBlackLuminance = black;
        }
        copy.m_useCIECAM02 = KcProfileDisplayParamsGetUseCIECAM02(params, &status);
        if (status != 0) {
            return failed(TINTORRA_LOG_LOCATION,
                          QStringLiteral("Error calling KcProfileDisplayParamsGetUseCIECAM02()"));
        }
        // Any casing of "True" switches this on; a missing key or another text, such as "1",
        // switches it off.
        copy.m_useVeltrim = attribute(attributes, QStringLiteral("Veltrim"))
                                .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    } catch (const Exception& failure) {
        return failed(TINTORRA_LOG_LOCATION, QString::fromUtf8(failure.what()));
    }
    return true;
}

// Gets all three values before it writes any of them, so a failing engine call leaves the copy
// untouched.
bool DisplayProfileOptionsInfo::readProfileSettings(KcProfileParamsRef params,
                                                    DisplayProfileOptionsInfo& copy) const
{
    int status = -1;
    const int version = KcProfileDisplayParamsGetProfileVersion(params, &status);
    if (status != 0) {
        return failed(TINTORRA_LOG_LOCATION,
                      QStringLiteral("Error calling KcProfileDisplayParamsGetProfileVersion()"));
    }
    const int adaptation = KcProfileDisplayParamsGetChromaticAdaptation(params, &status);
    if (status != 0) {
        return failed(TINTORRA_LOG_LOCATION,
                      QStringLiteral("Error calling KcProfileDisplayParamsGetChromaticAdaptation()"));
    }
    const int type = KcProfileDisplayParamsGetProfileType(params, &status);
    if (status != 0) {
        return failed(TINTORRA_LOG_LOCATION,
                      QStringLiteral("Error calling KcProfileDisplayParamsGetProfileType()"));
    }
    // Version 2 is stored as 0 and version 4 as 1. Any other version, like a profile type other
    // than 0 or 1, is stored as -1 and the read still succeeds.
    copy.m_profileVersion = version == 2 ? 0 : version == 4 ? 1 : -1;
    copy.m_chromaticAdaptation = DisplayParamsCodes::recordAdaptation(adaptation);
    copy.m_profileType = type == 0 || type == 1 ? type : -1;
    return true;
}

// Fails only when the attribute map cannot be had. Missing keys are not errors: they give an empty
// path, default colours and chart type 0.
bool DisplayProfileOptionsInfo::readPatchSetOptions(KcProfileParamsRef params,
                                                    DisplayProfileOptionsInfo& copy) const
{
    int status = -1;
    KcNameValueMapRef attributes = KcProfileDisplayParamsGetCustomAttributes(params, &status);
    if (status != 0 || !attributes) {
        return failed(
            TINTORRA_LOG_LOCATION,
            QStringLiteral(
                "Error unmarshaling custom attributes in patch set options from cxf. Error code: %1")
                .arg(status));
    }
    copy.m_extractedImageFilePath = attribute(attributes, QStringLiteral("ExtractedImageFilePath"));
    KcCT::XYZColorValue white;
    KcCT::XYZColorValue black;
    // White and black are kept as a pair. If either text is missing or malformed, both results are
    // reset, so a new white never stands beside an old black.
    if (readXyz(attribute(attributes, QStringLiteral("MeasuredWhiteResult")), white) &&
        readXyz(attribute(attributes, QStringLiteral("MeasuredBlackResult")), black)) {
        copy.m_measuredWhiteResult = white;
        copy.m_measuredBlackResult = black;
    } else {
        copy.m_measuredWhiteResult = KcCT::XYZColorValue();
        copy.m_measuredBlackResult = KcCT::XYZColorValue();
    }
    copy.m_standardChartType = attribute(attributes, QStringLiteral("StandardChartType")).toInt();
    return true;
}
