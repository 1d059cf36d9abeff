// C entry points of scanner and camera input profiles.
#include "KcInputProfile.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "scanner/InputProfileBuild.h"

using namespace quarzel::core;
using quarzel::scanner::FitFigures;
using quarzel::scanner::InputParams;
using quarzel::scanner::InputProfile;
using quarzel::scanner::ScanPair;

namespace {

// Lies outside the kinds expectedCount knows and marks a build whose patch count is free.
constexpr int kGenericKind = 11;

InputParams& params(KcProfileInputParamsRef p)
{
    return resolve<InputParams>(p, "input parameters");
}

// Shared body of the diagnostic getters: the member pointer selects the figure, and -1.0 stands
// for a failed call. The figures are read from the parameter object, not from the profile built
// with it.
double diagnostic(const char* call, KcProfileInputParamsRef p, int* status,
                  double InputParams::Diagnostics::*figure)
{
    return guardedCall(call, status, -1.0, [&] { return params(p).diagnostics.*figure; });
}

std::vector<ScanPair> pairsOf(const KcColorRef* measured, const KcColorRef* scanned, int measuredCount,
                              int scannedCount)
{
    // The equal counts are what allow the loop below to run to labs.size() and use the same index
    // in rgbs.
    if (measuredCount != scannedCount)
        fail(PR_BAD_PARAMETER, "as many scanned colours as references are needed");
    const std::vector<Color*> labs = resolveArray<Color>(measured, measuredCount, "measured colours");
    const std::vector<Color*> rgbs = resolveArray<Color>(scanned, scannedCount, "scanned colours");
    std::vector<ScanPair> pairs;
    for (std::size_t i = 0; i < labs.size(); ++i) {
        // Each pair is tested, so swapping the two arrays fails at the first patch instead of
        // fitting Lab values as device colours.
        if (labs[i]->space() != kKcColorSpaceLab || rgbs[i]->space() != kKcColorSpaceRGB)
            fail(PR_COLORSPACE_MISMATCH, "references must be Lab and scanned colours RGB");
        const auto& lab = labs[i]->coordinates();
        const auto& rgb = rgbs[i]->coordinates();
        // A ScanPair holds the scanned RGB first and the Lab reference second, the reverse of the
        // order in which the arrays are passed in.
        pairs.push_back({{rgb[0], rgb[1], rgb[2]}, {lab[0], lab[1], lab[2]}});
    }
    return pairs;
}

// Number of patches that a target kind must have. The -1 for other kinds is what
// KcProfileScannerCreate tests to refuse them, and kGenericKind gets it too.
int expectedCount(int kind)
{
    switch (kind) {
    case 0:
        return 24;
    case 1:
        return 140;
    case 7:
        return 264;
    case 10:
        return 288;
    default:
        return -1;
    }
}

KcInputProfileRef build(const char* call, int kind, const KcColorRef* measured, const KcColorRef* scanned,
                        int measuredCount, int scannedCount, KcProfileInputParamsRef p, KcUniStringRef path,
                        int* status)
{
    // Kept outside the lambda because buildInputProfile can return a code other than success while
    // a profile handle is still produced; the code has to outlive the guarded call.
    int built = PR_SUCCESS;
    KcInputProfileRef profile = guardedCall(call, status, KcInputProfileRef(nullptr), [&] {
        InputParams& ip = params(p);
        const QString file = resolve<UniString>(path, "profile path").toQString();
        // For kind 1 a count of 140 passes and 139 fails. The generic kind skips the test, leaving
        // the equal-count rule in pairsOf as the limit on the numbers.
        if (kind != kGenericKind && expectedCount(kind) != measuredCount)
            fail(PR_BAD_PARAMETER, "the patch count does not fit the target kind");
        // All colours are resolved and checked here, before anything is built for the output path.
        const std::vector<ScanPair> pairs = pairsOf(measured, scanned, measuredCount, scannedCount);
        // The build has to come before measureFit, which is given just the pairs and the same path
        // and so depends on the file being in place.
        built =
            quarzel::scanner::buildInputProfile(pairs, quarzel::scanner::greyRampOf(kind, pairs), ip, file);
        return toHandle<KcInputProfileRef>(
            makeRef<InputProfile>(quarzel::scanner::measureFit(pairs, file)).detach());
    });
    // Written after guardedCall has finished with status, so the build's code is the one the
    // caller sees. With a null profile the code of the failure itself is left alone.
    if (profile && built != PR_SUCCESS)
        writeStatus(status, built);
    return profile;
}

// Shared body of the fit getters. False has two meanings: the call failed, or an in-gamut figure
// was asked for and no patch lies in gamut. In the second case the lambda returns normally and
// value is not written.
bool figure(const char* call, KcInputProfileRef h, double* value, int* status, double FitFigures::*field,
            bool inGamutOnly)
{
    return guardedCall(call, status, false, [&] {
        requirePointer(value, "value");
        const FitFigures& figures = resolve<InputProfile>(h, "input profile").figures();
        // A mean over zero patches has no value, so none is handed out.
        if (inGamutOnly && figures.inGamut == 0)
            return false;
        *value = figures.*field;
        return true;
    });
}

} // namespace

KcProfileInputParamsRef KcProfileInputParamsCreate(int* status)
{
    // The caller owns the new object. It can be released once the build and any reading of its
    // diagnostics are done.
    return guardedCall("KcProfileInputParamsCreate", status, KcProfileInputParamsRef(nullptr),
                       [] { return toHandle<KcProfileInputParamsRef>(makeRef<InputParams>().detach()); });
}

