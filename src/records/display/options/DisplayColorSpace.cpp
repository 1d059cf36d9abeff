/*
 * Creates display colour spaces and answers the white point and gamma that go with each by
 * default. Objects come from factory, which runs setType and throws the object away if the engine
 * rejects the number, so the default getters work on a settled m_type. An object holds its own
 * engine parameters from constructor to destructor, while the lower-gamma switch is shared by them
 * all.
 */
#include "records/display/options/DisplayColorSpace.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QMap>

namespace {

bool lowerVideoGamma = false;

void logError(const QString& location, const QString& message)
{
    loggerForFile(Customization::displayLogFileName())->error(location, message);
}

const QMap<int, int>& engineSpaces()
{
    // Maps the record's number to the engine's: the pairs 0/1, 2/3 and 4/5 are swapped, so Adobe
    // RGB goes out as 1 and sRGB as 0.
    static const QMap<int, int> spaces = {{0, 1}, {1, 0}, {2, 3}, {3, 2}, {4, 5}, {5, 4}, {6, 6}};
    return spaces;
}

// Defaults are single-precision numbers, as the settings hold them.
double single(float value)
{
    // Widening keeps the float's rounding: 2.2f becomes about 2.20000005, which does not compare
    // equal to the double 2.2.
    return double(value);
}

} // namespace

DisplayColorSpace::DisplayColorSpace() : m_customGamma(single(2.8f))
{
    // Starts as a failure, so a call that leaves it unwritten is logged.
    int status = -1;
    m_matching = KcDisplayMatchingParamsCreate(&status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("KcDisplayMatchingParamsCreate failed, error = %1.").arg(status));
    }
}

DisplayColorSpace::~DisplayColorSpace()
{
    KcDisplayMatchingParamsRelease(m_matching);
}

DisplayColorSpace* DisplayColorSpace::factory(int colorSpace)
{
    auto* space = new DisplayColorSpace;
    if (!space->setType(colorSpace)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("DisplayColorSpace::factory(%1) failed.").arg(colorSpace));
        delete space;
        return nullptr;
    }
    return space;
}

void DisplayColorSpace::setLowersVideoGammaDefaults(bool lower)
{
    lowerVideoGamma = lower;
}

bool DisplayColorSpace::setType(int colorSpace)
{
    m_customPrimaries = false;
    m_nativeWhite = false;
    // Reset before the engine call, so a refusal leaves type -1 and not the former number.
    m_type = -1;
    m_primaries = RGBPrimaries();
    // Numbers 7 to 10 have no entry in the table and skip the engine call.
    if (engineSpaces().contains(colorSpace)) {
        int status = -1;
        KcDisplayMatchingParamsSetRGBColorSpace(m_matching, engineSpaces().value(colorSpace), &status);
        if (status != 0) {
            logError(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("KcDisplayMatchingParamsSetRGBColorSpace failed, error = %1.").arg(status));
            return false;
        }
        m_nativeWhite = colorSpace == 6;
    }
    m_customPrimaries = colorSpace == 7 || colorSpace == 8;
    m_type = colorSpace;
    m_primaries = RGBPrimaries(colorSpace);
    return true;
}

// The spaces whose white is the CIE illuminant D65.
bool DisplayColorSpace::hasIlluminantWhite() const
{
    switch (m_type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 10:
        return true;
    default:
        return false;
    }
}

bool DisplayColorSpace::defaultIlluminant(int& illuminant) const
{
    if (!hasIlluminantWhite()) {
        return false;
    }
    // Index 2 is the 6504 K entry of illuminantTemperature in the display options record.
    illuminant = 2;
    return true;
}

bool DisplayColorSpace::defaultWhiteXy(QPointF& xy) const
{
    if (hasIlluminantWhite()) {
        xy = QPointF(0.3127, 0.329);
    } else if (m_type == 4) {
        xy = QPointF(0.314, 0.351);
    } else if (m_type == 9) {
        xy = QPointF(0.310, 0.316);
    } else {
        return false;
    }
    return true;
}

bool DisplayColorSpace::defaultGamma(double& gamma) const
{
    switch (m_type) {
    case 1:
        // The sRGB curve is not a plain gamma, so there is none to offer and the caller's value
        // stays as it was.
        return false;
    case 2:
        gamma = single(lowerVideoGamma ? 2.0f : 2.2f);
        return true;
    case 4:
        gamma = single(lowerVideoGamma ? 2.2f : 2.6f);
        return true;
    case 10:
        gamma = single(2.8f);
        return true;
    default:
        gamma = single(2.2f);
        return true;
    }
}
