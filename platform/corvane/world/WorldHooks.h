// What the device centre asks of the simulated world.
#pragma once

namespace corvane::world {

// The centre has just been created: the world plugs the units of its start-up scenario.
void centerCreated();

} // namespace corvane::world
