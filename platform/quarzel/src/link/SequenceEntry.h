#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quarzel::link {

// What a device link records of one profile it joins: the header's device
// fields, the 'tech' signature, the device texts ('dmnd', 'dmdd') and the
// profile's own description. A field the profile lacks stays zero or empty.
struct SequenceEntry
{
    std::uint32_t deviceManufacturer = 0;
    std::uint32_t deviceModel = 0;
    std::uint64_t attributes = 0;
    std::uint32_t technology = 0;
    std::array<std::uint8_t, 16> profileId{};
    std::wstring manufacturer;
    std::wstring model;
    std::wstring description;
};

} // namespace quarzel::link
