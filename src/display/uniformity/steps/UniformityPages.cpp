/*
 * Connects the uniformity models to the model factory and builds the workflow's step pages on top
 * of them. registerModels must run before a page is made, since the factory answers null for a
 * kind it has no maker for, and the page functions then return null too. The step models work on
 * the factory's one uniformity record, which is how a choice on the first page reaches the later
 * ones.
 */
#include "display/uniformity/steps/UniformityPages.h"

#include "display/steps/DisplayPageSet.h"
#include "display/uniformity/core/DisplayUniformityPageModel.h"
#include "display/uniformity/core/DisplayUniformityResultsModel.h"
#include "display/uniformity/steps/DisplayUniformityMeasurementModel.h"
#include "display/uniformity/steps/DisplayUniformityMeasurementView.h"
#include "display/uniformity/steps/DisplayUniformityResultsView.h"
#include "display/uniformity/steps/DisplayUniformitySelectModel.h"
#include "display/uniformity/steps/DisplayUniformitySelectView.h"
#include "display/workflow/DisplayModelFactory.h"

namespace UniformityPages {

// The makers capture nothing and take the records from the factory passed in, so one registration
// serves any factory. Registering again just replaces the makers.
void registerModels()
{
    using F = DisplayModelFactory;
    F::registerModel(F::PageModel::UniformitySelect,
                     [](F& f) -> QObject* { return new DisplayUniformitySelectModel(f.uniformityInfo()); });
    F::registerModel(F::PageModel::UniformityMeasurement, [](F& f) -> QObject* {
        return new DisplayUniformityMeasurementModel(f.uniformityInfo());
    });
    F::registerModel(F::PageModel::UniformityResults,
                     [](F& f) -> QObject* { return new DisplayUniformityResultsModel(f.uniformityInfo()); });
    // One full-screen page model serves every instrument's uniformity page.
    F::registerCachedModel(F::CachedModel::UniformityPage, [](F& f) -> QObject* {
        // Made on the first request, then kept and deleted by the factory, so unlike the step
        // models it must not be given to a page as its child.
        return new DisplayUniformityPageModel(f.uniformityInfo(), f.measurementInfo());
    });
}

QWidget* makeSelectPage(DisplayModelFactory* models, QWidget* parent)
{
    auto* model = qobject_cast<DisplayUniformitySelectModel*>(models->createDisplayUniformitySelectModel());
    if (!model)
        return nullptr;
    auto* page = new DisplayUniformitySelectView(model, parent);
    page->setObjectName(QStringLiteral("DisplayUniformitySelectView"));
    // The factory hands over a new model on each call; as the page's child it is deleted with the
    // page.
    model->setParent(page);
    return page;
}

QWidget* makeMeasurementPage(DisplayModelFactory* models, QWidget* parent)
{
    // Checked before the model is made, so that an early return leaves no model without an owner.
    DisplayPageSet* set = DisplayPageSet::instance();
    if (!set)
        return nullptr;
    auto* model =
        qobject_cast<DisplayUniformityMeasurementModel*>(models->createDisplayUniformityMeasurementModel());
    if (!model)
        return nullptr;
    auto* page = new DisplayUniformityMeasurementView(model, set->sequence(), parent);
    page->setObjectName(QStringLiteral("DisplayUniformityMeasurementView"));
    model->setParent(page);
    return page;
}

QWidget* makeResultsPage(DisplayModelFactory* models, QWidget* parent)
{
    auto* model = qobject_cast<DisplayUniformityResultsModel*>(models->createDisplayUniformityResultsModel());
    if (!model)
        return nullptr;
    auto* page = new DisplayUniformityResultsView(model, parent);
    model->setParent(page);
    return page;
}

} // namespace UniformityPages
