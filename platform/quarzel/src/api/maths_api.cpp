// C entry points of the colour maths: conversions, spectra, differences,
// temperature, rendering and photometry; illuminants and viewing
// environments.
#include "KcColor.h"
#include "KcIlluminant.h"
#include "KcMaths.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "maths/ChromaticAdaptation.h"
#include "maths/ColorDifference.h"
#include "maths/ColorRendering.h"
#include "maths/ColorTemperature.h"
#include "maths/Colorimetry.h"
#include "maths/Conversions.h"
#include "maths/Illuminant.h"
#include "maths/Photometry.h"
#include "maths/SpectralInput.h"

#include <cmath>
#include <string>
#include <vector>

using namespace quarzel::core;
using namespace quarzel::maths;

namespace {

// The reference is borrowed from the handle: nothing here adds or drops a reference. The label
// names the offending parameter when the handle does not resolve.
Color& colour(KcColorRef c, const char* argument = "colour")
{
    return resolve<Color>(c, argument);
}

// Reads three coordinates without checking how many there are. Callers look at the colour space
// first, since an xy or u'v' colour has just two.
Vec3 triple(const Color& c)
{
    const auto v = c.coordinates();
    return {v[0], v[1], v[2]};
}

// This overload takes a list of any length, which the two-value xy and u'v' colours need. The Vec3
// overload below fixes the count at 3.
KcColorRef newColour(int space, std::vector<double> values)
{
    return toHandle<KcColorRef>(Color::create(space, std::move(values)).detach());
}

KcColorRef newColour(int space, const Vec3& v)
{
    return toHandle<KcColorRef>(Color::create(space, v.data(), 3).detach());
}

// XYZ with Y = 100 of a colour given as XYZ, Lab (ICC D50), LCh or Yxy.
Vec3 toXyz(const Color& c)
{
    // Lab and LCh are read against the ICC D50 white whatever light they were computed for,
    // because the colour's own white is not consulted. The chromaticity spaces fall to the
    // default: without a luminance they do not determine an XYZ.
    switch (c.space()) {
    case kKcColorSpaceXYZ:
        return triple(c);
    case kKcColorSpaceLab:
        return labToXyz(triple(c), kIccD50White);
    case kKcColorSpaceLCh:
        return labToXyz(lchToLab(triple(c)), kIccD50White);
    case kKcColorSpaceYxy:
        return yxyToXyz(triple(c));
    default:
        fail(PR_COLORSPACE_NOTSUPPORTED, "colour space " + std::to_string(c.space()) + " has no XYZ here");
    }
}

// Counterpart of toXyz. Lab and LCh use the same D50 white in both directions, so a colour taken
// through XYZ and back keeps its values apart from rounding.
KcColorRef fromXyz(const Vec3& xyz, int target)
{
    switch (target) {
    case kKcColorSpaceXYZ:
        return newColour(target, xyz);
    case kKcColorSpaceLab:
        return newColour(target, xyzToLab(xyz, kIccD50White));
    case kKcColorSpaceLCh:
        return newColour(target, labToLch(xyzToLab(xyz, kIccD50White)));
    case kKcColorSpaceYxy:
        return newColour(target, xyzToYxy(xyz));
    case kKcColorSpaceXy: {
        // Yxy carries the luminance first, so x and y sit at indexes 1 and 2. XYZ (20, 30, 50)
        // sums to 100 and gives Yxy (30, 0.2, 0.3), of which (0.2, 0.3) is kept. The luminance is
        // lost, so the step cannot be undone.
        const Vec3 yxy = xyzToYxy(xyz);
        return newColour(target, std::vector<double>{yxy[1], yxy[2]});
    }
    case kKcColorSpaceUvPrime: {
        const Vec2 uv = xyzToUvPrime(xyz);
        return newColour(target, std::vector<double>{uv[0], uv[1]});
    }
    default:
        fail(PR_COLORSPACE_NOTSUPPORTED, "no conversion into colour space " + std::to_string(target));
    }
}

// Converts directly between the two chromaticity spaces because neither has the luminance that a
// path through XYZ needs. For example, xy (0.3, 0.3) has the denominator -2x + 12y + 3 = 6 and
// becomes u'v' (0.2, 0.45). A request for the same space is answered by KcConvertColor before it
// gets here.
KcColorRef convertChromaticity(const Color& c, int target)
{
    const auto v = c.coordinates();
    if (c.space() == kKcColorSpaceXy && target == kKcColorSpaceUvPrime) {
        const Vec2 uv = xyToUvPrime({v[0], v[1]});
        return newColour(target, std::vector<double>{uv[0], uv[1]});
    }
    if (c.space() == kKcColorSpaceUvPrime && target == kKcColorSpaceXy) {
        const Vec2 xy = uvPrimeToXy({v[0], v[1]});
        return newColour(target, std::vector<double>{xy[0], xy[1]});
    }
    fail(PR_COLORSPACE_NOTSUPPORTED, "a chromaticity converts only between xy and u'v'");
}

// L*a*b* of a Lab colour, or of an LCh colour where the formula allows it.
Vec3 labOf(KcColorRef handle, const char* argument, bool lchAllowed)
{
    // The delta E 94 and CMC entry points allow LCh; the delta E 76, delta E 2000 and Lab-to-LCh
    // ones do not. Where it is allowed, LCh (50, 10, 90) becomes Lab (50, 0, 10), so the formulas
    // see one form of input.
    const Color& c = colour(handle, argument);
    if (c.space() == kKcColorSpaceLab) {
        return triple(c);
    }
    if (lchAllowed && c.space() == kKcColorSpaceLCh) {
        return lchToLab(triple(c));
    }
    fail(PR_COLORSPACE_MISMATCH, std::string(argument) + " is not an L*a*b* colour");
}

double temperatureOf(const Vec3& xyz)
{
    const double sum = xyz[0] + xyz[1] + xyz[2];
    // Written as a negated comparison so that a NaN sum is refused along with zero and negative
    // sums. Without it the division below could produce a meaningless chromaticity.
    if (!(sum > 0.0)) {
        fail(PR_OUT_OF_RANGE, "black has no colour temperature");
    }
    // Dividing by the sum removes the scale, so XYZ need not be normalised to Y = 100. Both (95,
    // 100, 105) and (190, 200, 210) give x = 0.3167 and y = 0.3333, hence the same temperature.
    return correlatedTemperatureFromXy({xyz[0] / sum, xyz[1] / sum}).kelvin;
}

// The result keeps the scale of the measurement. Bringing it to Y = 100 is left to the caller,
// which knows the white's luminance.
Vec3 displayMeasurementXyz(const Color& c)
{
    if (c.space() == kKcColorSpaceXYZ) {
        return triple(c);
    }
    if (c.space() == kKcColorSpaceSpectral) {
        const Spectrum s = spectrumOf(c);
        return emissiveXyz(s.values.data(), gridOf(s), Observer::Cie1931);
    }
    fail(PR_COLORSPACE_MISMATCH, "a display measurement is an XYZ colour or a spectrum");
}

Illuminant& illuminant(KcIlluminantRef i)
{
    return resolve<Illuminant>(i, "illuminant");
}

// Takes the Ref by value and detaches it, so the reference it held passes to the C caller, who
// returns it with KcIlluminantRelease.
KcIlluminantRef handleOf(Ref<Illuminant> made)
{
    return toHandle<KcIlluminantRef>(made.detach());
}

KcColorRef spectralColour(const Spectrum& s)
{
    Ref<Color> made = Color::create(kKcColorSpaceSpectral, s.values);
    // The values alone do not say which wavelengths they belong to, so start and interval are
    // stored on the colour before it is handed out. Later readers such as spectrumOf depend on the
    // colour for its grid.
    made->setSpectralRange(s.start, s.interval);
    return toHandle<KcColorRef>(made.detach());
}

} // namespace

