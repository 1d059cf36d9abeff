#include "core/NameValueMap.h"

#include <algorithm>

namespace quarzel::core {

NameValueMap::NameValueMap() : Object(kKind) {}

void NameValueMap::set(const std::u16string& key, const std::u16string& value)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (it != entries_.end()) {
        it->second = value;
    } else {
        entries_.emplace_back(key, value);
    }
}

const std::u16string* NameValueMap::find(const std::u16string& key) const
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return it != entries_.end() ? &it->second : nullptr;
}

void NameValueMap::append(const NameValueMap& source)
{
    if (&source == this) {
        return;
    }
    for (const Entry& entry : source.entries_) {
        set(entry.first, entry.second);
    }
}

Ref<NameValueMap> NameValueMap::copy() const
{
    auto duplicate = makeRef<NameValueMap>();
    duplicate->entries_ = entries_;
    return duplicate;
}

} // namespace quarzel::core
