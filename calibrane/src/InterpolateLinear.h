#pragma once

namespace calibrane {

// A straight line through two points, evaluated in single precision.
class InterpolateLinear
{
public:
    virtual ~InterpolateLinear() = default;
    void setDeltaX(float x0, float x1);
    int interpolate(float y0, float y1, float x);

private:
    float m_startX = 0.0f;
    float m_deltaX = 0.0f;
};

} // namespace calibrane
