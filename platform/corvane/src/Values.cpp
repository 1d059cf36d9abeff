// Reference counting, type tests and the value types: strings, numbers, arrays, dictionaries, data.
#include "Center.h"
#include "Objects.h"
#include "Records.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <mutex>
#include <sstream>
#include <unordered_map>

using namespace corvane;

__KcString::__KcString(const std::string& value, bool isImmortal) : Object(Kind::String, isImmortal)
{
    char* buffer = new char[value.size() + 1];
    std::memcpy(buffer, value.data(), value.size());
    buffer[value.size()] = '\0';
    text = buffer;
    length = value.size();
    owned = true;
}

namespace corvane {

void destroy(Object* object)
{
    switch (object->kind) {
    case Kind::String: {
        auto* string = static_cast<__KcString*>(object);
        if (string->owned)
            delete[] string->text;
        delete string;
        break;
    }
    case Kind::Number:
        delete static_cast<__KcNumber*>(object);
        break;
    case Kind::Array:
        delete static_cast<__KcArray*>(object);
        break;
    case Kind::Dictionary:
        delete static_cast<__KcDictionary*>(object);
        break;
    case Kind::Data:
        delete static_cast<__KcData*>(object);
        break;
    case Kind::Device:
        delete static_cast<__KcDevice*>(object);
        break;
    case Kind::Command:
        delete static_cast<__KcDeviceCommand*>(object);
        break;
    case Kind::Receipt:
        delete static_cast<__KcReceipt*>(object);
        break;
    case Kind::Response:
        delete static_cast<__KcDeviceCommandResponse*>(object);
        break;
    case Kind::MeasurementSet:
        delete static_cast<__KcMeasurementSet*>(object);
        break;
    case Kind::Measurement:
        delete static_cast<__KcMeasurement*>(object);
        break;
    case Kind::Color:
        delete static_cast<__KcMeasurementColor*>(object);
        break;
    case Kind::Center:
        break;
    case Kind::Extension: {
        auto* extension = static_cast<ExtensionObject*>(object);
        extension->destroyFunction(extension);
    } break;
    }
}

StringRef makeString(const std::string& text)
{
    return StringRef(new __KcString(text, false));
}

// Function-local statics only: constants are asked for while other libraries' static objects are
// being built.
__KcString* internString(const std::string& text)
{
    static std::mutex mutex;
    static auto* table = new std::unordered_map<std::string, __KcString*>;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = table->find(text);
    if (found != table->end())
        return found->second;
    auto* string = new __KcString(text, true);
    table->emplace(text, string);
    return string;
}

const std::string& emptyText()
{
    static const std::string empty;
    return empty;
}

void logBadArgument(const char* function)
{
    KcLogWithLevel(kKcLogWarning, "%s: null or wrong-typed argument\n", function);
}

bool equalObjects(const Object* a, const Object* b)
{
    if (a == b)
        return true;
    if (!a || !b || a->kind != b->kind)
        return false;
    switch (a->kind) {
    case Kind::String: {
        auto* x = static_cast<const __KcString*>(a);
        auto* y = static_cast<const __KcString*>(b);
        return x->length == y->length && std::memcmp(x->text, y->text, x->length) == 0;
    }
    case Kind::Receipt:
        return static_cast<const __KcReceipt*>(a)->text == static_cast<const __KcReceipt*>(b)->text;
    case Kind::Number: {
        auto* x = static_cast<const __KcNumber*>(a);
        auto* y = static_cast<const __KcNumber*>(b);
        if (x->type == __KcNumber::Type::Double || y->type == __KcNumber::Type::Double)
            return x->doubleValue == y->doubleValue;
        return x->intValue == y->intValue;
    }
    case Kind::Data:
        return static_cast<const __KcData*>(a)->bytes == static_cast<const __KcData*>(b)->bytes;
    case Kind::Array: {
        auto& x = static_cast<const __KcArray*>(a)->values;
        auto& y = static_cast<const __KcArray*>(b)->values;
        if (x.size() != y.size())
            return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (!equalObjects(x[i].get(), y[i].get()))
                return false;
        return true;
    }
    case Kind::Dictionary: {
        auto* x = static_cast<const __KcDictionary*>(a);
        auto* y = static_cast<const __KcDictionary*>(b);
        if (x->entries.size() != y->entries.size())
            return false;
        for (auto& entry : x->entries)
            if (!equalObjects(entry.second.get(), y->find(entry.first->view())))
                return false;
        return true;
    }
    default:
        return false;
    }
}

Ref<__KcDictionary> copyDictionary(const __KcDictionary* source)
{
    Ref<__KcDictionary> copy(new __KcDictionary);
    if (source)
        copy->assign(*source);
    return copy;
}

namespace {

// 2^63, the first double past the int64_t range; -2^63 is its first value.
constexpr double kInt64End = 9223372036854775808.0;

// The whole part toward zero, held at the ends of the range; a NaN has none and reads as 0.
int64_t wholePart(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= kInt64End)
        return INT64_MAX;
    if (value < -kInt64End)
        return INT64_MIN;
    return static_cast<int64_t>(value);
}

} // namespace

