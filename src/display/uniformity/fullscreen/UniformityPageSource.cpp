/*
 * Picks the page class for an instrument kind and keeps the page it made, so a later run gets the
 * same object back. The page model is looked up first on every request, and without it even a page
 * made earlier is not returned.
 */
#include "display/uniformity/fullscreen/UniformityPageSource.h"

#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/uniformity/core/DisplayUniformityPageModel.h"
#include "display/uniformity/fullscreen/LumettoDisplayUniformityPageView.h"
#include "display/uniformity/fullscreen/OculanDisplayUniformityPageView.h"
#include "display/uniformity/fullscreen/TintorraDisplayUniformityPageView.h"
#include "display/workflow/DisplayModelFactory.h"
#include "records/display/qa/DisplayUniformityInfo.h"

#include "services/DeviceSettings.h"

namespace {

// Both spectrophotometer generations have been filed under this kind as well.
constexpr int kSecondOculanKind = 1;
// The uniformity patches of the profile run were measured.
constexpr int kUniformityPatchesTaken = 2;

} // namespace

UniformityPageSource::UniformityPageSource(DisplayModelFactory* models,
                                           DisplayMeasureTestPatchesModel* testPatches)
    : m_models(models), m_testPatches(testPatches)
{
}

// Defaulted here rather than in the header, because destroying the map's pages needs their
// complete type, which the header only declares.
UniformityPageSource::~UniformityPageSource() = default;

// Asked on use, so that a model registered after this source was made still serves.
DisplayUniformityPageModel* UniformityPageSource::model() const
{
    // The cast gives null when the factory returns nothing or an object of another type, and
    // page() relies on that.
    return qobject_cast<DisplayUniformityPageModel*>(m_models->getDisplayUniformityPageModel());
}

DisplayUniformityPageView* UniformityPageSource::page(int kind, const std::string& identifier)
{
    DisplayUniformityPageModel* pageModel = model();
    if (!pageModel)
        return nullptr;
    // operator[] adds an empty entry for a new kind, and the reference lets the switch fill it in
    // place. The identifier counts only when the page is made; a kept page is returned without
    // looking at it.
    std::unique_ptr<DisplayUniformityPageView>& page = m_pages[kind];
    if (page)
        return page.get();
    switch (kind) {
    case DeviceSettings::OculanKind:
    case kSecondOculanKind:
        page = std::make_unique<OculanDisplayUniformityPageView>(pageModel, m_testPatches, identifier);
        break;
    case DeviceSettings::VistrelKind:
        page = std::make_unique<LumettoDisplayUniformityPageView>(pageModel, m_testPatches, identifier);
        break;
    case DeviceSettings::ColorTavikKind:
    case DeviceSettings::TintorraKind:
        page = std::make_unique<TintorraDisplayUniformityPageView>(pageModel, m_testPatches, identifier);
        break;
    default:
        // Removes the empty entry added above, so the map holds only kinds that have a page. The
        // reference is dead from here on and must not be used.
        m_pages.erase(kind);
        return nullptr;
    }
    return page.get();
}

bool UniformityPageSource::restartWanted() const
{
    // With the correction asked for, phase 1 gives true and phase 2 gives false; without a patches
    // model the answer is false.
    return m_models->uniformityInfo()->uniformityCorrection() && m_testPatches &&
           m_testPatches->uniformityPhase() != kUniformityPatchesTaken;
}
