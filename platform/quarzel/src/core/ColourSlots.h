#pragma once

#include <cstddef>

namespace quarzel::core {

// The memory of engine colours: one cache line each, handed out from large
// contiguous slabs in the order asked for and reused through a free list.
// A caller holding many colours made one after another walks them line by
// line, so converting them costs the same per call however many are held.
// Any thread may take or give back a slot.
class ColourSlots
{
public:
    static constexpr std::size_t kSlotSize = 64;

    // A slot of kSlotSize bytes, aligned to them; throws std::bad_alloc.
    static void* take();
    static void giveBack(void* slot) noexcept;
};

} // namespace quarzel::core
