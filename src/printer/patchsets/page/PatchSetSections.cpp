/*
 * Gives the page its lists of widgets to hide or show, either as object names or as pointers.
 * PatchSetView looks the names up with findChild and skips one it does not find, so renaming a
 * widget in the form must be matched here by hand; the pointer lists fail to compile instead.
 */
#include "printer/patchsets/page/PatchSetSections.h"

#include "ui_PatchSetForm.h"

namespace {

const QStringList kSpotSection = {"_additionalPatchesButton", "_additionalPatchesWidget", "lineOptimization"};
const QStringList kInkLimiting = {"_inkLimitingButton", "_inkLimitingWidget", "lineInkLimiting"};
const QStringList kLinearization = {"_linearizationButton", "_linearizationWidget", "lineLinearization"};

} // namespace

QStringList PatchSetSections::hiddenBy(eWorkflowType type)
{
    using T = eWorkflowType;
    switch (type) {
    case T::PrinterProfilePro:
    case T::PrinterProfileOBC:
        return kSpotSection;
    case T::PrinterProfileOptimization:
        return kInkLimiting + kLinearization;
    case T::PrinterProfileLinearization:
        return kSpotSection + kInkLimiting + kLinearization;
    case T::PrinterQA:
        return QStringList{"line",
                           "lineGeneric",
                           "lineInkSetup",
                           "_inkSetupLabel",
                           "_inkSetupWidget",
                           "_numberOfPatchesWidget",
                           "_numberOfPatchesButton",
                           "_lblNumberOfPatches"} +
               kSpotSection + kInkLimiting + kLinearization;
    // A type without a row hides nothing, so the page keeps every section it has just shown.
    default:
        return {};
    }
}

QList<QWidget*> PatchSetSections::hiddenOnOptimizationShow(Ui::PatchSetForm& f)
{
    // PatchSetView reads this list twice: to hide the rows when the optimization shows, and in
    // showAllSections to bring them back. A widget added here takes part in both.
    return {f._colorSpaceIndicatorWidget, f._inkSetupWidget,       f._numberOfPatchesWidget_2,
            f._scramblePatchesWidget,     f._darkLightRatioWidget, f._additionalPatchesWidget,
            f._inkLimitingWidget_2,       f._inkLimitingWidget,    f._linearizationBtnWidget,
            f._linearizationWidget,       f.lineLinearization};
}

QList<QWidget*> PatchSetSections::shownUnlessCompact(Ui::PatchSetForm& f)
{
    return {f._numberOfPatchesButton, f._lblNumberOfPatches,      f._totalNumberOfStepsLabel,
            f._selectorWidget,        f._spotColorLabel,          f._patchesFromImageBtn,
            f._lblSpotColorTotal,     f._additionalPatchesButton, f._lblImageColorTotal,
            f._colveraOptimizedLabel};
}
