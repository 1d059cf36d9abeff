/*
 * Keeps the patches of a display characterisation in a map from kind number to patch list, beside
 * separate flare and uniformity lists. Target patches go in first through addDisplayMeasurement;
 * setDisplayMeasurements then attaches measured values to them by position, and
 * hasCompleteMeasurements tells whether a kind is fully measured. Clearing strips the values and
 * keeps the patches, while deleting empties the patch lists too. The flare readings are raw
 * pointers, so replacing or dropping them goes through deleteFlareMeasurements.
 */
#include "records/display/measurement/DisplayMeasurementInfo.h"

#include "colour/ColorValue.h"
#include "logging/Logger.h"
#include "services/Customization.h"

using KcCT::MeasuredColorValue;
using KcCT::Patch;

namespace {

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// The order here is the order in which allDisplayMeasurements strings the patches together, and a
// kind left out is missing from that result.
const QList<int>& storedKinds()
{
    static const QList<int> kinds = {DisplayMeasurementInfo::DefaultSet, DisplayMeasurementInfo::IterativeSet,
                                     DisplayMeasurementInfo::SpotColours,
                                     DisplayMeasurementInfo::ImagePatches};
    return kinds;
}

} // namespace

DisplayMeasurementInfo::DisplayMeasurementInfo()
{
    for (int kind : storedKinds())
        m_measurements.insert(kind, {});
    deleteAllMeasurements();
}

DisplayMeasurementInfo::~DisplayMeasurementInfo()
{
    deleteFlareMeasurements();
}

// Hands out the stored list itself, so edits through the reference change the record. Indexing
// with an unknown kind inserts an empty list under it.
QList<Patch>& DisplayMeasurementInfo::getDisplayMeasurements(int kind)
{
    return m_measurements[kind];
}

void DisplayMeasurementInfo::addDisplayMeasurement(int kind, const QList<Patch>& patches)
{
    m_measurements[kind] = patches;
}

void DisplayMeasurementInfo::allDisplayMeasurements(QList<Patch>& out) const
{
    for (int kind : storedKinds())
        out.append(m_measurements.value(kind));
}

bool DisplayMeasurementInfo::setDisplayMeasurements(int kind, const QList<Patch>& measured)
{
    displayLog()->info(QStringLiteral("DisplayMeasurementInfo::setDisplayMeasurements() ----"));
    QList<Patch>& stored = m_measurements[kind];
    if (stored.size() != measured.size())
        return false;
    // First pass: gathers pointers borrowed from the measured patches without touching the stored
    // ones, so a failure at the last patch changes nothing.
    QVector<MeasuredColorValue*> emissive;
    emissive.reserve(measured.size());
    for (const Patch& patch : measured) {
        MeasuredColorValue* value = nullptr;
        if (!patch.measuredColor(KcCT::kIlluminationEmissive, value))
            return false;
        emissive.append(value);
    }
    for (int i = 0; i < stored.size(); ++i)
        stored[i].addMeasuredColor(new MeasuredColorValue(*emissive.at(i)));
    displayLog()->info(
        QStringLiteral("DisplayMeasurementInfo::setDisplayMeasurements() success: type = %1, patches = %2.")
            .arg(kind)
            .arg(stored.size()));
    return true;
}

void DisplayMeasurementInfo::clearMeasurements(int kind)
{
    displayLog()->info(
        QStringLiteral("DisplayMeasurementInfo::clearMeasurements(%1) ------------------------").arg(kind));
    for (Patch& patch : m_measurements[kind])
        patch.clearMeasurements();
}

void DisplayMeasurementInfo::clearAllMeasurements()
{
    deleteFlareMeasurements();
    // keys() returns a separate list, so clearMeasurements can index the map during the walk.
    for (int kind : m_measurements.keys())
        clearMeasurements(kind);
}

void DisplayMeasurementInfo::deleteAllMeasurements()
{
    deleteFlareMeasurements();
    for (auto it = m_measurements.begin(); it != m_measurements.end(); ++it)
        it.value().clear();
}

bool DisplayMeasurementInfo::hasCompleteMeasurements(int kind) const
{
    const QList<Patch> patches = m_measurements.value(kind);
    if (patches.isEmpty())
        return false;
    static const QVector<int> colourSpaces = {kKcColorSpaceXYZ, kKcColorSpaceLab, kKcColorSpaceSpectral};
    for (const Patch& patch : patches) {
        MeasuredColorValue* measurement = nullptr;
        KcCT::ColorValue* value = nullptr;
        // The order of the two tests matters: measurement is null until the first one succeeds.
        if (!patch.measuredColor(KcCT::kIlluminationEmissive, measurement) ||
            !measurement->findColorValue(colourSpaces, value))
            return false;
    }
    return true;
}

bool DisplayMeasurementInfo::hasMeasurements() const
{
    // Looks at the flare readings alone; measured patches do not count.
    return !m_flareMeasurements.isEmpty();
}

void DisplayMeasurementInfo::setFlareMeasurements(const QVector<MeasuredColorValue*>& measurements)
{
    // Copies are made before the old readings go, so the argument may be the record's own
    // flareMeasurements(). Null entries are dropped: three pointers with one null leave two
    // readings.
    QVector<MeasuredColorValue*> copies;
    copies.reserve(measurements.size());
    for (const MeasuredColorValue* measurement : measurements) {
        if (measurement)
            copies.append(new MeasuredColorValue(*measurement));
    }
    deleteFlareMeasurements();
    m_flareMeasurements = copies;
}

bool DisplayMeasurementInfo::setUniformityPatches(const QList<Patch>& patches)
{
    // An empty list still replaces the old patches, and then the result is false.
    m_uniformityPatches = patches;
    return !m_uniformityPatches.isEmpty();
}

void DisplayMeasurementInfo::deleteFlareMeasurements()
{
    qDeleteAll(m_flareMeasurements);
    m_flareMeasurements.clear();
}
