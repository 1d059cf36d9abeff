#pragma once

#include "colour/MeasuredColorValue.h"

#include <QVector>

namespace KcCT {

// The measurements of a patch, at most one per measurement condition when
// filled through its replacing operations. Owns them; copies are deep.
class MeasuredColor : public QVector<MeasuredColorValue*>
{
public:
    MeasuredColor() = default;
    MeasuredColor(const MeasuredColor& other);
    MeasuredColor& operator=(const MeasuredColor& other);
    virtual ~MeasuredColor();

    void clear();
    bool addMeasuredColorValue(MeasuredColorValue* measurement);
    MeasuredColor& addCopy(const MeasuredColorValue& measurement);
    bool at(unsigned index, MeasuredColorValue*& out) const;
    using QVector<MeasuredColorValue*>::at;
    bool first(MeasuredColorValue*& out) const;
    using QVector<MeasuredColorValue*>::first;
    bool measuredColorValue(int condition, MeasuredColorValue*& out) const;
    void setOwner(Patch* owner);

    // The measurement condition of a representation read in a device mode
    // ("Reflective", "OBC", "Emissive", "Ambient"); -1 when it has none.
    static int conditionForMode(const QByteArray& mode, const CorvaneDevice::MeasurementRep& representation);
    // Every representation of a reading into the measurement of its condition.
    bool setMeasuredColorValues(const CorvaneDevice::Measurement& measurement);

private:
    void copyFrom(const MeasuredColor& other);
};

} // namespace KcCT
