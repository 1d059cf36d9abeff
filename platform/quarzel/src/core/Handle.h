#pragma once

#include "KcStatus.h"
#include "core/Error.h"
#include "core/Object.h"
#include "core/Ref.h"

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace quarzel::core {

// The C interface's opaque handles point at the Object base of the engine's
// objects; these casts are the only place that knows it.
template <class Handle> Object* objectOf(Handle handle) noexcept
{
    return reinterpret_cast<Object*>(handle);
}

template <class Handle, class T> Handle toHandle(T* object) noexcept
{
    return reinterpret_cast<Handle>(static_cast<Object*>(object));
}

// The object behind a handle when it is live and of T's kind, else null.
template <class T, class Handle> T* tryResolve(Handle handle) noexcept
{
    Object* object = objectOf(handle);
    if (!object || !object->isLive() || object->kind() != T::kKind) {
        return nullptr;
    }
    return static_cast<T*>(object);
}

// Kept out of line and cold, so that the handle check every small call passes stays a few instructions.
[[noreturn, gnu::cold, gnu::noinline]] inline void refuseHandle(bool notNull, const char* argument)
{
    fail(PR_INVALID_HANDLE,
         std::string(notNull ? "wrong kind of handle for " : "null handle for ") + argument);
}

// As tryResolve, but a null, dead or wrong-kind handle fails with
// PR_INVALID_HANDLE naming the argument.
template <class T, class Handle> T& resolve(Handle handle, const char* argument)
{
    T* object = tryResolve<T>(handle);
    if (!object) {
        refuseHandle(handle != nullptr, argument);
    }
    return *object;
}

// The objects of a caller's handle array, each checked as resolve does; a
// negative count is PR_BAD_PARAMETER, a null array with a positive count
// PR_INVALID_PTR.
template <class T, class Handle>
std::vector<T*> resolveArray(const Handle* array, int count, const char* argument)
{
    if (count < 0) {
        fail(PR_BAD_PARAMETER, std::string("negative count for ") + argument);
    }
    if (count > 0 && !array) {
        fail(PR_INVALID_PTR, std::string("null pointer for ") + argument);
    }
    std::vector<T*> objects;
    objects.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        T* object = tryResolve<T>(array[i]);
        if (!object) {
            fail(PR_INVALID_HANDLE, std::string("bad handle at ") + argument + "[" + std::to_string(i) + "]");
        }
        objects.push_back(object);
    }
    return objects;
}

inline void requirePointer(const void* pointer, const char* argument)
{
    if (!pointer) {
        fail(PR_INVALID_PTR, std::string("null pointer for ") + argument);
    }
}

// Hands a list of new objects to the caller as a malloc'ed handle array, as
// the C interface's array results are (released with KcReleaseChart or
// KcReleaseStringArray). An empty list gives null.
template <class Handle, class T> Handle* detachToArray(std::vector<Ref<T>>& items)
{
    if (items.empty()) {
        return nullptr;
    }
    auto* array = static_cast<Handle*>(std::malloc(items.size() * sizeof(Handle)));
    if (!array) {
        throw std::bad_alloc();
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        array[i] = toHandle<Handle>(items[i].detach());
    }
    items.clear();
    return array;
}

} // namespace quarzel::core
