#pragma once

#include "core/NameValueMap.h"
#include "core/Object.h"
#include "core/Ref.h"

#include <mutex>

namespace quarzel::params {

// Printer and display profile parameters travel through one handle type,
// because the CxF readers fill either kind through the same calls and the
// custom-attribute calls accept both. Both kinds derive from this class and
// share its kind tag; callers that need one kind ask with asPrinter() or
// asDisplay() after resolving the handle.
class PrinterParams;
class DisplayParams;

class ProfileParams : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("ppar");

    enum class Type { Printer, Display };

    Type type() const noexcept { return type_; }
    virtual PrinterParams* asPrinter() noexcept { return nullptr; }
    virtual DisplayParams* asDisplay() noexcept { return nullptr; }

    // The attached custom-attribute map is kept by reference, not copied:
    // the caller may keep filling it after attaching it.
    void setCustomAttributes(core::Ref<core::NameValueMap> map);
    core::NameValueMap* customAttributes() const;

protected:
    explicit ProfileParams(Type type) noexcept;

private:
    const Type type_;
    mutable std::mutex mutex_;
    core::Ref<core::NameValueMap> customAttributes_;
};

} // namespace quarzel::params
