/*
 * Evaluates a line and cuts the result toward zero: with x from 0 to 4 and y from 10 to 20, x = 1
 * gives 12.
 */
#include "InterpolateLinear.h"

#include "Logger.h"

namespace calibrane {

void InterpolateLinear::setDeltaX(float x0, float x1)
{
    m_startX = x0;
    m_deltaX = x1 - x0;
}

int InterpolateLinear::interpolate(float y0, float y1, float x)
{
    if (m_deltaX == 0.0f) {
        Logger::instance()->error(CAL_LOCATION, "Interpolate: must setDeltaX() first.");
        return 0;
    }
    return static_cast<int>((x - m_startX) / m_deltaX * (y1 - y0) + y0);
}

} // namespace calibrane
