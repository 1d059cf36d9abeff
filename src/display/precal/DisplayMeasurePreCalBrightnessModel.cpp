/*
 * Guides the brightness adjustment from a stream of readings. The first three go into the
 * primaries, which are handed to the brightness model; later ones overwrite a single white patch
 * and update the luminance and indicator signals. m_index selects both the colour to show and the
 * patch to store into, so the two stay in step. The run has no end of its own: it continues until
 * stop() is called and one more usable reading arrives.
 */
#include "display/precal/DisplayMeasurePreCalBrightnessModel.h"

#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"
#include "display/precal/PreCalBrightnessModel.h"
#include "display/precal/PreCalPatches.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

namespace {

constexpr int kPrimaries = 3;
constexpr int kEmissive = 5;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

DisplayMeasurePreCalBrightnessModel::DisplayMeasurePreCalBrightnessModel(DisplayProfileOptionsInfo* options,
                                                                         PreCalBrightnessModel* brightness)
    : PreCalPageModel(options), m_brightness(brightness), m_primaries(brightness->getPatches())
{
    m_whitePatch.addTargetColor(KcCT::RgbColorValue(255, 255, 255));
}

// For a native luminance target, tells whether the white luminance has drifted by more than 3
// since the native measurement. Native 120 against a measured 117 gives 3 and no adjustment;
// against 116 it gives 4 and the page is needed. A measured value of 0 or less never asks for one.
bool DisplayMeasurePreCalBrightnessModel::needsNativeAdjustment() const
{
    if (!options()->isLuminanceSourceNative()) {
        return false;
    }
    const int adjusted = options()->measuredWhiteLuminance();
    const int difference = options()->nativeWhiteLuminance() - adjusted;
    return (difference < -3 || difference > 3) && adjusted > 0;
}

bool DisplayMeasurePreCalBrightnessModel::showsPage() const
{
    return (options()->useDdcCalibration() || options()->usePreCalibration()) &&
           options()->brightnessControl() &&
           (!options()->isLuminanceSourceNative() || needsNativeAdjustment());
}

// Each showing starts again at the first primary. Clearing m_stopped keeps a stop left from an
// earlier showing from ending the new run at its first reading.
void DisplayMeasurePreCalBrightnessModel::onPageShown()
{
    m_index = 0;
    m_stopped = false;
    emit sgUpdateTargetLuminance(int(options()->targetLuminance()));
}

QColor DisplayMeasurePreCalBrightnessModel::currentPatchColor() const
{
    return PreCalPatches::targetColor(m_index < kPrimaries ? m_primaries.at(m_index) : m_whitePatch);
}

PreCalPageModel::Reading
DisplayMeasurePreCalBrightnessModel::addMeasurement(const KcCT::MeasuredColorValue& value)
{
    if (!PreCalPatches::hasColorSpace(value, KcCT::ColorValue::emissiveColorSpaces())) {
        displayLog()->info(QStringLiteral("XYZ data not available."));
        return Reading::Unusable;
    }
    // A stop takes effect here, on the next usable reading, which is dropped rather than stored.
    // An unusable reading returns earlier and leaves the stop pending.
    if (m_stopped) {
        m_index = 0;
        m_stopped = false;
        return Reading::Finished;
    }
    if (m_index < kPrimaries) {
        PreCalPatches::store(m_primaries[m_index], value);
        displayLog()->info(QStringLiteral("Measure Primary @ %1").arg(m_index));
    } else {
        PreCalPatches::store(m_whitePatch, value);
        displayLog()->info(QStringLiteral("Measure White @ %1").arg(m_index));
    }
    // Index 2 completes the primaries and moves on to 3, where the index then stays, so white is
    // measured repeatedly. The primaries must reach the brightness model before the first white,
    // because calcLuminanceAtTargetWhite is called on it.
    if (m_index == kPrimaries - 1) {
        emit sgEnableNextButton(true);
        m_brightness->setPatches(m_primaries);
        logPrimaries();
        ++m_index;
    } else if (m_index == kPrimaries) {
        updateLuminance();
    } else {
        ++m_index;
    }
    return Reading::Continue;
}

// The primaries the brightness is judged against, for reading a run back from the display log.
void DisplayMeasurePreCalBrightnessModel::logPrimaries() const
{
    displayLog()->info(QStringLiteral("*************Brightness Primaries Patches***************"));
    for (int i = 0; i < m_primaries.size(); ++i) {
        KcCT::XYZColorValue* xyz = nullptr;
        if (PreCalBaseModel::getXYZColorValue(m_primaries.at(i), xyz)) {
            displayLog()->info(QStringLiteral("%1 -> %2\t%3\t%4").arg(i).arg(xyz->X()).arg(xyz->Y()).arg(xyz->Z()));
        }
    }
    displayLog()->info(QString(53, QLatin1Char('*')));
}

// Returns without touching the current luminance or the indicator when the white patch holds no
// emissive colour or no XYZ.
void DisplayMeasurePreCalBrightnessModel::updateLuminance()
{
    const double target = options()->targetLuminance();
    emit sgUpdateTargetLuminance(int(target));
    KcCT::MeasuredColorValue* white = nullptr;
    KcCT::XYZColorValue* xyz = nullptr;
    if (!m_whitePatch.measuredColor(kEmissive, white) ||
        !PreCalBaseModel::getXYZColorValue(m_whitePatch, xyz)) {
        return;
    }
    displayLog()->info(QStringLiteral("White -> %1").arg(xyz->toString()));
    double current = xyz->Y();
    // With both a luminance and a white point target, the figure to compare is the luminance left
    // once the white is corrected to the target. If either is native, the measured Y is used as it
    // is; it also stands in when the calculation fails or gives 0.
    if (!options()->isLuminanceSourceNative() && !options()->isWhitePointNative()) {
        double reached = 0.0;
        if (m_brightness->calcLuminanceAtTargetWhite(*white, reached) && reached != 0.0) {
            current = reached;
        } else {
            displayLog()->error(TINTORRA_LOG_LOCATION,
                                QStringLiteral("Failed to get target luminance. Fail-safing to the actual."));
        }
    }
    // The number shown is cut to a whole one, 119.8 becoming 119, while the indicator gets the
    // full value.
    emit sgUpdateCurrentLuminance(int(current));
    emit sgUpdateBrightnessIndicator(PreCalBrightnessModel::brightnessIndicator(current, target));
}
