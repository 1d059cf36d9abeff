// C entry points of name-value maps.
#include "KcMap.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "core/NameValueMap.h"
#include "core/UniString.h"

using namespace quarzel::core;

extern "C" {

// makeRef builds the map under a Ref, detach() lets go of it without releasing, and toHandle wraps
// the bare pointer. The caller therefore owns one reference and gives it back through
// KcNameValueMapRelease.
KcNameValueMapRef KcNameValueMapCreate(int* status)
{
    return guardedCall("KcNameValueMapCreate", status, KcNameValueMapRef(nullptr),
                       [] { return toHandle<KcNameValueMapRef>(makeRef<NameValueMap>().detach()); });
}

void KcNameValueMapAddValue(KcNameValueMapRef map, KcUniStringRef key, KcUniStringRef value, int* status)
{
    guardedCall("KcNameValueMapAddValue", status, [&] {
        // The three handles are resolved before set() runs, so the map is not touched while one of
        // them is still in doubt.
        NameValueMap& m = resolve<NameValueMap>(map, "map");
        const UniString& k = resolve<UniString>(key, "key");
        const UniString& v = resolve<UniString>(value, "value");
        m.set(k.utf16(), v.utf16());
    });
}

KcUniStringRef* KcNameValueMapGetNames(KcNameValueMapRef map, int* count, int* status)
{
    // Cleared outside the guarded body so that a failed call leaves a length of 0. A null count is
    // tolerated here and refused inside the guard, where the error can reach status.
    if (count) {
        *count = 0;
    }
    return guardedCall("KcNameValueMapGetNames", status, static_cast<KcUniStringRef*>(nullptr), [&] {
        const NameValueMap& m = resolve<NameValueMap>(map, "map");
        requirePointer(count, "count");
        std::vector<Ref<UniString>> names;
        names.reserve(m.entries().size());
        for (const auto& entry : m.entries()) {
            names.push_back(makeRef<UniString>(entry.first));
        }
        // The length is read before detachToArray works on the vector, and count is written after
        // the array exists.
        const int n = int(names.size());
        KcUniStringRef* array = detachToArray<KcUniStringRef>(names);
        *count = n;
        return array;
    });
}

KcUniStringRef KcNameValueMapGetValue(KcNameValueMapRef map, KcUniStringRef key, int* status)
{
    return guardedCall("KcNameValueMapGetValue", status, KcUniStringRef(nullptr), [&] {
        const NameValueMap& m = resolve<NameValueMap>(map, "map");
        const UniString& k = resolve<UniString>(key, "key");
        const std::u16string* value = m.find(k.utf16());
        // A missing key is an error, unlike a key stored with an empty value, which yields an
        // empty string object.
        if (!value) {
            fail(PR_ID_NOT_FOUND, "no value for key \"" + k.utf8() + "\"");
        }
        return toHandle<KcUniStringRef>(makeRef<UniString>(*value).detach());
    });
}

void KcNameValueMapAppend(KcNameValueMapRef destination, KcNameValueMapRef source, int* status)
{
    guardedCall("KcNameValueMapAppend", status, [&] {
        NameValueMap& to = resolve<NameValueMap>(destination, "destination map");
        to.append(resolve<NameValueMap>(source, "source map"));
    });
}

void KcNameValueMapRelease(KcNameValueMapRef map)
{
    if (!map) {
        return;
    }
    // There is no status argument, so a failure here is not reported to the caller.
    guardedCall("KcNameValueMapRelease", nullptr, [&] { resolve<NameValueMap>(map, "map").release(); });
}

} // extern "C"
