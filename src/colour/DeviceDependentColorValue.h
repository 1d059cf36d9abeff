#pragma once

#include "colour/ColorValue.h"

namespace KcCT {

// Common base of the device colour values (RGB, CMYK and the extra-ink
// values); their screen colour and sRGB value come through the program's
// reference profiles.
class DeviceDependentColorValue : public ColorValue
{
public:
    using ColorValue::ColorValue;
    DeviceDependentColorValue(const DeviceDependentColorValue& other) = default;
    DeviceDependentColorValue& operator=(const DeviceDependentColorValue& other) = default;

    bool convertToSrgb(ColorValue& out) override;
    bool transform(KcTransformRef transform, ColorValue& out) override;
};

} // namespace KcCT
