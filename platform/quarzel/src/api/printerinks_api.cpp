// C entry points of what printer parameters keep by reference: ink limit,
// black generation, extra-ink generations and the viewing environment.
#include "KcPrinterParams.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "maths/Illuminant.h"
#include "params/PrinterParams.h"
#include "printer/BlackGeneration.h"
#include "printer/InkGeneration.h"
#include "printer/InkLimit.h"

using namespace quarzel::core;
using quarzel::maths::ViewingEnvironment;
using quarzel::params::PrinterParams;
using quarzel::params::ProfileParams;
using quarzel::printer::BlackGeneration;
using quarzel::printer::InkGeneration;
using quarzel::printer::InkLimit;

namespace {

// Display and printer parameters share one C handle type, so the handle is resolved as the base
// type first and then asked for its printer part. The dereference after the check relies on fail
// never returning. Every entry point below that takes a parameters handle goes through here.
PrinterParams& printerOf(KcProfileParamsRef params)
{
    PrinterParams* printer = resolve<ProfileParams>(params, "printer parameters").asPrinter();
    if (!printer)
        fail(PR_INVALID_HANDLE, "display parameters given for printer parameters");
    return *printer;
}

// Turns an optional reference into a plain one for the copy calls; an empty slot ends in
// PR_ID_NOT_FOUND. The result still belongs to the parameters, so it is used only within the call
// that fetched it.
template <class T> T& present(const Ref<T>& object, const char* what)
{
    if (!object)
        fail(PR_ID_NOT_FOUND, std::string("the parameters carry no ") + what);
    return *object;
}

// Ink numbers start at 1 in the C interface: ink 1 is element 0 and ink 4 is element 3, while 0
// fails before the subtraction could wrap. The slot itself is returned, not its content, so the
// setter can assign through it and an empty slot is still a valid answer.
Ref<InkGeneration>& inkSlot(PrinterParams& p, int ink)
{
    if (ink < 1 || ink > int(p.inkGenerations.size()))
        fail(PR_OUT_OF_RANGE, "extra ink number outside 1 to 4");
    return p.inkGenerations[std::size_t(ink - 1)];
}

InkGeneration& generationOf(KcInkGenerationRef generation)
{
    return resolve<InkGeneration>(generation, "ink generation");
}

} // namespace

