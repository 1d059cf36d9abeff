// The display-technology list, which an administrator may replace by a file
// of the site's own: read, then asked for a key.
#include "FuzzInput.h"

#include "devices/MatrixXMLParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".xml");
    const MatrixXMLParser list(input.path());
    list.displayNameForKey(QStringLiteral("LCD"));
    return 0;
}