extern "C" {

KcColorRef KcConvertColor(KcColorRef c, int targetSpace, int* status)
{
    return guardedCall("KcConvertColor", status, KcColorRef(nullptr), [&] {
        const Color& source = colour(c);
        // Equal spaces are handled first and give a copy rather than the same object, so the
        // caller owns a separate result on every successful path. It also lets spaces that toXyz
        // refuses, such as spectral, pass when no conversion is needed.
        if (source.space() == targetSpace) {
            return toHandle<KcColorRef>(source.copy().detach());
        }
        // Must come before the XYZ path, which rejects both chromaticity spaces as a source.
        if (source.space() == kKcColorSpaceXy || source.space() == kKcColorSpaceUvPrime) {
            return convertChromaticity(source, targetSpace);
        }
        // XYZ is the hub, so any source toXyz accepts can reach any target fromXyz accepts without
        // a function for each pair. Even Lab to LCh takes the detour and may pick up rounding on
        // the way.
        return fromXyz(toXyz(source), targetSpace);
    });
}

// Goes straight from a*b* to chroma and hue without passing through XYZ, so no white point is
// involved. Unlike KcConvertColor it refuses a source that is already LCh.
KcColorRef KcConvertLabToLch(KcColorRef lab, int* status)
{
    return guardedCall("KcConvertLabToLch", status, KcColorRef(nullptr),
                       [&] { return newColour(kKcColorSpaceLCh, labToLch(labOf(lab, "lab", false))); });
}

KcColorRef KcConvertSpectralToXyz(const double* spectrum, const void*, int mode, int count, int* status)
{
    return guardedCall("KcConvertSpectralToXyz", status, KcColorRef(nullptr), [&] {
        requirePointer(spectrum, "spectrum");
        if (mode != 0 && mode != 1) {
            fail(PR_BAD_PARAMETER, "mode is 1 (reflective) or 0 (emissive), not " + std::to_string(mode));
        }
        // A reflectance has no light of its own, so it is weighted with D50. The emissive branch
        // integrates the spectrum itself under the 1931 observer and marks the colour as emissive,
        // so the two kinds of XYZ can be told apart later.
        if (mode == 1) {
            return newColour(kKcColorSpaceXYZ, d50Weights(count).apply(spectrum));
        }
        const Vec3 xyz = emissiveXyz(spectrum, defaultGrid(count), Observer::Cie1931);
        Ref<Color> made = Color::create(kKcColorSpaceXYZ, {xyz[0], xyz[1], xyz[2]});
        made->setEmissive(true);
        return toHandle<KcColorRef>(made.detach());
    });
}

KcColorRef KcConvertSpectralToLabWithIlluminant(const double* spectrum, const char* illuminant, int degrees,
                                                int start, int end, int interval, int* status)
{
    return guardedCall("KcConvertSpectralToLabWithIlluminant", status, KcColorRef(nullptr), [&] {
        requirePointer(spectrum, "spectrum");
        // The sample count follows from the range: 380 to 730 in steps of 10 is (730 - 380) / 10 +
        // 1 = 36 values. No count is passed in, so the caller must make sure the array covers the
        // range.
        const SpectralGrid grid = gridOfRange(start, end, interval);
        const auto weights = standardWeights(lightFromName(illuminant), observerFromDegrees(degrees), grid);
        // The white belongs to the chosen light and observer, not to D50, so a sample whose XYZ
        // equals that white gives Lab (100, 0, 0). Passing the result to KcConvertColor with
        // another light would read it against the wrong white, because that path assumes D50.
        return newColour(kKcColorSpaceLab, xyzToLab(weights->apply(spectrum), weights->white()));
    });
}

KcColorRef KcConvertSpectralToSrgb(const double* spectrum, const char* illuminant, int degrees, int start,
                                   int end, int interval, int* status)
{
    return guardedCall("KcConvertSpectralToSrgb", status, KcColorRef(nullptr), [&] {
        requirePointer(spectrum, "spectrum");
        const SpectralGrid grid = gridOfRange(start, end, interval);
        const auto weights = standardWeights(lightFromName(illuminant), observerFromDegrees(degrees), grid);
        // sRGB is defined for a D65 white. Adapting from the white of the chosen light first makes
        // a sample that matches that white come out neutral; skipping the step would leave the
        // tint of the light in the RGB values.
        const Mat3 toD65 = adaptationMatrix(AdaptationMethod::Bradford, weights->white(), kSrgbD65White);
        return newColour(kKcColorSpaceRGB, xyzToSrgb(toD65 * weights->apply(spectrum)));
    });
}

KcColorRef* KcConvertDisplayMeasurmentsToD50Lab(KcColorRef* measurements, int count, KcColorRef white,
                                                const double* chad, int* status)
{
    return guardedCall("KcConvertDisplayMeasurmentsToD50Lab", status, static_cast<KcColorRef*>(nullptr), [&] {
        requirePointer(measurements, "measurements");
        requirePointer(chad, "chad");
        // Also keeps a negative count away from the reserve() below, where the cast to size_t
        // would turn it into a huge size.
        if (count < 1) {
            fail(PR_BAD_PARAMETER, "no measurements to convert");
        }
        const Color& whiteColour = colour(white, "white");
        // The luminance is a divisor further down, so zero and negative values are refused, and
        // the negated comparison catches NaN too. The space is tested first because coordinate 1
        // is a luminance just for XYZ here.
        if (whiteColour.space() != kKcColorSpaceXYZ || !(whiteColour.coordinates()[1] > 0.0)) {
            fail(PR_COLORSPACE_MISMATCH, "the white is an XYZ colour with a positive luminance");
        }
        const double luminance = whiteColour.coordinates()[1];
        // The nine numbers are read row by row: chad[0] to chad[2] form the first row. The
        // caller's matrix has to lead to D50, since the adapted values are turned into Lab against
        // the ICC D50 white.
        const Mat3 adaptation = {
            {{chad[0], chad[1], chad[2]}, {chad[3], chad[4], chad[5]}, {chad[6], chad[7], chad[8]}}};
        // Results stay under Refs until the whole list is converted, so a measurement refused
        // midway yields no partial array. Their order is that of the input.
        std::vector<Ref<Color>> results;
        results.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i) {
            // Scales the measurement so that the white lands on Y = 100, as Lab expects. With a
            // white of luminance 200 the factor is 0.5, and a patch measured at Y = 50 becomes Y =
            // 25.
            const Vec3 relative =
                scaled(displayMeasurementXyz(colour(measurements[i], "measurement")), 100.0 / luminance);
            const Vec3 lab = xyzToLab(adaptation * relative, kIccD50White);
            results.push_back(Color::create(kKcColorSpaceLab, {lab[0], lab[1], lab[2]}));
        }
        return detachToArray<KcColorRef>(results);
    });
}

