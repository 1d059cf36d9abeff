/*
 * Holds red, green and blue correction values in separate channel vectors and reads them back by
 * row and column. The grid size must be set first, because it fixes the row lengths and factors
 * that loading and reading share. Both loaders pass their interleaved input through the same
 * check, and one of them widens each row to twice its columns.
 */
#include "UniformityGrid.h"

#include "Logger.h"

namespace calibrane {

namespace {

float quotient(unsigned numerator, unsigned denominator)
{
    return float(double(numerator)) / float(double(denominator));
}

} // namespace

void UniformityGrid::setGridSize(unsigned rows, unsigned columns)
{
    m_rows = rows;
    m_columns = columns;
    // For 3 columns the step is 4 / 2 = 2 and the stretch 5 / 2 = 2.5. The guard keeps the divisor
    // from being zero.
    m_step = columns > 1 ? quotient(2 * columns - 2, columns - 1) : 0.0f;
    m_stretch = columns > 1 ? quotient(2 * columns - 1, columns - 1) : 0.0f;
    m_inputRowLength = 3 * columns;
    m_expandedRowLength = 2 * columns;
    m_interpolatedRowLength = columns > 0 ? 2 * columns - 1 : 0;
}

bool UniformityGrid::check(const std::vector<unsigned short>& values, const char* location, bool expanded)
{
    if (values.empty()) {
        Logger::instance()->error(location, "No data.");
        return false;
    }
    // Widening needs two points a row to interpolate between.
    if (m_rows == 0 || m_columns == 0 || (expanded && m_columns < 2)) {
        Logger::instance()->error(location, "Must set grid size before loading values.");
        return false;
    }
    if (values.size() != std::size_t(m_rows) * m_columns * 3) {
        Logger::instance()->error(location,
                                  QString("Number of measurements (%1) is inconsistent with grid size "
                                          "(r=%2 x c=%3 x %4).")
                                      .arg(values.size())
                                      .arg(m_rows)
                                      .arg(m_columns)
                                      .arg(3));
        return false;
    }
    return true;
}

bool UniformityGrid::loadValues(const std::vector<unsigned short>& values)
{
    if (!check(values, CAL_LOCATION, false)) {
        return false;
    }
    for (std::size_t i = 0; i + 2 < values.size(); i += 3) {
        m_red.push_back(values[i]);
        m_green.push_back(values[i + 1]);
        m_blue.push_back(values[i + 2]);
    }
    return true;
}

bool UniformityGrid::loadExpandedValues(const std::vector<unsigned short>& values)
{
    if (!check(values, CAL_LOCATION, true)) {
        return false;
    }
    for (unsigned r = 0; r < m_rows; ++r) {
        const std::size_t rowStart = std::size_t(r) * m_inputRowLength;
        for (unsigned j = 0; j < m_interpolatedRowLength; ++j) {
            // With 3 columns, j = 0 to 4 gives d = 0, 0, 0, 1, 1. The clamp keeps d + 1 a real
            // column, and check() has already refused grids where m_columns - 2 would wrap.
            const unsigned d = std::min(static_cast<unsigned>(float(j) / m_stretch), m_columns - 2);
            m_interpolate.setDeltaX(float(d) * m_step, float(d + 1) * m_step);
            for (int c = 0; c < 3; ++c) {
                const float y0 = values[rowStart + 3 * d + std::size_t(c)];
                const float y1 = values[rowStart + 3 * (d + 1) + std::size_t(c)];
                channel(c).push_back(
                    static_cast<unsigned short>(m_interpolate.interpolate(y0, y1, float(j))));
            }
        }
        for (int c = 0; c < 3; ++c) {
            std::vector<unsigned short>& v = channel(c);
            // The interpolated row is one short of twice the columns, so its middle value is
            // doubled: 10, 15, 20, 25, 30 becomes 10, 15, 20, 20, 25, 30. This has to happen
            // before the next row is appended behind it.
            const std::size_t at = std::size_t(r) * m_expandedRowLength + m_columns;
            v.insert(v.begin() + long(at), v[at - 1]);
        }
    }
    return true;
}

unsigned short UniformityGrid::value(unsigned row, unsigned column, int c, bool expanded)
{
    if (c < 0 || c > 2) {
        Logger::instance()->error(CAL_LOCATION, "This should never happen.");
        return maxValue();
    }
    // Format 0 moves the read on by m_columns, which in an expanded row is its second half: with 3
    // columns, row 1, column 2 reads index 11 rather than 8.
    const std::size_t index = std::size_t(row) * (expanded ? m_expandedRowLength : m_columns) +
                              (m_format == 0 ? m_columns : 0) + column;
    const std::vector<unsigned short>& v = channel(c);
    // Reads stay inside the loaded values.
    return index < v.size() ? v[index] : maxValue();
}

} // namespace calibrane
