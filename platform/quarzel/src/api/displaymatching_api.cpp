// C entry points of display matching: the target parameters and the
// matching object that turns measured ramps into monitor tables.
#include "KcDisplayMatching.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "display/DisplayMatching.h"
#include "display/DisplayUniformity.h"
#include "display/MatchingParams.h"

using namespace quarzel::core;
using quarzel::display::DisplayMatching;
using quarzel::display::DisplayUniformity;
using quarzel::display::MatchingParams;
using quarzel::display::MatchingTarget;
using quarzel::maths::Vec3;

namespace {

// Returns a reference to the target inside the parameter object, so the setters below change it in
// place. The entry points call this within their guarded lambdas, which lets a handle that does
// not resolve end up in their status.
MatchingTarget& target(KcDisplayMatchingParamsRef p)
{
    return resolve<MatchingParams>(p, "matching parameters").target();
}

DisplayMatching& matching(KcDisplayMatchingObjectRef o)
{
    return resolve<DisplayMatching>(o, "matching object");
}

// Takes plain xy colours and nothing else: a Yxy colour is refused, not stripped of its luminance,
// because its first coordinate is Y and would otherwise be read as x.
MatchingTarget::Xy xyOf(KcColorRef colour)
{
    const Color& c = resolve<Color>(colour, "chromaticity");
    if (c.space() != kKcColorSpaceXy) {
        fail(PR_COLORSPACE_NOTSUPPORTED, "chromaticities are xy colours");
    }
    return {c.coordinates()[0], c.coordinates()[1]};
}

// Makes a new colour and detaches it, so the caller owns the result and the matching parameters
// hold no link to it.
KcColorRef newXy(const MatchingTarget::Xy& xy)
{
    return toHandle<KcColorRef>(Color::create(kKcColorSpaceXy, {xy[0], xy[1]}).detach());
}

// Copies the coordinates out in array order, which keeps targets[i] paired with measurements[i]
// when both arrays pass through here. The argument name is used for the error text.
std::vector<Vec3> coordinatesOf(KcColorRef* array, int count, int space, const char* argument)
{
    std::vector<Vec3> values;
    for (Color* colour : resolveArray<Color>(array, count, argument)) {
        // One colour in the wrong space fails the whole array. As the values are still in a local
        // vector at that point, the matching or uniformity object has not been touched.
        if (colour->space() != space) {
            fail(PR_COLORSPACE_NOTSUPPORTED, std::string("wrong colour space for ") + argument);
        }
        const auto& c = colour->coordinates();
        values.push_back({c[0], c[1], c[2]});
    }
    return values;
}

// Shared body of the two table getters; pre selects which kind of table is copied. The copy length
// is the size of the table that comes back, so the three arrays need room for that many doubles.
int tables(KcDisplayMatchingObjectRef o, double* red, double* green, double* blue, int n, bool pre,
           const char* call)
{
    // Entry points without a status argument keep it in a local and return it. It starts as
    // success, and guardedCall gets its address to record a failure.
    int status = PR_SUCCESS;
    guardedCall(call, &status, [&] {
        // The three pointers are checked before anything is copied, so a null blue does not leave
        // red and green already filled.
        requirePointer(red, "red");
        requirePointer(green, "green");
        requirePointer(blue, "blue");
        const DisplayMatching& m = matching(o);
        double* out[3] = {red, green, blue};
        for (int c = 0; c < 3; ++c) {
            // preTable takes no channel, so red, green and blue receive the same curve. postTable
            // is asked for each channel by index: 0 is red, 1 green and 2 blue, matching the order
            // of out.
            const std::vector<double> table = pre ? m.preTable(n) : m.postTable(c, n);
            std::copy(table.begin(), table.end(), out[c]);
        }
    });
    return status;
}

DisplayUniformity& uniformity(KcDisplayUniformityObjectRef o)
{
    return resolve<DisplayUniformity>(o, "uniformity object");
}

} // namespace

