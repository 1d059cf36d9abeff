#pragma once

#include "core/Ref.h"
#include "params/OBCParams.h"
#include "params/ProfileParams.h"
#include "maths/Illuminant.h"
#include "printer/BlackGeneration.h"
#include "printer/InkGeneration.h"
#include "printer/InkLimit.h"

#include <array>

#include <string>
#include <vector>

namespace quarzel::params {

// The settings of a printer-profile build. New parameters hold the engine's
// defaults: version 4, CMYK, the four tone settings at 50 (no change), 16-bit
// tables of the default size, Bradford adaptation, 45/0 geometry, no CxF
// embedding and no brightener data.
class PrinterParams : public ProfileParams
{
public:
    PrinterParams();

    PrinterParams* asPrinter() noexcept override { return this; }

    int profileVersion = 4;
    int colorSpace = 9;
    double saturation = 50.0;
    double smoothness = 50.0;
    double contrast = 50.0;
    double neutralizeGray = 50.0;
    int tableBitDepth = 16;
    int tableSizeAToB = 5;
    int tableSizeBToA = 5;
    int chromaticAdaptation = 2;
    int geometry = 0;
    bool enableCxfData = false;
    std::vector<std::u16string> extraColorNames;

    // Kept by reference; null when not set.
    core::Ref<printer::InkLimit> inkLimit;
    core::Ref<printer::BlackGeneration> blackGeneration;
    std::array<core::Ref<printer::InkGeneration>, 4> inkGenerations;
    core::Ref<maths::ViewingEnvironment> viewEnvironment;

    // Kept by reference, as the caller may go on filling it.
    void setOBCParams(core::Ref<OBCParams> obc) { obc_ = std::move(obc); }
    OBCParams* obcParams() const noexcept { return obc_.get(); }

    // Deep copy: brightener data and custom attributes are copied too.
    core::Ref<PrinterParams> copy() const;
    // Takes every setting of other, sharing its brightener data and
    // attribute map.
    void assign(const PrinterParams& other);

private:
    core::Ref<OBCParams> obc_;
};

} // namespace quarzel::params
