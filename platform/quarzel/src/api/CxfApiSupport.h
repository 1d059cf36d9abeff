/*
 * Works in two layers: guardedMarshal runs a body and reports how it ended, while the small
 * helpers are built to run inside such a body, since they signal a bad handle by failing instead
 * of returning a code. Profile parameters come as one handle kind with two shapes, display or
 * printer, and the helpers tell them apart through asDisplay and asPrinter.
 */
#pragma once

#include "KcCxf3.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "cxf/CxfDocument.h"
#include "params/DisplayParams.h"
#include "params/PrinterParams.h"

#include <vector>

// What the CxF entry points share: resolving their handles, handing results out, and
// turning failures into the caller's status and error text.
namespace quarzel::api::cxf {

using namespace quarzel::core;
using quarzel::cxf::CxfDocument;
using quarzel::params::DisplayParams;
using quarzel::params::PrinterParams;
using quarzel::params::ProfileParams;

inline CxfDocument& documentOf(KcStreamHandle document)
{
    return resolve<CxfDocument>(document, "document");
}

inline KcUniStringRef newString(const QString& text)
{
    return toHandle<KcUniStringRef>(UniString::fromQString(text).detach());
}

// Marshal calls hand their failure text to the caller's error string as
// well as to the thread's last error.
template <class Body> bool guardedMarshal(const char* call, KcUniStringRef* error, int* status, Body&& body)
{
    // A local status, so that the outcome is known even when the caller passes no status pointer.
    int answer = PR_SUCCESS;
    guardedCall(call, &answer, body);
    writeStatus(status, answer);
    if (answer != PR_SUCCESS && error) {
        // The old value is read before it is replaced, so the caller must initialise *error; a
        // string already there is released first.
        if (tryResolve<UniString>(*error)) {
            KcUniStringRelease(*error);
        }
        *error = newString(QString::fromUtf8(KcGetLastErrorText()));
    }
    return answer == PR_SUCCESS;
}

inline std::vector<Color*> colorsOf(const KcColorRef* array, int count, const char* argument)
{
    return resolveArray<Color>(array, count, argument);
}

// Null means no printer parameters and stays null, while display parameters fail.
inline PrinterParams* printerOrNull(KcProfileParamsRef params)
{
    if (!params) {
        return nullptr;
    }
    PrinterParams* printer = resolve<ProfileParams>(params, "profile parameters").asPrinter();
    if (!printer) {
        fail(PR_INVALID_HANDLE, "display parameters given for printer parameters");
    }
    return printer;
}

// Display values replace the document's present ones; printer parameters are added.
inline void storeProfileParams(CxfDocument& document, ProfileParams& params)
{
    if (DisplayParams* display = params.asDisplay()) {
        document.displayValues = quarzel::cxf::displayValuesOf(*display);
    } else {
        document.addPrinterParams(*params.asPrinter());
    }
}

template <class... Outputs> void clearColorOutputs(Outputs*... outputs)
{
    ((outputs ? (void)(*outputs = nullptr) : (void)0), ...);
}

inline void clearCount(int* count)
{
    if (count) {
        *count = 0;
    }
}

} // namespace quarzel::api::cxf
