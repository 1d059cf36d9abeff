// CGATS measurement and reference files in every dialect, tab-delimited
// colour text and the chart-description XML: text files that come from other
// programs and instruments, read into a chart.
#include "FuzzInput.h"

#include "cgats/CGATSWrapper.h"
#include "cgats/TabDelimitedFile.h"
#include "cgats/XMLQuorletFile.h"
#include "records/charts/TestChartInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".txt");
    {
        TestChartInfo chart;
        CGATSWrapper wrapper;
        wrapper.load(input.path(), chart);
    }
    {
        TestChartInfo chart;
        chart.setColorSpace(1);
        TabDelimitedFile::load(input.path(), chart, false);
    }
    {
        const TestChartInfo chart;
        XMLQuorletFile reader(chart, nullptr);
        reader.load(input.path());
    }
    return 0;
}
