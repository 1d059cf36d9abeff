/*
 * Guides the adjustment of the RGB gains towards the target white. Three primaries are measured
 * first and handed to the white point model; then each white reading is turned into channel
 * indicators, a colour temperature and xy coordinates, sent out as signals. m_step decides both
 * which colour is shown and where a reading is stored, and stays at white once it gets there. Each
 * white also leaves its luminance in the options, where the brightness page's model looks for it.
 */
#include "display/precal/DisplayWhitePointModel.h"

#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "display/precal/PreCalPatches.h"
#include "display/precal/PreCalWhitePointModel.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

#include <cmath>

namespace {

constexpr int kPrimaries = 3;
// Largest distance in xy from the daylight locus at which a colour temperature is still shown.
constexpr double kLocusDistance = 0.02;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// Rounds to whole kelvins: 6503.7 becomes "6504 K".
QString kelvinText(double temperature)
{
    return QStringLiteral("%1 K").arg(QString::number(temperature, 'f', 0));
}

} // namespace

DisplayWhitePointModel::DisplayWhitePointModel(DisplayProfileOptionsInfo* options,
                                               PreCalWhitePointModel* preCal)
    : PreCalPageModel(options), m_preCal(preCal), m_patches(preCal->getPatches())
{
    m_whitePatch.addTargetColor(KcCT::RgbColorValue(255, 255, 255));
}

// A native white point gives no target to adjust to, and without a gain control there is nothing
// to turn.
bool DisplayWhitePointModel::isPageNeeded() const
{
    return (options()->usePreCalibration() || options()->ddcCalibrationFailed()) &&
           options()->whitePointType() != WhitePointNative && options()->rgbGainControl();
}

int DisplayWhitePointModel::displayIndex() const
{
    return options()->displayIndex();
}

// Restarts at the first primary and sends the target's figures, so they can be shown before a
// reading arrives.
void DisplayWhitePointModel::onPageShown()
{
    m_step = 0;
    const QList<double> values = options()->whitePointValues();
    double temperature = 0.0;
    KcCT::XYZColorValue xyz;
    // The option holds Y, x and y in that order. The size is tested first because at() needs a
    // valid index; the x and y texts below use value(), which gives 0 for a missing entry.
    if (values.size() != 3 || !KcCT::YxyColorValue(values.at(0), values.at(1), values.at(2)).convertTo(xyz)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Error converting Yxy white point to XYZ."));
    } else if (!xyz.colorTemperature(temperature)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Could not calculate color temperature from XYZ color value."));
        // Drops whatever the failed call may have written, so both failures lead to the same text,
        // "0 K".
        temperature = 0.0;
    }
    emit sgUpdateTargetCCT(kelvinText(temperature));
    emit sgUpdateTargetX(QStringLiteral("x: %1").arg(values.value(1), 0, 'f', 3));
    emit sgUpdateTargetY(QStringLiteral("y: %1").arg(values.value(2), 0, 'f', 3));
}

QColor DisplayWhitePointModel::currentPatchColor() const
{
    return PreCalPatches::targetColor(m_step < kPrimaries ? m_patches.at(m_step) : m_whitePatch);
}

PreCalPageModel::Reading DisplayWhitePointModel::addMeasurement(const KcCT::MeasuredColorValue& value)
{
    return processMeasurement(value) ? Reading::Continue : Reading::Unusable;
}

// Stores the reading under the current step before the step moves on; the reverse order would put
// it in the wrong patch. A reading without emissive colour changes nothing, so the step is
// repeated.
bool DisplayWhitePointModel::processMeasurement(const KcCT::MeasuredColorValue& value)
{
    if (!PreCalPatches::hasColorSpace(value, KcCT::ColorValue::emissiveColorSpaces())) {
        displayLog()->info(QStringLiteral("XYZ data not available."));
        return false;
    }
    if (m_step < kPrimaries) {
        PreCalPatches::store(m_patches[m_step], value);
        displayLog()->info(QStringLiteral("Measure Primary @ %1").arg(m_step));
    } else {
        PreCalPatches::store(m_whitePatch, value);
        displayLog()->info(QStringLiteral("Measure White @ %1").arg(m_step));
    }
    return onMeasurementThreadFinished();
}

