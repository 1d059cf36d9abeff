#include "display/uniformity/fullscreen/UniformityPageSource.h"

#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/qa/DisplayUniformityInfo.h"
#include "display/uniformity/core/DisplayUniformityPageModel.h"
#include "display/uniformity/fullscreen/LumettoDisplayUniformityPageView.h"
#include "display/uniformity/fullscreen/OculanDisplayUniformityPageView.h"
#include "display/uniformity/fullscreen/TintorraDisplayUniformityPageView.h"

#include "services/DeviceSettings.h"

namespace {

// Both spectrophotometer generations have been filed under this kind as well.
constexpr int kSecondOculanKind = 1;
// The uniformity patches of the profile run were measured.
constexpr int kUniformityPatchesTaken = 2;

} // namespace

UniformityPageSource::UniformityPageSource(DisplayUniformityInfo* record,
                                           DisplayMeasurementInfo* measurements,
                                           DisplayMeasureTestPatchesModel* testPatches)
    : m_record(record), m_testPatches(testPatches),
      m_model(std::make_unique<DisplayUniformityPageModel>(record, measurements))
{
}

UniformityPageSource::~UniformityPageSource() = default;

DisplayUniformityPageView* UniformityPageSource::page(int kind, const std::string& identifier)
{
    std::unique_ptr<DisplayUniformityPageView>& page = m_pages[kind];
    if (page)
        return page.get();
    switch (kind) {
    case DeviceSettings::OculanKind:
    case kSecondOculanKind:
        page = std::make_unique<OculanDisplayUniformityPageView>(m_model.get(), m_testPatches, identifier);
        break;
    case DeviceSettings::VistrelKind:
        page = std::make_unique<LumettoDisplayUniformityPageView>(m_model.get(), m_testPatches, identifier);
        break;
    case DeviceSettings::ColorTavikKind:
    case DeviceSettings::TintorraKind:
        page = std::make_unique<TintorraDisplayUniformityPageView>(m_model.get(), m_testPatches, identifier);
        break;
    default:
        m_pages.erase(kind);
        return nullptr;
    }
    return page.get();
}

bool UniformityPageSource::restartWanted() const
{
    return m_record->uniformityCorrection() && m_testPatches &&
           m_testPatches->uniformityPhase() != kUniformityPatchesTaken;
}
