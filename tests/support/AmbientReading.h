#pragma once

#include "display/pages/DeviceDisplayMeasurementBase.h"

#include "colour/ColorValue.h"

#include <QtTest>

// What an ambient panel keeps of a room of the given illuminance: a valid reading with the illuminance
// (within the instrument's spread) and, as its Y, the display luminance recommended for it.
inline void verifyAmbientReading(const DeviceDisplayMeasurementBase& panel, double roomLux)
{
    QVERIFY(panel.isMeasurementValid());
    double lux = 0;
    QVERIFY(panel.measurement().lux(lux));
    QVERIFY2(qAbs(lux - roomLux) < 0.03 * roomLux, qPrintable(QString::number(lux)));
    KcCT::ColorValue* yxy = nullptr;
    QVERIFY(panel.measurement().getColorValue(4, yxy));
    QVERIFY(qAbs(yxy->coordinates().value(0) - DeviceDisplayMeasurementBase::recommendedLuminance(lux)) <
            1e-9);
}
