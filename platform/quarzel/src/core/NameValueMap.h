#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace quarzel::core {

// String pairs in insertion order; keys compare exactly.
class NameValueMap : public Object
{
public:
    static constexpr Kind kKind = makeKind("nvmp");
    using Entry = std::pair<std::u16string, std::u16string>;

    NameValueMap();

    // A key already present keeps its place and takes the new value.
    void set(const std::u16string& key, const std::u16string& value);
    // The value of key, or null when absent; valid until the map changes.
    const std::u16string* find(const std::u16string& key) const;
    // Source wins on equal keys.
    void append(const NameValueMap& source);

    const std::vector<Entry>& entries() const noexcept { return entries_; }
    Ref<NameValueMap> copy() const;

private:
    std::vector<Entry> entries_;
};

} // namespace quarzel::core
