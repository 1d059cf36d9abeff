#pragma once

#include <atomic>
#include <cstdint>

namespace quarzel::core {

// A kind tag is a four-character code chosen by each handle class, so a module
// adds kinds of its own without a central list.
using Kind = std::uint32_t;

constexpr Kind makeKind(const char (&code)[5])
{
    return (Kind(std::uint8_t(code[0])) << 24) | (Kind(std::uint8_t(code[1])) << 16) |
           (Kind(std::uint8_t(code[2])) << 8) | Kind(std::uint8_t(code[3]));
}

// Base of every object behind a handle of the C interface: an atomic reference
// count, the kind tag that handle checks compare, and a magic word that tells
// a live object from stray memory or a released one.
class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Kind kind() const noexcept { return kind_; }
    bool isLive() const noexcept { return magic_.load(std::memory_order_relaxed) == kMagic; }

    void retain() noexcept;
    // Drops one reference and deletes the object with the last one. Inline, as the small calls
    // release a colour each: the only reference cannot be retained by anyone else meanwhile, so
    // the last release skips the locked decrement that a shared object needs.
    void release() noexcept
    {
        if (references_.load(std::memory_order_acquire) == 1 ||
            references_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            destroy();
        }
    }
    int referenceCount() const noexcept;

protected:
    explicit Object(Kind kind) noexcept;
    virtual ~Object();
    // Called when the last reference goes: deletes the object, unless its
    // kind keeps released objects for reuse.
    virtual void destroy() noexcept;
    // A kept object reads as released until it is handed out again.
    void markReleased() noexcept { magic_.store(0, std::memory_order_relaxed); }
    void revive() noexcept
    {
        references_.store(1, std::memory_order_relaxed);
        magic_.store(kMagic, std::memory_order_relaxed);
    }

private:
    static constexpr std::uint32_t kMagic = 0x4b634f62;

    std::atomic<std::uint32_t> magic_{kMagic};
    const Kind kind_;
    std::atomic<int> references_{1};
};

} // namespace quarzel::core
