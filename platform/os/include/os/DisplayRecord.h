#pragma once

#include <QRect>
#include <QString>

namespace os {

// One attached display as the system describes it.
struct DisplayRecord
{
    int id = -1;
    // The name the windowing system gives the output, as QScreen::name shows it.
    QString name;
    // Three-letter manufacturer id of the display's EDID, when known.
    QString manufacturer;
    QString model;
    int productCode = 0;
    QString serial;
    QRect geometry;
    double refreshRate = 0.0;
};

} // namespace os
