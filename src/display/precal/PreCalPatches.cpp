/*
 * Links the colour library's patches and readings to what the pages need: a Qt colour, a stored
 * reading, and a check for usable colour spaces.
 */
#include "display/precal/PreCalPatches.h"

#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"

namespace PreCalPatches {

namespace {

constexpr int kRgb = 5;

} // namespace

QColor targetColor(const KcCT::Patch& patch)
{
    KcCT::ColorValue* value = nullptr;
    // No target under kRgb, or one of another class, leaves rgb null and so gives black.
    auto* rgb = patch.targetColor(kRgb, value) ? dynamic_cast<KcCT::RgbColorValue*>(value) : nullptr;
    return rgb ? rgb->toQColor() : QColor(Qt::black);
}

void store(KcCT::Patch& patch, const KcCT::MeasuredColorValue& value)
{
    patch.addMeasuredColor(new KcCT::MeasuredColorValue(value));
}

bool hasColorSpace(const KcCT::MeasuredColorValue& value, const QVector<int>& colorSpaces)
{
    // An empty list gives false.
    for (int space : colorSpaces) {
        KcCT::ColorValue* found = nullptr;
        if (value.getColorValue(space, found)) {
            return true;
        }
    }
    return false;
}

} // namespace PreCalPatches