bool isWholeInt64(double value)
{
    return value >= -kInt64End && value < kInt64End && std::trunc(value) == value;
}

} // namespace corvane

Object* __KcDictionary::find(std::string_view key) const
{
    if (!m_index.empty()) {
        auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : entries[found->second].second.get();
    }
    for (auto& entry : entries)
        if (entry.first->textView() == key)
            return entry.second.get();
    return nullptr;
}

void __KcDictionary::set(std::string_view key, Object* value)
{
    set(makeString(std::string(key)), value);
}

// Keys are held like any other value, so a frame's keys go with its dictionaries.
void __KcDictionary::set(StringRef key, Object* value)
{
    const std::string_view text = key->textView();
    if (!m_index.empty()) {
        auto found = m_index.find(text);
        if (found != m_index.end()) {
            entries[found->second].second = ObjectRef::retain(value);
            return;
        }
    } else {
        for (auto& entry : entries) {
            if (entry.first->textView() == text) {
                entry.second = ObjectRef::retain(value);
                return;
            }
        }
    }
    entries.emplace_back(std::move(key), ObjectRef::retain(value));
    if (!m_index.empty())
        m_index.emplace(text, entries.size() - 1);
    else if (entries.size() >= kIndexedFrom)
        reindex();
}

void __KcDictionary::assign(const __KcDictionary& source)
{
    entries = source.entries;
    m_index.clear();
    if (entries.size() >= kIndexedFrom)
        reindex();
}

void __KcDictionary::reindex()
{
    m_index.clear();
    m_index.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        m_index.emplace(entries[i].first->textView(), i);
}

namespace {

// Parses the leading number of a text the C way, independent of the process locale.
double parseDouble(const char* text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    stream >> std::ws;
    double value = 0;
    if (!(stream >> value))
        return 0;
    return value;
}

long long parseInt(const char* text)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    while (*text >= '0' && *text <= '9') {
        if (value < (1LL << 53))
            value = value * 10 + (*text - '0');
        ++text;
    }
    return negative ? -value : value;
}

