#pragma once

namespace calibrane {

// The waits a monitor and its control channel need, scaled as a whole
// (1 as the hardware needs, 0 for a simulated monitor that settles at once).
namespace Pause {

void setScale(double scale);
void sleep(int milliseconds);

} // namespace Pause

} // namespace calibrane
