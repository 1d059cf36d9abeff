// Display-uniformity files (".duxf") from outside, read as the uniformity page lists and opens a
// display's files.
#include "FuzzWorkflow.h"

#include "display/uniformity/steps/UniformityFileList.h"
#include "records/display/qa/DisplayUniformityInfo.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWorkflow(eWorkflowType::DisplayUniformity, ColorSpaceRGB);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".duxf");
    // The page's record of the grid chosen, its cells laid out for white only or all three levels.
    for (int grid : {1, 2}) {
        for (int levels : {0, 1}) {
            DisplayUniformityInfo record;
            record.setGridType(grid);
            record.initGrid(levels);
            UniformityFileList::load(input.path(), record);
        }
    }
    return 0;
}
