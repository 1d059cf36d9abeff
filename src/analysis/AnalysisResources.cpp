#include "analysis/AnalysisResources.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser needs.
static void initAnalysisQrc()
{
    Q_INIT_RESOURCE(analysis);
}

void initAnalysisResources()
{
    static const bool done = [] {
        initAnalysisQrc();
        return true;
    }();
    Q_UNUSED(done);
}
