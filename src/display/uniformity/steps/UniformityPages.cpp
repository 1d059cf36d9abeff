#include "display/uniformity/steps/UniformityPages.h"

#include "display/steps/DisplayPageSet.h"
#include "display/uniformity/core/DisplayUniformityResultsModel.h"
#include "display/uniformity/steps/DisplayUniformityMeasurementModel.h"
#include "display/uniformity/steps/DisplayUniformityMeasurementView.h"
#include "display/uniformity/steps/DisplayUniformityResultsView.h"
#include "display/uniformity/steps/DisplayUniformitySelectModel.h"
#include "display/uniformity/steps/DisplayUniformitySelectView.h"
#include "display/workflow/DisplayModelFactory.h"

namespace UniformityPages {

// Each page owns its model; the records stay the factory's.
QWidget* makeSelectPage(DisplayModelFactory* models, QWidget* parent)
{
    auto* model = new DisplayUniformitySelectModel(models->uniformityInfo());
    auto* page = new DisplayUniformitySelectView(model, parent);
    page->setObjectName(QStringLiteral("DisplayUniformitySelectView"));
    model->setParent(page);
    return page;
}

QWidget* makeMeasurementPage(DisplayModelFactory* models, QWidget* parent)
{
    DisplayPageSet* set = DisplayPageSet::instance();
    if (!set)
        return nullptr;
    auto* model = new DisplayUniformityMeasurementModel(models->uniformityInfo());
    auto* page = new DisplayUniformityMeasurementView(model, set->sequence(), parent);
    page->setObjectName(QStringLiteral("DisplayUniformityMeasurementView"));
    model->setParent(page);
    return page;
}

QWidget* makeResultsPage(DisplayModelFactory* models, QWidget* parent)
{
    auto* model = new DisplayUniformityResultsModel(models->uniformityInfo());
    auto* page = new DisplayUniformityResultsView(model, parent);
    model->setParent(page);
    return page;
}

} // namespace UniformityPages
