// The printer's attribute page, as a network printer answers it: the colour corrections it names
// for RGB and CMYK text.
#include "FuzzInput.h"

#include "services/HTTPHandler.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    bool malformed = false;
    HTTPHandler::parseAttributePage(QByteArray(reinterpret_cast<const char*>(data), int(size)), &malformed);
    return 0;
}
