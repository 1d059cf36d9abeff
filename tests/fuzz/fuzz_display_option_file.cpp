// Display settings and profile settings files from outside (".dpxf", ".dpsf"), and profiles whose
// CxF data a user loads on those steps: each read into the options of both steps, as the pages'
// file and profile drops read them.
#include "FuzzWorkflow.h"

#include "display/optionspages/DisplayOptionFiles.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWorkflow(eWorkflowType::DisplayProfile, ColorSpaceRGB);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".dpxf");
    for (eWorkflowStep step : {eWorkflowStep::DisplayProfileOptions, eWorkflowStep::DisplayProfileSettings}) {
        DisplayProfileOptionsInfo options;
        DisplayOptionFiles::load(options, input.path(), int(step), [] {});
        DisplayOptionFiles::loadFromProfile(options, input.path(), int(step), [] {});
    }
    return 0;
}
