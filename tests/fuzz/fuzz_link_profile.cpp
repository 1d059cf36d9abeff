// Device links from outside for the client printer's colour-correction download: opened through the
// colour engine, then their channels, input curves and rendered colour table read as the download
// reads them.
#include "FuzzApplication.h"

#include "clientprinter/LinkProfileReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWidgetsApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".icc");
    LinkProfileReader reader;
    if (!reader.open(input.path()))
        return 0;
    reader.inputChannelCount();
    reader.outputChannelCount();
    QList<double> curve;
    reader.readInputCurve(curve);
    QList<double> table;
    int gridPoints = 0;
    reader.readRenderTable(table, gridPoints);
    return 0;
}
