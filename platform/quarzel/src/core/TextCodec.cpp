/*
 * Converts text between UTF-16, wide and UTF-8 by way of single code points. appendCodePoint
 * writes one code point as UTF-16 and forEachCodePoint reads UTF-16 back; both put U+FFFD in place
 * of what is ill-formed, so the converters built on them need no checks of their own. UTF-8 input
 * goes through Qt's decoder instead.
 */
#include "core/TextCodec.h"

#include <QString>

namespace quarzel::core {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void appendCodePoint(std::u16string& out, char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacement;
    }
    if (codePoint >= 0x10000) {
        // U+1F600 leaves 0xF600 here: the upper ten bits, 0x3D, give 0xD83D and the lower ten,
        // 0x200, give 0xDE00.
        codePoint -= 0x10000;
        out.push_back(char16_t(0xD800 + (codePoint >> 10)));
        out.push_back(char16_t(0xDC00 + (codePoint & 0x3FF)));
    } else {
        out.push_back(char16_t(codePoint));
    }
}

// Calls visit for each code point of well-formed UTF-16, U+FFFD for a lone
// surrogate.
template <class Visit> void forEachCodePoint(const std::u16string& text, Visit visit)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        // The bound is tested before the next unit is read. After a lone high surrogate only that
        // unit is replaced; the one behind it is visited in its own turn.
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            visit(0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            visit(kReplacement);
        } else {
            visit(unit);
        }
    }
}

} // namespace

std::u16string utf16FromUtf16(const char16_t* text)
{
    std::u16string raw(text);
    std::u16string out;
    out.reserve(raw.size());
    forEachCodePoint(raw, [&](char32_t codePoint) { appendCodePoint(out, codePoint); });
    return out;
}

std::u16string utf16FromWide(const wchar_t* text)
{
    std::u16string out;
    if constexpr (sizeof(wchar_t) == 2) {
        return utf16FromUtf16(reinterpret_cast<const char16_t*>(text));
    } else {
        // A negative wchar_t turns into a value above 0x10FFFF in the cast and so becomes U+FFFD
        // too.
        for (; *text; ++text) {
            appendCodePoint(out, char32_t(*text));
        }
    }
    return out;
}

std::u16string utf16FromUtf8(const char* text)
{
    // Qt's decoder already replaces broken sequences with U+FFFD.
    const QString decoded = QString::fromUtf8(text);
    return std::u16string(reinterpret_cast<const char16_t*>(decoded.utf16()), std::size_t(decoded.size()));
}

std::wstring wideFromUtf16(const std::u16string& text)
{
    // A 16-bit wchar_t takes the units one for one, so a surrogate pair stays two elements; a
    // wider one holds the whole code point in one.
    if constexpr (sizeof(wchar_t) == 2) {
        return std::wstring(text.begin(), text.end());
    } else {
        std::wstring out;
        out.reserve(text.size());
        forEachCodePoint(text, [&](char32_t codePoint) { out.push_back(wchar_t(codePoint)); });
        return out;
    }
}

std::string utf8FromUtf16(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    forEachCodePoint(text, [&](char32_t c) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+20AC takes this branch and becomes E2 82 AC.
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    });
    return out;
}

} // namespace quarzel::core
