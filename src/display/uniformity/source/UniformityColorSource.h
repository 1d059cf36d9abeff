#pragma once

#include <QColor>
#include <QVector>

// Shows a patch colour through the monitor's own uniformity scaling instead of the video signal:
// any colour but black is shown as white, and every device cell of the monitor is scaled by the
// colour's red, green and blue fractions (8191 standing for 1.0). Failures are logged and answered
// with false.
class UniformityColorSource
{
public:
    UniformityColorSource() = default;
    virtual ~UniformityColorSource() = default;

    virtual void reset() { m_started = false; }
    virtual bool displayColor(const QColor& requested, QColor& displayed);
    virtual bool applyScaling(float red, float green, float blue);
    virtual bool setUniformityEnabled(bool on);

    bool started() const { return m_started; }
    // 3 values (red, green, blue) per device cell.
    static QVector<unsigned short> scalingValues(float red, float green, float blue, unsigned rows,
                                                 unsigned columns);

private:
    void scale(float red, float green, float blue);

    bool m_started = false;
};
