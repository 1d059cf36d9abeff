/*
 * Judges a stream of readings and steps through the patterns with which a projector instrument is
 * aimed. The first reading after onPageShown must pass as white; later ones are stored under the
 * pattern in m_bar, which then moves on, and are compared as soon as enough of them are there.
 * Signals tell the page what to show. The return value tells it whether to measure again: false
 * means the series has ended, in success, in advice or with a failed white.
 */
#include "display/pages/DisplayProjectorAngleFinderPageModel.h"

#include "display/pages/DisplayPageClock.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "colour/LabColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkflowModel.h"

#include <cmath>

namespace {

constexpr int kXyz = 0;
constexpr int kLab = 1;
constexpr int kWhiteSettleMs = 3000;
constexpr int kMaxRelocations = 2;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// Insists on three coordinates, so callers can read index 1, the Y, without a check of their own.
bool xyzOf(const KcCT::MeasuredColorValue& value, KcCT::ColorValue*& xyz)
{
    return value.getColorValue(kXyz, xyz) && xyz && xyz->coordinates().size() >= 3;
}

// CIE 1976 lightness of a luminance against a white of Y 100: the projected white in cd/m2 is judged
// on that absolute scale, so a dim or missed image reads as dark.
double cieLightness(double Y)
{
    const double t = Y / 100.0;
    // The linear branch serves very small t and brings Y 0 to lightness 0. Y 100 gives 100, and Y
    // 50 gives 116 * 0.794 - 16, about 76.
    const double f = t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    return 116.0 * f - 16.0;
}

} // namespace

DisplayProjectorAngleFinderPageModel::DisplayProjectorAngleFinderPageModel(DisplayProfileOptionsInfo* options)
    : m_options(options)
{
    qRegisterMetaType<eDeviceOrientationCheck>();
}

bool DisplayProjectorAngleFinderPageModel::isProjectorWorkflow() const
{
    const int type = int(WorkflowModel::workflowType());
    return type == 2 || type == 4;
}

int DisplayProjectorAngleFinderPageModel::displayIndex() const
{
    return m_options->displayIndex();
}

// Leaves m_relocations as it is, so a retry, which also comes through here, still counts the
// advice given before.
void DisplayProjectorAngleFinderPageModel::onPageShown()
{
    m_white.clear();
    m_hasWhite = false;
    m_bar = eNoBar;
    m_bars.clear();
}

void DisplayProjectorAngleFinderPageModel::continueWithoutAdjustment()
{
    m_relocations = 0;
    m_bar = eNoBar;
    m_bars.clear();
    emit sgMeasurementsDone(true);
}

void DisplayProjectorAngleFinderPageModel::logWhitePoint(const KcCT::MeasuredColorValue& value)
{
    KcCT::ColorValue* found = nullptr;
    QString text;
    if (value.getColorValue(kXyz, found) || value.getColorValue(kLab, found)) {
        text = found->toString();
    } else {
        text = QStringLiteral("No XYZ or lab Data available.\n");
    }
    displayLog()->info(QStringLiteral("Projector white point values \n") + text);
}

bool DisplayProjectorAngleFinderPageModel::processAimingMeasurement(const KcCT::MeasuredColorValue& value)
{
    logWhitePoint(value);
    // Once a white has been accepted, every reading belongs to a pattern until onPageShown clears
    // the flag.
    if (m_hasWhite) {
        return processBarMeasurement(value);
    }
    if (!checkWhitePatch(value)) {
        emit sgWhitePatchFailed();
        return false;
    }
    m_white = value;
    m_hasWhite = true;
    // The projector's lamp settles on the white before the patterns follow.
    DisplayPageClock::pause(kWhiteSettleMs);
    m_bar = eWhiteScreen;
    emit sgShowNextBarState(m_bar);
    return true;
}

bool DisplayProjectorAngleFinderPageModel::checkWhitePatch(const KcCT::MeasuredColorValue& value) const
{
    KcCT::ColorValue* xyz = nullptr;
    if (!xyzOf(value, xyz)) {
        return false;
    }
    // The Lab value a reading carries is relative to the instrument's own white and says nothing of
    // how bright the projected white is.
    const double lightness = cieLightness(xyz->coordinates()[1]);
    return lightness >= WorkflowSettings::instance()->projectorWhitePointLightness();
}

