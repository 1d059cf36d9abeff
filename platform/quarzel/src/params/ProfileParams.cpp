/*
 * Keeps the state common to both parameter kinds: a type fixed at construction and an attribute
 * map whose pointer, though not its contents, the mutex guards.
 */
#include "params/ProfileParams.h"

namespace quarzel::params {

ProfileParams::ProfileParams(Type type) noexcept : Object(kKind), type_(type) {}

void ProfileParams::setCustomAttributes(core::Ref<core::NameValueMap> map)
{
    std::lock_guard<std::mutex> lock(mutex_);
    customAttributes_ = std::move(map);
}

core::NameValueMap* ProfileParams::customAttributes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return customAttributes_.get();
}

} // namespace quarzel::params
