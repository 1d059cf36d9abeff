#pragma once

#include <QByteArray>
#include <QString>

namespace os {

// What a display's EDID block says about the display itself.
struct EdidInfo
{
    // The three-letter PNP manufacturer id, such as "DEL".
    QString manufacturer;
    int productCode = 0;
    // The serial number text of the display descriptor when there is one,
    // else the 32-bit serial number in decimal.
    QString serial;
    // The display name of its descriptor, empty when there is none.
    QString model;

    // False, with the fields left empty, for anything but a base block of at
    // least 128 bytes with the fixed EDID header.
    static bool parse(const QByteArray& edid, EdidInfo* info);
};

} // namespace os
