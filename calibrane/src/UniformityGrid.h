#pragma once

#include "InterpolateLinear.h"

#include <vector>

namespace calibrane {

// A monitor's uniformity correction values (13-bit) on a grid, loaded as
// they are or widened to twice the columns by linear interpolation.
class UniformityGrid
{
public:
    virtual ~UniformityGrid() = default;
    static unsigned short maxValue() { return 0x1FFF; }

    virtual void setFormat(int format) { m_format = format; }
    virtual void setGridSize(unsigned rows, unsigned columns);
    virtual bool loadExpandedValues(const std::vector<unsigned short>& values);
    virtual bool loadValues(const std::vector<unsigned short>& values);
    virtual unsigned short value(unsigned row, unsigned column, int channel, bool expanded);
    virtual bool reservedTest(int) { return false; }

private:
    bool check(const std::vector<unsigned short>& values, const char* location, bool expanded);
    std::vector<unsigned short>& channel(int c) { return c == 0 ? m_red : c == 1 ? m_green : m_blue; }

    int m_format = 1;
    unsigned m_rows = 0;
    unsigned m_columns = 0;
    float m_step = 0.0f;
    float m_stretch = 0.0f;
    unsigned m_inputRowLength = 0;
    unsigned m_expandedRowLength = 0;
    unsigned m_interpolatedRowLength = 0;
    std::vector<unsigned short> m_red, m_green, m_blue;
    InterpolateLinear m_interpolate;
};

} // namespace calibrane
