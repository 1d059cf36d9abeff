/*
 * Reads one colour of a measurement, asking the library anew at each call and turning its strings
 * and arrays into C++ values. A missing or malformed spectral range throws, while unreadable
 * values give an empty list and a missing number attribute gives zero.
 */
#pragma once

#include "deviceobjects/Type.h"

#include <vector>

namespace CorvaneDevice {

struct SpectralRange
{
    double first = 0;
    double last = 0;
    // spectralRange() fills in only first and last, so its results keep this 10.
    double interval = 10;
};

// One colour of a measurement: its colour space, values, spectral range and attributes.
class MeasurementRep : public Type
{
public:
    using Type::Type;

    std::string colorspace() const { return text(KcMeasurementColorGetColorSpace(own())); }

    std::vector<double> values() const
    {
        long count = KcMeasurementColorGetNumberOfValues(own());
        std::vector<double> list(count > 0 ? size_t(count) : 0);
        // All or nothing: a zero or negative count, or fewer values delivered than announced,
        // gives an empty list and not a partly filled one.
        if (list.empty() || KcMeasurementColorGetDoubleValues(own(), list.data(), count) != count)
            return {};
        return list;
    }

    SpectralRange spectralRange() const
    {
        KcArrayRef range = KcMeasurementColorCopySpectralRange(own());
        if (!range)
            CORVANE_DEVICE_THROW("NULL value");
        // The array must hold exactly two strings, the ends of the range: "380" and "730" give
        // first 380 and last 730. It is released before the throw as well, since nothing else here
        // would free it.
        if (KcArrayGetCount(range) != 2) {
            KcRelease(range);
            CORVANE_DEVICE_THROW("Invalid number of indexes in spectral range");
        }
        SpectralRange result;
        result.first = KcStringGetDoubleValue(static_cast<KcStringRef>(KcArrayGetValueAtIndex(range, 0)));
        result.last = KcStringGetDoubleValue(static_cast<KcStringRef>(KcArrayGetValueAtIndex(range, 1)));
        KcRelease(range);
        return result;
    }

    std::string attributeForKey(const std::string& key) const
    {
        return text(KcMeasurementColorGetAttribute(own(), constant(key)));
    }

    float floatAttributeForKey(const std::string& key) const
    {
        KcStringRef value = KcMeasurementColorGetAttribute(own(), constant(key));
        // An absent attribute and one stored as zero both return 0; use attributeForKey() to look
        // at the text itself.
        return value ? static_cast<float>(KcStringGetDoubleValue(value)) : 0.0f;
    }

private:
    KcMeasurementColorRef own() const { return static_cast<KcMeasurementColorRef>(checkedHandle()); }
};

} // namespace CorvaneDevice