// Plain distance in L*a*b*: (50, 0, 0) and (50, 3, 4) differ by 5. Swapping the two colours gives
// the same result.
double KcCalculateDeltaE(KcColorRef lab1, KcColorRef lab2, int* status)
{
    return guardedCall("KcCalculateDeltaE", status, 0.0,
                       [&] { return deltaE76(labOf(lab1, "lab1", false), labOf(lab2, "lab2", false)); });
}

double KcCalculateDeltaE2000(KcColorRef lab1, KcColorRef lab2, double kL, double kC, double kH, int* status)
{
    return guardedCall("KcCalculateDeltaE2000", status, 0.0, [&] {
        // The factors divide the lightness, chroma and hue terms, so they are checked before the
        // colours are even resolved.
        requirePositiveFactors(kL, kC, kH);
        return deltaE2000(labOf(lab1, "lab1", false), labOf(lab2, "lab2", false), kL, kC, kH);
    });
}

// The order of the colours matters: the formula takes its chroma weights from the reference, so
// swapping reference and sample can change the result.
double KcCalculateDeltaE94WithLch(KcColorRef reference, KcColorRef sample, double kL, double kC, double kH,
                                  int* status)
{
    return guardedCall("KcCalculateDeltaE94WithLch", status, 0.0, [&] {
        requirePositiveFactors(kL, kC, kH);
        return deltaE94(labOf(reference, "reference", true), labOf(sample, "sample", true), kL, kC, kH);
    });
}

