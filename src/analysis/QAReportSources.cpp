/*
 * Hands out one process-wide registry, built on the first call.
 */
#include "analysis/QAReportSources.h"

QAReportSources& QAReportSources::instance()
{
    static QAReportSources sources;
    return sources;
}