void KcProfileInputParamsSetProfileVersion(KcProfileInputParamsRef p, int version, int* status)
{
    guardedCall("KcProfileInputParamsSetProfileVersion", status, [&] {
        InputParams& ip = params(p);
        // Version 3, for example, fails here and the version set before stays in force.
        if (version != 2 && version != 4)
            fail(PR_BAD_PARAMETER, "an input profile is of version 2 or 4");
        ip.version = version;
    });
}

double KcProfileInputParamsGetHighlightClipPercent(KcProfileInputParamsRef p, int* status)
{
    return diagnostic("KcProfileInputParamsGetHighlightClipPercent", p, status,
                      &InputParams::Diagnostics::highlightClipPercent);
}

double KcProfileInputParamsGetShadowClipPercent(KcProfileInputParamsRef p, int* status)
{
    return diagnostic("KcProfileInputParamsGetShadowClipPercent", p, status,
                      &InputParams::Diagnostics::shadowClipPercent);
}

double KcProfileInputParamsGetNeutralRampBumps(KcProfileInputParamsRef p, int* status)
{
    return diagnostic("KcProfileInputParamsGetNeutralRampBumps", p, status,
                      &InputParams::Diagnostics::neutralRampBumps);
}

double KcProfileInputParamsGetInitialDeltaE(KcProfileInputParamsRef p, int* status)
{
    return diagnostic("KcProfileInputParamsGetInitialDeltaE", p, status,
                      &InputParams::Diagnostics::initialDeltaE);
}

double KcProfileInputParamsGetMaximumInitialDeltaE(KcProfileInputParamsRef p, int* status)
{
    return diagnostic("KcProfileInputParamsGetMaximumInitialDeltaE", p, status,
                      &InputParams::Diagnostics::maximumInitialDeltaE);
}

double KcProfileInputParamsGetAverageGamma(KcProfileInputParamsRef p, int* status)
{
    return diagnostic("KcProfileInputParamsGetAverageGamma", p, status,
                      &InputParams::Diagnostics::averageGamma);
}

void KcProfileInputParamsRelease(KcProfileInputParamsRef p)
{
    // Null is accepted and ignored, so cleanup code can release a handle that was never created.
    if (!p)
        return;
    guardedCall("KcProfileInputParamsRelease", nullptr, [&] { params(p).release(); });
}

KcInputProfileRef KcProfileScannerCreate(int kind, const KcColorRef* measured, const KcColorRef* scanned,
                                         int measuredCount, int scannedCount, KcProfileInputParamsRef p,
                                         KcUniStringRef path, int* status)
{
    // This test runs outside guardedCall and therefore writes the status itself. Kind 11 is
    // refused as well, since expectedCount gives -1 for it; free layouts go through
    // KcProfileScannerGenericCreate.
    if (expectedCount(kind) < 0) {
        writeStatus(status, PR_BAD_PARAMETER);
        return nullptr;
    }
    return build("KcProfileScannerCreate", kind, measured, scanned, measuredCount, scannedCount, p, path,
                 status);
}

KcInputProfileRef KcProfileScannerGenericCreate(const KcColorRef* measured, const KcColorRef* scanned,
                                                int measuredCount, int scannedCount, const int* pairs,
                                                const int* pairsAgain, KcProfileInputParamsRef p,
                                                KcUniStringRef path, int* status)
{
    // The placement of the patches does not enter the fit: the neutral
    // references alone make the grey ramp.
    (void)pairsAgain;
    // Of the two placement arrays, this one has to be non-null, while pairsAgain may be null.
    if (!pairs) {
        writeStatus(status, PR_INVALID_PTR);
        return nullptr;
    }
    // Passing kGenericKind drops the fixed patch count, and the same kind reaches greyRampOf,
    // which picks the neutral patches.
    return build("KcProfileScannerGenericCreate", kGenericKind, measured, scanned, measuredCount,
                 scannedCount, p, path, status);
}

bool KcInputProfileGetAverageDeltaEAll(KcInputProfileRef h, double* value, int* status)
{
    return figure("KcInputProfileGetAverageDeltaEAll", h, value, status, &FitFigures::meanDeltaE, false);
}

bool KcInputProfileGetAverageDeltaECMC(KcInputProfileRef h, double* value, int* status)
{
    return figure("KcInputProfileGetAverageDeltaECMC", h, value, status, &FitFigures::meanDeltaECmc, false);
}

bool KcInputProfileGetAverageDeltaEInGamut(KcInputProfileRef h, double* value, int* status)
{
    // The last argument makes the call return false when no patch is in gamut; the two getters
    // over all patches pass false there.
    return figure("KcInputProfileGetAverageDeltaEInGamut", h, value, status, &FitFigures::meanDeltaEInGamut,
                  true);
}

bool KcInputProfileGetAverageDeltaECMCInGamut(KcInputProfileRef h, double* value, int* status)
{
    return figure("KcInputProfileGetAverageDeltaECMCInGamut", h, value, status,
                  &FitFigures::meanDeltaECmcInGamut, true);
}

bool KcInputProfileGetPercentInAndOutGamut(KcInputProfileRef h, int* inside, int* outside, int* status)
{
    return guardedCall("KcInputProfileGetPercentInAndOutGamut", status, false, [&] {
        // Both pointers are checked before either is written, so a null outside leaves inside
        // untouched.
        requirePointer(inside, "inside");
        requirePointer(outside, "outside");
        const FitFigures& figures = resolve<InputProfile>(h, "input profile").figures();
        *inside = figures.inGamut;
        *outside = figures.outOfGamut;
        return true;
    });
}

void KcInputProfileRelease(KcInputProfileRef h)
{
    // A null handle, such as the result of a failed build, is ignored.
    if (!h)
        return;
    guardedCall("KcInputProfileRelease", nullptr,
                [&] { resolve<InputProfile>(h, "input profile").release(); });
}
