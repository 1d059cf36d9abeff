#pragma once

#include "KcMap.h"
#include "KcUniString.h"

#include <QMap>
#include <QString>

// Engine strings for the engine's tests, made and read the way the suite does.
namespace enginetest {

// A new engine string the caller releases.
inline KcUniStringRef text(const QString& s)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(s.utf16()));
}

// The text of an engine string, which stays the caller's; null gives "".
inline QString textOf(KcUniStringRef s)
{
    KcUniChar* data = KcUniStringCopyCStringData(s);
    const QString result = data ? QString::fromUtf16(data) : QString();
    KcUniCStringRelease(data);
    return result;
}

// An engine string that lives as long as the object, for one call's argument.
class Text
{
public:
    explicit Text(const QString& s) : ref_(text(s)) {}
    ~Text() { KcUniStringRelease(ref_); }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    operator KcUniStringRef() const { return ref_; }

private:
    KcUniStringRef ref_;
};

// A new engine name-value map holding the entries in key order.
inline KcNameValueMapRef nameValueMap(const QMap<QString, QString>& entries)
{
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const Text key(it.key());
        const Text value(it.value());
        KcNameValueMapAddValue(map, key, value, &status);
    }
    return map;
}

} // namespace enginetest
