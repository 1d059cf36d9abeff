#pragma once

// The colour-difference formulas of the detail table.
enum eDeltaEType
{
    kDeltaENone = -1,
    kDeltaE76 = 1,
    kDeltaECMC = 2,
    kDeltaE94 = 3,
    kDeltaE2000 = 4
};
