/*
 * Puts a single patch viewer into a page's layout, building it on demand. showPatch checks the
 * index against the current chart before makeViewer builds anything, so a refused call leaves the
 * page as it was.
 */
#include "shell/PatchViewerHost.h"

#include "analysis/PatchViewerWidget.h"
#include "lightingpage/LightingPageSet.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/ModelFactory.h"

#include <QLayout>
#include <QVBoxLayout>

namespace {

// A missing record, or one of another type, comes back as null from qobject_cast.
TestChartInfo* chartDefinition(ModelFactory* models)
{
    return models ? qobject_cast<TestChartInfo*>(models->record(ModelFactory::Record::ChartDefinition))
                  : nullptr;
}

} // namespace

PatchViewerHost::PatchViewerHost(QWidget* page, ModelFactory* models, QObject* parent)
    : QObject(parent), m_page(page), m_models(models)
{
}

PatchViewerWidget* PatchViewerHost::viewer() const
{
    return m_viewer;
}

bool PatchViewerHost::makeViewer()
{
    if (m_viewer)
        return true;
    const LightingParametersModel* lighting = LightingPageSet::model();
    TestChartInfo* chart = chartDefinition(m_models);
    if (!lighting || !chart || !m_page)
        return false;
    // Made without a parent: adding it to the page's layout below makes it a child of the page,
    // which then deletes it.
    m_viewer = new PatchViewerWidget(nullptr, *lighting, chart, 0);
    QLayout* layout = m_page->layout();
    if (!layout)
        layout = new QVBoxLayout(m_page);
    layout->addWidget(m_viewer);
    return true;
}

bool PatchViewerHost::showPatch(int index)
{
    TestChartInfo* chart = chartDefinition(m_models);
    if (!chart || index < 0 || index >= chart->currentPatches().size() || !makeViewer())
        return false;
    m_viewer->showPatch(chart->currentPatches().at(index));
    return true;
}
