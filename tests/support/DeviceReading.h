/*
 * Assembles a measurement from plain C++ values through the library's reference-counted C calls.
 * The constructor creates it for a mode, chained add calls append colours in order, and
 * measurement wraps the result for code that expects the C++ type.
 */
#pragma once

#include "CorvaneDevice.h"
#include "deviceobjects/Measurement.h"

#include <QVector>

// A reading of the device library, built the way an instrument delivers it.
class Reading
{
public:
    explicit Reading(const char* mode)
    {
        KcStringRef name = KcStringCreateWithCString(mode, 0);
        m_measurement = KcMeasurementCreate(name);
        KcRelease(name);
    }
    ~Reading() { KcRelease(m_measurement); }

    // Returns the same object so that several colours can be added in one expression. Null
    // optional arguments leave the illumination or spectral range unset.
    Reading& add(const char* colorSpace, const QVector<double>& values, const char* illumination = nullptr,
                 const char* first = nullptr, const char* last = nullptr)
    {
        KcMeasurementColorRef color = KcMeasurementColorCreate();
        KcMeasurementColorSetColorSpace(color, KcConstStringCreateWithCString(colorSpace));
        for (double v : values) {
            // Values are handed over as string objects, so each double is converted first and the
            // local reference dropped once it is added.
            KcStringRef number = KcStringCreateWithDouble(v);
            KcMeasurementColorAddValue(color, number);
            KcRelease(number);
        }
        if (illumination)
            KcMeasurementColorSetAttribute(color, kKcDeviceAttributeIllumination,
                                           KcConstStringCreateWithCString(illumination));
        // Only first is tested, so pass last along with it; last on its own is ignored.
        if (first)
            KcMeasurementColorSetSpectralRange(color, KcConstStringCreateWithCString(first),
                                               KcConstStringCreateWithCString(last));
        // The colour is complete before it is added, and the reference held here is then given up.
        KcMeasurementAddColor(m_measurement, color);
        KcRelease(color);
        return *this;
    }
    CorvaneDevice::Measurement measurement() const
    {
        return CorvaneDevice::Measurement(m_measurement, false);
    }

private:
    KcMeasurementRef m_measurement;
};
