#pragma once

#include "colour/Patch.h"

#include <QString>

// The colour-engine requests of the two-chart printer workflows: the fixed
// first CMYK chart, and the second chart optimized from the measured first
// one or computed from a profile. Each answers true only when the engine
// succeeded and as many patches came back as it produced; every failure is
// one error line in the main log. They keep no state, so the optimized and
// profile targets may run on a worker thread.
namespace TavikChartGenerator {

constexpr int kProfileTargetCount = 100;
constexpr double kProfileNeutralWeighting = 80.0;

bool createFirstCmykChart(KcCT::PatchList_t& out);
bool createOptimizedCmykTarget(const KcCT::PatchList_t& measured, KcCT::PatchList_t& out);
bool createOptimizedRgbTarget(const KcCT::PatchList_t& measured, KcCT::PatchList_t& out);
// profile is a file name looked up in the colour-profile folder (".icm"
// added unless it ends in ".icc" or ".icm"), or an absolute path.
bool createTargetFromProfile(const QString& profile, KcCT::PatchList_t& out);
// The CMYK target kind the engine is asked for: the fixed first chart has
// exactly 50 patches.
int cmykTargetKind(int measuredCount);
// The ink limit of the first CMYK chart in the current workflow.
int firstChartInkLimit();

} // namespace TavikChartGenerator
