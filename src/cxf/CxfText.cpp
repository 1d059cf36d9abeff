/*
 * Converts strings and text maps between Qt and the engine. The map functions build on the string
 * functions, converting one key and one value at a time. What a toEngine function returns belongs
 * to the caller, while the fromEngine results are Qt objects independent of the engine's memory.
 */
#include "cxf/CxfText.h"

#include "KcUniString.h"

namespace CxfText {

// No length is passed, so the end of the text is marked only by the terminating zero that utf16()
// supplies.
KcUniStringRef toEngine(const QString& text)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(text.utf16()));
}

QString fromEngine(KcUniStringRef s)
{
    if (!s) {
        return {};
    }
    KcUniChar* data = KcUniStringCopyCStringData(s);
    const QString text = data ? QString::fromUtf16(data) : QString();
    // The character buffer has its own release call, separate from the string's; fromUtf16 has
    // already copied the characters.
    KcUniCStringRelease(data);
    return text;
}

void release(std::initializer_list<KcUniStringRef> strings)
{
    for (KcUniStringRef s : strings) {
        KcUniStringRelease(s);
    }
}

} // namespace CxfText

#include "KcMap.h"

namespace CxfMaps {

KcNameValueMapRef toEngine(const QMap<QString, QString>& map)
{
    int status = 0;
    KcNameValueMapRef result = KcNameValueMapCreate(&status);
    if (status != 0) {
        return nullptr;
    }
    for (auto it = map.cbegin(); it != map.cend() && status == 0; ++it) {
        KcUniStringRef key = CxfText::toEngine(it.key());
        KcUniStringRef value = CxfText::toEngine(it.value());
        KcNameValueMapAddValue(result, key, value, &status);
        // Runs before the loop tests status again, so the temporary strings are released even when
        // adding failed.
        CxfText::release({key, value});
    }
    // A partly filled map is dropped, so the caller gets all entries or null.
    if (status != 0) {
        KcNameValueMapRelease(result);
        return nullptr;
    }
    return result;
}

QMap<QString, QString> fromEngine(KcNameValueMapRef map)
{
    QMap<QString, QString> result;
    int status = 0;
    int count = 0;
    KcUniStringRef* names = KcNameValueMapGetNames(map, &count, &status);
    for (int i = 0; i < count; ++i) {
        KcUniStringRef value = KcNameValueMapGetValue(map, names[i], &status);
        result.insert(CxfText::fromEngine(names[i]), CxfText::fromEngine(value));
        KcUniStringRelease(value);
    }
    KcReleaseStringArray(names, count);
    return result;
}

} // namespace CxfMaps