extern "C" {

void KcDisplayMatchingParamsSetRedChromaticity(KcDisplayMatchingParamsRef p, KcColorRef xy, int* status)
{
    // Primaries are addressed by index, 0 for red, 1 for green and 2 for blue, and the getters
    // below use the same numbers. The colour is checked by xyOf before setPrimary runs, so a
    // refused colour changes nothing.
    guardedCall("KcDisplayMatchingParamsSetRedChromaticity", status,
                [&] { target(p).setPrimary(0, xyOf(xy)); });
}

void KcDisplayMatchingParamsSetGreenChromaticity(KcDisplayMatchingParamsRef p, KcColorRef xy, int* status)
{
    guardedCall("KcDisplayMatchingParamsSetGreenChromaticity", status,
                [&] { target(p).setPrimary(1, xyOf(xy)); });
}

void KcDisplayMatchingParamsSetBlueChromaticity(KcDisplayMatchingParamsRef p, KcColorRef xy, int* status)
{
    guardedCall("KcDisplayMatchingParamsSetBlueChromaticity", status,
                [&] { target(p).setPrimary(2, xyOf(xy)); });
}

void KcDisplayMatchingParamsSetWhiteChromaticity(KcDisplayMatchingParamsRef p, KcColorRef xy, int* status)
{
    // White has its own setter, not a fourth primary index. Like the primaries it is a bare
    // chromaticity, so no luminance can be passed this way.
    guardedCall("KcDisplayMatchingParamsSetWhiteChromaticity", status, [&] { target(p).setWhite(xyOf(xy)); });
}

void KcDisplayMatchingParamsSetWhiteChromaticityToStandard(KcDisplayMatchingParamsRef p, int type,
                                                           int* status)
{
    guardedCall("KcDisplayMatchingParamsSetWhiteChromaticityToStandard", status,
                [&] { target(p).setWhiteToStandard(type); });
}

void KcDisplayMatchingParamsSetWhiteChromaticityToNative(KcDisplayMatchingParamsRef p, int native,
                                                         int* status)
{
    // Any non-zero int switches the native white on and 0 switches it off; the matching getter
    // returns a bool.
    guardedCall("KcDisplayMatchingParamsSetWhiteChromaticityToNative", status,
                [&] { target(p).setWhiteNative(native != 0); });
}

KcColorRef KcDisplayMatchingParamsGetRedChromaticity(KcDisplayMatchingParamsRef p, int* status)
{
    // Each call creates another colour, so a caller that polls this has to release each result.
    return guardedCall("KcDisplayMatchingParamsGetRedChromaticity", status, KcColorRef(nullptr),
                       [&] { return newXy(target(p).primary(0)); });
}

KcColorRef KcDisplayMatchingParamsGetGreenChromaticity(KcDisplayMatchingParamsRef p, int* status)
{
    return guardedCall("KcDisplayMatchingParamsGetGreenChromaticity", status, KcColorRef(nullptr),
                       [&] { return newXy(target(p).primary(1)); });
}

KcColorRef KcDisplayMatchingParamsGetBlueChromaticity(KcDisplayMatchingParamsRef p, int* status)
{
    return guardedCall("KcDisplayMatchingParamsGetBlueChromaticity", status, KcColorRef(nullptr),
                       [&] { return newXy(target(p).primary(2)); });
}

KcColorRef KcDisplayMatchingParamsGetWhiteChromaticity(KcDisplayMatchingParamsRef p, int* status)
{
    return guardedCall("KcDisplayMatchingParamsGetWhiteChromaticity", status, KcColorRef(nullptr),
                       [&] { return newXy(target(p).white()); });
}

int KcDisplayMatchingParamsGetWhiteChromaticityIlluminantType(KcDisplayMatchingParamsRef p, int* status)
{
    // The failure value is -1 here, whereas the other getters of this group fall back to null or
    // false.
    return guardedCall("KcDisplayMatchingParamsGetWhiteChromaticityIlluminantType", status, -1,
                       [&] { return target(p).whiteType(); });
}

bool KcDisplayMatchingParamsGetWhiteChromaticityToNative(KcDisplayMatchingParamsRef p, int* status)
{
    // False is both a proper answer and the failure value, so the status decides which one it is.
    return guardedCall("KcDisplayMatchingParamsGetWhiteChromaticityToNative", status, false,
                       [&] { return target(p).whiteNative(); });
}

void KcDisplayMatchingParamsSetSRGBGamma(KcDisplayMatchingParamsRef p, int* status)
{
    guardedCall("KcDisplayMatchingParamsSetSRGBGamma", status, [&] { target(p).setSrgbCurve(); });
}

void KcDisplayMatchingParamsSetGamma(KcDisplayMatchingParamsRef p, double gamma, int* status)
{
    guardedCall("KcDisplayMatchingParamsSetGamma", status, [&] { target(p).setGamma(gamma); });
}

void KcDisplayMatchingParamsSetContrastRatio(KcDisplayMatchingParamsRef p, double ratio, int* status)
{
    guardedCall("KcDisplayMatchingParamsSetContrastRatio", status,
                [&] { target(p).setContrastRatio(ratio); });
}

void KcDisplayMatchingParamsSetBlackPointToMinimumNeutral(KcDisplayMatchingParamsRef p, int* status)
{
    guardedCall("KcDisplayMatchingParamsSetBlackPointToMinimumNeutral", status,
                [&] { target(p).setBlackToMinimumNeutral(); });
}

void KcDisplayMatchingParamsSetMinimumMatrixDiagonalValue(KcDisplayMatchingParamsRef p, double limit,
                                                          int* status)
{
    // The four matrix limits share one setter and are told apart by slot: 0 and 1 are the minimum
    // and maximum for the diagonal, 2 and 3 the minimum and maximum for the other elements. An
    // even slot is thus a lower limit and an odd one an upper limit.
    guardedCall("KcDisplayMatchingParamsSetMinimumMatrixDiagonalValue", status,
                [&] { target(p).setMatrixLimit(0, limit); });
}

void KcDisplayMatchingParamsSetMaximumMatrixDiagonalValue(KcDisplayMatchingParamsRef p, double limit,
                                                          int* status)
{
    guardedCall("KcDisplayMatchingParamsSetMaximumMatrixDiagonalValue", status,
                [&] { target(p).setMatrixLimit(1, limit); });
}

void KcDisplayMatchingParamsSetMinimumMatrixNonDiagonalValue(KcDisplayMatchingParamsRef p, double limit,
                                                             int* status)
{
    // Slots 2 and 3 bound the elements off the diagonal, that is, the share one channel takes from
    // another.
    guardedCall("KcDisplayMatchingParamsSetMinimumMatrixNonDiagonalValue", status,
                [&] { target(p).setMatrixLimit(2, limit); });
}

void KcDisplayMatchingParamsSetMaximumMatrixNonDiagonalValue(KcDisplayMatchingParamsRef p, double limit,
                                                             int* status)
{
    guardedCall("KcDisplayMatchingParamsSetMaximumMatrixNonDiagonalValue", status,
                [&] { target(p).setMatrixLimit(3, limit); });
}

void KcDisplayMatchingParamsSetNumberOfPreLutSteps(KcDisplayMatchingParamsRef p, int steps, int* status)
{
    // The flag picks the table: true for the pre table, false for the post table, the same sense
    // as pre in tables().
    guardedCall("KcDisplayMatchingParamsSetNumberOfPreLutSteps", status,
                [&] { target(p).setLutSteps(true, steps); });
}

void KcDisplayMatchingParamsSetNumberOfPostLutSteps(KcDisplayMatchingParamsRef p, int steps, int* status)
{
    guardedCall("KcDisplayMatchingParamsSetNumberOfPostLutSteps", status,
                [&] { target(p).setLutSteps(false, steps); });
}

KcDisplayMatchingObjectRef KcDisplayMatchingObjectRefCreate(KcDisplayMatchingParamsRef p, int* status)
{
    // The object is constructed from the target held by the parameters, so the target should be
    // filled in before this call. The detached reference belongs to the caller and goes back
    // through KcDisplayMatchingObjectRefRelease.
    return guardedCall("KcDisplayMatchingObjectRefCreate", status, KcDisplayMatchingObjectRef(nullptr), [&] {
        return toHandle<KcDisplayMatchingObjectRef>(makeRef<DisplayMatching>(target(p)).detach());
    });
}

void KcDisplayMatchingObjectRefRelease(KcDisplayMatchingObjectRef o)
{
    // A handle that does not resolve to a matching object, is ignored without a report, as there
    // is no status to write to.
    if (auto* object = tryResolve<DisplayMatching>(o)) {
        object->release();
    }
}

KcColorRef* KcDisplayMatchingObjectGetNextTarget(KcDisplayMatchingObjectRef o, int* count, int* status)
{
    // Cleared up front so that a failure leaves no stale count beside the null result.
    if (count) {
        *count = 0;
    }
    return guardedCall("KcDisplayMatchingObjectGetNextTarget", status, static_cast<KcColorRef*>(nullptr),
                       [&] {
                           requirePointer(count, "count");
                           // The Refs own the colours until detachToArray passes them on. If
                           // creating one fails halfway, the vector releases those already made.
                           std::vector<Ref<Color>> colours;
                           for (const Vec3& rgb : matching(o).nextTargets()) {
                               colours.push_back(Color::create(kKcColorSpaceRGB, {rgb[0], rgb[1], rgb[2]}));
                           }
                           *count = int(colours.size());
                           // Both the array and the references in it pass to the caller.
                           return detachToArray<KcColorRef>(colours);
                       });
}

// Feeds the readings back for the drive values of KcDisplayMatchingObjectGetNextTarget. Both
// arrays must have count entries, with entry i of one belonging to entry i of the other.
int KcDisplayMatchingObjectSetPatches(KcDisplayMatchingObjectRef o, KcColorRef* targets,
                                      KcColorRef* measurements, int count)
{
    int status = PR_SUCCESS;
    guardedCall("KcDisplayMatchingObjectSetPatches", &status, [&] {
        DisplayMatching& m = matching(o);
        // The targets must be RGB and the measurements Yxy. Both arrays are converted before
        // setPatches is entered, so a bad colour in either leaves the object as it was. C++ does
        // not fix which argument is converted first, so when both are bad either one may be
        // reported.
        m.setPatches(coordinatesOf(targets, count, kKcColorSpaceRGB, "targets"),
                     coordinatesOf(measurements, count, kKcColorSpaceYxy, "measurements"));
    });
    return status;
}

// Takes no data of its own and works from what the object holds, so the patches go in first; the
// tables and the matrix are read afterwards.
int KcDisplayMatchingObjectBuildMatchingTransforms(KcDisplayMatchingObjectRef o)
{
    int status = PR_SUCCESS;
    guardedCall("KcDisplayMatchingObjectBuildMatchingTransforms", &status, [&] { matching(o).build(); });
    return status;
}

int KcDisplayMatchingGetPreLuts(KcDisplayMatchingObjectRef o, double* red, double* green, double* blue, int n)
{
    return tables(o, red, green, blue, n, true, "KcDisplayMatchingGetPreLuts");
}

int KcDisplayMatchingGetPostLuts(KcDisplayMatchingObjectRef o, double* red, double* green, double* blue,
                                 int n)
{
    return tables(o, red, green, blue, n, false, "KcDisplayMatchingGetPostLuts");
}

// The caller supplies room for nine doubles.
int KcDisplayMatchingGetMatrix(KcDisplayMatchingObjectRef o, double* matrix)
{
    int status = PR_SUCCESS;
    guardedCall("KcDisplayMatchingGetMatrix", &status, [&] {
        requirePointer(matrix, "matrix");
        const auto& m = matching(o).matrix();
        for (int row = 0; row < 3; ++row) {
            for (int c = 0; c < 3; ++c) {
                // Flattened row by row: the element in row 1, column 2 lands at index 1 * 3 + 2 =
                // 5.
                matrix[row * 3 + c] = m[row][c];
            }
        }
    });
    return status;
}

KcDisplayUniformityObjectRef KcDisplayUniformObjectRefCreate(int* status)
{
    return guardedCall("KcDisplayUniformObjectRefCreate", status, KcDisplayUniformityObjectRef(nullptr), [&] {
        return toHandle<KcDisplayUniformityObjectRef>(makeRef<DisplayUniformity>().detach());
    });
}

void KcDisplayUniformObjectRefRelease(KcDisplayUniformityObjectRef o)
{
    if (auto* object = tryResolve<DisplayUniformity>(o)) {
        object->release();
    }
}

// The two unnamed doubles are ignored: the primary target is the centre, so setCentre needs no
// position. They give the function the same argument list as
// KcDisplayUniformityObjectSetSecondaryPatches.
int KcDisplayUniformityObjectSetPrimaryTarget(KcDisplayUniformityObjectRef o, KcColorRef* targets,
                                              KcColorRef* measurements, int count, double, double)
{
    int status = PR_SUCCESS;
    guardedCall("KcDisplayUniformityObjectSetPrimaryTarget", &status, [&] {
        // Uniformity measurements are XYZ colours, unlike the Yxy ones of
        // KcDisplayMatchingObjectSetPatches; passing the other kind fails with
        // PR_COLORSPACE_NOTSUPPORTED.
        uniformity(o).setCentre(coordinatesOf(targets, count, kKcColorSpaceRGB, "targets"),
                                coordinatesOf(measurements, count, kKcColorSpaceXYZ, "measurements"));
    });
    return status;
}

int KcDisplayUniformityObjectSetSecondaryPatches(KcDisplayUniformityObjectRef o, KcColorRef* targets,
                                                 KcColorRef* measurements, int count, double columnPosition,
                                                 double rowPosition)
{
    int status = PR_SUCCESS;
    guardedCall("KcDisplayUniformityObjectSetSecondaryPatches", &status, [&] {
        // The column comes before the row, here and in scaling() below. Both are doubles, so a
        // swapped pair would compile and address a different cell.
        uniformity(o).setCell(columnPosition, rowPosition,
                              coordinatesOf(targets, count, kKcColorSpaceRGB, "targets"),
                              coordinatesOf(measurements, count, kKcColorSpaceXYZ, "measurements"));
    });
    return status;
}

int KcDisplayUniformityObjectSetWhitePointType(KcDisplayUniformityObjectRef o, int type)
{
    int status = PR_SUCCESS;
    guardedCall("KcDisplayUniformityObjectSetWhitePointType", &status,
                [&] { uniformity(o).setWhiteType(type); });
    return status;
}

int KcDisplayUniformityObjectSetWhiteChromaticity(KcDisplayUniformityObjectRef o, KcColorRef xy)
{
    int status = PR_SUCCESS;
    // White can be given as a chromaticity here or as a standard type in the next function. Both
    // end in the same setWhite, so they set one value and not two.
    guardedCall("KcDisplayUniformityObjectSetWhiteChromaticity", &status,
                [&] { uniformity(o).setWhite(xyOf(xy)); });
    return status;
}

int KcDisplayUniformityObjectSetWhiteChromaticityToStandard(KcDisplayUniformityObjectRef o, int type)
{
    int status = PR_SUCCESS;
    // The type is turned into a chromaticity by MatchingTarget::standardWhite, the lookup of the
    // matching target, and just the result is passed to the uniformity object.
    guardedCall("KcDisplayUniformityObjectSetWhiteChromaticityToStandard", &status,
                [&] { uniformity(o).setWhite(MatchingTarget::standardWhite(type)); });
    return status;
}

KcColorRef KcDisplayUniformityObjectGetScalingValues(KcDisplayUniformityObjectRef o, double columnPosition,
                                                     double rowPosition, int* status)
{
    // The three factors travel as an RGB colour, with red, green and blue in coordinates 0, 1 and
    // 2. They are multipliers packed in a colour object, not a colour to show. The caller owns the
    // result.
    return guardedCall("KcDisplayUniformityObjectGetScalingValues", status, KcColorRef(nullptr), [&] {
        const Vec3 f = uniformity(o).scaling(columnPosition, rowPosition);
        return toHandle<KcColorRef>(Color::create(kKcColorSpaceRGB, {f[0], f[1], f[2]}).detach());
    });
}

} // extern "C"
