#include "engine/EngineText.h"

#include "KcUniString.h"

#include <algorithm>
#include <cstring>
#include <string>

wchar_t* toNewWCharArray(const QString& s)
{
    const std::wstring wide = s.toStdWString();
    auto* copy = new wchar_t[wide.size() + 1];
    std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, copy);
    return copy;
}

QString fromWCharArray(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text, -1) : QString();
}

KcUniStringRef toEngineString(const QString& s)
{
    // The engine copies the text, so QString's own buffer serves and no
    // temporary copy is left behind.
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(s.utf16()));
}

KcUniStringRef toEngineStringFromPath(const QString& path)
{
    return toEngineString(path);
}

QString fromEngineString(KcUniStringRef s)
{
    if (!s) {
        return QString();
    }
    KcUniChar* data = KcUniStringCopyCStringData(s);
    const QString text = QString::fromUtf16(data);
    KcUniCStringRelease(data);
    return text;
}

char* toUtf8CharArray(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    // The bytes, their terminating NUL and one spare NUL, all zeroed first.
    auto* copy = new char[std::size_t(utf8.size()) + 2]();
    std::memcpy(copy, utf8.constData(), std::size_t(utf8.size()));
    return copy;
}
