// The optical-brightener grey values of a measured chart, apart from the
// chart layouts because they run on the grey chart's worker thread and use
// neither the generator nor the page bitmap.
#include "engine/TestChartWrapper.h"

#include "KcColor.h"
#include "KcPrinterBuild.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "services/Customization.h"

namespace {

// Shared by the M0, M2 and standard grey reads below, so that the engine gets all three in the
// same form.
constexpr int kSpectral = 12;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Always answers false, so a failing step can log and leave in a single return statement.
bool logged(const char* text)
{
    mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromLatin1(text));
    return false;
}

// The engine's two answer arrays, released however the caller leaves.
struct GreyArrays
{
    KcColorRef* targets = nullptr;
    KcColorRef* measurements = nullptr;
    // One length serves both arrays: the engine fills it in, and the destructor releases each
    // array with it.
    int count = 0;
    ~GreyArrays()
    {
        KcReleaseChart(targets, count);
        KcReleaseChart(measurements, count);
    }
};

} // namespace

QString TestChartWrapper::missingWhitePatchText()
{
    return tr("Cannot compute OBC from patch data:\n\nWhite patch is missing.");
}

// Only a missing white patch writes `reason`; the other failures return false and leave it
// untouched, so a caller that passes an empty string can tell them apart.
bool TestChartWrapper::generateOBCGrayValues(TestChartInfo& measuredChart, OBCInfo& obc, QString* reason)
{
    KcCT::PatchList_t patches = measuredChart.currentPatches();
    KcCT::PatchVec chart(patches);
    if (!chart.hasTargetWhitePatch(nullptr)) {
        // The worker cannot show a box; the caller tells the user on the GUI thread.
        if (reason)
            *reason = missingWhitePatchText();
        return false;
    }
    QVector<KcColorRef> targets;
    QVector<KcColorRef> m0;
    QVector<KcColorRef> m2;
    QVector<KcColorRef> references;
    if (!chart.kcTargets(targets))
        logged("TestChartWrapper::generateOBCGrayValues(): Error extracting targets.");
    if (!chart.kcMeasurements(KcCT::kIlluminationM0, kSpectral, m0))
        return logged("TestChartWrapper::generateOBCGrayValues(): Error extracting M0 spectrals.");
    if (!chart.kcMeasurements(KcCT::kIlluminationM2, kSpectral, m2))
        return logged("TestChartWrapper::generateOBCGrayValues(): Error extracting M2 spectrals.");
    KcCT::PatchList_t standards = obc.grayReferencePatches();
    if (!KcCT::PatchVec(standards).kcMeasurementsAt(0, kSpectral, references))
        return logged("TestChartWrapper::generateOBCGrayValues(): Error extracting standard gray spectrals.");

    // Logged on both sides of the engine call: a log that stops after this line points to a call
    // that did not return.
    mainLog()->info(QStringLiteral("Calling KcOpticalBrightenerValuesCreate()"));
    int status = 0;
    GreyArrays greys;
    // One count, patches.size(), covers the M0, M2 and target arrays alike, so they must run in
    // parallel, one entry per chart patch; the standards carry their own count.
    greys.targets = KcOpticalBrightenerValuesCreate(m0.data(), m2.data(), patches.size(), targets.data(),
                                                    references.size(), references.data(), &greys.count,
                                                    &greys.measurements, &status);
    mainLog()->info(QStringLiteral("Back from calling KcOpticalBrightenerValuesCreate()"));
    // An empty answer fails too: status 0 with count 0 is logged as "Error 0" and returns false.
    if (status != 0 || greys.count < 1) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error %1 calling KcOpticalBrightenerValuesCreate().").arg(status));
        return false;
    }
    KcCT::PatchList_t made;
    KcCT::PatchVec madeVec(made);
    // The order matters: the measurements add the patches to `made`, and the targets are then set
    // on them, skipped if the adding failed.
    if (!madeVec.kcAddCombinedMeasurements(greys.measurements, greys.count) ||
        !madeVec.kcSetTargets(greys.targets, greys.count))
        return false;
    // The record's grey patches are replaced only after the last step that can fail, so a false
    // return leaves the former ones in place.
    obc.grayPatchList().clear();
    obc.setGrayPatches(made);
    return true;
}
