// The simulator's patch maps: where each patch of a saved chart page lies, read from a file beside
// the page as a scenario names it, and from text.
#include "FuzzInput.h"

#include "CorvaneSim.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".csv");
    QString error;
    CorvaneSim::PatchMapFile::read(input.path(), error);
    CorvaneSim::PatchMapFile::parse(QByteArray(reinterpret_cast<const char*>(data), int(size)), error);
    return 0;
}
