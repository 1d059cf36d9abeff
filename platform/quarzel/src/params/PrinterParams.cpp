/*
 * Duplicates printer-profile settings at two depths. The shallow assign() takes over plain values
 * and references alike, so both objects then point at the same parts; copy() builds on it and
 * swaps selected shared parts for copies of their own.
 */
#include "params/PrinterParams.h"

namespace quarzel::params {

PrinterParams::PrinterParams() : ProfileParams(Type::Printer) {}

core::Ref<PrinterParams> PrinterParams::copy() const
{
    auto result = core::makeRef<PrinterParams>();
    // This has to come first because it also sets the references: run after the copies below, it
    // would put the shared parts back. Parts that are null in the source are null in the result
    // from here on.
    result->assign(*this);
    if (obc_) {
        result->setOBCParams(obc_->copy());
    }
    if (blackGeneration) {
        result->blackGeneration = blackGeneration->copy();
    }
    for (std::size_t i = 0; i < inkGenerations.size(); ++i) {
        if (inkGenerations[i]) {
            result->inkGenerations[i] = inkGenerations[i]->copy();
        }
    }
    if (const core::NameValueMap* attributes = customAttributes()) {
        result->setCustomAttributes(attributes->copy());
    }
    return result;
}

void PrinterParams::assign(const PrinterParams& other)
{
    profileVersion = other.profileVersion;
    colorSpace = other.colorSpace;
    saturation = other.saturation;
    smoothness = other.smoothness;
    contrast = other.contrast;
    neutralizeGray = other.neutralizeGray;
    tableBitDepth = other.tableBitDepth;
    tableSizeAToB = other.tableSizeAToB;
    tableSizeBToA = other.tableSizeBToA;
    chromaticAdaptation = other.chromaticAdaptation;
    geometry = other.geometry;
    enableCxfData = other.enableCxfData;
    extraColorNames = other.extraColorNames;
    inkLimit = other.inkLimit;
    blackGeneration = other.blackGeneration;
    inkGenerations = other.inkGenerations;
    viewEnvironment = other.viewEnvironment;
    obc_ = other.obc_;
    // The getter has released other's lock before the setter takes this object's, so the two
    // mutexes are not held together and self-assignment cannot deadlock.
    setCustomAttributes(core::Ref<core::NameValueMap>::share(other.customAttributes()));
}

} // namespace quarzel::params
