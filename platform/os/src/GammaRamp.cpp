/*
 * Builds, checks and resizes 16-bit tables of three channels, interpolating linearly between
 * neighbouring entries.
 */
#include "os/GammaRamp.h"

#include <cmath>

namespace os {

namespace {

QVector<quint16> resampleChannel(const QVector<quint16>& channel, int size)
{
    QVector<quint16> out(size);
    const int last = channel.size() - 1;
    for (int i = 0; i < size; ++i) {
        // Going from 256 entries to 3, entry 1 falls at 1 * 255 / 2 = 127.5, halfway between
        // entries 127 and 128. Size 1 takes the first entry, which avoids a division by zero.
        const double position = size == 1 ? 0.0 : double(i) * last / (size - 1);
        const int below = int(std::floor(position));
        // The last entry has no neighbour above it, so the index is held inside the channel.
        const int above = qMin(below + 1, last);
        const double fraction = position - below;
        const double value = channel[below] + fraction * (channel[above] - channel[below]);
        out[i] = quint16(std::lround(value));
    }
    return out;
}

} // namespace

GammaRamp GammaRamp::identity(int size)
{
    GammaRamp ramp;
    ramp.red.resize(size);
    for (int i = 0; i < size; ++i) {
        // With 256 entries the step is 65535 / 255 = 257.
        ramp.red[i] = size == 1 ? 0 : quint16(std::lround(65535.0 * i / (size - 1)));
    }
    ramp.green = ramp.red;
    ramp.blue = ramp.red;
    return ramp;
}

bool GammaRamp::isValid() const
{
    return !red.isEmpty() && green.size() == red.size() && blue.size() == red.size();
}

GammaRamp GammaRamp::resampled(int size) const
{
    // The empty ramp returned here fails isValid().
    if (!isValid() || size <= 0) {
        return GammaRamp();
    }
    if (size == red.size()) {
        return *this;
    }
    GammaRamp ramp;
    ramp.red = resampleChannel(red, size);
    ramp.green = resampleChannel(green, size);
    ramp.blue = resampleChannel(blue, size);
    return ramp;
}

bool GammaRamp::operator==(const GammaRamp& other) const
{
    return red == other.red && green == other.green && blue == other.blue;
}

} // namespace os
