#pragma once

#include "CorvaneDevice.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QVector>

#include <stdexcept>
#include <string>

// The thin object layer over the device library's measurement calls that the
// colour values read instrument data through. Every accessor of an object
// without handle throws DeviceException ("NULL KcTypeRef").
namespace CorvaneDevice {

class DeviceException : public std::runtime_error
{
public:
    DeviceException(int line, const char* file, const char* function, const std::string& message);

    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};

// One representation (colour space, and for multi-condition instruments one
// condition) of a measurement; borrowed from the measurement that holds it.
class MeasurementRep
{
public:
    MeasurementRep() = default;
    explicit MeasurementRep(KcMeasurementColorRef color);

    // The values in the library's order; for "yxY" that is y, x, Y.
    QVector<double> values() const;
    // First and last wavelength of a spectral representation (10 nm steps).
    QPair<double, double> spectralRange() const;
    QByteArray attributeForKey(const QByteArray& key) const;
    QByteArray colorspace() const;

private:
    KcMeasurementColorRef checkedHandle(const char* function, int line) const;

    KcMeasurementColorRef m_color = nullptr;
};

// One measurement of the device library with the representations it held
// when the wrapper was made.
class Measurement
{
public:
    explicit Measurement(KcMeasurementRef measurement);
    Measurement(const Measurement& other);
    Measurement& operator=(const Measurement& other);
    ~Measurement();

    QList<QByteArray> availableColorspaceRepresentations() const;
    MeasurementRep representationForColorspace(const QByteArray& name) const;
    MeasurementRep representationAtIndex(unsigned index) const;
    QList<MeasurementRep> representationsForColorspace(const QByteArray& name) const;
    QByteArray mode() const;

private:
    KcMeasurementRef checkedHandle(const char* function, int line) const;

    KcMeasurementRef m_measurement = nullptr;
    QList<MeasurementRep> m_representations;
};

} // namespace CorvaneDevice
