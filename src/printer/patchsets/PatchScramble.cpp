/*
 * Shuffles a patch list in place, so that lists of equal length are reordered alike.
 */
#include "printer/patchsets/PatchScramble.h"

int PatchScramble::draw()
{
    m_state = m_state * 214013u + 2531011u;
    // Seed 8 makes the state 4243115, so the first draw is 64.
    return int((m_state >> 16) & 0x7FFFu);
}

void PatchScramble::scramble(KcCT::PatchList_t& patches)
{
    const int count = patches.size();
    if (count == 0)
        return;
    PatchScramble generator;
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 0; j < count; ++j) {
            const int k = generator.draw() % count;
            if (k != j)
                patches.swapItemsAt(j, k);
        }
    }
}
