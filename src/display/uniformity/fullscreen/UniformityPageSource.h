#pragma once

#include <map>
#include <memory>
#include <string>

class DisplayMeasureTestPatchesModel;
class DisplayModelFactory;
class DisplayUniformityPageModel;
class DisplayUniformityPageView;

// The uniformity pages of the measuring sequence: one per instrument kind, made on first use over
// the factory's one cached page model and kept for later runs. The factory owns that model and
// outlives this source.
class UniformityPageSource
{
public:
    UniformityPageSource(DisplayModelFactory* models, DisplayMeasureTestPatchesModel* testPatches);
    ~UniformityPageSource();

    // The page for the instrument kind (the display instrument settings' kinds), or none for a kind
    // that has no uniformity page or while no page model is registered.
    DisplayUniformityPageView* page(int kind, const std::string& identifier);
    // A profile run asked for the correction and has not yet measured its uniformity patches.
    bool restartWanted() const;
    DisplayUniformityPageModel* model() const;

private:
    DisplayModelFactory* m_models;
    DisplayMeasureTestPatchesModel* m_testPatches;
    std::map<int, std::unique_ptr<DisplayUniformityPageView>> m_pages;
};
