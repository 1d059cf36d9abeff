/*
 * Maps the engine's numeric colour-space ids, profile kinds and channel counts onto one another
 * and computes daylight chromaticities through the engine. The mappings are plain lookups without
 * shared state; an input outside their tables gives -1, an empty name or the id 29. The daylight
 * path goes from a white point index to a temperature, then through three engine objects to x and
 * y. Its failures end in the display log and an empty list instead of an exception.
 */
#include "engine/QuarzelUtilities.h"

#include "KcColor.h"
#include "KcIlluminant.h"
#include "KcMaths.h"
#include "base/Exception.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"

#include <QCoreApplication>
#include <QMap>

namespace QuarzelUtilities {

namespace {

// The helpers' log names carry a process-wide prefix, empty in this product.
const QString kLogNamePrefix;

// The context must match the one in the QT_TRANSLATE_NOOP marks below; under another context the
// names would come back untranslated.
QString tr(const char* text)
{
    return QCoreApplication::translate("QuarzelUtilities", text);
}

// A lookup that succeeds but yields a null value counts as absent.
bool holds(const KcCT::MeasuredColorValue& measurement, int colorSpace)
{
    KcCT::ColorValue* value = nullptr;
    return measurement.getColorValue(colorSpace, value) && value;
}

} // namespace

QString mainLogFileName()
{
    return kLogNamePrefix + QStringLiteral("Logger.txt");
}

QString displayLogFileName()
{
    return kLogNamePrefix + QStringLiteral("DisplayLogger.txt");
}

QString colorSpaceShortName(int colorSpace)
{
    // The map keeps the untranslated literals and the translation happens on each call, so a
    // language change after the first call still takes effect. Ids 11 and 12 have no entry.
    static const QMap<int, const char*> names = {{0, QT_TRANSLATE_NOOP("QuarzelUtilities", "XYZ")},
                                                 {1, QT_TRANSLATE_NOOP("QuarzelUtilities", "Lab")},
                                                 {2, QT_TRANSLATE_NOOP("QuarzelUtilities", "Luv")},
                                                 {3, QT_TRANSLATE_NOOP("QuarzelUtilities", "Ycb")},
                                                 {4, QT_TRANSLATE_NOOP("QuarzelUtilities", "Yxy")},
                                                 {5, QT_TRANSLATE_NOOP("QuarzelUtilities", "RGB")},
                                                 {6, QT_TRANSLATE_NOOP("QuarzelUtilities", "Gray")},
                                                 {7, QT_TRANSLATE_NOOP("QuarzelUtilities", "Hsv")},
                                                 {8, QT_TRANSLATE_NOOP("QuarzelUtilities", "Hls")},
                                                 {9, QT_TRANSLATE_NOOP("QuarzelUtilities", "CMYK")},
                                                 {10, QT_TRANSLATE_NOOP("QuarzelUtilities", "CMY")},
                                                 {13, QT_TRANSLATE_NOOP("QuarzelUtilities", "5 CLR")},
                                                 {14, QT_TRANSLATE_NOOP("QuarzelUtilities", "6 CLR")},
                                                 {15, QT_TRANSLATE_NOOP("QuarzelUtilities", "7 CLR")},
                                                 {16, QT_TRANSLATE_NOOP("QuarzelUtilities", "8 CLR")},
                                                 {17, QT_TRANSLATE_NOOP("QuarzelUtilities", "Lch")}};
    const char* name = names.value(colorSpace, nullptr);
    return name ? tr(name) : QString();
}

int coordinateCount(int colorSpace)
{
    if ((colorSpace >= 0 && colorSpace <= 8) || colorSpace == 10 || colorSpace == 17) {
        return 3;
    }
    if (colorSpace == 9) {
        return 4;
    }
    // The spectral space, with 36 values to a colour.
    if (colorSpace == 12) {
        return 36;
    }
    // The extra-ink spaces hold 5 to 8 channels, the id less 8: 13 gives 5 and 16 gives 8.
    if (colorSpace >= 13 && colorSpace <= 16) {
        return colorSpace - 8;
    }
    return -1;
}

int channelCountOfProfileKind(int profileKind)
{
    // The kinds are single-bit flags, so a combination such as 3 or 12 falls to the default.
    switch (profileKind) {
    case 1:
    case 2:
    case 4:
        return 3;
    case 8:
        return 4;
    case 16:
        return 5;
    case 32:
        return 6;
    case 64:
        return 7;
    case 128:
        return 8;
    default:
        return -1;
    }
}

int colorSpaceForChannelCount(int channels)
{
    if (channels == 3) {
        return 5;
    }
    if (channels == 4) {
        return 9;
    }
    // Reverses the step in coordinateCount: 6 channels give 14, and coordinateCount(14) is 6
    // again.
    if (channels >= 5 && channels <= 8) {
        return channels + 8;
    }
    return 29;
}

// L*a*b* wins when XYZ is there too, but alone it is the last resort: a measurement with L*a*b*
// and a spectrum but no XYZ or Yxy gives 12. XYZ without L*a*b* gives 0, and a measurement with
// none of the four spaces gives 29.
int preferredMeasurementColorSpace(const KcCT::MeasuredColorValue& measurement)
{
    const bool xyz = holds(measurement, 0);
    const bool lab = holds(measurement, 1);
    if (xyz && lab) {
        return 1;
    }
    if (xyz) {
        return 0;
    }
    if (holds(measurement, 4)) {
        return 4;
    }
    if (holds(measurement, 12)) {
        return 12;
    }
    return lab ? 1 : 29;
}

int daylightTemperature(int whitePoint)
{
    static const int temperatures[] = {5003, 5503, 6504, 7504};
    return whitePoint >= 0 && whitePoint < 4 ? temperatures[whitePoint] : -1;
}

// Each engine step tests both the returned reference and the status and throws on failure, so that
// one release block after the handlers serves success and failure alike.
QList<double> convertColorTempTo_xy(int kelvin)
{
    const QString location = TINTORRA_LOG_LOCATION;
    Logger* log = loggerForFile(displayLogFileName());
    int status = 0;
    // Declared outside the try block and null at first, so that the release block can reach each
    // reference whichever step failed.
    KcIlluminantRef illuminant = nullptr;
    KcColorRef xyz = nullptr;
    KcColorRef yxy = nullptr;
    QList<double> chromaticity;
    try {
        illuminant = KcIlluminantCreateForDaylight(double(kelvin), &status);
        if (!illuminant || status != 0) {
            throw Exception(QStringLiteral("%1 -> Error in KcIlluminantCreateForDaylight. Error code: %2")
                                .arg(location)
                                .arg(status));
        }
        xyz = KcComputeIlluminantXYZ(illuminant, &status);
        if (!xyz || status != 0) {
            throw Exception(QStringLiteral("%1 -> Error in KcComputeIlluminantXYZ. Error code: %2")
                                .arg(location)
                                .arg(status));
        }
        yxy = KcConvertColor(xyz, 4, &status);
        if (!yxy || status != 0) {
            throw Exception(
                QStringLiteral("%1 -> Error in KcConvertColor. Error code: %2").arg(location).arg(status));
        }
        double values[3] = {};
        KcColorGetCoordinates(yxy, values, &status);
        if (status != 0) {
            throw Exception(QStringLiteral("%1 -> Error in KcColorGetCoordinates. Error code: %2")
                                .arg(location)
                                .arg(status));
        }
        // Space 4 orders its coordinates Y, x, y; the luminance in values[0] is dropped.
        chromaticity = {values[1], values[2]};
    } catch (const Exception& e) {
        log->info(QString::fromUtf8(e.what()));
        chromaticity.clear();
    } catch (...) {
        log->error(location, QStringLiteral("Unknown error in function convertColorTempTo_xy()"));
        chromaticity.clear();
    }
    KcColorRelease(yxy);
    KcColorRelease(xyz);
    KcIlluminantRelease(illuminant);
    return chromaticity;
}

// White point 2, for example, is handed on as 6504 K.
QList<double> daylightChromaticity(int whitePoint)
{
    return convertColorTempTo_xy(daylightTemperature(whitePoint));
}

} // namespace QuarzelUtilities
