#include "display/pages/BlackLuminanceMeasureDelegate.h"

#include "colour/ColorValue.h"

namespace {

// A display's black and white luminances lie on either side of this, in cd/m2.
constexpr double kLuminanceLimit = 10.0;

} // namespace

bool BlackLuminanceMeasureDelegate::acceptsMeasurement(KcCT::ColorValue* yxy) const
{
    return yxy && yxy->coordinates().value(0) < kLuminanceLimit;
}
