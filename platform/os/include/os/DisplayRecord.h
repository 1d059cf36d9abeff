#pragma once

#include <QByteArray>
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
    // The video-card output path driving the display; displays with the same
    // non-zero value mirror each other and share one video-card table.
    quint64 crtc = 0;
    // The windowing system's own id of the output, 0 when there is none.
    quint64 output = 0;
    // The display's EDID block, empty when unknown.
    QByteArray edid;
};

} // namespace os