double KcCalculateDeltaECMC(KcColorRef reference, KcColorRef sample, double l, double c, int* status)
{
    return guardedCall("KcCalculateDeltaECMC", status, 0.0, [&] {
        // CMC has two factors, so the third slot of the shared check is filled with a 1.0 that
        // passes. As in delta E 94, the reference sets the weights and the arguments are not
        // interchangeable.
        requirePositiveFactors(l, c, 1.0);
        return deltaECmc(labOf(reference, "reference", true), labOf(sample, "sample", true), l, c);
    });
}

double KcGetColorTempFromXYZ(const double* xyz, int* status)
{
    return guardedCall("KcGetColorTempFromXYZ", status, 0.0, [&] {
        requirePointer(xyz, "xyz");
        return temperatureOf({xyz[0], xyz[1], xyz[2]});
    });
}

// Integrates the light's own spectrum on the grid stored in the colour, whereas the reflectance
// variant below needs weights for a light and a fixed grid.
double KcGetColorTempFromSpectralEmissive(KcColorRef spectrum, int* status)
{
    return guardedCall("KcGetColorTempFromSpectralEmissive", status, 0.0, [&] {
        const Spectrum s = spectrumOf(colour(spectrum, "spectrum"));
        return temperatureOf(emissiveXyz(s.values.data(), gridOf(s), Observer::Cie1931));
    });
}

