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

void Object::destroy() noexcept
{
    delete this;
}

int Object::referenceCount() const noexcept
{
    return references_.load(std::memory_order_acquire);
}

} // namespace quarzel::core
