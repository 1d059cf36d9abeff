#pragma once

#include <map>
#include <memory>
#include <string>

class BaseDeviceView;
class DisplayMeasureTestPatchesModel;
class DisplayMeasurementInfo;
class DisplayUniformityInfo;
class DisplayUniformityPageModel;
class DisplayUniformityPageView;

// The uniformity pages of the measuring sequence: one per instrument kind, made on first use over
// one page model and kept for later runs.
class UniformityPageSource
{
public:
    UniformityPageSource(DisplayUniformityInfo* record, DisplayMeasurementInfo* measurements,
                         DisplayMeasureTestPatchesModel* testPatches);
    ~UniformityPageSource();

    // The page for the instrument kind (the display instrument settings' kinds), or none for a kind
    // that has no uniformity page.
    DisplayUniformityPageView* page(int kind, const std::string& identifier);
    // A profile run asked for the correction and has not yet measured its uniformity patches.
    bool restartWanted() const;
    DisplayUniformityPageModel* model() const { return m_model.get(); }

private:
    DisplayUniformityInfo* m_record;
    DisplayMeasureTestPatchesModel* m_testPatches;
    std::unique_ptr<DisplayUniformityPageModel> m_model;
    std::map<int, std::unique_ptr<DisplayUniformityPageView>> m_pages;
};
