#pragma once

#include "records/display/qa/DisplayUniformityInfo.h"

namespace KcCT {
class MeasuredColorValue;
class XYZColorValue;
} // namespace KcCT

// The readings every uniformity result rests on: a cell's emissive measurement at a grey level,
// its XYZ and its u'v'. Each answers false where the value is not there and changes nothing.
namespace UniformityReadings {

bool emissiveMeasurement(const DisplayUniformityInfo::Cell& cell, int greyLevel,
                         KcCT::MeasuredColorValue*& out);
bool xyz(const KcCT::MeasuredColorValue& measurement, KcCT::XYZColorValue*& out);
// u' = 4X / (X + 15Y + 3Z), v' = 9Y / (X + 15Y + 3Z); refused for a colour next to black.
bool uvPrime(const KcCT::XYZColorValue& value, double& u, double& v);

} // namespace UniformityReadings
