#pragma once

#include "CorvaneSim.h"

#include <QCoreApplication>

// Lets the simulated world and the program answer each other until both are quiet: a reading travels
// from the world to the device centre, from there to the controller and its panel, whose answers go back.
inline void settleWorld()
{
    for (int i = 0; i < 4; ++i) {
        CorvaneSim::World::instance().settle();
        QCoreApplication::processEvents();
    }
}
