#pragma once

#include "core/Object.h"
#include "maths/Matrix3.h"

#include <QString>

#include <vector>

namespace quarzel::scanner {

// Parameters of an input-profile build and the diagnostics the last build
// left in them.
class InputParams : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("inpp");

    struct Diagnostics
    {
        double highlightClipPercent = -1.0;
        double shadowClipPercent = -1.0;
        double neutralRampBumps = -1.0;
        double initialDeltaE = -1.0;
        double maximumInitialDeltaE = -1.0;
        double averageGamma = -1.0;
    };

    InputParams() : Object(kKind) {}

    int version = 4;
    Diagnostics diagnostics;
};

// One scanned patch: its RGB (0 to 255) and its reference Lab.
struct ScanPair
{
    maths::Vec3 rgb;
    maths::Vec3 lab;
};

// How well a built profile reproduces its references.
struct FitFigures
{
    double meanDeltaE = 0.0;
    double meanDeltaECmc = 0.0;
    double meanDeltaEInGamut = 0.0;
    double meanDeltaECmcInGamut = 0.0;
    int inGamut = 0;
    int outOfGamut = 0;
};

class InputProfile : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("inpf");

    explicit InputProfile(const FitFigures& figures) : Object(kKind), figures_(figures) {}
    const FitFigures& figures() const { return figures_; }

private:
    FitFigures figures_;
};

// The build: per-channel shapers from the grey ramp, a 3 x 3 matrix from
// shaped RGB to XYZ by least squares, then a colour table that corrects what
// the matrix leaves. grey lists the ramp's patches from white to black.
// Writes the profile to path and the diagnostics into params; throws
// core::Error on bad data or a failed write. Answers 0, or 79 when the scan
// is overexposed but the profile was written.
int buildInputProfile(const std::vector<ScanPair>& pairs, const std::vector<int>& grey, InputParams& params,
                      const QString& path);

// The fit figures of the profile at path against the pairs.
FitFigures measureFit(const std::vector<ScanPair>& pairs, const QString& path);

// The grey ramp of a kind: the fixed ramp of the known layouts, the neutral
// references (chroma below 6) ordered from light to dark for the others.
std::vector<int> greyRampOf(int kind, const std::vector<ScanPair>& pairs);

} // namespace quarzel::scanner
