#pragma once

#include <QList>

// A measurement set read as plain values, without the device library's handles.
class IKcMeasurementSetWrapper
{
public:
    virtual ~IKcMeasurementSetWrapper() = default;
    virtual int count() = 0;
    virtual QList<double> labValues(int index) = 0;
    virtual QList<double> xyzValues(int index) = 0;
    virtual QList<double> spectralValues(int index) = 0;
    virtual double luxValue(int index) = 0;
    virtual double upperLuxValue(int index) = 0;
    virtual int row(int index) = 0;
    virtual int column(int index) = 0;
};
