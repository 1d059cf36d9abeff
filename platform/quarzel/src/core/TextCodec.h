#pragma once

#include <string>

namespace quarzel::core {

// Conversions between the engine's text forms. Ill-formed input (a lone
// surrogate, a code point beyond U+10FFFF, a broken UTF-8 sequence) becomes
// U+FFFD, so every form of a string holds the same characters.
std::u16string utf16FromUtf16(const char16_t* text);
std::u16string utf16FromWide(const wchar_t* text);
std::u16string utf16FromUtf8(const char* text);
std::wstring wideFromUtf16(const std::u16string& text);
std::string utf8FromUtf16(const std::u16string& text);

} // namespace quarzel::core