// std::to_chars gives the shortest text that reads back exactly, whatever the process locale.
std::string shortestText(double value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

extern "C" {

KcTypeRef KcRetain(KcTypeRef obj)
{
    auto* object = static_cast<const Object*>(obj);
    if (object && !object->immortal)
        object->refs.fetch_add(1, std::memory_order_relaxed);
    return obj;
}

void KcRelease(KcTypeRef obj)
{
    auto* object = static_cast<const Object*>(obj);
    if (!object || object->immortal)
        return;
    if (object->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        destroy(const_cast<Object*>(object));
}

KcTypeRef KcAutorelease(KcTypeRef obj)
{
    if (obj)
        Center::autorelease(obj);
    return obj;
}

KcTypeRef KcCopy(KcTypeRef obj)
{
    auto* object = static_cast<const Object*>(obj);
    if (!object)
        return nullptr;
    switch (object->kind) {
    case Kind::Array: {
        auto* copy = new __KcArray;
        copy->values = static_cast<const __KcArray*>(object)->values;
        return copy;
    }
    case Kind::Dictionary:
        return copyDictionary(static_cast<const __KcDictionary*>(object)).take();
    case Kind::Command:
        return static_cast<const __KcDeviceCommand*>(object)->copy().take();
    default:
        // The other kinds do not change once made, so the copy is the object itself.
        return KcRetain(obj);
    }
}

int KcEqual(KcTypeRef a, KcTypeRef b)
{
    return equalObjects(static_cast<const Object*>(a), static_cast<const Object*>(b)) ? 1 : 0;
}

KcTypeID KcGetTypeID(KcTypeRef obj)
{
    auto* object = static_cast<const Object*>(obj);
    return object ? static_cast<KcTypeID>(object->kind) : 0;
}

KcTypeID KcStringGetTypeID(void)
{
    return static_cast<KcTypeID>(Kind::String);
}
KcTypeID KcNumberGetTypeID(void)
{
    return static_cast<KcTypeID>(Kind::Number);
}
KcTypeID KcArrayGetTypeID(void)
{
    return static_cast<KcTypeID>(Kind::Array);
}
KcTypeID KcDictionaryGetTypeID(void)
{
    return static_cast<KcTypeID>(Kind::Dictionary);
}
KcTypeID KcDataGetTypeID(void)
{
    return static_cast<KcTypeID>(Kind::Data);
}
KcTypeID KcDeviceGetTypeID(void)
{
    return static_cast<KcTypeID>(Kind::Device);
}

KcTypeRef __KcDynamicCastHelper(KcTypeRef obj, const char* typeName)
{
    auto* object = static_cast<const Object*>(obj);
    if (!object || !typeName)
        return nullptr;
    static const struct
    {
        const char* name;
        Kind kind;
    } names[] = {{"KcDeviceRef", Kind::Device},         {"KcStringRef", Kind::String},
                 {"KcNumberRef", Kind::Number},         {"KcArrayRef", Kind::Array},
                 {"KcDictionaryRef", Kind::Dictionary}, {"KcDataRef", Kind::Data}};
    for (auto& entry : names)
        if (std::strcmp(entry.name, typeName) == 0)
            return object->kind == entry.kind ? obj : nullptr;
    if (object->kind == Kind::Extension)
        return std::strcmp(static_cast<const ExtensionObject*>(object)->typeName, typeName) == 0 ? obj
                                                                                                 : nullptr;
    return nullptr;
}

KcStringRef KcConstStringCreateWithCString(const char* utf8)
{
    if (!utf8) {
        logBadArgument(__func__);
        return nullptr;
    }
    return internString(utf8);
}

KcStringRef KcStringWithCStringUsingEncoding(const char* text, int encoding)
{
    return KcConstStringCreateWithCString(text);
}

KcStringRef KcStringCreateWithCString(const char* text, int encoding)
{
    if (!text) {
        logBadArgument(__func__);
        return nullptr;
    }
    return makeString(text).take();
}

KcStringRef KcStringCreateWithWideString(const wchar_t* text)
{
    if (!text) {
        logBadArgument(__func__);
        return nullptr;
    }
    std::string utf8;
    for (; *text; ++text) {
        auto c = static_cast<uint32_t>(*text);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += char(0xE0 | (c >> 12));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        } else {
            utf8 += char(0xF0 | (c >> 18));
            utf8 += char(0x80 | ((c >> 12) & 0x3F));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return makeString(utf8).take();
}

KcStringRef KcStringCreateWithDouble(double value)
{
    return makeString(shortestText(value)).take();
}

const char* KcStringGetCString(KcStringRef s)
{
    auto* string = as<__KcString>(s, Kind::String);
    if (!string) {
        logBadArgument(__func__);
        return nullptr;
    }
    return string->text;
}

size_t KcStringGetLength(KcStringRef s)
{
    auto* string = as<__KcString>(s, Kind::String);
    return string ? string->length : 0;
}

int KcStringGetBoolValue(KcStringRef s)
{
    auto* string = as<__KcString>(s, Kind::String);
    if (!string)
        return 0;
    for (const char* word : {"true", "yes", "t", "y", "1"})
        if (strcasecmp(string->text, word) == 0)
            return 1;
    return 0;
}

int KcStringGetIntValue(KcStringRef s)
{
    auto* string = as<__KcString>(s, Kind::String);
    return string ? static_cast<int>(parseInt(string->text)) : 0;
}

double KcStringGetDoubleValue(KcStringRef s)
{
    auto* string = as<__KcString>(s, Kind::String);
    return string ? parseDouble(string->text) : 0;
}

int KcStringCompare(KcStringRef a, KcStringRef b, int options)
{
    auto* x = as<__KcString>(a, Kind::String);
    auto* y = as<__KcString>(b, Kind::String);
    if (!x || !y)
        return x == y ? 0 : (x ? 1 : -1);
    int order = (options & 1) ? strcasecmp(x->text, y->text) : std::strcmp(x->text, y->text);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

KcNumberRef KcNumberCreateWithInt(int64_t value)
{
    return new __KcNumber(__KcNumber::Type::Int, value, double(value));
}

KcNumberRef KcNumberCreateWithDouble(double value)
{
    return new __KcNumber(__KcNumber::Type::Double, wholePart(value), value);
}

KcNumberRef KcNumberCreateWithBool(int value)
{
    return new __KcNumber(__KcNumber::Type::Bool, value ? 1 : 0, value ? 1.0 : 0.0);
}

int64_t KcNumberGetIntValue(KcNumberRef n)
{
    auto* number = as<__KcNumber>(n, Kind::Number);
    return number ? number->intValue : 0;
}

double KcNumberGetDoubleValue(KcNumberRef n)
{
    auto* number = as<__KcNumber>(n, Kind::Number);
    return number ? number->doubleValue : 0;
}

int KcNumberGetBoolValue(KcNumberRef n)
{
    auto* number = as<__KcNumber>(n, Kind::Number);
    return number && number->doubleValue != 0 ? 1 : 0;
}

KcArrayRef KcArrayCreate(void)
{
    return new __KcArray;
}

void KcArrayAppendValue(KcArrayRef array, KcTypeRef value)
{
    auto* target = as<__KcArray>(array, Kind::Array);
    if (!target || !value) {
        logBadArgument(__func__);
        return;
    }
    target->values.push_back(ObjectRef::retain(const_cast<Object*>(static_cast<const Object*>(value))));
}

long KcArrayGetCount(KcArrayRef array)
{
    auto* source = as<__KcArray>(array, Kind::Array);
    return source ? static_cast<long>(source->values.size()) : 0;
}

KcTypeRef KcArrayGetValueAtIndex(KcArrayRef array, long index)
{
    auto* source = as<__KcArray>(array, Kind::Array);
    if (!source || index < 0 || index >= static_cast<long>(source->values.size()))
        return nullptr;
    return source->values[index].get();
}

KcDictionaryRef KcDictionaryCreate(void)
{
    return new __KcDictionary;
}

void KcDictionarySetObjectForKey(KcDictionaryRef dict, KcTypeRef value, KcStringRef key)
{
    auto* target = as<__KcDictionary>(dict, Kind::Dictionary);
    auto* name = as<__KcString>(key, Kind::String);
    if (!target || !name || !value) {
        logBadArgument(__func__);
        return;
    }
    target->set(name->view(), const_cast<Object*>(static_cast<const Object*>(value)));
}

KcTypeRef KcDictionaryGetValueForKey(KcDictionaryRef dict, KcStringRef key)
{
    auto* source = as<__KcDictionary>(dict, Kind::Dictionary);
    auto* name = as<__KcString>(key, Kind::String);
    if (!source || !name)
        return nullptr;
    return source->find(name->view());
}

KcArrayRef KcDictionaryCopyKeys(KcDictionaryRef dict)
{
    auto* source = as<__KcDictionary>(dict, Kind::Dictionary);
    if (!source)
        return nullptr;
    auto* keys = new __KcArray;
    for (auto& entry : source->entries)
        keys->values.push_back(ObjectRef::retain(entry.first.get()));
    return keys;
}

long KcDictionaryGetCount(KcDictionaryRef dict)
{
    auto* source = as<__KcDictionary>(dict, Kind::Dictionary);
    return source ? static_cast<long>(source->entries.size()) : 0;
}

KcDataRef KcDataCreate(const void* bytes, size_t length)
{
    if (!bytes && length > 0) {
        logBadArgument(__func__);
        return nullptr;
    }
    return new __KcData(length ? std::string(static_cast<const char*>(bytes), length) : std::string());
}

size_t KcDataGetLength(KcDataRef data)
{
    auto* source = as<__KcData>(data, Kind::Data);
    return source ? source->bytes.size() : 0;
}

const void* KcDataGetBytes(KcDataRef data)
{
    auto* source = as<__KcData>(data, Kind::Data);
    return source ? source->bytes.data() : nullptr;
}

} // extern "C"