// Steps 0 and 1 just advance. Step 2 completes the primaries, enables Next and moves to white;
// step 3 evaluates the white and stays. The result is true in each case, so an unusable reading is
// reported only by the colour space check in processMeasurement.
bool DisplayWhitePointModel::onMeasurementThreadFinished()
{
    if (m_step == kPrimaries - 1) {
        emit sgEnableNextButton(true);
        // Handed over before white is measured, as evaluateWhite asks this model for the
        // indicators.
        m_preCal->setPatches(m_patches);
        logPrimaries();
        m_step = kPrimaries;
    } else if (m_step == kPrimaries) {
        evaluateWhite();
    } else {
        ++m_step;
    }
    return true;
}

void DisplayWhitePointModel::evaluateWhite()
{
    KcCT::XYZColorValue* xyz = nullptr;
    if (!PreCalBaseModel::getXYZColorValue(m_whitePatch, xyz)) {
        return;
    }
    displayLog()->info(QStringLiteral("White -> %1").arg(xyz->toString()));
    KcCT::MeasuredColorValue* white = nullptr;
    m_whitePatch.measuredColor(5, white);
    QList<double> indicators;
    double temperature = 0.0;
    if (!m_preCal->getColorTemperatureAndRGBIndicators(*white, indicators, temperature) ||
        temperature == 0.0 || indicators.isEmpty()) {
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to get target colorTemperature. Fail-safing to the actual."));
        // Three zeros keep the at() calls below in range when the calculation gave no list.
        indicators = {0.0, 0.0, 0.0};
    }
    displayLog()->info(QStringLiteral("ColorTemp -> %1").arg(temperature));
    // Chromaticity is each component's share of the sum: X 96, Y 100 and Z 104 add up to 300,
    // giving x 0.320 and y 0.333.
    const double total = xyz->X() + xyz->Y() + xyz->Z();
    const double x = xyz->X() / total;
    const double y = xyz->Y() / total;
    // The temperature is shown only when the white lies near the daylight locus, and never when
    // the engine has no daylight for it.
    QPointF daylight;
    // The daylight point for the temperature is compared with the measured xy. Offsets of 0.003
    // and 0.004 give a distance of 0.005 and the temperature is shown; 0.03 and 0.04 give 0.05 and
    // "N/A" appears.
    const bool nearLocus = PreCalWhitePointModel::daylightChromaticity(temperature, daylight) &&
                           std::hypot(x - daylight.x(), y - daylight.y()) <= kLocusDistance;
    emit sgUpdateCurrentCCT(nearLocus ? kelvinText(temperature) : QStringLiteral("N/A"));
    emit sgUpdateCurrentX(QStringLiteral("x: %1").arg(x, 0, 'f', 3));
    emit sgUpdateCurrentY(QStringLiteral("y: %1").arg(y, 0, 'f', 3));
    emit sgUpdateRGBIndicators(indicators.at(0), indicators.at(1), indicators.at(2));
    // Overwritten by each white, so the last reading before the page is left is the one that
    // counts. needsNativeAdjustment on the brightness page compares this whole number with the
    // native luminance.
    options()->setMeasuredWhiteLuminance(int(xyz->Y()));
}

void DisplayWhitePointModel::logPrimaries() const
{
    Logger* log = displayLog();
    log->info(QStringLiteral("*************White Point RGB primary Patches***************"));
    for (int i = 0; i < m_patches.size(); ++i) {
        KcCT::XYZColorValue* xyz = nullptr;
        // A patch without XYZ is left out of the log, and the others keep their own index.
        if (PreCalBaseModel::getXYZColorValue(m_patches.at(i), xyz)) {
            log->info(QStringLiteral("%1 -> %2\t%3\t%4").arg(i).arg(xyz->X()).arg(xyz->Y()).arg(xyz->Z()));
        }
    }
    log->info(QStringLiteral("*****************************************************"));
}
