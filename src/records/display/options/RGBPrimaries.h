#pragma once

#include <QMap>
#include <QPointF>
#include <QString>

// The target primaries of a display profile as a preset id (0 AdobeRGB, 1 sRGB, 2 Rec. 601,
// 3 Rec. 709, 4 DCI-P3 emulation, 5 SMPTE-C, 6 native, 7 custom x, y, 8 custom u', v', 9 NTSC,
// 10 PAL/SECAM; -1 no choice yet). The ids are stored in preferences and option files, so they never
// change. Only the two custom presets carry points: x, y for 7 and u', v' for 8; the named presets
// take their chromaticities from the engine's colour-space definitions.
class RGBPrimaries
{
public:
    explicit RGBPrimaries(int type = -1) : m_type(type) {}

    int type() const { return m_type; }
    bool isCustom() const { return isCustom(m_type); }
    static bool isCustom(int type) { return type == 7 || type == 8; }

    // Stores the points of a custom preset; a named preset keeps none and answers false.
    bool setPrimaries(QPointF red, QPointF green, QPointF blue);
    // Copies out the points of a custom preset; for a named one the outputs stay untouched.
    bool primaries(QPointF& red, QPointF& green, QPointF& blue) const;

    // Preset names by id in ascending order, built once per run.
    static const QMap<int, QString>& names();

private:
    int m_type;
    QPointF m_red;
    QPointF m_green;
    QPointF m_blue;
};