double KcGetColorTempFromSpectralReflectance(const double* spectrum36, int* status)
{
    return guardedCall("KcGetColorTempFromSpectralReflectance", status, 0.0, [&] {
        requirePointer(spectrum36, "spectrum");
        // Illuminant E has equal energy at each wavelength, so it adds no tint and the temperature
        // reflects the spectrum alone. The array must hold 36 values; there is no count to check
        // it against.
        return temperatureOf(
            standardWeights(StandardIlluminant::E, Observer::Cie1931, defaultGrid(36))->apply(spectrum36));
    });
}

double KcGetLUXFromEmissiveSpectral31Or36(const double* spectrum, int kind, int count, int* status)
{
    return guardedCall("KcGetLUXFromEmissiveSpectral31Or36", status, 0.0, [&] {
        requirePointer(spectrum, "spectrum");
        if (kind != 0 && kind != 1) {
            fail(PR_BAD_PARAMETER, "kind is 1 (irradiance) or 0 (radiance), not " + std::to_string(kind));
        }
        return photometricValue(spectrumOfArray(spectrum, count));
    });
}

// Same calculation as the function above with the count fixed at 36, so the caller's array must be
// at least that long.
double KcGetLUXFromSpectral(const double* spectrum36, int* status)
{
    return guardedCall("KcGetLUXFromSpectral", status, 0.0, [&] {
        requirePointer(spectrum36, "spectrum");
        return photometricValue(spectrumOfArray(spectrum36, 36));
    });
}

double KcGetCRIFromSpectral(const double* spectrum, int count, int index, int* status)
{
    return guardedCall("KcGetCRIFromSpectral", status, 0.0, [&] {
        requirePointer(spectrum, "spectrum");
        // Guards the array access below, which has no range check of its own.
        if (index < 0 || index > 14) {
            fail(PR_BAD_PARAMETER, "index is 0 (R_a) or 1 to 14 (R_i), not " + std::to_string(index));
        }
        // A count of 0 stands for the default of 36 samples. The full set of indices is computed
        // on each call, so a caller looping over several indexes repeats that work.
        const ColourRendering rendering = colourRendering(spectrumOfArray(spectrum, count == 0 ? 36 : count));
        // The special indices are stored from 0 while callers count from 1: index 1 reads
        // special[0] and index 14 reads special[13]. Index 0 is taken by the general value and
        // never reaches the subtraction.
        return index == 0 ? rendering.general : rendering.special[std::size_t(index - 1)];
    });
}

} // extern "C"

