/*
 * Adapts a chart model to a session's two callbacks; both capture the raw pointer, so the model
 * must outlive them.
 */
#include "printer/chartpages/ChartSession.h"

#include "printer/chartpages/TestChartModel.h"

LoadSaveSession::Chart sessionChartOf(TestChartModel* model)
{
    return {[model] { return model->pageCount(); },
            [model](const QString& basePath, int imageFormat) {
                return model->saveChartImages(basePath, imageFormat);
            }};
}
