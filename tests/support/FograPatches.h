#pragma once

#include "CgatsChart.h"

#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/Patch.h"

// Every second patch of the published FOGRA39 characterisation (icc-profiles-free), its L*a*b* as an M2
// measurement; empty when the data is not installed.
inline KcCT::PatchList_t fograPatches()
{
    cgats::Chart chart;
    if (!cgats::load("/usr/share/color/icc/FOGRA39L.ti3", chart))
        return {};
    KcCT::PatchList_t patches;
    for (std::size_t i = 0; i < chart.device.size(); i += 2) {
        KcCT::Patch patch;
        const auto& d = chart.device[i];
        patch.addTargetColor(KcCT::CmykColorValue(QVector<double>{d[0], d[1], d[2], d[3]}));
        const auto& m = chart.measurement[i];
        patch.addMeasurement(2, new KcCT::LabColorValue(m[0], m[1], m[2]));
        patches.append(patch);
    }
    return patches;
}
