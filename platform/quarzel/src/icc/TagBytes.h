#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace quarzel::icc {

// The bytes of a tag the engine writes itself, its fields big-endian as
// ICC has them, appended one after another: where lcms2's own writer pads
// or encodes a value at a time, the tag goes into the profile as raw bytes.
class TagBytes
{
public:
    // Room for a tag whose size is known, so a large table is not copied
    // as it grows.
    void reserve(std::size_t size) { bytes_.reserve(size); }

    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16(std::uint16_t v)
    {
        u8(std::uint8_t(v >> 8));
        u8(std::uint8_t(v & 0xff));
    }
    void u32(std::uint32_t v)
    {
        u16(std::uint16_t(v >> 16));
        u16(std::uint16_t(v & 0xffff));
    }
    void signature(const char* four) { text(four, 4); }
    void text(const char* bytes, std::size_t count) { bytes_.insert(bytes_.end(), bytes, bytes + count); }
    void values(const std::vector<std::uint16_t>& table)
    {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + 2 * table.size());
        std::uint8_t* out = bytes_.data() + at;
        for (const std::uint16_t v : table) {
            *out++ = std::uint8_t(v >> 8);
            *out++ = std::uint8_t(v & 0xff);
        }
    }
    void zeros(std::size_t count) { bytes_.resize(bytes_.size() + count, 0); }

    std::size_t size() const { return bytes_.size(); }
    const std::uint8_t* data() const { return bytes_.data(); }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace quarzel::icc
