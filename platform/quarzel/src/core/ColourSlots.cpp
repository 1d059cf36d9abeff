#include "core/ColourSlots.h"

#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QUARZEL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define QUARZEL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define QUARZEL_POISON(address, size) ((void)(address), (void)(size))
#define QUARZEL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace quarzel::core {

namespace {

// 16,384 colours a slab.
constexpr std::size_t kSlabSize = std::size_t(1) << 20;

struct FreeSlot
{
    FreeSlot* next;
};

// Slabs are kept for the life of the process: colours outlive static
// destruction in the threads' kept lists, and a released slot is reused.
// Free slots stay poisoned for the address sanitizer, so a use after the
// last release is reported as it is for any other memory.
class Slabs
{
public:
    void* take()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (free_) {
            FreeSlot* slot = free_;
            QUARZEL_UNPOISON(slot, ColourSlots::kSlotSize);
            free_ = slot->next;
            return slot;
        }
        if (next_ == end_) {
            next_ = static_cast<char*>(::operator new(kSlabSize, std::align_val_t(ColourSlots::kSlotSize)));
            end_ = next_ + kSlabSize;
            made_.push_back(next_);
            QUARZEL_POISON(next_, kSlabSize);
        }
        void* slot = next_;
        next_ += ColourSlots::kSlotSize;
        QUARZEL_UNPOISON(slot, ColourSlots::kSlotSize);
        return slot;
    }

    void giveBack(void* slot) noexcept
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto* freed = static_cast<FreeSlot*>(slot);
        freed->next = free_;
        free_ = freed;
        QUARZEL_POISON(slot, ColourSlots::kSlotSize);
    }

private:
    std::mutex mutex_;
    FreeSlot* free_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::vector<char*> made_;
};

Slabs& slabs()
{
    static Slabs* made = new Slabs;
    return *made;
}

} // namespace

void* ColourSlots::take()
{
    return slabs().take();
}

void ColourSlots::giveBack(void* slot) noexcept
{
    slabs().giveBack(slot);
}

} // namespace quarzel::core
