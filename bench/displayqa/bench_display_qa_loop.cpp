// The model work that each loop does per patch, between the instrument's reading and the next patch
// on screen: the QA loop stores the reading and converts the run to L*a*b* D50 at its end; the
// profiling loop stores it, hands each pass to the engine's profile object and asks for the next
// targets. Prints the median microseconds per patch of five runs of each, and their ratio.
#include "quarzel/ProfileFixtures.h"

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/DisplayPageClock.h"
#include "display/qa/run/DisplayMeasureQAPatchesModel.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace KcCT;

namespace {

constexpr int kRuns = 5;
constexpr int kQAPatches = 240;

// An emissive reading of a grey of that luminance at D65.
MeasuredColorValue reading(double y)
{
    MeasuredColorValue value(5, nullptr);
    value.addColorValue(new XYZColorValue(0.9505 * y, y, 1.089 * y));
    return value;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double qaRun(DisplayQAReferenceInfo& record)
{
    DisplayMeasureQAPatchesModel model(&record);
    QElapsedTimer timer;
    timer.start();
    model.onPageShown();
    int patch = 0;
    while (model.storeMeasurement(reading(160.0 * (1 + patch % 10) / 10)))
        ++patch;
    const double perPatch = double(timer.nsecsElapsed()) / 1000.0 / record.referencePatches.size();
    if (!model.conversionSucceeded())
        std::fprintf(stderr, "the QA run did not convert its readings\n");
    return perPatch;
}

// Both passes of a profiling run; the white and black readings after the profile are left out, as
// the QA loop has none.
double profilingRun()
{
    DisplayMeasurementInfo measurements;
    DisplayMeasureTestPatchesModel model(DisplayProfileOptionsInfo::getInstance(), &measurements);
    QElapsedTimer timer;
    timer.start();
    if (!model.onPageShown()) {
        std::fprintf(stderr, "the profiling run had no targets\n");
        return 0.0;
    }
    int patches = 0;
    int state = DisplayMeasureTestPatchesModel::PreCalStatus_MeasurePatch;
    while (state == DisplayMeasureTestPatchesModel::PreCalStatus_MeasurePatch) {
        MeasuredColorValue value = reading(160.0 * (1 + patches % 10) / 10);
        state = model.processMeasurement(value);
        ++patches;
    }
    if (state != DisplayMeasureTestPatchesModel::PreCalStatus_PatchesDone)
        std::fprintf(stderr, "the profiling run ended in state %d\n", state);
    return double(timer.nsecsElapsed()) / 1000.0 / patches;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    DisplayPageClock::setScale(0);
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    DisplayQAReferenceInfo record;
    record.activeProfilePath = home.filePath("display.icc");
    if (!enginetest::save(enginetest::displayProfile(), record.activeProfilePath))
        return 1;
    for (int i = 0; i < kQAPatches; ++i) {
        Patch patch;
        const int level = 255 * (1 + i % 10) / 10;
        patch.addTargetColor(RgbColorValue(QColor(level, level, level)));
        patch.addTargetColor(LabColorValue(100.0 * (1 + i % 10) / 10, 0, 0));
        record.referencePatches.append(patch);
    }
    std::vector<double> qa;
    std::vector<double> profiling;
    for (int run = 0; run < kRuns; ++run) {
        qa.push_back(qaRun(record));
        profiling.push_back(profilingRun());
    }
    const double q = median(qa);
    const double p = median(profiling);
    std::printf("QA loop, %d patches: %.1f us per patch\n", kQAPatches, q);
    std::printf("profiling loop: %.1f us per patch\n", p);
    std::printf("QA / profiling: %.3f (%s)\n", p > 0 ? q / p : 0.0, q <= p ? "no more" : "MORE");
    return q <= p ? 0 : 2;
}
