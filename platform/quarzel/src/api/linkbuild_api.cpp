// C entry points of the device-link build.
#include "KcLinkBuild.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/ProgressControl.h"
#include "core/UniString.h"
#include "icc/IccProfile.h"
#include "link/LinkBuilder.h"
#include "link/LinkParams.h"
#include "link/ProfileSequence.h"
#include "printer/BlackGeneration.h"

using namespace quarzel::core;
using quarzel::link::LinkParams;
using quarzel::printer::BlackGeneration;

namespace {

// The setters below go through this function, so a bad parameter handle is reported under the same
// name everywhere.
LinkParams& paramsOf(KcLinkProfileParamsRef params)
{
    return resolve<LinkParams>(params, "link parameters");
}

// A null profile is allowed and gives a default entry, which lets callers describe only one side
// of the link. A handle that is not null must resolve to a profile, and what names it in the
// error.
quarzel::link::SequenceEntry entryOf(KcProfileRef profile, const char* what)
{
    if (!profile)
        return {};
    return quarzel::link::sequenceEntryOf(resolve<quarzel::icc::IccProfile>(profile, what).handle());
}

} // namespace

extern "C" {

// The caller owns the parameter object: create it, fill it through the setters, pass it to
// KcLinkProfileCreate, then release it. The colour spaces are not checked here.
KcLinkProfileParamsRef KcLinkProfileParamsCreate(int sourceColorSpace, int targetColorSpace, int* status)
{
    return guardedCall("KcLinkProfileParamsCreate", status, KcLinkProfileParamsRef(nullptr), [&] {
        return toHandle<KcLinkProfileParamsRef>(
            makeRef<LinkParams>(sourceColorSpace, targetColorSpace).detach());
    });
}

void KcLinkProfileParamsSetGamutMapping(KcLinkProfileParamsRef params, int mapping, int* status)
{
    guardedCall("KcLinkProfileParamsSetGamutMapping", status,
                [&] { paramsOf(params).setGamutMapping(mapping); });
}

// Takes one primary per call and hands it to addPreservedPrimary, so naming several primaries
// takes several calls.
void KcLinkProfileParamsSetPreserveColor(KcLinkProfileParamsRef params, int primary, int* status)
{
    guardedCall("KcLinkProfileParamsSetPreserveColor", status,
                [&] { paramsOf(params).addPreservedPrimary(primary); });
}

void KcLinkProfileParamsSetBlackGeneration(KcLinkProfileParamsRef params, KcBlackGenerationRef generation,
                                           int* status)
{
    guardedCall("KcLinkProfileParamsSetBlackGeneration", status, [&] {
        // Unlike the sequence profiles, the black generation has no null case here: the handle
        // goes straight to resolve.
        paramsOf(params).setBlackGeneration(resolve<BlackGeneration>(generation, "black generation"));
    });
}

void KcLinkProfileParamsSetProfileVersion(KcLinkProfileParamsRef params, int version, int* status)
{
    guardedCall("KcLinkProfileParamsSetProfileVersion", status,
                [&] { paramsOf(params).setProfileVersion(version); });
}

void KcLinkProfileParamsSetTableDimensions(KcLinkProfileParamsRef params, int gridPoints, int* status)
{
    guardedCall("KcLinkProfileParamsSetTableDimensions", status,
                [&] { paramsOf(params).setGridPoints(gridPoints); });
}

void KcLinkProfileParamsSetProfileNames(KcLinkProfileParamsRef params, KcUniStringRef source,
                                        KcUniStringRef target, int* status)
{
    guardedCall("KcLinkProfileParamsSetProfileNames", status, [&] {
        paramsOf(params).setProfileNames(resolve<UniString>(source, "source name").utf16(),
                                         resolve<UniString>(target, "target name").utf16());
    });
}

void KcLinkProfileParamsSetSequenceProfiles(KcLinkProfileParamsRef params, KcProfileRef source,
                                            KcProfileRef target, int* status)
{
    guardedCall("KcLinkProfileParamsSetSequenceProfiles", status, [&] {
        LinkParams& p = paramsOf(params);
        // Both entries are made before setSequenceEntries runs, so a bad target profile cannot
        // leave only the source replaced.
        p.setSequenceEntries(entryOf(source, "source profile"), entryOf(target, "target profile"));
    });
}

// One count serves both arrays, so with n = 24 targets and measured must each hold 24 colour
// handles. Both arrays are resolved before setSource is called, so a bad handle in either leaves
// the source data unchanged.
void KcLinkProfileParamsSetSourceData(KcLinkProfileParamsRef params, const KcColorRef* targets,
                                      const KcColorRef* measured, int n, int* status)
{
    guardedCall("KcLinkProfileParamsSetSourceData", status, [&] {
        paramsOf(params).setSource(resolveArray<Color>(targets, n, "targets"),
                                   resolveArray<Color>(measured, n, "measured"));
    });
}

// Follows the same rules as KcLinkProfileParamsSetSourceData, for the other side of the link; the
// two sides are set by separate calls and may differ in n.
void KcLinkProfileParamsSetTargetData(KcLinkProfileParamsRef params, const KcColorRef* targets,
                                      const KcColorRef* measured, int n, int* status)
{
    guardedCall("KcLinkProfileParamsSetTargetData", status, [&] {
        paramsOf(params).setTarget(resolveArray<Color>(targets, n, "targets"),
                                   resolveArray<Color>(measured, n, "measured"));
    });
}

void KcLinkProfileParamsRelease(KcLinkProfileParamsRef params)
{
    if (!params) {
        return;
    }
    guardedCall("KcLinkProfileParamsRelease", nullptr, [&] { paramsOf(params).release(); });
}

// Works in two steps: buildLink writes the link to outputPath, then the profile is opened from
// that same path and returned. Null can therefore come from either step, and if only the opening
// failed, the build itself had already finished.
KcProfileRef KcLinkProfileCreate(KcLinkProfileParamsRef params, KcUniStringRef outputPath,
                                 KcProgressControlRef progress, int* status)
{
    const bool built = guardedCall("KcLinkProfileCreate", status, false, [&] {
        // Progress control is optional; a null handle becomes a null pointer for buildLink, while
        // any other value must resolve.
        ProgressControl* control =
            progress ? &resolve<ProgressControl>(progress, "progress control") : nullptr;
        quarzel::link::buildLink(paramsOf(params), resolve<UniString>(outputPath, "output path").toQString(),
                                 control);
        return true;
    });
    // Opening is skipped after a failed build, so the status from the build is not overwritten and
    // an older file at that path is not returned as the new link.
    return built ? KcProfileFromPathCreate(outputPath, status) : nullptr;
}

} // extern "C"
