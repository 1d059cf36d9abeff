// C entry points of display-profile parameters.
#include "KcDisplayParams.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/NameValueMap.h"
#include "core/UniString.h"
#include "params/DisplayParams.h"

using namespace quarzel::core;
using quarzel::params::DisplayParams;
using quarzel::params::ProfileParams;

namespace {

// Narrows the shared parameter handle to display parameters and fails for printer ones. The
// reference points at the caller's own object, so a setter reached through it takes effect there
// at once.
DisplayParams& display(KcProfileParamsRef p)
{
    DisplayParams* params = resolve<ProfileParams>(p, "parameters").asDisplay();
    if (!params) {
        fail(PR_INVALID_HANDLE, "printer parameters where display parameters are needed");
    }
    return *params;
}

// Setters of one argument: the shim resolves, the parameters check.
template <class Value, class Setter>
void set(const char* call, KcProfileParamsRef p, Value value, int* status, Setter setter)
{
    // The setter is a member pointer applied to the resolved object. Resolving happens inside the
    // lambda, so a bad handle becomes a status and the setter is not called.
    guardedCall(call, status, [&] { (display(p).*setter)(value); });
}

// Result has to be named by the caller, as it appears in no argument; the getter's own return type
// is converted to it, which suits getters that return an enum to a C function returning int.
template <class Result, class Getter>
Result get(const char* call, KcProfileParamsRef p, int* status, Getter getter)
{
    // The failure value is Result{}, which means 0.0, 0 or false. These can be real settings as
    // well, so callers should look at the status before using the value.
    return guardedCall(call, status, Result{}, [&] { return Result((display(p).*getter)()); });
}

// Makes an output optional: a null pointer is skipped and is no error.
template <class Out> void give(Out* out, Out value)
{
    if (out) {
        *out = value;
    }
}

// Builds a new string that the caller owns.
KcUniStringRef newName(const DisplayParams::Measured& measured)
{
    // Null means that nothing was measured, which takes both a missing colour and an empty name. A
    // measurement with a colour but no name still yields a string, an empty one, so the caller can
    // tell it from no measurement.
    if (!measured.colour && measured.name.empty()) {
        return nullptr;
    }
    return toHandle<KcUniStringRef>(makeRef<UniString>(measured.name).detach());
}

// Hands out a copy, so releasing or changing it does not touch the colour kept in the parameters.
// Without a measured colour the result is null.
KcColorRef newColour(const DisplayParams::Measured& measured)
{
    return measured.colour ? toHandle<KcColorRef>(measured.colour->copy().detach()) : nullptr;
}

} // namespace