extern "C" {

KcIlluminantRef KcIlluminantCreateForStandard(int type, int* status)
{
    return guardedCall("KcIlluminantCreateForStandard", status, KcIlluminantRef(nullptr),
                       [&] { return handleOf(Illuminant::createStandard(type)); });
}

KcIlluminantRef KcIlluminantCreateForDaylight(double kelvin, int* status)
{
    return guardedCall("KcIlluminantCreateForDaylight", status, KcIlluminantRef(nullptr),
                       [&] { return handleOf(Illuminant::createDaylight(kelvin)); });
}

KcIlluminantRef KcIlluminantCreateForTungsten(double kelvin, int* status)
{
    return guardedCall("KcIlluminantCreateForTungsten", status, KcIlluminantRef(nullptr),
                       [&] { return handleOf(Illuminant::createTungsten(kelvin)); });
}

// The colour must be one that spectrumOf can read as a spectrum, because the illuminant is built
// from samples together with their wavelength grid.
KcIlluminantRef KcIlluminantCreateForCustom(KcColorRef spectrum, int* status)
{
    return guardedCall("KcIlluminantCreateForCustom", status, KcIlluminantRef(nullptr), [&] {
        return handleOf(Illuminant::createCustom(spectrumOf(colour(spectrum, "spectrum"))));
    });
}

void KcIlluminantRelease(KcIlluminantRef i)
{
    if (!i) {
        return;
    }
    // Drops the caller's reference. A viewing environment made from this illuminant holds its own
    // and keeps the object alive.
    guardedCall("KcIlluminantRelease", nullptr, [&] { illuminant(i).release(); });
}

void KcIlluminantSetName(KcIlluminantRef i, KcUniStringRef name, int* status)
{
    guardedCall("KcIlluminantSetName", status, [&] {
        Illuminant& target = illuminant(i);
        target.setName(resolve<UniString>(name, "name").utf16());
    });
}

// Builds a new string object on each call, which the caller owns; a later KcIlluminantSetName does
// not change a string already handed out.
KcUniStringRef KcIlluminantGetName(KcIlluminantRef i, int* status)
{
    return guardedCall("KcIlluminantGetName", status, KcUniStringRef(nullptr), [&] {
        return toHandle<KcUniStringRef>(makeRef<UniString>(illuminant(i).name()).detach());
    });
}

int KcIlluminantGetType(KcIlluminantRef i, int* status)
{
    return guardedCall("KcIlluminantGetType", status, -1, [&] { return illuminant(i).type(); });
}

double KcIlluminantGetCCT(KcIlluminantRef i, int* status)
{
    return guardedCall("KcIlluminantGetCCT", status, 0.0, [&] { return illuminant(i).kelvin(); });
}

KcColorRef KcIlluminantGetIlluminantCurve(KcIlluminantRef i, int* status)
{
    // The grid is fixed at 380 to 730 in steps of 10, which is 36 samples with both ends counted.
    // KcComputeIlluminantCurve below serves callers that need another range.
    return guardedCall("KcIlluminantGetIlluminantCurve", status, KcColorRef(nullptr),
                       [&] { return spectralColour(illuminant(i).curve(380.0, 730.0, 10.0)); });
}

KcColorRef KcComputeIlluminantCurve(KcIlluminantRef i, double start, double end, double interval)
{
    // The signature has no status, so a null result is the caller's sign of failure, without a
    // reason.
    return guardedCall("KcComputeIlluminantCurve", nullptr, KcColorRef(nullptr),
                       [&] { return spectralColour(illuminant(i).curve(start, end, interval)); });
}

KcColorRef KcComputeIlluminantXYZ(KcIlluminantRef i, int* status)
{
    return guardedCall("KcComputeIlluminantXYZ", status, KcColorRef(nullptr),
                       [&] { return newColour(kKcColorSpaceXYZ, illuminant(i).white(Observer::Cie1931)); });
}

KcColorRef KcComputeIlluminantYxy(KcIlluminantRef i, int* status)
{
    return guardedCall("KcComputeIlluminantYxy", status, KcColorRef(nullptr), [&] {
        // Starts from the same 1931 white as KcComputeIlluminantXYZ, so the two functions describe
        // one point in different coordinates.
        return newColour(kKcColorSpaceYxy, xyzToYxy(illuminant(i).white(Observer::Cie1931)));
    });
}

KcViewingEnvironmentRef KcViewingEnvironmentCreateWithIlluminant(KcIlluminantRef i, int* status)
{
    return guardedCall("KcViewingEnvironmentCreateWithIlluminant", status, KcViewingEnvironmentRef(nullptr),
                       [&] {
                           // share() takes a further reference to the same illuminant instead of
                           // copying it. The caller still has to release its own handle, and a
                           // name set through that handle later is also seen by the environment.
                           Ref<ViewingEnvironment> made =
                               makeRef<ViewingEnvironment>(Ref<Illuminant>::share(&illuminant(i)));
                           return toHandle<KcViewingEnvironmentRef>(made.detach());
                       });
}

KcIlluminantRef KcViewingEnvironmentCreateIlluminantCopy(KcViewingEnvironmentRef environment, int* status)
{
    return guardedCall("KcViewingEnvironmentCreateIlluminantCopy", status, KcIlluminantRef(nullptr), [&] {
        // Hands out a copy, so changing or releasing it does not affect the illuminant the
        // environment shares with others.
        return handleOf(resolve<ViewingEnvironment>(environment, "environment").illuminant().copy());
    });
}

void KcViewingEnvironmentRelease(KcViewingEnvironmentRef environment)
{
    if (!environment) {
        return;
    }
    // Gives up the caller's reference to the environment; illuminant handles the caller holds need
    // a release of their own.
    guardedCall("KcViewingEnvironmentRelease", nullptr,
                [&] { resolve<ViewingEnvironment>(environment, "environment").release(); });
}

} // extern "C"
