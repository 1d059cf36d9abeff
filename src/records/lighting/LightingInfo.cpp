/*
 * Assigns and resets the viewing light through the base class's assignment, and hands out the
 * illuminant name tables.
 */
#include "records/lighting/LightingInfo.h"

#include "colour/IlluminantNames.h"

LightingInfo& LightingInfo::operator=(const KcCT::ViewingIlluminant& light)
{
    KcCT::ViewingIlluminant::operator=(light);
    return *this;
}

void LightingInfo::reset()
{
    KcCT::ViewingIlluminant::operator=(KcCT::ViewingIlluminant());
}

QMap<int, QString> IlluminantTables::illuminantSourceNames()
{
    // Translated once, on the first call, so the translator must be installed before it; a later
    // change of language leaves these names as they are.
    static const QMap<int, QString> names = {
        {StandardIlluminantSource, tr("Standard Illuminants")},
        {DaylightTemperatureSource, tr("Daylight Temperature...")},
        {SavedMeasurementSource, tr("Saved Measurements...")},
        {MeasureAmbientSource, tr("Measure Ambient...")},
        {FromMeasurementSource, tr("From Measurement")},
    };
    return names;
}

QMap<int, QString> IlluminantTables::cieIlluminantNames()
{
    static const QMap<int, QString> names = KcCT::standardIlluminantNames();
    return names;
}

QMap<int, QString> IlluminantTables::illuminantShortNames()
{
    return KcCT::illuminantShortNames();
}
