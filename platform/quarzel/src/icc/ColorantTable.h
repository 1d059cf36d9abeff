#pragma once

#include <QByteArray>

#include <lcms2.h>

#include <array>
#include <vector>

namespace quarzel::icc {

// One ink of a colorant table: its name and the media-relative D50 L*a*b* of its solid on the paper.
struct Colorant
{
    QByteArray name;
    std::array<double, 3> lab;
};

// The name of a printer's ink by channel: the four process inks, then the given extra names; an
// extra ink without a name is "Ink <channel + 1>".
QByteArray inkName(int channel, const std::vector<QByteArray>& extraNames = {});

// Writes the colorant table tag ('clrt') of an output profile whose PCS is L*a*b*, one entry per
// device channel in channel order. Each name is cut to the 31 characters the tag's 32-byte field
// holds with its terminator. False when lcms2 refuses the table.
bool writeColorantTable(cmsHPROFILE profile, const std::vector<Colorant>& colorants);

} // namespace quarzel::icc
