#pragma once

#include <QVector>

namespace os {

// A video-card table: one 16-bit output level per input level and channel.
struct GammaRamp
{
    QVector<quint16> red;
    QVector<quint16> green;
    QVector<quint16> blue;

    static GammaRamp identity(int size = 256);
    // Non-empty, with three channels of one size.
    bool isValid() const;
    int size() const { return red.size(); }
    // The same curves at another table size, linearly interpolated, as a
    // video card with a longer or shorter table needs them.
    GammaRamp resampled(int size) const;

    bool operator==(const GammaRamp& other) const;
    bool operator!=(const GammaRamp& other) const { return !(*this == other); }
};

} // namespace os
