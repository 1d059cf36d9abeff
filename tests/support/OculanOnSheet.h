// The first-generation hand-held spectrophotometer over a printed sheet on the measuring page:
// plugged, calibrated on its white tile through the page, laid on the sheet's first page, and its
// rows scanned forward one by one.
#pragma once

#include "CorvaneSim.h"
#include "devices/DeviceController.h"
#include "devices/OculanDeviceController.h"
#include "printer/measurepages/MeasurementViewBase.h"

#include <QPushButton>

namespace OculanOnSheet {

// The unit ready to scan, or null when it did not come ready.
inline CorvaneSim::OculanUnit* calibrated(MeasurementViewBase* view, const CorvaneSim::PrintedSheet& sheet)
{
    CorvaneSim::World& world = CorvaneSim::World::instance();
    auto* unit = static_cast<CorvaneSim::OculanUnit*>(world.plug(QStringLiteral("Oculan")));
    unit->setRevision(QStringLiteral("B"));
    world.settle();
    unit->placeOnTile();
    view->form().calibrateBtn->click();
    world.settle();
    unit->placeOnTile(false);
    unit->placeOnSheet(sheet, 0);
    const int state = CorvaneDevice::DeviceController::controllerForName("Oculan")->state();
    return state == int(CorvaneDevice::OculanDeviceController::ReadyScanning) ? unit : nullptr;
}

inline void scanRows(CorvaneSim::OculanUnit* unit, int rows)
{
    for (int row = 0; row < rows; ++row) {
        unit->scanRow(row, QStringLiteral("forward"));
        CorvaneSim::World::instance().settle();
    }
}

} // namespace OculanOnSheet
