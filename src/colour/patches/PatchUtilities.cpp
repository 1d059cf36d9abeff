/*
 * Finds the paper white of a patch list, looks up a patch's density and turns a list into tabbed
 * text for the log. The white search goes by target values first and falls back on measured
 * spectra converted to Lab. The methods share no state; a getter's true result is what makes its
 * output pointer usable.
 */
#include "colour/patches/PatchUtilities.h"

#include "colour/DensityColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "logging/Logger.h"

#include <algorithm>

using namespace KcCT;

namespace {

enum ColourSpace
{
    Lab = 1,
    Rgb = 5,
    Cmyk = 9,
    Spectral = 12
};
enum ChartColourMode
{
    RgbChart = 0,
    CmykChart = 1
};

// Three values are judged as RGB, white when each is above 254.9999: 255, 255, 255 passes, a Lab
// target of 100, 0, 0 does not. Four to eight values are judged as inks, white when none is above
// 1e-9. Other sizes, the empty vector included, are not white.
bool isTargetWhite(const QVector<double>& coordinates)
{
    if (coordinates.size() == 3) {
        return std::all_of(coordinates.begin(), coordinates.end(), [](double v) { return v > 254.9999; });
    }
    if (coordinates.size() >= 4 && coordinates.size() <= 8) {
        return std::none_of(coordinates.begin(), coordinates.end(), [](double v) { return v > 1e-9; });
    }
    return false;
}

const SpectralColorValue* firstMeasuredSpectrum(const Patch& patch)
{
    MeasuredColorValue* measurement = nullptr;
    for (unsigned i = 0; patch.measuredColor(i, measurement); ++i) {
        ColorValue* value = nullptr;
        if (measurement->getColorValue(Spectral, value)) {
            return static_cast<const SpectralColorValue*>(value);
        }
    }
    return nullptr;
}

QString numbers(const QVector<double>& values, const QString& before, const QString& after)
{
    QString text;
    for (double v : values) {
        text += before + QString::number(v) + after;
    }
    return text;
}

} // namespace

bool PatchUtilities::findWhitePatch(const PatchList_t& patches, Patch& white)
{
    white = Patch();
    // A patch without a target colour ends this pass, so a target white behind it is not reached
    // and the measured pass decides.
    for (const Patch& patch : patches) {
        ColorValue* target = nullptr;
        if (!patch.firstTargetColor(target)) {
            break;
        }
        if (isTargetWhite(target->coordinates())) {
            white = patch;
            return true;
        }
    }
    double lightest = 0.0;
    bool found = false;
    for (const Patch& patch : patches) {
        const SpectralColorValue* spectrum = firstMeasuredSpectrum(patch);
        LabColorValue lab;
        // The strict comparison keeps the earlier of two equals: with L of 93, 95 and 95 the
        // second patch wins. An L of 0 never wins, nor does an empty vector, for which value(0)
        // gives 0.
        if (spectrum && spectrum->convertTo(lab, 1, 0) && lab.coordinates().value(0) > lightest) {
            lightest = lab.coordinates().value(0);
            white = patch;
            found = true;
        }
    }
    return found;
}

bool PatchUtilities::measuredDensity(const Patch& patch, int condition, DensityColorValue& density)
{
    MeasuredColorValue* measurement = nullptr;
    ColorValue* spectrum = nullptr;
    return patch.measuredColor(condition, measurement) && measurement->getColorValue(Spectral, spectrum) &&
           static_cast<SpectralColorValue*>(spectrum)->convertToDensity(density);
}

QString PatchUtilities::patchDataText(const PatchList_t& patches, int colorMode)
{
    QString text = QStringLiteral("---------- Logging Data ------------------- \n");
    int row = 0;
    for (const Patch& patch : patches) {
        ColorValue* target = nullptr;
        // The row number counts the device targets written, not the patches: a patch without one
        // gets no number and uses none up. A colorMode other than the two chart modes leaves out
        // number and device values alike.
        if ((colorMode == CmykChart && patch.targetColor(Cmyk, target)) ||
            (colorMode == RgbChart && patch.targetColor(Rgb, target))) {
            text +=
                QString::number(row++) + numbers(target->coordinates().mid(0, colorMode == CmykChart ? 4 : 3),
                                                 QStringLiteral("\t"), QString());
        }
        if (patch.targetColor(Lab, target)) {
            text += numbers(target->coordinates().mid(0, 3), QStringLiteral("\t"), QString());
        }
        MeasuredColorValue* measurement = nullptr;
        if (patch.findMeasurementWithColorSpaces({Spectral, Lab}, measurement)) {
            ColorValue* value = nullptr;
            if (measurement->getColorValue(Spectral, value) || measurement->getColorValue(Lab, value)) {
                // With a tab on both sides of each value, neighbours stand two tabs apart.
                // QString::number keeps six significant digits, so 0.12345678 is written as
                // 0.123457.
                text += numbers(value->coordinates(), QStringLiteral("\t"), QStringLiteral("\t"));
            }
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void PatchUtilities::logPatchData(const PatchList_t& patches, int colorMode, const QString& logFileName)
{
    loggerForFile(logFileName)->info(patchDataText(patches, colorMode));
}
