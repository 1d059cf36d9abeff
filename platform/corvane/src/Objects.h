// The library's object model. Every handle of the C interface points at one of these structs; the
// common header carries the kind and the reference count. The header has no virtual functions and
// a constexpr constructor so that constant strings are constant-initialised in static storage and
// usable before main.
#pragma once

#include "CorvaneDevice.h"

#include <atomic>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane {

enum class Kind : unsigned char
{
    String = 1,
    Number,
    Array,
    Dictionary,
    Data,
    Device,
    Center,
    Command,
    Receipt,
    Response,
    MeasurementSet,
    Measurement,
    Color,
    // The plug-in side's own objects (libraries, hardware, timers), each deleted through its class.
    Extension
};

struct Object
{
    constexpr Object(Kind k, bool isImmortal) : kind(k), immortal(isImmortal), refs(1) {}
    Kind kind;
    bool immortal;
    mutable std::atomic<int> refs;
};

constexpr size_t constLength(const char* text)
{
    size_t n = 0;
    while (text[n] != '\0')
        ++n;
    return n;
}

// A handle of the wrong kind (or null) answers null, so every entry point can test its argument
// with one call.
template <typename T> T* as(const void* handle, Kind kind)
{
    auto* object = static_cast<const Object*>(handle);
    if (!object || object->kind != kind)
        return nullptr;
    return static_cast<T*>(const_cast<Object*>(object));
}

void destroy(Object* object);

// Holds one reference; used inside the library wherever an object keeps another alive.
template <typename T> class Ref
{
public:
    Ref() = default;
    explicit Ref(T* adopted) : m_object(adopted) {}
    static Ref retain(T* object)
    {
        KcRetain(object);
        return Ref(object);
    }
    Ref(const Ref& other) : m_object(other.m_object) { KcRetain(m_object); }
    Ref(Ref&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref() { KcRelease(m_object); }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    T* take()
    {
        T* object = m_object;
        m_object = nullptr;
        return object;
    }

private:
    T* m_object = nullptr;
};

// An object of the plug-in side; its type name answers __KcDynamicCastHelper. It stays free of
// virtual functions, so that a handle points at its object header as every other handle does, and
// it is deleted through the function its class gives.
struct ExtensionObject : Object
{
    using Destroy = void (*)(ExtensionObject*);
    ExtensionObject(const char* name, Destroy destroy)
        : Object(Kind::Extension, false), typeName(name), destroyFunction(destroy)
    {
    }
    const char* typeName;
    Destroy destroyFunction;
};

template <typename T> void destroyExtension(ExtensionObject* object)
{
    delete static_cast<T*>(object);
}

} // namespace corvane

struct __KcString : corvane::Object
{
    constexpr explicit __KcString(const char* constant)
        : Object(corvane::Kind::String, true), text(constant), length(corvane::constLength(constant))
    {
    }
    // Owned text is freed by destroy(); the destructor stays trivial so that constants need no
    // exit-time work.
    __KcString(const std::string& value, bool isImmortal);
    const char* text;
    size_t length;
    bool owned = false;
    std::string view() const { return std::string(text, length); }
    std::string_view textView() const { return std::string_view(text, length); }
};

struct __KcNumber : corvane::Object
{
    enum class Type
    {
        Int,
        Double,
        Bool
    };
    __KcNumber(Type t, int64_t i, double d)
        : Object(corvane::Kind::Number, false), type(t), intValue(i), doubleValue(d)
    {
    }
    Type type;
    int64_t intValue;
    double doubleValue;
};

struct __KcArray : corvane::Object
{
    __KcArray() : Object(corvane::Kind::Array, false) {}
    std::vector<corvane::Ref<corvane::Object>> values;
};

struct __KcDictionary : corvane::Object
{
    __KcDictionary() : Object(corvane::Kind::Dictionary, false) {}
    // Insertion order is kept so that encoded dictionaries and key lists are reproducible. Read it
    // freely; change it only through set() and assign(), which keep the index.
    std::vector<std::pair<corvane::Ref<__KcString>, corvane::Ref<corvane::Object>>> entries;
    corvane::Object* find(std::string_view key) const;
    void set(std::string_view key, corvane::Object* value);
    // Takes the key object itself, so a decoded key is not made twice.
    void set(corvane::Ref<__KcString> key, corvane::Object* value);
    void assign(const __KcDictionary& source);

private:
    // Past a few entries keys are found by hash: a frame may hold a million of them. The views
    // point into the key strings, which the entries keep alive and which never change.
    static constexpr size_t kIndexedFrom = 8;
    void reindex();
    std::unordered_map<std::string_view, size_t> m_index;
};

struct __KcData : corvane::Object
{
    explicit __KcData(std::string data) : Object(corvane::Kind::Data, false), bytes(std::move(data)) {}
    std::string bytes;
};

namespace corvane {
using StringRef = Ref<__KcString>;
using ObjectRef = Ref<Object>;

StringRef makeString(const std::string& text);
__KcString* internString(const std::string& text);
const std::string& emptyText();
Ref<__KcDictionary> copyDictionary(const __KcDictionary* source);
bool equalObjects(const Object* a, const Object* b);
void logBadArgument(const char* function);
// Whether a double is a whole number an int64_t holds, decided without converting it: converting a
// NaN, an infinity or a number beyond the range is undefined.
bool isWholeInt64(double value);
} // namespace corvane
