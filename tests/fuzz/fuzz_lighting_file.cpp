// Lighting files from outside on the lighting page: a lighting file (".lxf") read into the page's
// light, and a measured spectrum or white as text.
#include "FuzzApplication.h"

#include "colour/MeasuredColorValue.h"
#include "cxf/CxfWrapper.h"
#include "lightingpage/LightingParametersModel.h"
#include "records/lighting/LightingInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWidgetsApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".lxf");
    LightingInfo lighting;
    LightingParametersModel model(CxfWrapper::instance(), &lighting);
    model.loadFromFile(input.path());
    KcCT::MeasuredColorValue measured;
    model.readMeasurementFromAscii(input.path(), measured);
    return 0;
}
