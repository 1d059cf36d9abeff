#include "params/PrinterParams.h"

namespace quarzel::params {

PrinterParams::PrinterParams() : ProfileParams(Type::Printer) {}

core::Ref<PrinterParams> PrinterParams::copy() const
{
    auto result = core::makeRef<PrinterParams>();
    result->profileVersion = profileVersion;
    result->colorSpace = colorSpace;
    result->saturation = saturation;
    result->smoothness = smoothness;
    result->contrast = contrast;
    result->neutralizeGray = neutralizeGray;
    result->tableBitDepth = tableBitDepth;
    result->tableSizeAToB = tableSizeAToB;
    result->tableSizeBToA = tableSizeBToA;
    result->chromaticAdaptation = chromaticAdaptation;
    result->geometry = geometry;
    result->enableCxfData = enableCxfData;
    result->extraColorNames = extraColorNames;
    if (obc_) {
        result->setOBCParams(obc_->copy());
    }
    if (const core::NameValueMap* attributes = customAttributes()) {
        result->setCustomAttributes(attributes->copy());
    }
    return result;
}

} // namespace quarzel::params
