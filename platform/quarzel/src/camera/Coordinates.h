#pragma once

#include "QuarzelDigitalCamera.h"
#include "core/Object.h"

namespace quarzel::camera {

// The four corners of a found mark's box or of a target's patch field.
class Coordinates : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("coor");

    Coordinates(KcPoint topLeft, KcPoint topRight, KcPoint bottomLeft, KcPoint bottomRight)
        : Object(kKind), topLeft(topLeft), topRight(topRight), bottomLeft(bottomLeft),
          bottomRight(bottomRight)
    {
    }

    const KcPoint topLeft;
    const KcPoint topRight;
    const KcPoint bottomLeft;
    const KcPoint bottomRight;
};

} // namespace quarzel::camera
