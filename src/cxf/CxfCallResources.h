#pragma once

#include "KcColor.h"
#include "KcCxf3.h"
#include "KcCxf3Marshal.h"
#include "KcMap.h"
#include "KcPrinterParams.h"
#include "KcUniString.h"

#include <initializer_list>
#include <utility>
#include <vector>

// The engine objects of one wrapper call, released on every path out of it:
// the document, a name-value map, profile parameters (of either kind: an
// unmarshalled text may hold display parameters), an error string and any
// colour arrays the engine handed over.
struct CxfCallResources
{
    KcStreamHandle document = nullptr;
    KcNameValueMapRef map = nullptr;
    KcProfileParamsRef params = nullptr;
    KcUniStringRef error = nullptr;
    KcUniStringRef text = nullptr;

    CxfCallResources() = default;
    CxfCallResources(const CxfCallResources&) = delete;
    CxfCallResources& operator=(const CxfCallResources&) = delete;
    ~CxfCallResources()
    {
        int status = 0;
        if (document) {
            KcCxf3CloseStream(document, &status);
        }
        KcNameValueMapRelease(map);
        KcProfileParamsRelease(params);
        KcUniStringRelease(error);
        KcUniStringRelease(text);
        for (const auto& [colors, count] : arrays_) {
            KcReleaseChart(colors, count);
        }
    }

    // The array of count colours the engine handed over is released at the
    // end. It is taken by value once the engine call has filled it: the
    // variables that received it may be gone before this object is.
    void ownArray(KcColorRef* colors, int count) { arrays_.emplace_back(colors, count); }

private:
    std::vector<std::pair<KcColorRef*, int>> arrays_;
};
