/*
 * Splits the control points into parallel K and L arrays for the engine wrapper, which fills one
 * result per tone.
 */
#pragma once

#include "engine/QuarzelSDKWrapper.h"
#include "records/profiles/BlackCoordinate.h"

#include <vector>

// K at the tones, through the engine's own interpolation of the control points.
inline std::vector<double> engineBlackCurve(const BlackCoordinates& points, std::vector<double> tones)
{
    std::vector<double> K;
    std::vector<double> L;
    for (const BlackCoordinate& point : points) {
        K.push_back(point.K);
        L.push_back(point.L);
    }
    // Sized before the call, because the engine receives only a raw pointer and a count.
    std::vector<double> results(tones.size(), 0.0);
    QuarzelSDKWrapper::instance()->getBlackCurveInterpolation(K.data(), L.data(), int(K.size()), tones.data(),
                                                              results.data(), int(results.size()));
    return results;
}
