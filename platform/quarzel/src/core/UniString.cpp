/*
 * Builds shared text objects from UTF-8 or Qt strings through the text codec and converts them
 * back on request.
 */
#include "core/UniString.h"

#include "core/TextCodec.h"

namespace quarzel::core {

// wide_ is made from the member utf16_, as text is already moved from; utf16_ must stay declared
// first.
UniString::UniString(std::u16string text)
    : Object(kKind), utf16_(std::move(text)), wide_(wideFromUtf16(utf16_))
{
}

Ref<UniString> UniString::fromUtf8(const std::string& text)
{
    return makeRef<UniString>(utf16FromUtf8(text.c_str()));
}

Ref<UniString> UniString::fromQString(const QString& text)
{
    return makeRef<UniString>(utf16FromUtf16(reinterpret_cast<const char16_t*>(text.utf16())));
}

QString UniString::toQString() const
{
    return QString::fromUtf16(utf16_.c_str(), int(utf16_.size()));
}

std::string UniString::utf8() const
{
    return utf8FromUtf16(utf16_);
}

} // namespace quarzel::core
