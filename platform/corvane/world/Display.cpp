// A display model: primaries, white, tone curve, black, video-card table, non-uniformity and the
// room light its screen reflects.
#include "CorvaneSim.h"

#include <cmath>

namespace CorvaneSim {

Xyz Xyz::fromChromaticity(QPointF xy, double luminance)
{
    if (xy.y() <= 0)
        return {};
    return {xy.x() / xy.y() * luminance, luminance, (1 - xy.x() - xy.y()) / xy.y() * luminance};
}

QPointF Xyz::chromaticity() const
{
    double sum = x + y + z;
    return sum > 0 ? QPointF(x / sum, y / sum) : QPointF();
}

namespace {

bool invert(const double m[3][3], double out[3][3])
{
    double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                 m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                 m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::fabs(det) < 1e-12)
        return false;
    out[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    out[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    out[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    out[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    out[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    out[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    out[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    out[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    out[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return true;
}

QVector<double> identityTable()
{
    QVector<double> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = i / 255.0;
    return table;
}

} // namespace

Display::Display()
    : m_primaries{QPointF(0.64, 0.33), QPointF(0.30, 0.60), QPointF(0.15, 0.06)}, m_white(0.3127, 0.3290)
{
    m_uniformity.fill(1.0);
    m_table = {identityTable(), identityTable(), identityTable()};
    updateMatrix();
}

void Display::setPrimaries(QPointF red, QPointF green, QPointF blue)
{
    m_primaries[0] = red;
    m_primaries[1] = green;
    m_primaries[2] = blue;
    updateMatrix();
}

void Display::setWhite(QPointF xy, double luminance)
{
    m_white = xy;
    m_luminance = luminance;
    updateMatrix();
}

void Display::setGamma(double gamma)
{
    m_gamma = gamma;
    m_srgbCurve = false;
}

void Display::setSrgbToneCurve()
{
    m_srgbCurve = true;
}

void Display::setBlack(const Xyz& black)
{
    m_black = black;
    m_blackSet = true;
    updateMatrix();
}

void Display::setNonUniformity(const std::array<double, 25>& grid)
{
    m_uniformity = grid;
}

void Display::setReflectance(double reflectance)
{
    m_reflectance = reflectance;
}

void Display::setProjector(bool projector)
{
    m_projector = projector;
}

void Display::setVideoCardTable(const std::array<QVector<double>, 3>& table)
{
    for (int channel = 0; channel < 3; ++channel)
        if (table[channel].size() == 256)
            m_table[channel] = table[channel];
}

// The channels together make the white minus the black, so full white reads exactly the white.
void Display::updateMatrix()
{
    if (!m_blackSet)
        m_black = Xyz::fromChromaticity(m_white, m_luminance / 1000.0);
    double primaries[3][3];
    for (int c = 0; c < 3; ++c) {
        Xyz p = Xyz::fromChromaticity(m_primaries[c], 1.0);
        primaries[0][c] = p.x;
        primaries[1][c] = p.y;
        primaries[2][c] = p.z;
    }
    double inverse[3][3];
    if (!invert(primaries, inverse))
        return;
    Xyz white = Xyz::fromChromaticity(m_white, m_luminance);
    double target[3] = {white.x - m_black.x, white.y - m_black.y, white.z - m_black.z};
    for (int c = 0; c < 3; ++c) {
        double scale = inverse[c][0] * target[0] + inverse[c][1] * target[1] + inverse[c][2] * target[2];
        for (int row = 0; row < 3; ++row)
            m_matrix[row][c] = primaries[row][c] * scale;
    }
}

double Display::toneCurve(double value) const
{
    value = std::clamp(value, 0.0, 1.0);
    if (!m_srgbCurve)
        return std::pow(value, m_gamma);
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Display::tableValue(int channel, double value) const
{
    const QVector<double>& table = m_table[channel];
    double position = std::clamp(value, 0.0, 1.0) * 255.0;
    int index = std::min(254, static_cast<int>(position));
    double fraction = position - index;
    return table[index] * (1 - fraction) + table[index + 1] * fraction;
}

double Display::uniformity(QPointF position) const
{
    double u = std::clamp(position.x(), 0.0, 1.0) * 4.0;
    double v = std::clamp(position.y(), 0.0, 1.0) * 4.0;
    int column = std::min(3, static_cast<int>(u));
    int row = std::min(3, static_cast<int>(v));
    double fu = u - column;
    double fv = v - row;
    auto at = [this](int r, int c) { return m_uniformity[r * 5 + c]; };
    return at(row, column) * (1 - fu) * (1 - fv) + at(row, column + 1) * fu * (1 - fv) +
           at(row + 1, column) * (1 - fu) * fv + at(row + 1, column + 1) * fu * fv;
}

Xyz Display::emitted(QColor painted, QPointF position, const Xyz& roomFlare) const
{
    double factor = uniformity(position);
    double levels[3] = {toneCurve(tableValue(0, painted.redF())) * factor,
                        toneCurve(tableValue(1, painted.greenF())) * factor,
                        toneCurve(tableValue(2, painted.blueF())) * factor};
    double out[3];
    for (int row = 0; row < 3; ++row)
        out[row] = m_matrix[row][0] * levels[0] + m_matrix[row][1] * levels[1] + m_matrix[row][2] * levels[2];
    return {out[0] + m_black.x + roomFlare.x, out[1] + m_black.y + roomFlare.y,
            out[2] + m_black.z + roomFlare.z};
}

} // namespace CorvaneSim