void DisplayProjectorAngleFinderPageModel::advanceBar()
{
    switch (m_bar) {
    case eWhiteScreen:
    case eBlackScreen:
    case eCentreRectangle:
    case eLeftHalfBlack:
    case eRightHalfBlack:
    case eTopHalfBlack:
        // Adding one works only while the enumerators keep the order in which the patterns are to
        // be shown.
        m_bar = eDeviceOrientationCheck(m_bar + 1);
        emit sgShowNextBarState(m_bar);
        break;
    case eTooFarAway:
        m_bar = eWhiteScreen;
        emit sgShowNextBarState(m_bar);
        break;
    case eBottomHalfBlack:
        m_bar = eNoBar;
        break;
    default:
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Set the right current position before start measuring patches"));
        break;
    }
}

bool DisplayProjectorAngleFinderPageModel::luminance(int bar, double& Y) const
{
    KcCT::ColorValue* xyz = nullptr;
    const auto found = m_bars.constFind(bar);
    if (found == m_bars.constEnd() || !xyzOf(found.value(), xyz)) {
        return false;
    }
    Y = xyz->coordinates()[1];
    return true;
}

bool DisplayProjectorAngleFinderPageModel::finish()
{
    m_relocations = 0;
    m_bar = eNoBar;
    m_bars.clear();
    emit sgMeasurementsDone(true);
    return false;
}

bool DisplayProjectorAngleFinderPageModel::processBarMeasurement(const KcCT::MeasuredColorValue& value)
{
    // Two rounds that end in half-screen advice are the limit. The first pattern reading of the
    // third pass ends here with eTooFarAway, and the count starts again from zero.
    if (m_relocations >= kMaxRelocations) {
        m_relocations = 0;
        m_bars.clear();
        emit sgRelocateDevice(eTooFarAway);
        return false;
    }
    // Stored before advanceBar, which changes m_bar; afterwards the reading would land under the
    // next pattern.
    m_bars.insert(m_bar, value);
    advanceBar();
    double white = 0.0;
    double other = 0.0;
    if (hasBar(eWhiteScreen) && hasBar(eBlackScreen) && !hasBar(eCentreRectangle)) {
        // The black screen may read at most half of the white one: with white 80, a reading of 50
        // is above 40, so the instrument is taken to miss the image.
        if (!luminance(eWhiteScreen, white) || !luminance(eBlackScreen, other) || other > 0.5 * white) {
            m_bars.clear();
            emit sgRelocateDevice(eBlackScreen);
            return false;
        }
        return true;
    }
    if (hasBar(eWhiteScreen) && hasBar(eBlackScreen) && hasBar(eCentreRectangle) && !hasBar(eLeftHalfBlack)) {
        // A centre reading above nine tenths of white ends the series early: 75 against 80 is over
        // the limit of 72, so the half screens are skipped. A centre reading without XYZ just
        // leads on to them.
        if (luminance(eWhiteScreen, white) && luminance(eCentreRectangle, other) && other > 0.9 * white) {
            return finish();
        }
        return true;
    }
    if (hasBar(eBottomHalfBlack)) {
        double left = 0.0;
        double right = 0.0;
        double top = 0.0;
        double bottom = 0.0;
        const bool complete = luminance(eLeftHalfBlack, left) && luminance(eRightHalfBlack, right) &&
                              luminance(eTopHalfBlack, top) && luminance(eBottomHalfBlack, bottom);
        const eDeviceOrientationCheck advice =
            complete ? halfScreenAdvice(left, right, top, bottom) : eNoMeasurementData;
        m_bars.clear();
        if (advice == eNoBar) {
            return finish();
        }
        ++m_relocations;
        emit sgRelocateDevice(advice);
        return false;
    }
    return true;
}

eDeviceOrientationCheck DisplayProjectorAngleFinderPageModel::halfScreenAdvice(double left, double right,
                                                                               double top, double bottom)
{
    // A small share means that blacking the left half took most of the light, so the instrument
    // looks left. Readings of 20 and 80 give 0.2 and index 1; a share above 0.6 gives index 2, and
    // 0.4 to 0.6 counts as centred.
    const double h = left / (left + right);
    const int horizontal = h < 0.4 ? 1 : (h > 0.6 ? 2 : 0);
    const double v = top / (top + bottom);
    // The vertical share picks the table: top 10 and bottom 90 give 0.1, too high, and with index
    // 1 the answer is eLeftAndTooHigh.
    if (v < 0.4) {
        static const eDeviceOrientationCheck high[] = {eTopHalfBlack, eLeftAndTooHigh, eRightAndTooHigh};
        return high[horizontal];
    }
    if (v > 0.6) {
        static const eDeviceOrientationCheck low[] = {eBottomHalfBlack, eLeftAndTooLow, eRightAndTooLow};
        return low[horizontal];
    }
    static const eDeviceOrientationCheck centred[] = {eNoBar, eLeftHalfBlack, eRightHalfBlack};
    return centred[horizontal];
}
