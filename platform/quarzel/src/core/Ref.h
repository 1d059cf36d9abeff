#pragma once

#include <utility>

namespace quarzel::core {

// Owns one reference to an Object-derived T.
template <class T> class Ref
{
public:
    Ref() noexcept = default;
    Ref(const Ref& other) noexcept : object_(other.object_) { retainHeld(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() { releaseHeld(); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over a reference the caller holds, such as a fresh object's first.
    static Ref adopt(T* object) noexcept { return Ref(object); }
    // Adds a reference of its own to a borrowed object.
    static Ref share(T* object) noexcept
    {
        Ref ref(object);
        ref.retainHeld();
        return ref;
    }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    // Hands the held reference to the caller, typically across the C boundary.
    T* detach() noexcept { return std::exchange(object_, nullptr); }

private:
    explicit Ref(T* object) noexcept : object_(object) {}
    void retainHeld() noexcept
    {
        if (object_) {
            object_->retain();
        }
    }
    void releaseHeld() noexcept
    {
        if (object_) {
            object_->release();
        }
    }

    T* object_ = nullptr;
};

template <class T, class... Args> Ref<T> makeRef(Args&&... args)
{
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace quarzel::core
