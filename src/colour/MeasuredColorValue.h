#pragma once

#include "colour/Color.h"

#include <QCoreApplication>
#include <QObject>

namespace CorvaneDevice {
class Measurement;
class MeasurementRep;
} // namespace CorvaneDevice

namespace KcCT {

class ViewingIlluminant;

// Measurement conditions: -1 unknown, 0 M0, 1 M1, 2 M2, 3 custom, 4 ambient, 5 emissive.
enum eIlluminationMode
{
    kIlluminationUnknown = -1,
    kIlluminationM0 = 0,
    kIlluminationM1 = 1,
    kIlluminationM2 = 2,
    kIlluminationCustom = 3,
    kIlluminationAmbient = 4,
    kIlluminationEmissive = 5
};

// What was measured on one patch under one measurement condition, with the
// illuminance and colour temperature of ambient and emissive readings.
class MeasuredColorValue : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(KcCT::MeasuredColorValue)

public:
    MeasuredColorValue() = default;
    MeasuredColorValue(int condition, Patch* owner);
    MeasuredColorValue(const MeasuredColorValue& other);
    MeasuredColorValue& operator=(const MeasuredColorValue& other);
    ~MeasuredColorValue() override;

    int measurementCondition() const { return m_condition; }
    void setMeasurementCondition(int condition) { m_condition = condition; }
    Patch* owner() const { return m_owner; }
    void setLocation(Patch* owner);
    const Color& colorValues() const { return m_values; }

    bool addColorValue(ColorValue* value);
    // Replaces the value of the same colour space, owned by this measurement's patch.
    bool setColorValue(ColorValue* value);
    bool getColorValue(int colorSpace, ColorValue*& out) const;
    bool colorValueAt(int index, ColorValue*& out) const;
    bool findColorValue(const QVector<int>& colorSpaces, ColorValue*& out) const;
    int colorSpaceCount(int colorSpace) const;
    // The value whose screen colour a swatch of this measurement shows in place of `value`, one of its
    // own. An emitted spectrum is the light's absolute radiance: with no white to judge it against it
    // gives a near-black screen colour, so the measurement's Lab, taken relative to the display's
    // white, shows it when there is one.
    ColorValue* screenValueFor(ColorValue* value) const;
    bool defaultLab(LabColorValue*& out) const;
    // The first value whatever the flag; false without values.
    bool pickColorValue(bool flag, ColorValue*& out) const;
    void clearColorValues();
    void clear();

    void setLux(double lux) { m_lux = lux; }
    void setColorTemperature(double kelvin) { m_colorTemperature = kelvin; }
    bool lux(double& out) const;
    bool colorTemperature(double& out) const;
    QString conditionName() const;

    bool labValue(LabColorValue& out) const;
    bool labUnder(LabColorValue& out, const ViewingIlluminant& illuminant, int adaptation) const;
    bool convertTo(RgbColorValue& out) const;
    // Instrument data; the device accessors throw CorvaneDevice::DeviceException
    // for objects without handle, which passes to the caller.
    bool setFromRepresentation(const CorvaneDevice::MeasurementRep& representation);
    bool setFromMeasurement(const CorvaneDevice::Measurement& measurement);

    bool sum(const MeasuredColorValue& other);
    bool operator/=(int divisor);

private:
    int m_condition = kIlluminationUnknown;
    Color m_values;
    Patch* m_owner = nullptr;
    double m_lux = -1.0;
    double m_colorTemperature = -1.0;
};

} // namespace KcCT
