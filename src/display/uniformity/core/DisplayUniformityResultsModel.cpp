/*
 * Answers the plot's questions about one cell and grey level straight from the uniformity record,
 * without caching. The readings go through cellMeasurement, which checks the index and finds the
 * emissive measurement; the u'v' distance also reads the centre cell as its reference. Unmeasured
 * cells are normal while a grid is incomplete and stay quiet, whereas a measurement lacking the
 * wanted value is logged.
 */
#include "display/uniformity/core/DisplayUniformityResultsModel.h"

#include "display/uniformity/core/UniformityReadings.h"

#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <cmath>

namespace {

// The location comes from the caller, so the log points to the reading that failed and not to this
// helper.
void logError(const QString& location, const char* message)
{
    loggerForFile(Customization::displayLogFileName())->error(location, QString::fromLatin1(message));
}

} // namespace

DisplayUniformityResultsModel::DisplayUniformityResultsModel(DisplayUniformityInfo* record, QObject* parent)
    : QObject(parent), m_record(record)
{
    setObjectName(QStringLiteral("DisplayUniformityResultsModel"));
}

// Gives null for an index outside the list as well as for a missing emissive measurement, so
// callers need only one test. They use the pointer at once and do not free it.
const KcCT::MeasuredColorValue* DisplayUniformityResultsModel::cellMeasurement(int cell, int greyLevel) const
{
    const QList<DisplayUniformityInfo::Cell>& all = m_record->cells();
    KcCT::MeasuredColorValue* measurement = nullptr;
    if (cell < 0 || cell >= all.size() ||
        !UniformityReadings::emissiveMeasurement(all.at(cell), greyLevel, measurement))
        return nullptr;
    return measurement;
}

bool DisplayUniformityResultsModel::luminance(int cell, int greyLevel, double& out) const
{
    const KcCT::MeasuredColorValue* measurement = cellMeasurement(cell, greyLevel);
    if (!measurement) {
        out = 0.0;
        return false;
    }
    KcCT::XYZColorValue* xyz = nullptr;
    if (!UniformityReadings::xyz(*measurement, xyz)) {
        // Here out keeps the caller's value; only a missing measurement sets it to 0.
        logError(TINTORRA_LOG_LOCATION, "Failed to get XYZ from emissive measurement");
        return false;
    }
    out = xyz->Y();
    return true;
}

bool DisplayUniformityResultsModel::colorTemperature(int cell, int greyLevel, double& out) const
{
    const KcCT::MeasuredColorValue* measurement = cellMeasurement(cell, greyLevel);
    if (!measurement) {
        out = 0.0;
        return false;
    }
    // Asks the measurement for its own temperature, the one the page model sets when a cell is
    // stored, rather than deriving it from XYZ.
    if (!measurement->colorTemperature(out)) {
        logError(TINTORRA_LOG_LOCATION, "Failed to get color temperature");
        return false;
    }
    return true;
}

// The caller supplies the failure text so that the log tells the cell's own reading from the
// reference.
bool DisplayUniformityResultsModel::cellUV(int cell, int greyLevel, double& u, double& v,
                                           const char* failure) const
{
    const KcCT::MeasuredColorValue* measurement = cellMeasurement(cell, greyLevel);
    KcCT::XYZColorValue* xyz = nullptr;
    if (!measurement || !UniformityReadings::xyz(*measurement, xyz) ||
        !UniformityReadings::uvPrime(*xyz, u, v)) {
        logError(TINTORRA_LOG_LOCATION, failure);
        return false;
    }
    return true;
}

bool DisplayUniformityResultsModel::uvDistanceToReference(int cell, int greyLevel, double& out) const
{
    // Checked first because cellUV logs every failure, which would give an error line for each
    // unmeasured cell.
    if (!cellMeasurement(cell, greyLevel)) {
        out = 0.0;
        return false;
    }
    double u = 0.0, v = 0.0, referenceU = 0.0, referenceV = 0.0;
    if (!cellUV(cell, greyLevel, u, v, "Failed to get UV from emissive measurement") ||
        !cellUV(m_record->centreCell(), greyLevel, referenceU, referenceV,
                "Failed to get UV from base patch"))
        return false;
    // The straight distance in the u'v' plane: differences of 0.003 and 0.004 give 0.005. The
    // centre cell gives 0 against itself.
    out = std::hypot(u - referenceU, v - referenceV);
    return true;
}
