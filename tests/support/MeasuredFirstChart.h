#pragma once

#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/Patch.h"
#include "icc/ReferencePrinter.h"

#include <QList>
#include <QVector>

#include <array>

// The first chart of the two-chart workflows as a test prints it: 50 CMYK
// patches (paper, ramps of each ink and a coarse CMY cube with black levels)
// printed on the reference printer and measured as L*a*b*.
inline KcCT::PatchList_t measuredFirstChart()
{
    const quarzel::icc::ReferencePrinter printer(4);
    QList<QVector<double>> device{{0, 0, 0, 0}};
    for (int ink = 0; ink < 4; ++ink)
        for (double v : {25.0, 50.0, 75.0, 100.0}) {
            QVector<double> d(4, 0.0);
            d[ink] = v;
            device.append(d);
        }
    for (double c : {0.0, 50.0, 100.0})
        for (double m : {0.0, 50.0, 100.0})
            for (double y : {0.0, 50.0, 100.0})
                if (device.size() < 50 && !(c == 0 && m == 0 && y == 0))
                    device.append({c, m, y, (c + m + y) >= 200 ? 40.0 : 0.0});
    while (device.size() < 50)
        device.append({20.0 * (device.size() % 5), 30, 10, 60});
    KcCT::PatchList_t patches;
    for (const QVector<double>& d : device) {
        const double amounts[4] = {d[0] / 100, d[1] / 100, d[2] / 100, d[3] / 100};
        const std::array<double, 3> lab = printer.lab(amounts);
        KcCT::Patch patch;
        patch.setTargetColor(KcCT::CmykColorValue(d));
        patch.addMeasurement(KcCT::kIlluminationM2, new KcCT::LabColorValue(lab[0], lab[1], lab[2], 1, 0));
        patches.append(patch);
    }
    return patches;
}