extern "C" {

void KcProfilePrinterParamsSetInkLimit(KcProfileParamsRef params, KcInkLimitRef limit, int* status)
{
    guardedCall("KcProfilePrinterParamsSetInkLimit", status, [&] {
        PrinterParams& p = printerOf(params);
        // The parameters take their own reference to the caller's object, so the caller may
        // release its handle afterwards. The handle is resolved before the slot is assigned; a bad
        // one leaves the earlier limit in place.
        p.inkLimit = Ref<InkLimit>::share(&resolve<InkLimit>(limit, "ink limit"));
    });
}

bool KcProfilePrinterParamsHasInkLimit(KcProfileParamsRef params, int* status)
{
    // False is the answer for an empty slot and also the fallback of the call, so only the status
    // tells the two apart.
    return guardedCall("KcProfilePrinterParamsHasInkLimit", status, false,
                       [&] { return bool(printerOf(params).inkLimit); });
}

KcInkLimitRef KcProfilePrinterParamsInkLimitCopy(KcProfileParamsRef params, int* status)
{
    return guardedCall("KcProfilePrinterParamsInkLimitCopy", status, KcInkLimitRef(nullptr), [&] {
        const InkLimit& limit = present(printerOf(params).inkLimit, "ink limit");
        // A limit is rebuilt from its colour space and percentage, which makes the result a
        // separate object that the caller has to release.
        return toHandle<KcInkLimitRef>(new InkLimit(limit.colorSpace(), limit.percent()));
    });
}

void KcProfilePrinterParamsSetBlackGeneration(KcProfileParamsRef params, KcBlackGenerationRef generation,
                                              int* status)
{
    guardedCall("KcProfilePrinterParamsSetBlackGeneration", status, [&] {
        PrinterParams& p = printerOf(params);
        // Shared like the ink limit, not copied: the parameters and the caller's handle refer to
        // one object.
        p.blackGeneration =
            Ref<BlackGeneration>::share(&resolve<BlackGeneration>(generation, "black generation"));
    });
}

bool KcProfilePrinterParamsHasBlackGeneration(KcProfileParamsRef params, int* status)
{
    return guardedCall("KcProfilePrinterParamsHasBlackGeneration", status, false,
                       [&] { return bool(printerOf(params).blackGeneration); });
}

KcBlackGenerationRef KcProfilePrinterParamsBlackGenerationCopy(KcProfileParamsRef params, int* status)
{
    return guardedCall("KcProfilePrinterParamsBlackGenerationCopy", status, KcBlackGenerationRef(nullptr), [&] {
        // copy makes the new object and detach gives up the local reference without releasing it,
        // so that reference passes to the caller with the handle.
        return toHandle<KcBlackGenerationRef>(
            present(printerOf(params).blackGeneration, "black generation").copy().detach());
    });
}

void KcProfilePrinterParamsSetViewIlluminant(KcProfileParamsRef params, KcViewingEnvironmentRef environment,
                                             int* status)
{
    guardedCall("KcProfilePrinterParamsSetViewIlluminant", status, [&] {
        PrinterParams& p = printerOf(params);
        // Replaces an environment set earlier; the slot's old reference is dropped by the
        // assignment.
        p.viewEnvironment =
            Ref<ViewingEnvironment>::share(&resolve<ViewingEnvironment>(environment, "viewing environment"));
    });
}

bool KcProfilePrinterParamsHasViewIlluminant(KcProfileParamsRef params, int* status)
{
    return guardedCall("KcProfilePrinterParamsHasViewIlluminant", status, false,
                       [&] { return bool(printerOf(params).viewEnvironment); });
}

KcViewingEnvironmentRef KcProfilePrinterParamsViewIlluminantCopy(KcProfileParamsRef params, int* status)
{
    return guardedCall("KcProfilePrinterParamsViewIlluminantCopy", status, KcViewingEnvironmentRef(nullptr), [&] {
        // The environment is immutable, so a new one may share its light.
        const ViewingEnvironment& environment = present(printerOf(params).viewEnvironment, "viewing environment");
        // share takes a non-const pointer, while the environment gives out its light as const,
        // hence the cast. It serves to take a further reference, which keeps the light alive even
        // if the parameters are released before the copy.
        auto light = Ref<quarzel::maths::Illuminant>::share(
            const_cast<quarzel::maths::Illuminant*>(&environment.illuminant()));
        return toHandle<KcViewingEnvironmentRef>(new ViewingEnvironment(std::move(light)));
    });
}

KcInkGenerationRef KcInkGenerationCreate(double neutralAmount, double hueLikeness, bool preserveGamut,
                                         const double* fractions, const double* positions, int count, int* status)
{
    return guardedCall("KcInkGenerationCreate", status, KcInkGenerationRef(nullptr), [&] {
        // The count is tested before the pointers, so zero or negative counts fail here and never
        // reach the loop.
        if (count < 2)
            fail(PR_BAD_PARAMETER, "an ink curve needs two points");
        requirePointer(fractions, "fractions");
        requirePointer(positions, "positions");
        std::vector<InkGeneration::Point> points;
        // The two parallel arrays are joined index by index in the caller's order, without
        // sorting. Fractions {0, 1} with positions {0, 100} give the points (0, 0) and (1, 100).
        for (int i = 0; i < count; ++i)
            points.push_back({fractions[i], positions[i]});
        return toHandle<KcInkGenerationRef>(
            new InkGeneration(neutralAmount, hueLikeness, preserveGamut, std::move(points)));
    });
}

double KcInkGenerationGetNeutralAmount(KcInkGenerationRef generation, int* status)
{
    return guardedCall("KcInkGenerationGetNeutralAmount", status, 0.0,
                       [&] { return generationOf(generation).neutralAmount(); });
}

double KcInkGenerationGetHueLikeness(KcInkGenerationRef generation, int* status)
{
    return guardedCall("KcInkGenerationGetHueLikeness", status, 0.0,
                       [&] { return generationOf(generation).hueLikeness(); });
}

bool KcInkGenerationGetPreserveGamut(KcInkGenerationRef generation, int* status)
{
    return guardedCall("KcInkGenerationGetPreserveGamut", status, false,
                       [&] { return generationOf(generation).preserveGamut(); });
}

int KcInkGenerationGetCurveNumberOfPoints(KcInkGenerationRef generation, int* status)
{
    // Meant to be called before KcInkGenerationGetCurvePoints, which needs arrays of at least this
    // length.
    return guardedCall("KcInkGenerationGetCurveNumberOfPoints", status, 0,
                       [&] { return int(generationOf(generation).points().size()); });
}

void KcInkGenerationGetCurvePoints(KcInkGenerationRef generation, double* fractions, double* positions, int count,
                                   int* status)
{
    guardedCall("KcInkGenerationGetCurvePoints", status, [&] {
        const auto& points = generationOf(generation).points();
        requirePointer(fractions, "fractions");
        requirePointer(positions, "positions");
        // All checks come before the first write, so a failed call leaves both arrays untouched.
        // For a curve of three points a count of 2 fails, and a count of 5 fills the first three
        // elements and leaves the other two alone.
        if (count < int(points.size()))
            fail(PR_BAD_PARAMETER, "the arrays are shorter than the curve");
        for (std::size_t i = 0; i < points.size(); ++i) {
            fractions[i] = points[i].fraction;
            positions[i] = points[i].position;
        }
    });
}

void KcInkGenerationRelease(KcInkGenerationRef generation)
{
    // Releasing null does nothing, so callers may release a handle whose creation failed.
    if (!generation)
        return;
    // There is no status parameter to report through, hence the null status.
    guardedCall("KcInkGenerationRelease", nullptr, [&] { generationOf(generation).release(); });
}

void KcProfilePrinterParamsSetExtraColorInkGeneration(KcProfileParamsRef params, KcInkGenerationRef generation,
                                                      int ink, int* status)
{
    guardedCall("KcProfilePrinterParamsSetExtraColorInkGeneration", status, [&] {
        PrinterParams& p = printerOf(params);
        // Resolved before the slot is looked up, so a bad generation handle is reported ahead of a
        // bad ink number, and in both cases no slot changes.
        InkGeneration& g = generationOf(generation);
        inkSlot(p, ink) = Ref<InkGeneration>::share(&g);
    });
}

bool KcProfilePrinterParamsHasExtraColorInkGeneration(KcProfileParamsRef params, int ink, int* status)
{
    // A number outside the range is a failure and not a plain "no": ink 5 sets the status, while
    // an empty slot 2 returns false without an error.
    return guardedCall("KcProfilePrinterParamsHasExtraColorInkGeneration", status, false,
                       [&] { return bool(inkSlot(printerOf(params), ink)); });
}

KcInkGenerationRef KcProfilePrinterParamsExtraColorInkGenerationCopy(KcProfileParamsRef params, int ink,
                                                                    int* status)
{
    return guardedCall("KcProfilePrinterParamsExtraColorInkGenerationCopy", status, KcInkGenerationRef(nullptr),
                       [&] {
                           // Two different failures can end this copy: inkSlot rejects the number,
                           // and present rejects a valid slot that holds nothing.
                           return toHandle<KcInkGenerationRef>(
                               present(inkSlot(printerOf(params), ink), "ink generation").copy().detach());
                       });
}

} // extern "C"