extern "C" {

KcProfileParamsRef KcProfileDisplayParamsCreate(int* status)
{
    // The new parameters leave as a general KcProfileParamsRef, which is why the functions below
    // have to check the kind again through display().
    return guardedCall("KcProfileDisplayParamsCreate", status, KcProfileParamsRef(nullptr),
                       [] { return toHandle<KcProfileParamsRef>(DisplayParams::create().detach()); });
}

void KcProfileDisplayParamsRelease(KcProfileParamsRef params)
{
    // Null is accepted and does nothing; it must be caught before display(), which would try to
    // resolve it.
    if (!params) {
        return;
    }
    // Goes through display(), so a handle to printer parameters is refused and its reference
    // stays. With no status argument the refusal is silent.
    guardedCall("KcProfileDisplayParamsRelease", nullptr, [&] { display(params).release(); });
}

// This and the similar setters below differ in the call name and the member they pass to set().
// The name string must match the function, since it is what guardedCall is given to identify the
// call.
void KcProfileDisplayParamsSetContrastRatio(KcProfileParamsRef p, double ratio, int* status)
{
    set("KcProfileDisplayParamsSetContrastRatio", p, ratio, status, &DisplayParams::setContrastRatio);
}

void KcProfileDisplayParamsSetBlackLuminance(KcProfileParamsRef p, double luminance, int* status)
{
    set("KcProfileDisplayParamsSetBlackLuminance", p, luminance, status, &DisplayParams::setBlackLuminance);
}

void KcProfileDisplayParamsSetAmbient(KcProfileParamsRef p, double lux, int* status)
{
    set("KcProfileDisplayParamsSetAmbient", p, lux, status, &DisplayParams::setAmbient);
}

void KcProfileDisplayParamsSetTargetLuminosity(KcProfileParamsRef p, double luminance, int* status)
{
    set("KcProfileDisplayParamsSetTargetLuminosity", p, luminance, status,
        &DisplayParams::setTargetLuminosity);
}

void KcProfileDisplayParamsSetGamma(KcProfileParamsRef p, double gamma, int* status)
{
    set("KcProfileDisplayParamsSetGamma", p, gamma, status, &DisplayParams::setGamma);
}

// The plain getters are the mirror of the setters: one member pointer passed to get(), and 0.0 on
// failure.
double KcProfileDisplayParamsGetContrastRatio(KcProfileParamsRef p, int* status)
{
    return get<double>("KcProfileDisplayParamsGetContrastRatio", p, status, &DisplayParams::contrastRatio);
}

double KcProfileDisplayParamsGetBlackLuminance(KcProfileParamsRef p, int* status)
{
    return get<double>("KcProfileDisplayParamsGetBlackLuminance", p, status, &DisplayParams::blackLuminance);
}

double KcProfileDisplayParamsGetAmbient(KcProfileParamsRef p, int* status)
{
    return get<double>("KcProfileDisplayParamsGetAmbient", p, status, &DisplayParams::ambient);
}

double KcProfileDisplayParamsGetTargetLuminosity(KcProfileParamsRef p, int* status)
{
    return get<double>("KcProfileDisplayParamsGetTargetLuminosity", p, status,
                       &DisplayParams::targetLuminosity);
}

double KcProfileDisplayParamsGetGamma(KcProfileParamsRef p, int* status)
{
    return get<double>("KcProfileDisplayParamsGetGamma", p, status, &DisplayParams::gamma);
}

// The int settings take the same route as the doubles; Value is deduced as int from the argument.
void KcProfileDisplayParamsSetNumIterativeGridPoints(KcProfileParamsRef p, int points, int* status)
{
    set("KcProfileDisplayParamsSetNumIterativeGridPoints", p, points, status,
        &DisplayParams::setIterativeGridPoints);
}

void KcProfileDisplayParamsSetNumInitialPatchSet(KcProfileParamsRef p, int patches, int* status)
{
    set("KcProfileDisplayParamsSetNumInitialPatchSet", p, patches, status,
        &DisplayParams::setInitialPatchSet);
}

void KcProfileDisplayParamsSetProfileVersion(KcProfileParamsRef p, int version, int* status)
{
    set("KcProfileDisplayParamsSetProfileVersion", p, version, status, &DisplayParams::setProfileVersion);
}

void KcProfileDisplayParamsSetChromaticAdaptation(KcProfileParamsRef p, int method, int* status)
{
    set("KcProfileDisplayParamsSetChromaticAdaptation", p, method, status,
        &DisplayParams::setChromaticAdaptation);
}

// The kind arrives as a bare int and is passed on without translation, as are the other type
// settings here, so the numbering is the one DisplayParams uses.
void KcProfileDisplayParamsSetProfileType(KcProfileParamsRef p, int type, int* status)
{
    set("KcProfileDisplayParamsSetProfileType", p, type, status, &DisplayParams::setProfileType);
}

void KcProfileDisplayParamsSetDisplayType(KcProfileParamsRef p, int type, int* status)
{
    set("KcProfileDisplayParamsSetDisplayType", p, type, status, &DisplayParams::setDisplayType);
}

void KcProfileDisplayParamsSetLuminanceType(KcProfileParamsRef p, int type, int* status)
{
    set("KcProfileDisplayParamsSetLuminanceType", p, type, status, &DisplayParams::setLuminanceType);
}

// One of several ways to state the white point, next to a CIE illuminant, the native white, Yxy
// and Yu'v' coordinates. The temperature is a whole number of kelvin, for example 6500.
void KcProfileDisplayParamsSetWhitePointDaylightTemp(KcProfileParamsRef p, int kelvin, int* status)
{
    set("KcProfileDisplayParamsSetWhitePointDaylightTemp", p, kelvin, status,
        &DisplayParams::setDaylightWhite);
}

void KcProfileDisplayParamsSetWhitePointCIEIlluminant(KcProfileParamsRef p, int illuminant, int* status)
{
    set("KcProfileDisplayParamsSetWhitePointCIEIlluminant", p, illuminant, status,
        &DisplayParams::setCieIlluminantWhite);
}

int KcProfileDisplayParamsGetNumIterativeGridPoints(KcProfileParamsRef p, int* status)
{
    return get<int>("KcProfileDisplayParamsGetNumIterativeGridPoints", p, status,
                    &DisplayParams::iterativeGridPoints);
}

int KcProfileDisplayParamsGetNumInitialPatchSet(KcProfileParamsRef p, int* status)
{
    return get<int>("KcProfileDisplayParamsGetNumInitialPatchSet", p, status,
                    &DisplayParams::initialPatchSet);
}

int KcProfileDisplayParamsGetProfileVersion(KcProfileParamsRef p, int* status)
{
    return get<int>("KcProfileDisplayParamsGetProfileVersion", p, status, &DisplayParams::profileVersion);
}

int KcProfileDisplayParamsGetChromaticAdaptation(KcProfileParamsRef p, int* status)
{
    return get<int>("KcProfileDisplayParamsGetChromaticAdaptation", p, status,
                    &DisplayParams::chromaticAdaptation);
}

int KcProfileDisplayParamsGetProfileType(KcProfileParamsRef p, int* status)
{
    return get<int>("KcProfileDisplayParamsGetProfileType", p, status, &DisplayParams::profileType);
}

int KcProfileDisplayParamsGetDisplayType(KcProfileParamsRef p, int* status)
{
    return get<int>("KcProfileDisplayParamsGetDisplayType", p, status, &DisplayParams::displayType);
}

int KcProfileDisplayParamsGetLuminanceType(KcProfileParamsRef p, int* status)
{
    return get<int>("KcProfileDisplayParamsGetLuminanceType", p, status, &DisplayParams::luminanceType);
}

// Returns the stored temperature alone. KcProfileDisplayParamsGetWhitePointType reports the kind
// of white point, so a caller should ask that first to know which of the white point getters
// applies.
int KcProfileDisplayParamsGetWhitePointDaylightTemp(KcProfileParamsRef p, int* status)
{
    return get<int>("KcProfileDisplayParamsGetWhitePointDaylightTemp", p, status,
                    &DisplayParams::daylightKelvin);
}

int KcProfileDisplayParamsGetWhitePointCIEIlluminant(KcProfileParamsRef p, int* status)
{
    return get<int>("KcProfileDisplayParamsGetWhitePointCIEIlluminant", p, status,
                    &DisplayParams::cieIlluminant);
}

int KcProfileDisplayParamsGetWhitePointType(KcProfileParamsRef p, int* status)
{
    return get<int>("KcProfileDisplayParamsGetWhitePointType", p, status, &DisplayParams::whitePointType);
}

// The gamma can come from a number, the sRGB curve, the native response or five curve parameters;
// this tells the kinds apart, which the number from KcProfileDisplayParamsGetGamma does not.
int KcProfileDisplayParamsGetGammaType(KcProfileParamsRef p, int* status)
{
    return get<int>("KcProfileDisplayParamsGetGammaType", p, status, &DisplayParams::gammaType);
}

void KcProfileDisplayParamsSetHitTargetLuminosity(KcProfileParamsRef p, bool hit, int* status)
{
    set("KcProfileDisplayParamsSetHitTargetLuminosity", p, hit, status,
        &DisplayParams::setHitTargetLuminosity);
}

void KcProfileDisplayParamsSetUseCIECAM02(KcProfileParamsRef p, bool use, int* status)
{
    set("KcProfileDisplayParamsSetUseCIECAM02", p, use, status, &DisplayParams::setUseCiecam02);
}

void KcProfileDisplayParamsSetHasInternalLUTs(KcProfileParamsRef p, bool has, int* status)
{
    set("KcProfileDisplayParamsSetHasInternalLUTs", p, has, status, &DisplayParams::setHasInternalLuts);
}

void KcProfileDisplayParamsSetApplyLinearVideoLuts(KcProfileParamsRef p, bool apply, int* status)
{
    set("KcProfileDisplayParamsSetApplyLinearVideoLuts", p, apply, status,
        &DisplayParams::setApplyLinearVideoLuts);
}

// False is also returned on failure, so an unset flag and a bad handle look the same without the
// status.
bool KcProfileDisplayParamsGetHitTargetLuminosity(KcProfileParamsRef p, int* status)
{
    return get<bool>("KcProfileDisplayParamsGetHitTargetLuminosity", p, status,
                     &DisplayParams::hitTargetLuminosity);
}

bool KcProfileDisplayParamsGetUseCIECAM02(KcProfileParamsRef p, int* status)
{
    return get<bool>("KcProfileDisplayParamsGetUseCIECAM02", p, status, &DisplayParams::useCiecam02);
}

bool KcProfileDisplayParamsGetHasInternalLUTs(KcProfileParamsRef p, int* status)
{
    return get<bool>("KcProfileDisplayParamsGetHasInternalLUTs", p, status, &DisplayParams::hasInternalLuts);
}

bool KcProfileDisplayParamsGetApplyLinearVideoLuts(KcProfileParamsRef p, int* status)
{
    return get<bool>("KcProfileDisplayParamsGetApplyLinearVideoLuts", p, status,
                     &DisplayParams::applyLinearVideoLuts);
}

// The sRGB, native gamma and native white setters carry no value, so they call guardedCall
// directly; set() needs one argument to pass on.
void KcProfileDisplayParamsSetSRGBGamma(KcProfileParamsRef p, int* status)
{
    guardedCall("KcProfileDisplayParamsSetSRGBGamma", status, [&] { display(p).setSrgbGamma(); });
}

void KcProfileDisplayParamsSetNativeGamma(KcProfileParamsRef p, int* status)
{
    guardedCall("KcProfileDisplayParamsSetNativeGamma", status, [&] { display(p).setNativeGamma(); });
}

void KcProfileDisplayParamsSetNativeWhitePoint(KcProfileParamsRef p, int* status)
{
    guardedCall("KcProfileDisplayParamsSetNativeWhitePoint", status, [&] { display(p).setNativeWhite(); });
}

void KcProfileDisplayParamsSetCustomGamma(KcProfileParamsRef p, double gamma, double a, double b, double c,
                                          double d, int* status)
{
    guardedCall("KcProfileDisplayParamsSetCustomGamma", status, [&] {
        // The values are matched by position to the curve's fields: gamma, a, b, c, d. All are
        // doubles, so a changed order would compile and give a different curve.
        display(p).setCustomGamma({gamma, a, b, c, d});
    });
}

// Unlike the measured getters further down, this one requires all five outputs.
void KcProfileDisplayParamsGetCustomGamma(KcProfileParamsRef p, double* gamma, double* a, double* b,
                                          double* c, double* d, int* status)
{
    guardedCall("KcProfileDisplayParamsGetCustomGamma", status, [&] {
        const DisplayParams::CustomGamma& curve = display(p).customGamma();
        // The pointers are checked in a loop of their own before the first value is written, so
        // one null pointer fails the call with the other outputs unchanged.
        for (const double* out : {gamma, a, b, c, d}) {
            requirePointer(out, "curve parameter");
        }
        *gamma = curve.gamma;
        *a = curve.a;
        *b = curve.b;
        *c = curve.c;
        *d = curve.d;
    });
}

// Luminance comes first, then the chromaticity. A D65 white of 100 cd/m2 is Y = 100, x = 0.3127, y
// = 0.3290, and KcProfileDisplayParamsGetWhiteYxy reads it back from indices 0, 1 and 2.
void KcProfileDisplayParamsSetWhiteYxy(KcProfileParamsRef p, double Y, double x, double y, int whiteType,
                                       int* status)
{
    guardedCall("KcProfileDisplayParamsSetWhiteYxy", status, [&] {
        display(p).setWhiteYxy({Y, x, y}, whiteType);
    });
}

void KcProfileDisplayParamsGetWhiteYxy(KcProfileParamsRef p, double* Y, double* x, double* y, int* status)
{
    guardedCall("KcProfileDisplayParamsGetWhiteYxy", status, [&] {
        const auto& yxy = display(p).whiteYxy();
        // As with the custom gamma, the outputs are checked together ahead of the writes, so the
        // caller never gets half a white point.
        for (const double* out : {Y, x, y}) {
            requirePointer(out, "white coordinate");
        }
        *Y = yxy[0];
        *x = yxy[1];
        *y = yxy[2];
    });
}

// The same white point in CIE 1976 coordinates: D65 at 100 cd/m2 is Y = 100, u' = 0.1978, v' =
// 0.4683. There is no white type argument here, in contrast to the Yxy form.
void KcProfileDisplayParamsSetWhiteYupvp(KcProfileParamsRef p, double Y, double up, double vp, int* status)
{
    guardedCall("KcProfileDisplayParamsSetWhiteYupvp", status, [&] {
        display(p).setWhiteYupvp({Y, up, vp});
    });
}

void KcProfileDisplayParamsGetWhiteYupvp(KcProfileParamsRef p, double* Y, double* up, double* vp, int* status)
{
    guardedCall("KcProfileDisplayParamsGetWhiteYupvp", status, [&] {
        // Index 0 is the luminance, 1 is u' and 2 is v', the order in which the setter packs them.
        const auto& yupvp = display(p).whiteYupvp();
        for (const double* out : {Y, up, vp}) {
            requirePointer(out, "white coordinate");
        }
        *Y = yupvp[0];
        *up = yupvp[1];
        *vp = yupvp[2];
    });
}

// Name and colour are both resolved, so both handles are needed; a measurement without a name is
// passed as an empty string, not as null.
void KcProfileDisplayParamsSetMeasuredLuminance(KcProfileParamsRef p, KcUniStringRef name, KcColorRef colour,
                                                double luminance, int* status)
{
    guardedCall("KcProfileDisplayParamsSetMeasuredLuminance", status, [&] {
        DisplayParams& params = display(p);
        // Both handles are resolved before the setter is entered, so a bad one leaves the earlier
        // measurement in place. The luminance is a separate number and is not taken from the
        // colour.
        params.setMeasuredLuminance(resolve<UniString>(name, "name").utf16(),
                                    resolve<Color>(colour, "colour"), luminance);
    });
}

void KcProfileDisplayParamsGetMeasuredLuminance(KcProfileParamsRef p, KcUniStringRef* name,
                                                KcColorRef* colour, double* luminance, int* status)
{
    // The two handles are cleared before the guarded part, so after a failure the caller finds
    // null there and not an old handle it might release twice. The luminance is not preset and
    // keeps the caller's value when the call fails.
    give(name, KcUniStringRef(nullptr));
    give(colour, KcColorRef(nullptr));
    guardedCall("KcProfileDisplayParamsGetMeasuredLuminance", status, [&] {
        const DisplayParams::Measured& measured = display(p).measuredLuminance();
        give(luminance, measured.luminance);
        // A string is made just when the caller has somewhere to receive it; otherwise a new
        // reference would be created that nobody could release. The colour below follows the same
        // rule.
        give(name, name ? newName(measured) : nullptr);
        give(colour, colour ? newColour(measured) : nullptr);
    });
}

// The white point counterpart of the measured luminance, with no separate luminance argument.
void KcProfileDisplayParamsSetMeasuredWhitePoint(KcProfileParamsRef p, KcUniStringRef name, KcColorRef colour,
                                                 int* status)
{
    guardedCall("KcProfileDisplayParamsSetMeasuredWhitePoint", status, [&] {
        DisplayParams& params = display(p);
        params.setMeasuredWhite(resolve<UniString>(name, "name").utf16(), resolve<Color>(colour, "colour"));
    });
}

void KcProfileDisplayParamsGetMeasuredWhitePoint(KcProfileParamsRef p, KcUniStringRef* name,
                                                 KcColorRef* colour, int* status)
{
    // Presetting both to null also makes the two results easy to read: after success, a null
    // colour means that none is stored.
    give(name, KcUniStringRef(nullptr));
    give(colour, KcColorRef(nullptr));
    guardedCall("KcProfileDisplayParamsGetMeasuredWhitePoint", status, [&] {
        const DisplayParams::Measured& measured = display(p).measuredWhite();
        // The name and colour are new objects owned by the caller, who releases them separately;
        // asking for one of them and passing null for the other is fine.
        give(name, name ? newName(measured) : nullptr);
        give(colour, colour ? newColour(measured) : nullptr);
    });
}

void KcProfileDisplayParamsSetDictTagMap(KcProfileParamsRef p, KcNameValueMapRef map, int* status)
{
    guardedCall("KcProfileDisplayParamsSetDictTagMap", status, [&] {
        DisplayParams& params = display(p);
        // The map is resolved without a null check, so this setter needs a real map, unlike
        // KcProfileDisplayParamsSetCustomAttributes, where null has a meaning.
        params.setDictTagMap(resolve<NameValueMap>(map, "map"));
    });
}

KcNameValueMapRef KcProfileDisplayParamsGetDictTagMap(KcProfileParamsRef p, int* status)
{
    // The map goes out as dictTagMap gives it, with neither the copy nor the detach used for the
    // measured name and colour, so this layer adds no reference for the caller to release.
    return guardedCall("KcProfileDisplayParamsGetDictTagMap", status, KcNameValueMapRef(nullptr),
                       [&] { return toHandle<KcNameValueMapRef>(display(p).dictTagMap()); });
}

void KcProfileDisplayParamsSetCustomAttributes(KcProfileParamsRef p, KcNameValueMapRef map, int* status)
{
    guardedCall("KcProfileDisplayParamsSetCustomAttributes", status, [&] {
        // Custom attributes belong to the general ProfileParams, so this function and its getter
        // skip display() and accept printer parameters as well.
        ProfileParams& params = resolve<ProfileParams>(p, "parameters");
        // A null map is valid and clears the attributes; a non-null handle still has to resolve to
        // a map.
        NameValueMap* attributes = map ? &resolve<NameValueMap>(map, "map") : nullptr;
        // The parameters share the map with the caller, who keeps the reference already held.
        // Nothing is copied here.
        params.setCustomAttributes(Ref<NameValueMap>::share(attributes));
    });
}

KcNameValueMapRef KcProfileDisplayParamsGetCustomAttributes(KcProfileParamsRef p, int* status)
{
    // Returns the attribute map itself, not a copy, and adds no reference here. Null can mean that
    // no attributes are set or that the call failed, which the status settles.
    return guardedCall("KcProfileDisplayParamsGetCustomAttributes", status, KcNameValueMapRef(nullptr), [&] {
        return toHandle<KcNameValueMapRef>(resolve<ProfileParams>(p, "parameters").customAttributes());
    });
}

} // extern "C"
