#pragma once

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"
#include "core/Handle.h"
#include "params/PrinterParams.h"

namespace quarzel::api {

// The printer parameters behind a parameters handle; display parameters
// answer PR_INVALID_HANDLE as a wrong kind would.
inline params::PrinterParams& printerParamsOf(KcProfileParamsRef handle)
{
    params::PrinterParams* printer =
        core::resolve<params::ProfileParams>(handle, "printer parameters").asPrinter();
    if (!printer)
        core::fail(PR_INVALID_HANDLE, "display parameters given for printer parameters");
    return *printer;
}

} // namespace quarzel::api
