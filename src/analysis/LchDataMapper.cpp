/*
 * Returns an LCh cell, preferring a stored LCh to one computed from L*a*b* or the spectrum.
 */
#include "analysis/LchDataMapper.h"

#include "analysis/AnalysisLog.h"
#include "analysis/MeasurementColours.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"

double LchDataMapper::value(int coordinate, const KcCT::Patch& patch)
{
    if (coordinate < 0 || coordinate >= columnCount()) {
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("LchDataMapper: invalid coordinate index %1.").arg(coordinate));
        return kMissingValue;
    }
    KcCT::MeasuredColorValue* measured = measurement(patch);
    KcCT::ColorValue* stored = nullptr;
    // A stored LCh is used whatever illuminant and observer are set; a coordinate it lacks is
    // missing.
    if (measured && measured->getColorValue(17, stored))
        return stored->coordinates().value(coordinate, kMissingValue);
    QVector<double> values;
    if (!measured || !MeasurementColours::lch(*measured, illuminant(), observer(), values))
        return kMissingValue;
    // On success lch delivers three values, matching the column count of 3 checked above.
    return values.at(coordinate);
}
