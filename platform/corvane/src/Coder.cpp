// The coder: a typed, length-prefixed encoding of the value types (layout in CorvaneDevice.h).
// Decoding trusts nothing: every length is checked against the bytes left, and the nesting depth
// is capped, so malformed input answers null instead of reading past the end.
#include "Objects.h"

#include <cstring>

using namespace corvane;

namespace {

constexpr int maxDepth = 64;

void putU32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

void putU64(std::string& out, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

bool encode(const Object* object, std::string& out, int depth)
{
    if (!object || depth > maxDepth)
        return false;
    switch (object->kind) {
    case Kind::String: {
        auto* string = static_cast<const __KcString*>(object);
        out += 's';
        putU32(out, static_cast<uint32_t>(string->length));
        out.append(string->text, string->length);
        return true;
    }
    case Kind::Number: {
        auto* number = static_cast<const __KcNumber*>(object);
        if (number->type == __KcNumber::Type::Bool) {
            out += 'b';
            out += char(number->intValue ? 1 : 0);
        } else if (number->type == __KcNumber::Type::Int) {
            out += 'i';
            putU64(out, static_cast<uint64_t>(number->intValue));
        } else {
            uint64_t bits;
            std::memcpy(&bits, &number->doubleValue, sizeof bits);
            out += 'f';
            putU64(out, bits);
        }
        return true;
    }
    case Kind::Data: {
        auto& bytes = static_cast<const __KcData*>(object)->bytes;
        out += 'd';
        putU32(out, static_cast<uint32_t>(bytes.size()));
        out += bytes;
        return true;
    }
    case Kind::Array: {
        auto& values = static_cast<const __KcArray*>(object)->values;
        out += 'a';
        putU32(out, static_cast<uint32_t>(values.size()));
        for (auto& value : values)
            if (!encode(value.get(), out, depth + 1))
                return false;
        return true;
    }
    case Kind::Dictionary: {
        auto& entries = static_cast<const __KcDictionary*>(object)->entries;
        out += 'm';
        putU32(out, static_cast<uint32_t>(entries.size()));
        for (auto& entry : entries)
            if (!encode(entry.first.get(), out, depth + 1) || !encode(entry.second.get(), out, depth + 1))
                return false;
        return true;
    }
    default:
        return false;
    }
}

class Reader
{
public:
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}
    bool atEnd() const { return m_position == m_bytes.size(); }

    ObjectRef value(int depth)
    {
        if (depth > maxDepth || !has(1))
            return {};
        switch (m_bytes[m_position++]) {
        case 's': {
            std::string text;
            if (!block(text))
                return {};
            return ObjectRef(makeString(text).take());
        }
        case 'd': {
            std::string bytes;
            if (!block(bytes))
                return {};
            return ObjectRef(new __KcData(bytes));
        }
        case 'b': {
            if (!has(1) || static_cast<unsigned char>(m_bytes[m_position]) > 1)
                return {};
            return ObjectRef(const_cast<__KcNumber*>(KcNumberCreateWithBool(m_bytes[m_position++])));
        }
        case 'i': {
            uint64_t bits;
            if (!u64(bits))
                return {};
            return ObjectRef(const_cast<__KcNumber*>(KcNumberCreateWithInt(static_cast<int64_t>(bits))));
        }
        case 'f': {
            uint64_t bits;
            if (!u64(bits))
                return {};
            double number;
            std::memcpy(&number, &bits, sizeof number);
            return ObjectRef(const_cast<__KcNumber*>(KcNumberCreateWithDouble(number)));
        }
        case 'a':
            return array(depth);
        case 'm':
            return dictionary(depth);
        default:
            return {};
        }
    }

private:
    bool has(size_t n) const { return m_bytes.size() - m_position >= n; }

    bool u32(uint32_t& out)
    {
        if (!has(4))
            return false;
        out = 0;
        for (int i = 0; i < 4; ++i)
            out |= uint32_t(static_cast<unsigned char>(m_bytes[m_position++])) << (8 * i);
        return true;
    }

    bool u64(uint64_t& out)
    {
        if (!has(8))
            return false;
        out = 0;
        for (int i = 0; i < 8; ++i)
            out |= uint64_t(static_cast<unsigned char>(m_bytes[m_position++])) << (8 * i);
        return true;
    }

    bool block(std::string& out)
    {
        uint32_t length;
        if (!u32(length) || !has(length))
            return false;
        out = m_bytes.substr(m_position, length);
        m_position += length;
        return true;
    }

    // Each element takes at least two bytes, which bounds the count before anything is allocated.
    bool plausibleCount(uint32_t count) const { return has(size_t(count) * 2); }

    ObjectRef array(int depth)
    {
        uint32_t count;
        if (!u32(count) || !plausibleCount(count))
            return {};
        Ref<__KcArray> result(new __KcArray);
        for (uint32_t i = 0; i < count; ++i) {
            ObjectRef element = value(depth + 1);
            if (!element)
                return {};
            result->values.push_back(element);
        }
        return ObjectRef(result.take());
    }

    ObjectRef dictionary(int depth)
    {
        uint32_t count;
        if (!u32(count) || !plausibleCount(count))
            return {};
        Ref<__KcDictionary> result(new __KcDictionary);
        for (uint32_t i = 0; i < count; ++i) {
            ObjectRef key = value(depth + 1);
            if (!key || key->kind != Kind::String)
                return {};
            ObjectRef element = value(depth + 1);
            if (!element)
                return {};
            result->set(StringRef(static_cast<__KcString*>(key.take())), element.get());
        }
        return ObjectRef(result.take());
    }

    const std::string& m_bytes;
    size_t m_position = 0;
};

} // namespace

extern "C" {

KcDataRef KcCoderCopyEncodedDataWithRootObject(KcTypeRef root)
{
    std::string out;
    if (!encode(static_cast<const Object*>(root), out, 0)) {
        logBadArgument(__func__);
        return nullptr;
    }
    return new __KcData(std::move(out));
}

KcTypeRef KcCoderCopyDecodedObjectFromData(KcDataRef data)
{
    auto* source = as<__KcData>(data, Kind::Data);
    if (!source) {
        logBadArgument(__func__);
        return nullptr;
    }
    Reader reader(source->bytes);
    ObjectRef root = reader.value(0);
    if (!root || !reader.atEnd()) {
        KcLogWithLevel(kKcLogWarning, "KcCoderCopyDecodedObjectFromData: malformed data of %zu bytes\n",
                       source->bytes.size());
        return nullptr;
    }
    return root.take();
}

} // extern "C"
