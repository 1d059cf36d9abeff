// Small CMYK patch sets for the patch-set and chart page tests: patch i has cyan i*7 mod 101, magenta
// 20, yellow i mod 50 and black 0 (in percent).
#pragma once

#include "colour/CmykColorValue.h"
#include "colour/Patch.h"

inline KcCT::PatchList_t cmykPatches(int count)
{
    KcCT::PatchList_t patches;
    for (int i = 0; i < count; ++i) {
        KcCT::Patch patch;
        patch.addTargetColor(
            KcCT::CmykColorValue(QVector<double>{double(i * 7 % 101), 20, double(i % 50), 0}));
        patches.append(patch);
    }
    return patches;
}
