// C entry points of profile facts, attributes, CxF data and editable profiles.
#include "KcColor.h"
#include "KcProfile.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/NameValueMap.h"
#include "core/UniString.h"
#include "icc/EditableProfile.h"
#include "icc/IccProfile.h"
#include "icc/PrivateTags.h"
#include "icc/ProfileFacts.h"

using namespace quarzel::core;
using quarzel::icc::EditableProfile;
using quarzel::icc::IccProfile;

namespace {

// The returned Ref is the sole hold the callers below keep on the opened profile. They use it as a
// temporary, so it lives to the end of the full expression and no longer.
Ref<IccProfile> openPath(KcUniStringRef path)
{
    return IccProfile::open(resolve<UniString>(path, "path").toQString());
}

IccProfile& profileOf(KcProfileRef profile)
{
    return resolve<IccProfile>(profile, "profile");
}

EditableProfile& editableOf(KcEditableICCProfileRef profile)
{
    return resolve<EditableProfile>(profile, "editable profile");
}

} // namespace

extern "C" {

unsigned KcProfileGetVersion(KcProfileRef profile, int* status)
{
    // The number is Little CMS's encoded form, not a plain major version: a 4.2 profile reads as
    // 0x04200000. Zero is the value returned on failure.
    return guardedCall("KcProfileGetVersion", status, 0u,
                       [&] { return unsigned(cmsGetEncodedICCversion(profileOf(profile).handle())); });
}

KcUniStringRef KcProfileGetDescription(KcProfileRef profile, int* status)
{
    return guardedCall("KcProfileGetDescription", status, KcUniStringRef(nullptr), [&] {
        IccProfile& p = profileOf(profile);
        // The string is lent by the profile instead of being detached to the caller, so its handle
        // is tied to the profile, unlike the one from KcProfileGetCxfDataBuffer.
        return toHandle<KcUniStringRef>(p.lend(UniString::fromQString(quarzel::icc::profileDescription(p))));
    });
}

KcDateTime KcProfileGetCreationTime(KcUniStringRef path, int* status)
{
    // A failed call returns a zeroed KcDateTime, so status has to be read before the date is used.
    return guardedCall("KcProfileGetCreationTime", status, KcDateTime{},
                       [&] { return quarzel::icc::creationTime(*openPath(path)); });
}

KcNameValueMapRef KcProfileGetMetaDataMap(KcProfileRef profile, int* status)
{
    return guardedCall("KcProfileGetMetaDataMap", status, KcNameValueMapRef(nullptr), [&] {
        IccProfile& p = profileOf(profile);
        // The map is lent by the profile in the same way as the description, so no reference is
        // detached for the caller.
        return toHandle<KcNameValueMapRef>(p.lend(quarzel::icc::readMetadata(p.handle())));
    });
}

KcUniStringRef KcProfileGetCxfDataBuffer(KcUniStringRef path, int* status)
{
    return guardedCall("KcProfileGetCxfDataBuffer", status, KcUniStringRef(nullptr), [&] {
        // The temporary Ref keeps the profile open until readCxf has returned. Storing the raw
        // handle in a variable first would leave it without an owner on the next line.
        const QString cxf = quarzel::icc::readCxf(openPath(path)->handle());
        // Here the profile is gone once the data is read, so there is nothing to lend from: the
        // caller gets a detached string and releases it.
        return toHandle<KcUniStringRef>(UniString::fromQString(cxf).detach());
    });
}

KcXYZ KcProfileGetWhiteXYZ(KcUniStringRef path, int* status)
{
    // The figure comes from icc::luminance. A failure gives a zeroed KcXYZ, which only status
    // tells apart from a real result.
    return guardedCall("KcProfileGetWhiteXYZ", status, KcXYZ{},
                       [&] { return quarzel::icc::luminance(*openPath(path)); });
}

void KcProfileGetChromaticAdaptation(KcProfileRef profile, double matrix[9], int* status)
{
    guardedCall("KcProfileGetChromaticAdaptation", status, [&] {
        requirePointer(matrix, "matrix");
        // The matrix is worked out in full before the caller's array is touched, so a bad profile
        // handle leaves that array as it was.
        const auto m = quarzel::icc::chromaticAdaptation(profileOf(profile));
        std::copy(m.begin(), m.end(), matrix);
    });
}

int KcIsTagInProfile(KcUniStringRef path, uint32_t signature)
{
    // There is no status parameter, so a profile that cannot be opened and a tag that is absent
    // both come back as 0.
    return guardedCall("KcIsTagInProfile", nullptr, 0, [&] {
        return cmsIsTag(openPath(path)->handle(), cmsTagSignature(signature)) ? 1 : 0;
    });
}

int KcProfileGetContrastRatio(KcUniStringRef path, double* ratio, int* status)
{
    return guardedCall("KcProfileGetContrastRatio", status, 0, [&] {
        // The pointer is checked before the profile is opened, and a result of 1 means that ratio
        // has been written.
        requirePointer(ratio, "ratio");
        *ratio = quarzel::icc::contrastRatio(*openPath(path));
        return 1;
    });
}

void KcProfileGetExtraColorData(KcProfileRef profile, void* /*unused*/, KcColorRef** colours, int* count,
                                int* status)
{
    // The outputs are cleared ahead of the guarded part, so after a failure the caller finds a
    // null array and a count of 0. Each needs its own null test because requirePointer has not run
    // yet.
    if (colours) {
        *colours = nullptr;
    }
    if (count) {
        *count = 0;
    }
    guardedCall("KcProfileGetExtraColorData", status, [&] {
        requirePointer(colours, "colours");
        requirePointer(count, "count");
        // The vector owns the colours while they are being made, so a failure halfway through
        // releases those already created.
        std::vector<Ref<Color>> inks;
        for (const auto& lab : quarzel::icc::extraInkColors(profileOf(profile))) {
            inks.push_back(Color::create(kKcColorSpaceLab, {lab[0], lab[1], lab[2]}));
        }
        // The size is taken first so that it does not depend on what detachToArray leaves in the
        // vector.
        const int n = int(inks.size());
        *colours = detachToArray<KcColorRef>(inks);
        *count = n;
    });
}

KcEditableICCProfileRef KcEditableICCProfileFromPathCreate(KcUniStringRef path, int* status)
{
    return guardedCall("KcEditableICCProfileFromPathCreate", status, KcEditableICCProfileRef(nullptr), [&] {
        const QString file = resolve<UniString>(path, "path").toQString();
        // The detached reference belongs to the caller, who gives it back through
        // KcEditableICCProfileRelease.
        return toHandle<KcEditableICCProfileRef>(EditableProfile::open(file).detach());
    });
}

void KcEditableICCProfileRelease(KcEditableICCProfileRef profile)
{
    // With no status to report to, a handle that does not resolve to an editable profile is passed
    // over in silence.
    if (EditableProfile* p = tryResolve<EditableProfile>(profile)) {
        p->release();
    }
}

KcColorRef* KcEditableICCProfileGetXYZTagValues(KcEditableICCProfileRef profile, uint32_t signature,
                                                int* count, int* status)
{
    // Cleared early so that a failed call pairs its null return with a count of 0.
    if (count) {
        *count = 0;
    }
    return guardedCall("KcEditableICCProfileGetXYZTagValues", status, static_cast<KcColorRef*>(nullptr), [&] {
        requirePointer(count, "count");
        std::vector<Ref<Color>> colours;
        for (const auto& xyz : editableOf(profile).xyzTag(cmsTagSignature(signature))) {
            colours.push_back(Color::create(kKcColorSpaceXYZ, {xyz[0], xyz[1], xyz[2]}));
        }
        const int n = int(colours.size());
        // The count is written after the array exists; a failure in this step keeps the 0 set at
        // the start.
        KcColorRef* array = detachToArray<KcColorRef>(colours);
        *count = n;
        return array;
    });
}

void KcEditableICCProfileSetXYZTagValues(KcEditableICCProfileRef profile, uint32_t signature,
                                         KcColorRef* colours, int count, int* status)
{
    guardedCall("KcEditableICCProfileSetXYZTagValues", status, [&] {
        EditableProfile& p = editableOf(profile);
        const auto values = resolveArray<Color>(colours, count, "colours");
        // The size test comes first because values[0] does not exist for an empty array. Counts of
        // 0 and 2 fail here, and so does a single Lab colour.
        if (values.size() != 1 || values[0]->space() != kKcColorSpaceXYZ) {
            fail(PR_BAD_PARAMETER, "an XYZ tag takes exactly one XYZ colour");
        }
        const auto& c = values[0]->coordinates();
        p.setXyzTag(cmsTagSignature(signature), {c[0], c[1], c[2]});
    });
}

void KcEditableICCProfileSetMetaDataMap(KcEditableICCProfileRef profile, KcNameValueMapRef map, int* status)
{
    // Both handles are resolved before setMetadata starts, so a bad map handle leaves the profile
    // unchanged.
    guardedCall("KcEditableICCProfileSetMetaDataMap", status,
                [&] { editableOf(profile).setMetadata(resolve<NameValueMap>(map, "map")); });
}

void KcEditableICCProfileSetCxfData(KcEditableICCProfileRef profile, KcUniStringRef cxf, int* status)
{
    guardedCall("KcEditableICCProfileSetCxfData", status,
                [&] { editableOf(profile).setCxf(resolve<UniString>(cxf, "cxf").toQString()); });
}

void KcEditableICCProfileSaveToPath(KcEditableICCProfileRef profile, KcUniStringRef path, int* status)
{
    // The destination is given with each save and is not taken from the path the profile was
    // opened from.
    guardedCall("KcEditableICCProfileSaveToPath", status,
                [&] { editableOf(profile).save(resolve<UniString>(path, "path").toQString()); });
}

} // extern "C"
