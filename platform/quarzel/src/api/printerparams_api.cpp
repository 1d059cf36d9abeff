// C entry points of printer-profile parameters and their brightener data.
#include "KcPrinterParams.h"
#include "KcStatus.h"
#include "api/PrinterParamsHandle.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/NameValueMap.h"
#include "core/UniString.h"
#include "params/OBCParams.h"
#include "params/PrinterParams.h"

#include <string>

using namespace quarzel::core;
using quarzel::params::OBCParams;
using quarzel::params::PrinterParams;
using quarzel::params::ProfileParams;

namespace {

// Shared by the OBC entry points below, so a bad handle gives the same message in each of them.
OBCParams& obcOf(KcProfileOBCParamsRef obc)
{
    return resolve<OBCParams>(obc, "OBC parameters");
}

// Both bounds are allowed. The test is written as a negated "inside" because comparisons with NaN
// are false: NaN fails here, whereas "value < low || value > high" would let it through.
void requireRange(double value, double low, double high, const char* what)
{
    if (!(value >= low && value <= high)) {
        fail(PR_OUT_OF_RANGE, std::string(what) + " out of range: " + std::to_string(value));
    }
}

// For settings whose legal values are separate codes and not a range. It returns at the first
// match, so reaching the end of the loop means the value is not in the list.
void requireOneOf(int value, std::initializer_list<int> allowed, const char* what)
{
    for (int candidate : allowed) {
        if (value == candidate) {
            return;
        }
    }
    fail(PR_OUT_OF_RANGE, std::string(what) + " not supported: " + std::to_string(value));
}

// Takes a reference to each colour, so the lists stored in the OBC parameters stay valid after the
// caller releases its handles. The argument name only serves the error message.
OBCParams::Colors colorsOf(const KcColorRef* array, int count, const char* argument)
{
    OBCParams::Colors colors;
    for (Color* color : resolveArray<Color>(array, count, argument)) {
        colors.push_back(Ref<Color>::share(color));
    }
    return colors;
}

// A null output pointer means that the caller does not want that array; the others are still
// filled.
void setOutput(KcColorRef** out, KcColorRef* value)
{
    if (out) {
        *out = value;
    }
}

// Common body of the plain getters. Value cannot be deduced from the arguments and is named at
// each call. Its value-initialised form, 0 for int and 0.0 for double, is the fallback, so a
// caller who must tell a stored 0 from a failure has to look at the status.
template <class Value, class Getter>
Value readPrinter(const char* call, KcProfileParamsRef params, int* status, Getter getter)
{
    return guardedCall(call, status, Value{}, [&] { return getter(quarzel::api::printerParamsOf(params)); });
}

} // namespace

