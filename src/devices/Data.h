#pragma once

#include "deviceobjects/Type.h"

#include <map>
#include <vector>

namespace CorvaneDevice {

class Data : public Type
{
public:
    using Type::Type;

    // The data decoded as an array of dictionaries of texts, one map per dictionary.
    std::vector<std::map<std::string, std::string>> arrayFromData() const
    {
        KcTypeRef root = KcCoderCopyDecodedObjectFromData(static_cast<KcDataRef>(checkedHandle()));
        if (!root)
            CORVANE_DEVICE_THROW("NULL value");
        std::vector<std::map<std::string, std::string>> list;
        bool complete = KcGetTypeID(root) == KcArrayGetTypeID();
        auto array = static_cast<KcArrayRef>(root);
        for (long i = 0; complete && i < KcArrayGetCount(array); ++i) {
            KcTypeRef element = KcArrayGetValueAtIndex(array, i);
            complete = element && KcGetTypeID(element) == KcDictionaryGetTypeID() &&
                       appendDictionary(static_cast<KcDictionaryRef>(element), list);
        }
        KcRelease(root);
        if (!complete)
            CORVANE_DEVICE_THROW("NULL value");
        return list;
    }

private:
    static bool appendDictionary(KcDictionaryRef dictionary,
                                 std::vector<std::map<std::string, std::string>>& list)
    {
        std::map<std::string, std::string> map;
        KcArrayRef keys = KcDictionaryCopyKeys(dictionary);
        bool complete = keys != nullptr;
        for (long i = 0; complete && i < KcArrayGetCount(keys); ++i) {
            KcTypeRef key = KcArrayGetValueAtIndex(keys, i);
            KcTypeRef value = KcDictionaryGetValueForKey(dictionary, static_cast<KcStringRef>(key));
            complete = key && value && KcGetTypeID(value) == KcStringGetTypeID();
            if (complete)
                map[KcStringGetCString(static_cast<KcStringRef>(key))] =
                    KcStringGetCString(static_cast<KcStringRef>(value));
        }
        KcRelease(keys);
        if (complete)
            list.push_back(map);
        return complete;
    }
};

} // namespace CorvaneDevice
