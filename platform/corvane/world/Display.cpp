// A display model: primaries, white, tone curve, black, video-card table, non-uniformity and the
// room light its screen reflects.
#include "CorvaneSim.h"
#include "Matrix3.h"
#include "Spectra.h"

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

using matrix3::invert;
using spectra::Spectrum;

// Emitter shapes per kind: red, green, blue; each a sum of Gaussians (centre, width, weight).
struct Line
{
    double centre;
    double width;
    double weight;
};

std::array<Spectrum, 3> shapes(Display::SpectralKind kind)
{
    static const std::vector<Line> lines[5][3] = {
        {{{625, 12, 1}}, {{535, 18, 1}}, {{455, 10, 1}}},
        {{{611, 3, 1}, {590, 10, 0.3}}, {{544, 3, 1}, {490, 8, 0.2}}, {{436, 3, 1}, {450, 15, 0.5}}},
        {{{630, 10, 1}}, {{525, 15, 1}}, {{455, 10, 1}}},
        {{{620, 18, 1}}, {{530, 18, 1}}, {{460, 12, 1}}},
        {{{615, 20, 1}}, {{540, 25, 1}}, {{455, 15, 1}}},
    };
    std::array<Spectrum, 3> result;
    for (int c = 0; c < 3; ++c) {
        result[c].fill(0.0);
        for (const Line& line : lines[static_cast<int>(kind)][c])
            result[c] = spectra::added(
                result[c], spectra::scaled(spectra::gaussian(line.centre, line.width), line.weight));
    }
    return result;
}

} // namespace

Display::Display()
    : m_primaries{QPointF(0.64, 0.33), QPointF(0.30, 0.60), QPointF(0.15, 0.06)}, m_white(0.3127, 0.3290)
{
    m_uniformity.fill(1.0);
    update();
}

void Display::setSpectralKind(SpectralKind kind)
{
    m_kind = kind;
    update();
}

void Display::setPrimaries(QPointF red, QPointF green, QPointF blue)
{
    m_primaries[0] = red;
    m_primaries[1] = green;
    m_primaries[2] = blue;
    update();
}

void Display::setWhite(QPointF xy, double luminance)
{
    m_white = xy;
    m_luminance = luminance;
    update();
}

void Display::setGamma(double gamma)
{
    m_gamma = gamma;
    m_srgbCurve = false;
    m_toneTables = Table();
}

void Display::setSrgbToneCurve()
{
    m_srgbCurve = true;
    m_toneTables = Table();
}

void Display::setToneCurveTables(const Table& curves)
{
    for (const QVector<double>& curve : curves)
        if (curve.size() < 2)
            return;
    m_toneTables = curves;
}

void Display::setBlack(const Xyz& black)
{
    m_black = black;
    m_blackSet = true;
    update();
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

// The channels together make the white minus the black, so full white reads exactly the white;
// each channel's spectrum is the mix of the kind's shapes with exactly that channel's XYZ.
void Display::update()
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
    double matrix[3][3];
    for (int c = 0; c < 3; ++c) {
        double scale = inverse[c][0] * target[0] + inverse[c][1] * target[1] + inverse[c][2] * target[2];
        for (int row = 0; row < 3; ++row)
            matrix[row][c] = primaries[row][c] * scale;
    }
    std::array<Spectrum, 3> shape = shapes(m_kind);
    double shapeXyz[3][3];
    for (int j = 0; j < 3; ++j) {
        Xyz xyz = spectra::integrate(shape[j]);
        shapeXyz[0][j] = xyz.x;
        shapeXyz[1][j] = xyz.y;
        shapeXyz[2][j] = xyz.z;
    }
    double shapeInverse[3][3];
    double matrixInverse[3][3];
    if (!invert(shapeXyz, shapeInverse) || !invert(matrix, matrixInverse))
        return;
    std::array<Spectrum, 3> channels;
    for (int c = 0; c < 3; ++c) {
        channels[c].fill(0.0);
        for (int j = 0; j < 3; ++j) {
            double weight = shapeInverse[j][0] * matrix[0][c] + shapeInverse[j][1] * matrix[1][c] +
                            shapeInverse[j][2] * matrix[2][c];
            channels[c] = spectra::added(channels[c], spectra::scaled(shape[j], weight));
        }
        m_channels[c] = spectra::toVector(channels[c]);
    }
    double black[3] = {m_black.x, m_black.y, m_black.z};
    Spectrum blackSpectrum;
    blackSpectrum.fill(0.0);
    for (int c = 0; c < 3; ++c) {
        double level =
            matrixInverse[c][0] * black[0] + matrixInverse[c][1] * black[1] + matrixInverse[c][2] * black[2];
        blackSpectrum = spectra::added(blackSpectrum, spectra::scaled(channels[c], level));
    }
    m_blackSpectrum = spectra::toVector(blackSpectrum);
}

double Display::toneCurve(int channel, double value) const
{
    value = std::clamp(value, 0.0, 1.0);
    if (!m_toneTables[channel].isEmpty())
        return tableValue(m_toneTables[channel], value);
    if (!m_srgbCurve)
        return std::pow(value, m_gamma);
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Display::tableValue(const QVector<double>& table, double value)
{
    if (table.size() < 2)
        return std::clamp(value, 0.0, 1.0);
    int last = table.size() - 1;
    double position = std::clamp(value, 0.0, 1.0) * last;
    int index = std::min(last - 1, static_cast<int>(position));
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

Light Display::emitted(QColor painted, QPointF position, const Table& videoCardTable,
                       const Light& flare) const
{
    double factor = uniformity(position);
    double values[3] = {painted.redF(), painted.greenF(), painted.blueF()};
    Spectrum light;
    for (int i = 0; i < spectra::count; ++i)
        light[i] = m_blackSpectrum.value(i) + flare.spectrum.value(i);
    std::array<double, 3> signal{};
    for (int c = 0; c < 3; ++c)
        signal[c] = tableValue(videoCardTable[c], values[c]);
    const MonitorStage stage = m_electronics ? m_electronics(signal) : MonitorStage{signal, 1.0};
    for (int c = 0; c < 3; ++c) {
        double level = toneCurve(c, stage.drive[c]) * factor * stage.luminance;
        for (int i = 0; i < spectra::count; ++i)
            light[i] += level * m_channels[c].value(i);
    }
    return {spectra::integrate(light), spectra::toVector(light)};
}

} // namespace CorvaneSim
