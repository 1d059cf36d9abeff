// C entry points of colour-space definitions and the conversions through them.
#include "KcColor.h"
#include "KcColorSpaceDefinition.h"
#include "KcStatus.h"
#include "colorspace/ColorSpaceConversion.h"
#include "colorspace/ColorSpaceDefinition.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "maths/ChromaticAdaptation.h"
#include "maths/Illuminant.h"

#include <string>
#include <vector>

using namespace quarzel::core;
using quarzel::colorspace::ColorSpaceDefinition;
using quarzel::maths::DensityStatus;
using quarzel::maths::Illuminant;

namespace {

// Gives the entry points below one way to turn a definition handle into its object. The word
// "definition" names the argument at fault in a refusal. It has to run inside a guarded call,
// because a refusal leaves it as an exception.
ColorSpaceDefinition& definitionOf(KcColorSpaceDefinitionRef d)
{
    return resolve<ColorSpaceDefinition>(d, "definition");
}

// Runs the factory inside the guard, so that an exception from it ends there and does not cross
// the C boundary. The create calls take no status argument, so their caller learns of a failure
// from the null handle. On success detach gives the new object's reference to the handle, and the
// caller gives it back through KcColorSpaceDefinitionRelease.
template <class Make> KcColorSpaceDefinitionRef created(const char* call, Make&& make)
{
    return guardedCall(call, nullptr, KcColorSpaceDefinitionRef(nullptr),
                       [&] { return toHandle<KcColorSpaceDefinitionRef>(make().detach()); });
}

// The density entry points differ only in the status they pass and in the call name under which a
// failure is reported. The name must therefore match the exported function.
KcColorSpaceDefinitionRef densityDefinition(const char* call, DensityStatus status)
{
    return created(call, [&] { return ColorSpaceDefinition::createDensity(status); });
}

// Converts each colour of a caller's array; the first failure ends the call
// and the colours made so far are released.
template <class ConvertOne> KcColorRef* convertEach(KcColorRef* colours, int count, ConvertOne&& convertOne)
{
    requirePointer(colours, "colours");
    // Zero is refused as well as a negative count. The check has to precede the reserve below,
    // where a count of -1 cast to size_t would ask for an enormous vector.
    if (count < 1) {
        fail(PR_BAD_PARAMETER, "no colours to convert");
    }
    // The vector owns the converted colours until the whole array is done. If the third of five
    // colours fails, the exception destroys the vector, and with it the references to the first
    // two.
    std::vector<Ref<Color>> results;
    results.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        results.push_back(convertOne(resolve<Color>(colours[i], "colour")));
    }
    // Reached only when every colour was converted, so the returned array has count entries and
    // entry i is the conversion of colours[i]. The input colours remain the caller's.
    return detachToArray<KcColorRef>(results);
}

} // namespace

