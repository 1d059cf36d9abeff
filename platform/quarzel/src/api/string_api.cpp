// C entry points of engine strings.
#include "KcStatus.h"
#include "KcUniString.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "core/TextCodec.h"
#include "core/UniString.h"

#include <cstdlib>
#include <cstring>

using namespace quarzel::core;

namespace {

// Common body of the creators below: decode turns the caller's text into UTF-16 and runs after the
// null check. With no status to fill, a failure shows as a null handle.
template <class Text, class Decode>
KcUniStringRef createString(const char* call, const Text* text, Decode decode) noexcept
{
    return guardedCall(call, nullptr, KcUniStringRef(nullptr), [&] {
        requirePointer(text, "text");
        return toHandle<KcUniStringRef>(makeRef<UniString>(decode(text)).detach());
    });
}

} // namespace

extern "C" {

KcUniStringRef KcUniStringCreate(const KcUniChar* utf16)
{
    return createString("KcUniStringCreate", utf16, utf16FromUtf16);
}

KcUniStringRef KcUniStringCreateFromWide(const wchar_t* wide)
{
    return createString("KcUniStringCreateFromWide", wide, utf16FromWide);
}

KcUniStringRef KcUniStringCreateFromMBCS(const char* narrow)
{
    // Narrow text is decoded as UTF-8, not by the current locale, so this gives the same string as
    // KcUniStringCreateFromUtf8.
    return createString("KcUniStringCreateFromMBCS", narrow, utf16FromUtf8);
}

KcUniStringRef KcUniStringCreateFromUtf8(const char* utf8)
{
    return createString("KcUniStringCreateFromUtf8", utf8, utf16FromUtf8);
}

// Hands out c_str() without a copy, so the caller must not free it. KcUniStringCopyCStringData
// gives a buffer the caller owns.
const wchar_t* KcUniStringToWide(KcUniStringRef s)
{
    // Callers hand the result straight to a wide-text reader, so a refused
    // handle reads as empty text rather than a null pointer.
    return guardedCall("KcUniStringToWide", nullptr, L"",
                       [&] { return resolve<UniString>(s, "string").wide().c_str(); });
}

KcUniChar* KcUniStringCopyCStringData(KcUniStringRef s)
{
    return guardedCall("KcUniStringCopyCStringData", nullptr, static_cast<KcUniChar*>(nullptr), [&] {
        const std::u16string& text = resolve<UniString>(s, "string").utf16();
        // One extra unit holds the terminator: a text of 3 units takes 4. The buffer comes from
        // malloc because KcUniCStringRelease gives it back with free.
        auto* copy = static_cast<KcUniChar*>(std::malloc((text.size() + 1) * sizeof(KcUniChar)));
        if (!copy) {
            throw std::bad_alloc();
        }
        std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(KcUniChar));
        return copy;
    });
}

void KcUniCStringRelease(KcUniChar* buffer)
{
    std::free(buffer);
}

void KcUniStringRelease(KcUniStringRef s)
{
    if (!s) {
        return;
    }
    guardedCall("KcUniStringRelease", nullptr, [&] { resolve<UniString>(s, "string").release(); });
}

void KcReleaseStringArray(KcUniStringRef* array, int count)
{
    // A null array skips the loop, and null elements are ignored by KcUniStringRelease. The array
    // itself goes to free, so it must have come from malloc.
    for (int i = 0; array && i < count; ++i) {
        KcUniStringRelease(array[i]);
    }
    std::free(array);
}

} // extern "C"
