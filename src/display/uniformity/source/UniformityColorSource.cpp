/*
 * Produces a colour through the monitor's uniformity scaling instead of painting it: the caller
 * gets white to paint, and the requested channels become the factors that dim it. scale() makes
 * the calibrator calls in a fixed order and throws at the first one that fails. applyScaling() and
 * setUniformityEnabled() turn that exception into a log entry and a false result.
 */
#include "display/uniformity/source/UniformityColorSource.h"

#include "Calibrane.h"
#include "base/Exception.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QVector>

#include <vector>

namespace {

constexpr double kUnit = 8191.0;

// The monitor's device grid, shared by every source: the library reports it once per start.
unsigned s_deviceRows = 0;
unsigned s_deviceColumns = 0;

void require(bool ok, const char* failure)
{
    if (!ok)
        throw Exception(QString::fromLatin1(failure));
}

void logFailure(const Exception& failure)
{
    loggerForFile(Customization::displayLogFileName())
        ->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(failure.what()));
}

} // namespace

bool UniformityColorSource::displayColor(const QColor& requested, QColor& displayed)
{
    // Black is painted as itself with full factors, not as white scaled to zero. In both cases
    // displayed is set before the scaling is tried, so it holds a colour even when the result is
    // false.
    const QColor black(0, 0, 0, 255);
    if (requested == black) {
        displayed = black;
        return applyScaling(1.0f, 1.0f, 1.0f);
    }
    displayed = QColor(255, 255, 255, 255);
    return applyScaling(float(requested.redF()), float(requested.greenF()), float(requested.blueF()));
}

QVector<unsigned short> UniformityColorSource::scalingValues(float red, float green, float blue,
                                                             unsigned rows, unsigned columns)
{
    // Three values per cell, in the order red, green, blue, so a 2 x 3 grid gives 18. The cast
    // drops the fraction: a channel of 128 out of 255 gives 4111.56 and is stored as 4111. Factors
    // are expected between 0 and 1.
    QVector<unsigned short> values;
    for (unsigned cell = 0; cell < rows * columns; ++cell) {
        for (float factor : {red, green, blue})
            values.append(static_cast<unsigned short>(factor * kUnit));
    }
    return values;
}

void UniformityColorSource::scale(float red, float green, float blue)
{
    ZevedOreibrator* calibrator = ZevedOreibrator::getInstance();
    require(calibrator != nullptr, "ZevedOreibrator failed to get instance.");
    // The correction is off while its values change and comes on again only after the save; a
    // failure in between leaves it off.
    require(calibrator->setUniformity(false), "setUniformity(false) failed.");
    if (!m_started) {
        require(calibrator->uniformityStart(), "uniformityStart failed.");
        require(calibrator->uniformitySetGridSize(1, 1), "uniformitySetGridSize failed.");
        require(calibrator->uniformityDeviceGridSize(s_deviceRows, s_deviceColumns),
                "uniformityDeviceGridSize failed.");
        // Set only after all three start calls succeed, so a start that failed part way is
        // repeated in full on the next colour.
        m_started = true;
    }
    const QVector<unsigned short> values = scalingValues(red, green, blue, s_deviceRows, s_deviceColumns);
    std::vector<unsigned short> scaling(values.begin(), values.end());
    require(calibrator->uniformitySetScaling(scaling), "uniformitySetScaling failed.");
    require(calibrator->uniformitySave(), "uniformitySave failed.");
    require(calibrator->setUniformity(true), "setUniformity(true) failed.");
}

bool UniformityColorSource::applyScaling(float red, float green, float blue)
{
    try {
        scale(red, green, blue);
    } catch (const Exception& failure) {
        logFailure(failure);
        return false;
    }
    return true;
}

// Switches the correction alone; the scaling values and m_started stay as they are.
bool UniformityColorSource::setUniformityEnabled(bool on)
{
    try {
        require(ZevedOreibrator::getInstance()->setUniformity(on),
                QStringLiteral("setUniformity(%1) failed.").arg(on ? 1 : 0).toLatin1().constData());
    } catch (const Exception& failure) {
        logFailure(failure);
        return false;
    }
    return true;
}
