#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <QString>

#include <string>

namespace quarzel::core {

// Immutable Unicode text behind a KcUniStringRef. The wide form is made once
// at construction, so the pointer KcUniStringToWide hands out stays valid and
// reading it needs no lock.
class UniString : public Object
{
public:
    static constexpr Kind kKind = makeKind("ustr");

    explicit UniString(std::u16string text);

    static Ref<UniString> fromUtf8(const std::string& text);
    static Ref<UniString> fromQString(const QString& text);

    const std::u16string& utf16() const noexcept { return utf16_; }
    const std::wstring& wide() const noexcept { return wide_; }
    std::string utf8() const;
    QString toQString() const;

private:
    const std::u16string utf16_;
    const std::wstring wide_;
};

} // namespace quarzel::core
