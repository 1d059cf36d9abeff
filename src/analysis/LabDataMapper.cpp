/*
 * Reads L*a*b* cells by way of MeasurementColours::lab, which may convert the spectrum for this
 * mapper's illuminant and observer. Both value and preparePatch go through labOf. The setters log
 * and refuse unsupported codes, which leaves the earlier setting in force.
 */
#include "analysis/LabDataMapper.h"

#include "analysis/AnalysisLog.h"
#include "analysis/MeasurementColours.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"

bool LabDataMapper::labOf(const KcCT::Patch& patch, QVector<double>& out) const
{
    KcCT::MeasuredColorValue* measured = measurement(patch);
    // Success guarantees three coordinates, which lets value index columns 0 to 2 unchecked.
    return measured && MeasurementColours::lab(*measured, illuminant(), observer(), out) && out.size() >= 3;
}

double LabDataMapper::value(int coordinate, const KcCT::Patch& patch)
{
    QVector<double> values;
    if (coordinate < 0 || coordinate >= columnCount() || !labOf(patch, values))
        return kMissingValue;
    return values.at(coordinate);
}

bool LabDataMapper::setIlluminant(int illuminant)
{
    if (illuminant != 1 && illuminant != 3) {
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Illuminant type %1 is not supported.").arg(illuminant));
        return false;
    }
    return DetailDataMapper::setIlluminant(illuminant);
}

bool LabDataMapper::setObserver(int observer)
{
    if (observer != 0 && observer != 1) {
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Observer angle %1 is not supported.").arg(observer));
        return false;
    }
    return DetailDataMapper::setObserver(observer);
}

bool LabDataMapper::preparePatch(const KcCT::Patch& patch)
{
    QVector<double> values;
    // Called for its side effect of storing a derived L*a*b* in the measurement; the outcome is
    // ignored, so true is returned even without a measurement.
    labOf(patch, values);
    return true;
}