extern "C" {

KcProfileParamsRef KcProfilePrinterParamsCreate(int* status)
{
    return guardedCall("KcProfilePrinterParamsCreate", status, KcProfileParamsRef(nullptr), [] {
        // The cast to the base comes before the handle is made, because the handle is read back as
        // ProfileParams elsewhere and has to carry that pointer. detach passes the one reference
        // to the caller, who gives it back through KcProfilePrinterParamsRelease.
        return toHandle<KcProfileParamsRef>(static_cast<ProfileParams*>(makeRef<PrinterParams>().detach()));
    });
}

void KcProfilePrinterParamsRelease(KcProfileParamsRef params)
{
    // Null is accepted and ignored, so clean-up code needs no test of its own.
    if (!params) {
        return;
    }
    guardedCall("KcProfilePrinterParamsRelease", nullptr,
                [&] { quarzel::api::printerParamsOf(params).release(); });
}

void KcProfilePrinterParamsSetProfileVersion(KcProfileParamsRef params, int version, int* status)
{
    guardedCall("KcProfilePrinterParamsSetProfileVersion", status, [&] {
        PrinterParams& p = quarzel::api::printerParamsOf(params);
        requireOneOf(version, {0, 2, 4}, "profile version");
        // Version 0 asks for the default and is stored as 4, so after a set with 0 the getter
        // returns 4, not 0.
        p.profileVersion = version == 0 ? 4 : version;
    });
}

int KcProfilePrinterParamsGetProfileVersion(KcProfileParamsRef params, int* status)
{
    return readPrinter<int>("KcProfilePrinterParamsGetProfileVersion", params, status,
                            [](const PrinterParams& p) { return p.profileVersion; });
}

void KcProfilePrinterParamsSetColorSpace(KcProfileParamsRef params, int colorSpace, int* status)
{
    guardedCall("KcProfilePrinterParamsSetColorSpace", status, [&] {
        PrinterParams& p = quarzel::api::printerParamsOf(params);
        // The accepted printer spaces. 13 to 16 are also the numbers KcProfileCmykPlusNCreate uses
        // for 5 to 8 inks.
        requireOneOf(colorSpace, {5, 9, 13, 14, 15, 16, 29}, "printer colour space");
        p.colorSpace = colorSpace;
    });
}

int KcProfilePrinterParamsGetColorSpace(KcProfileParamsRef params, int* status)
{
    return readPrinter<int>("KcProfilePrinterParamsGetColorSpace", params, status,
                            [](const PrinterParams& p) { return p.colorSpace; });
}

// Defines a setter and getter pair for one tone setting. Name goes into the function names and
// into the call name given to guardedCall, and field is both the member and, as a string, the
// subject of the error text: a contrast of 120 fails with "contrast out of range: 120.000000". The
// check precedes the assignment, so a rejected value leaves the old one.
#define KC_TONE_SETTING(Name, field)                                                                         \
    void KcProfilePrinterParamsSet##Name(KcProfileParamsRef params, double value, int* status)               \
    {                                                                                                        \
        guardedCall("KcProfilePrinterParamsSet" #Name, status, [&] {                                         \
            PrinterParams& p = quarzel::api::printerParamsOf(params);                                        \
            requireRange(value, 0.0, 100.0, #field);                                                         \
            p.field = value;                                                                                 \
        });                                                                                                  \
    }                                                                                                        \
    double KcProfilePrinterParamsGet##Name(KcProfileParamsRef params, int* status)                           \
    {                                                                                                        \
        return readPrinter<double>("KcProfilePrinterParamsGet" #Name, params, status,                        \
                                   [](const PrinterParams& p) { return p.field; });                          \
    }

// Each line expands to two complete functions, so no semicolon follows. A further setting on the 0
// to 100 scale needs one more line here and a double member of that name in PrinterParams.
KC_TONE_SETTING(Saturation, saturation)
KC_TONE_SETTING(Smoothness, smoothness)
KC_TONE_SETTING(Contrast, contrast)
KC_TONE_SETTING(NeutralizeGray, neutralizeGray)

#undef KC_TONE_SETTING

void KcProfilePrinterParamsSetTableBitDepth(KcProfileParamsRef params, int bits, int* status)
{
    guardedCall("KcProfilePrinterParamsSetTableBitDepth", status, [&] {
        PrinterParams& p = quarzel::api::printerParamsOf(params);
        // Only these two depths pass. settingsOfSource stores the same two numbers when it reads
        // the depth from an existing profile.
        requireOneOf(bits, {8, 16}, "table bit depth");
        p.tableBitDepth = bits;
    });
}

int KcProfilePrinterParamsGetTableBitDepth(KcProfileParamsRef params, int* status)
{
    return readPrinter<int>("KcProfilePrinterParamsGetTableBitDepth", params, status,
                            [](const PrinterParams& p) { return p.tableBitDepth; });
}

void KcProfilePrinterParamsSetTableSizeAToBWithEnum(KcProfileParamsRef params, int size, int* status)
{
    guardedCall("KcProfilePrinterParamsSetTableSizeAToBWithEnum", status, [&] {
        PrinterParams& p = quarzel::api::printerParamsOf(params);
        // The value is a size code, not a number of grid points. settingsOfSource translates the
        // grid points of a source profile into these codes, so both places have to agree on what a
        // code means.
        requireOneOf(size, {1, 2, 3, 4, 5}, "table size");
        p.tableSizeAToB = size;
    });
}

void KcProfilePrinterParamsSetTableSizeBToAWithEnum(KcProfileParamsRef params, int size, int* status)
{
    guardedCall("KcProfilePrinterParamsSetTableSizeBToAWithEnum", status, [&] {
        PrinterParams& p = quarzel::api::printerParamsOf(params);
        // The same codes as for the forward table, kept in a separate member so that the two
        // directions can differ in size.
        requireOneOf(size, {1, 2, 3, 4, 5}, "table size");
        p.tableSizeBToA = size;
    });
}

int KcProfilePrinterParamsGetTableSizeAToBEnum(KcProfileParamsRef params, int* status)
{
    return readPrinter<int>("KcProfilePrinterParamsGetTableSizeAToBEnum", params, status,
                            [](const PrinterParams& p) { return p.tableSizeAToB; });
}

int KcProfilePrinterParamsGetTableSizeBToAEnum(KcProfileParamsRef params, int* status)
{
    return readPrinter<int>("KcProfilePrinterParamsGetTableSizeBToAEnum", params, status,
                            [](const PrinterParams& p) { return p.tableSizeBToA; });
}

void KcProfilePrinterParamsSetChromaticAdaptation(KcProfileParamsRef params, int method, int* status)
{
    guardedCall("KcProfilePrinterParamsSetChromaticAdaptation", status, [&] {
        PrinterParams& p = quarzel::api::printerParamsOf(params);
        // -1 is a legal choice here, so a negative method must not be taken for an error value.
        requireOneOf(method, {-1, 2, 3, 4, 5}, "chromatic adaptation");
        p.chromaticAdaptation = method;
    });
}

int KcProfilePrinterParamsGetChromaticAdaptation(KcProfileParamsRef params, int* status)
{
    return readPrinter<int>("KcProfilePrinterParamsGetChromaticAdaptation", params, status,
                            [](const PrinterParams& p) { return p.chromaticAdaptation; });
}

void KcProfilePrinterParamsSetGeometry(KcProfileParamsRef params, int geometry, int* status)
{
    guardedCall("KcProfilePrinterParamsSetGeometry", status, [&] {
        PrinterParams& p = quarzel::api::printerParamsOf(params);
        // The list holds a single code, so the setter accepts 0 and rejects every other geometry.
        requireOneOf(geometry, {0}, "measurement geometry");
        p.geometry = geometry;
    });
}

int KcProfilePrinterParamsGetGeometry(KcProfileParamsRef params, int* status)
{
    return readPrinter<int>("KcProfilePrinterParamsGetGeometry", params, status,
                            [](const PrinterParams& p) { return p.geometry; });
}

void KcProfilePrinterParamsSetCustomAttributes(KcProfileParamsRef params, KcNameValueMapRef map, int* status)
{
    guardedCall("KcProfilePrinterParamsSetCustomAttributes", status, [&] {
        // Resolved as the base type without the printer check, since custom attributes are set on
        // ProfileParams itself.
        ProfileParams& p = resolve<ProfileParams>(params, "profile parameters");
        // Passes on a shared reference to the caller's map, whereas the OBC attributes further
        // down are handed over as a copy.
        p.setCustomAttributes(Ref<NameValueMap>::share(&resolve<NameValueMap>(map, "map")));
    });
}

KcNameValueMapRef KcProfilePrinterParamsGetCustomAttributes(KcProfileParamsRef params, int* status)
{
    return guardedCall("KcProfilePrinterParamsGetCustomAttributes", status, KcNameValueMapRef(nullptr), [&] {
        // No copy is made and nothing is detached for the caller, in contrast to
        // KcProfileOBCParamsCopyOBCCustomAttributes.
        return toHandle<KcNameValueMapRef>(
            resolve<ProfileParams>(params, "profile parameters").customAttributes());
    });
}

void KcProfilePrinterParamsSetExtraColorNames(KcProfileParamsRef params, const KcUniStringRef* names,
                                              int count, int* status)
{
    guardedCall("KcProfilePrinterParamsSetExtraColorNames", status, [&] {
        PrinterParams& p = quarzel::api::printerParamsOf(params);
        // The count is checked before the array is read. The upper bound matches the four extra
        // ink numbers that the ink generation calls accept.
        if (count < 1 || count > 4) {
            fail(PR_BAD_PARAMETER,
                 "KcProfilePrinterParamsSetAdditionalColors: 1 to 4 extra colour names expected, got " +
                     std::to_string(count));
        }
        // The names are gathered in a local list and moved into the parameters at the end. If one
        // handle in the array is bad, the call fails before the move and the earlier names stay
        // complete.
        std::vector<std::u16string> copied;
        for (UniString* name : resolveArray<UniString>(names, count, "names")) {
            copied.push_back(name->utf16());
        }
        // The new list replaces the old one and is not appended: after setting three names and
        // then one, a single name is left.
        p.extraColorNames = std::move(copied);
    });
}

void KcProfilePrinterParamsSetEnableCxfData(KcProfileParamsRef params, bool enable, int* status)
{
    guardedCall("KcProfilePrinterParamsSetEnableCxfData", status,
                [&] { quarzel::api::printerParamsOf(params).enableCxfData = enable; });
}

void KcProfilePrinterParamsSetOBCParams(KcProfileParamsRef params, KcProfileOBCParamsRef obc, int* status)
{
    guardedCall("KcProfilePrinterParamsSetOBCParams", status, [&] {
        PrinterParams& p = quarzel::api::printerParamsOf(params);
        // Shared, not copied, so the caller may release its OBC handle after this call and the
        // parameters still hold the object. The handle is resolved before setOBCParams runs, so a
        // bad one does not disturb the data set earlier.
        p.setOBCParams(Ref<OBCParams>::share(&obcOf(obc)));
    });
}

KcProfileOBCParamsRef KcProfilePrinterParamsGetOBCParams(KcProfileParamsRef params, int* status)
{
    return guardedCall("KcProfilePrinterParamsGetOBCParams", status, KcProfileOBCParamsRef(nullptr), [&] {
        // The object may be missing, as nothing needs to have been set. The check turns that into
        // PR_ID_NOT_FOUND, so a null result always comes with a reason in the status.
        OBCParams* obc = quarzel::api::printerParamsOf(params).obcParams();
        if (!obc) {
            fail(PR_ID_NOT_FOUND, "the printer parameters carry no OBC parameters");
        }
        // The handle stands for the very object the parameters hold. No reference is detached for
        // the caller as in KcProfileOBCParamsCreate, so there is none to give back.
        return toHandle<KcProfileOBCParamsRef>(obc);
    });
}

KcProfileOBCParamsRef KcProfileOBCParamsCreate(int* status)
{
    // The caller starts with the only reference and ends it with KcProfileOBCParamsRelease.
    // Handing the object to printer parameters adds a second one, so the two may be released in
    // either order.
    return guardedCall("KcProfileOBCParamsCreate", status, KcProfileOBCParamsRef(nullptr),
                       [] { return toHandle<KcProfileOBCParamsRef>(makeRef<OBCParams>().detach()); });
}

void KcProfileOBCParamsRelease(KcProfileOBCParamsRef obc)
{
    if (!obc) {
        return;
    }
    guardedCall("KcProfileOBCParamsRelease", nullptr, [&] { obcOf(obc).release(); });
}

void KcProfileOBCParamsSetGrayPatches(KcProfileOBCParamsRef obc, const KcColorRef* targets,
                                      const KcColorRef* m2, const KcColorRef* m0, int count, int* status)
{
    guardedCall("KcProfileOBCParamsSetGrayPatches", status, [&] {
        OBCParams& o = obcOf(obc);
        // The C signature takes m2 before m0, but setGrayPatches takes M0 first, so the arguments
        // change places here. The getter below lists m0 before m2; keep these orders in mind when
        // touching any of them. One count serves the three arrays, so the lists have equal length.
        o.setGrayPatches(colorsOf(targets, count, "targets"), colorsOf(m0, count, "M0 measurements"),
                         colorsOf(m2, count, "M2 measurements"));
    });
}

void KcProfileOBCParamsGetGrayPatches(KcProfileOBCParamsRef obc, KcColorRef** targets, KcColorRef** m0,
                                      KcColorRef** m2, int* count, int* status)
{
    // Cleared outside the guarded call, so that a caller who ignores the status finds 0 patches
    // after a bad handle and does not loop over arrays that were never set.
    if (count) {
        *count = 0;
    }
    guardedCall("KcProfileOBCParamsGetGrayPatches", status, [&] {
        OBCParams& o = obcOf(obc);
        // Unlike the three arrays, count is required, as without it their length would be unknown.
        // The test stands before the first output is written.
        requirePointer(count, "count");
        // The targets decide for all three arrays: without targets each output becomes null and
        // the count stays 0. The arrays come from the OBC object itself, with no copy made for the
        // caller.
        const bool empty = o.grayTargets().empty();
        setOutput(targets, empty ? nullptr : o.grayTargetHandles());
        setOutput(m0, empty ? nullptr : o.grayM0Handles());
        setOutput(m2, empty ? nullptr : o.grayM2Handles());
        *count = int(o.grayTargets().size());
    });
}

void KcProfileOBCParamsSetMeasuredUVSpectrals(KcProfileOBCParamsRef obc, const KcColorRef* m0,
                                              const KcColorRef* m2, int count, int* status)
{
    guardedCall("KcProfileOBCParamsSetMeasuredUVSpectrals", status, [&] {
        OBCParams& o = obcOf(obc);
        // Here both the C signature and the method take M0 first, so nothing is swapped. Each
        // entry is paired with the entry of the same index in the other list.
        o.setMeasuredUVSpectrals(colorsOf(m0, count, "M0 spectra"), colorsOf(m2, count, "M2 spectra"));
    });
}

void KcProfileOBCParamsGetMeasuredUVSpectrals(KcProfileOBCParamsRef obc, KcColorRef** m0, KcColorRef** m2,
                                              int* count, int* status)
{
    // As for the grey patches, the count is valid even when the handle is not.
    if (count) {
        *count = 0;
    }
    guardedCall("KcProfileOBCParamsGetMeasuredUVSpectrals", status, [&] {
        OBCParams& o = obcOf(obc);
        requirePointer(count, "count");
        // The M0 list stands for both, which holds because the setter fills the two lists with the
        // same count.
        const bool empty = o.uvM0().empty();
        setOutput(m0, empty ? nullptr : o.uvM0Handles());
        setOutput(m2, empty ? nullptr : o.uvM2Handles());
        *count = int(o.uvM0().size());
    });
}

void KcProfileOBCParamsSetOBCCustomAttributes(KcProfileOBCParamsRef obc, KcNameValueMapRef map, int* status)
{
    guardedCall("KcProfileOBCParamsSetOBCCustomAttributes", status, [&] {
        OBCParams& o = obcOf(obc);
        // A copy is stored, so later changes to the caller's map do not reach the OBC parameters.
        o.setAttributes(resolve<NameValueMap>(map, "map").copy());
    });
}

KcNameValueMapRef KcProfileOBCParamsCopyOBCCustomAttributes(KcProfileOBCParamsRef obc, int* status)
{
    return guardedCall("KcProfileOBCParamsCopyOBCCustomAttributes", status, KcNameValueMapRef(nullptr), [&] {
        const NameValueMap* attributes = obcOf(obc).attributes();
        // Attributes are optional; asking for them before any were set is reported as
        // PR_ID_NOT_FOUND.
        if (!attributes) {
            fail(PR_ID_NOT_FOUND, "the OBC parameters carry no attributes");
        }
        // The caller gets a map of its own to change and release, and the stored one is not
        // affected.
        return toHandle<KcNameValueMapRef>(attributes->copy().detach());
    });
}

} // extern "C"
