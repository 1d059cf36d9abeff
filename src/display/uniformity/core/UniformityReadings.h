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
// Whether a cell's readings can be a display's: its white is lit and each grey level it shows reads
// darker than the level above it. An instrument that reads something else (paper, the room) gives
// equal readings for every grey, a white of a candela or so among them.
bool readLikeADisplay(const DisplayUniformityInfo::Cell& cell);

} // namespace UniformityReadings
