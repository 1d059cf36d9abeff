/*
 * Picks one of three generators and keeps its targets: a profile path takes precedence, and only
 * without one does the rgb flag decide.
 */
#include "profiling/creation/CreateSecondChartThread.h"

#include "profiling/creation/TavikChartGenerator.h"

CreateSecondChartThread::CreateSecondChartThread(const KcCT::PatchList_t& measuredCore, bool rgb)
    : m_measuredCore(measuredCore), m_rgb(rgb)
{
    // The worker must not share list storage with the creator's groups.
    m_measuredCore.detach();
}

void CreateSecondChartThread::run()
{
    KcCT::PatchList_t targets;
    bool result = false;
    if (!m_profilePath.isEmpty())
        result = TavikChartGenerator::createTargetFromProfile(m_profilePath, targets);
    else if (m_rgb)
        result = TavikChartGenerator::createOptimizedRgbTarget(m_measuredCore, targets);
    else
        result = TavikChartGenerator::createOptimizedCmykTarget(m_measuredCore, targets);
    // Stored before the signal, so the finish slot finds the complete list; after a failure
    // secondChart() is left unchanged.
    if (result)
        m_secondChart = targets;
    emit sgSecondChartThreadFinished(result);
}
