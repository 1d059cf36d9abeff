#pragma once

#include "colour/Patch.h"

#include <cstdint>

// The fixed reordering of a generated chart: a private linear congruential
// generator (multiplier 214013, increment 2531011, output bits 16 to 30)
// seeded with 8, so the same chart always comes out in the same order on
// every platform and no other user of a shared generator is disturbed.
class PatchScramble
{
public:
    static constexpr std::uint32_t kSeed = 8;

    explicit PatchScramble(std::uint32_t seed = kSeed) : m_state(seed) {}
    int draw();
    // Two passes of swaps of position j with a drawn position.
    static void scramble(KcCT::PatchList_t& patches);

private:
    std::uint32_t m_state;
};
