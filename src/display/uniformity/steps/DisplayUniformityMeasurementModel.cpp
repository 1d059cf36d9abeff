/*
 * Passes the display choice, grid set-up and reset on to a shared uniformity record it does not
 * own, and brackets a run: prepareMeasurement switches composition off before the sequence starts,
 * and onMeasurementsDone switches it back on.
 */
#include "display/uniformity/steps/DisplayUniformityMeasurementModel.h"

#include "records/display/qa/DisplayUniformityInfo.h"

#include "colour/Patch.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/Utilities.h"

namespace {

constexpr int kOldGridCells = 9;

} // namespace

DisplayUniformityMeasurementModel::DisplayUniformityMeasurementModel(DisplayUniformityInfo* record,
                                                                     QObject* parent)
    : QObject(parent), m_record(record)
{
    setObjectName(QStringLiteral("DisplayUniformityMeasurementModel"));
}

void DisplayUniformityMeasurementModel::reset()
{
    m_record->reset();
}

void DisplayUniformityMeasurementModel::prepareMeasurement()
{
    Utilities::instance()->enableComposition(false);
}

void DisplayUniformityMeasurementModel::selectDisplay(const DisplayInfo& di)
{
    m_record->setDisplayIndex(di.displayId);
    m_record->setDisplayName(di.displayName);
}

void DisplayUniformityMeasurementModel::rebuildGrid(int mode)
{
    m_record->initGrid(mode);
}

bool DisplayUniformityMeasurementModel::checkUniformityMeasurementCount(const QList<KcCT::Patch>& patches)
{
    // Just the count is checked, not the patches themselves: 9 passes, while 8 or 10 is logged and
    // answered with false.
    if (patches.size() == kOldGridCells)
        return true;
    loggerForFile(Customization::mainLogFileName())
        ->error(TINTORRA_LOG_LOCATION,
                QStringLiteral("Uniformity measurement set: expected %1 measurements, got %2.")
                    .arg(kOldGridCells)
                    .arg(patches.size()));
    return false;
}

void DisplayUniformityMeasurementModel::onMeasurementsDone(bool success)
{
    // Success decides only whether the record is announced; composition comes back after a failed
    // run too. Directly connected receivers finish before it is switched on.
    if (success)
        emit sgDisplayUniformityMeasurements(*m_record);
    Utilities::instance()->enableComposition(true);
}
