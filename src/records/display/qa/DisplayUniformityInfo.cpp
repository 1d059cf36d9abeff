/*
 * Builds the grid of grey patches for a uniformity run and checks whether every patch has been
 * measured. setGridType only records the size; initGrid then rebuilds the cells, discarding
 * earlier measurements, and hasCompleteMeasurements walks whatever cells exist.
 */
#include "records/display/qa/DisplayUniformityInfo.h"

#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"

using KcCT::Patch;

namespace {

Patch greyPatch(double level)
{
    Patch patch;
    patch.addTargetColor(KcCT::RgbColorValue(level, level, level));
    patch.location().setPage(1);
    return patch;
}

} // namespace

DisplayUniformityInfo::DisplayUniformityInfo()
{
    reset();
}

DisplayUniformityInfo::~DisplayUniformityInfo() = default;

void DisplayUniformityInfo::reset()
{
    m_displayIndex = 0;
    m_setName.clear();
    m_displayName.clear();
    m_displayProfilePath.clear();
    m_gridType = 0;
    m_gridSize = 3;
    m_uniformityCorrection = false;
    // Must follow the size and name assignments, which it reads: it builds 3 x 3 = 9 cells with
    // three levels each and an empty set name.
    initGrid(1);
}

void DisplayUniformityInfo::setGridType(int type)
{
    m_gridType = type == 2 ? 2 : 1;
    // Type 2 gives 25 cells with cell 12 in the centre, otherwise 9 cells with cell 4.
    m_gridSize = type == 2 ? 5 : 3;
}

bool DisplayUniformityInfo::initGrid(int mode)
{
    // Overwrites any set name, even when the mode is then refused, so give a custom name after
    // this call.
    m_setName = m_displayName;
    Patch white = greyPatch(255);
    Patch grey = greyPatch(127);
    Patch darkGrey = greyPatch(63);
    m_cells.clear();
    if (mode != 0 && mode != 1) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("This should never happen."));
        return false;
    }
    for (int i = 0; i < m_gridSize * m_gridSize; ++i) {
        for (Patch* patch : {&white, &grey, &darkGrey}) {
            // Cells run row by row from zero: in a 3 x 3 grid, cell 7 is row 2, column 1.
            patch->location().setRow(i / m_gridSize);
            patch->location().setColumn(i % m_gridSize);
        }
        Cell cell;
        cell.insert(White, white);
        if (mode == 1) {
            cell.insert(Grey, grey);
            cell.insert(DarkGrey, darkGrey);
        }
        m_cells.append(cell);
    }
    return true;
}

bool DisplayUniformityInfo::hasCompleteMeasurements() const
{
    // Without this test the loop would find nothing missing in an empty grid and report it
    // complete.
    if (m_cells.isEmpty())
        return false;
    for (const Cell& cell : m_cells) {
        for (const Patch& patch : cell) {
            KcCT::MeasuredColorValue* measurement = nullptr;
            KcCT::ColorValue* xyz = nullptr;
            // The order matters: the measurement pointer is used only after measuredColor has
            // succeeded. One patch without an emissive XYZ value makes the whole set incomplete;
            // white-only cells need just their white.
            if (!patch.measuredColor(KcCT::kIlluminationEmissive, measurement) ||
                !measurement->getColorValue(kKcColorSpaceXYZ, xyz))
                return false;
        }
    }
    return true;
}

QString DisplayUniformityInfo::shownName() const
{
    return m_setName.isEmpty() ? m_displayName : m_setName;
}

bool DisplayUniformityInfo::fastModeOn()
{
    return WorkflowSettings::instance()->fastModeOn();
}

void DisplayUniformityInfo::setFastModeOn(bool on)
{
    WorkflowSettings::instance()->setFastModeOn(on);
}