extern "C" {

KcColorSpaceDefinitionRef KcCreateD502degLabColorSpaceDefinition(void)
{
    // No illuminant or observer is passed here: the definition starts with whatever createLab
    // gives it, and the two setters below change it afterwards.
    return created("KcCreateD502degLabColorSpaceDefinition",
                   [] { return ColorSpaceDefinition::createLab(); });
}

KcColorSpaceDefinitionRef KcCreate_sRGB_ColorSpaceDefinition(void)
{
    return created("KcCreate_sRGB_ColorSpaceDefinition", [] { return ColorSpaceDefinition::createSrgb(); });
}

KcColorSpaceDefinitionRef KcCreate_ISO_Density_Visual_ColorSpaceDefinition(void)
{
    return densityDefinition("KcCreate_ISO_Density_Visual_ColorSpaceDefinition", DensityStatus::Visual);
}

KcColorSpaceDefinitionRef KcCreate_ISO_Density_Type1_ColorSpaceDefinition(void)
{
    return densityDefinition("KcCreate_ISO_Density_Type1_ColorSpaceDefinition", DensityStatus::Type1);
}

KcColorSpaceDefinitionRef KcCreate_ISO_Density_Type2_ColorSpaceDefinition(void)
{
    return densityDefinition("KcCreate_ISO_Density_Type2_ColorSpaceDefinition", DensityStatus::Type2);
}

KcColorSpaceDefinitionRef KcCreate_ISO_Density_Status_A_ColorSpaceDefinition(void)
{
    return densityDefinition("KcCreate_ISO_Density_Status_A_ColorSpaceDefinition", DensityStatus::StatusA);
}

KcColorSpaceDefinitionRef KcCreate_ISO_Density_Status_M_ColorSpaceDefinition(void)
{
    return densityDefinition("KcCreate_ISO_Density_Status_M_ColorSpaceDefinition", DensityStatus::StatusM);
}

KcColorSpaceDefinitionRef KcCreate_ISO_Density_Status_T_ColorSpaceDefinition(void)
{
    return densityDefinition("KcCreate_ISO_Density_Status_T_ColorSpaceDefinition", DensityStatus::StatusT);
}

KcColorSpaceDefinitionRef KcCreate_ISO_Density_Status_E_ColorSpaceDefinition(void)
{
    return densityDefinition("KcCreate_ISO_Density_Status_E_ColorSpaceDefinition", DensityStatus::StatusE);
}

KcColorSpaceDefinitionRef KcCreate_ISO_Density_Status_I_ColorSpaceDefinition(void)
{
    return densityDefinition("KcCreate_ISO_Density_Status_I_ColorSpaceDefinition", DensityStatus::StatusI);
}

// A null handle is ignored, so cleanup code can call this without testing first. There is no
// status argument, and a refused handle is not reported to the caller.
void KcColorSpaceDefinitionRelease(KcColorSpaceDefinitionRef definition)
{
    if (!definition) {
        return;
    }
    guardedCall("KcColorSpaceDefinitionRelease", nullptr, [&] { definitionOf(definition).release(); });
}

void KcSetColorSpaceDefinitionIlluminant(KcColorSpaceDefinitionRef definition, KcIlluminantRef illuminant,
                                         int* status)
{
    guardedCall("KcSetColorSpaceDefinitionIlluminant", status, [&] {
        ColorSpaceDefinition& target = definitionOf(definition);
        // Ref::share takes a further reference for the definition, so the caller still holds its
        // own reference to the illuminant and must release it. Both handles are resolved before
        // the definition is changed.
        target.setIlluminant(Ref<Illuminant>::share(&resolve<Illuminant>(illuminant, "illuminant")));
    });
}

void KcSetColorSpaceDefinitionObserverCurve(KcColorSpaceDefinitionRef definition, int observer, int* status)
{
    guardedCall("KcSetColorSpaceDefinitionObserverCurve", status, [&] {
        ColorSpaceDefinition& target = definitionOf(definition);
        // The number is cast straight to the enumeration below, and a cast checks nothing: a 2
        // would become an Observer without a meaning. The range test therefore has to come first.
        if (observer != 0 && observer != 1) {
            fail(PR_BAD_PARAMETER, "the observer is 0 (2°) or 1 (10°), not " + std::to_string(observer));
        }
        target.setObserver(quarzel::maths::Observer(observer));
    });
}

// The source is only read. The result is a new colour with its own reference, which the caller
// releases separately from the source.
KcColorRef KcConvertColorWithColorSpaceDefinition(KcColorRef colour, KcColorSpaceDefinitionRef definition,
                                                  int* status)
{
    return guardedCall("KcConvertColorWithColorSpaceDefinition", status, KcColorRef(nullptr), [&] {
        const Color& source = resolve<Color>(colour, "colour");
        return toHandle<KcColorRef>(quarzel::colorspace::convert(source, definitionOf(definition)).detach());
    });
}

KcColorRef* KcConvertColorsWithColorSpaceDefinition(KcColorRef* colours, int count,
                                                    KcColorSpaceDefinitionRef definition, int* status)
{
    return guardedCall(
        "KcConvertColorsWithColorSpaceDefinition", status, static_cast<KcColorRef*>(nullptr), [&] {
            // Resolved once, ahead of the array, so a bad definition is refused before a null
            // array or a bad count, and the same target serves all the colours.
            const ColorSpaceDefinition& target = definitionOf(definition);
            return convertEach(colours, count,
                               [&](const Color& c) { return quarzel::colorspace::convert(c, target); });
        });
}

KcColorRef* KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation(
    KcColorRef* colours, int count, KcIlluminantRef illuminant, KcColorSpaceDefinitionRef definition,
    int method, int* status)
{
    return guardedCall("KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation", status,
                       static_cast<KcColorRef*>(nullptr), [&] {
                           const ColorSpaceDefinition& target = definitionOf(definition);
                           const Illuminant& light = resolve<Illuminant>(illuminant, "illuminant");
                           // The caller's number is mapped to an optional method, which is empty
                           // for an unknown number. It must be tested before the lambda below
                           // dereferences it. A bad method is thus refused before any colour is
                           // looked at.
                           const auto adaptation = quarzel::maths::adaptationMethodFromNumber(method);
                           if (!adaptation) {
                               fail(PR_BAD_PARAMETER,
                                    "unknown chromatic adaptation " + std::to_string(method));
                           }
                           return convertEach(colours, count, [&](const Color& c) {
                               return quarzel::colorspace::convertAdapted(c, light, target, *adaptation);
                           });
                       });
}

} // extern "C"
