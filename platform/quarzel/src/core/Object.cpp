#include "core/Object.h"

namespace quarzel::core {

Object::Object(Kind kind) noexcept : kind_(kind) {}

Object::~Object()
{
    // A handle used after its last release then fails the magic check instead
    // of reading a half-destroyed object, as long as the memory is not reused.
    magic_.store(0, std::memory_order_relaxed);
}

void Object::retain() noexcept
{
    references_.fetch_add(1, std::memory_order_relaxed);
}

void Object::release() noexcept
{
    // The only reference cannot be retained by anyone else meanwhile, so the last release skips the
    // locked decrement that a shared object needs.
    if (references_.load(std::memory_order_acquire) == 1 ||
        references_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        destroy();
    }
}

void Object::destroy() noexcept
{
    delete this;
}

void Object::markReleased() noexcept
{
    magic_.store(0, std::memory_order_relaxed);
}

void Object::revive() noexcept
{
    references_.store(1, std::memory_order_relaxed);
    magic_.store(kMagic, std::memory_order_relaxed);
}

int Object::referenceCount() const noexcept
{
    return references_.load(std::memory_order_acquire);
}

} // namespace quarzel::core
