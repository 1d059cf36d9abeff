#include "cxf/CxfText.h"

#include "KcUniString.h"

namespace CxfText {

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
