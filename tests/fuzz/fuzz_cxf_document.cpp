// CxF3 documents from outside (the suite's measurement, chart, workflow and
// settings files are all CxF3): parsed, then read back the ways the suite
// reads them, and written out again.
#include "FuzzInput.h"

#include "KcColor.h"
#include "KcCxf3.h"
#include "KcCxf3Marshal.h"
#include "KcDisplayParams.h"
#include "KcMap.h"
#include "KcPrinterParams.h"

#include <cstdlib>
#include <string>

namespace {

// Goes by the returned pointers and never reads status, so a query that yields nothing does not
// keep the later ones from running.
void readGroup(KcStreamHandle document, KcUniStringRef group)
{
    int status = 0;
    int count = 0;
    std::free(KcCxf3GetColorSpacesForGroupID(document, group, &count, &status));
    // count is shared by the queries, so each array is released before the next call can overwrite
    // its length.
    if (KcColorRef* colours = KcCxf3GetColors(document, group, &count, &status)) {
        KcReleaseChart(colours, count);
    }
    KcUniStringRef id = KcCxf3GetMeasurementID(document, group, &status);
    KcColorRef* measured = nullptr;
    // measured starts as null and is released only when the call both succeeds and sets it.
    if (id && KcCxf3GetColorsByMeasurementID(document, id, &measured, &count, &status) && measured) {
        KcReleaseChart(measured, count);
    }
    KcUniStringRelease(id);
    KcUniStringRelease(KcCxf3GetCalibrationStandard(document, group, &status));
}

// Expects a document that KcCxf3ReadStream has accepted; the caller keeps it and closes it.
void readDocument(KcStreamHandle document)
{
    int status = 0;
    int groups = 0;
    KcUniStringRef* names = KcCxf3GetQuarzelColorGroupNames(document, &groups, &status);
    // The names are used in place, so their array is released only after the last group is read.
    for (int i = 0; i < groups; ++i) {
        readGroup(document, names[i]);
    }
    KcReleaseStringArray(names, groups);
    KcNameValueMapRef attributes = KcNameValueMapCreate(&status);
    KcCxf3GetCustomAttributes(document, attributes, &status);
    KcNameValueMapRelease(attributes);
    KcProfileParamsRef display = KcProfileDisplayParamsCreate(&status);
    KcCxf3GetDisplayProfileParams(document, display, &status);
    KcProfileDisplayParamsRelease(display);
    const char* text = nullptr;
    KcCxf3WriteStream(document, &text, nullptr, &status);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The engine takes UTF-8 text ending in a zero byte.
    const std::string text(reinterpret_cast<const char*>(data), size);
    int status = 0;
    KcUniStringRef creator = nullptr;
    // c_str() ends for its reader at the first zero byte of the input: the five bytes a, b, 0, c,
    // d are read as "ab".
    KcCxf3GetFileVersionOnly(text.c_str(), &creator, nullptr, nullptr, &status);
    KcUniStringRelease(creator);
    KcStreamHandle document = KcCxf3OpenStream(&status);
    if (KcCxf3ReadStream(document, text.c_str(), &status)) {
        readDocument(document);
    }
    KcUniStringRef engineText = KcUniStringCreateFromUtf8(text.c_str());
    KcUniStringRef error = nullptr;
    // Runs for text refused above too, since it is given the text as well as the document.
    KcProfileParamsRelease(KcUnmarshalProfileParamsFromCxf3(document, engineText, &error, &status));
    KcUniStringRelease(error);
    KcUniStringRelease(engineText);
    // Closed on both outcomes of the read, after the last call that uses the document.
    KcCxf3CloseStream(document, &status);
    return 0;
}
