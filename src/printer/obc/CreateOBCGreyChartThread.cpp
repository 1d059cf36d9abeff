/*
 * Runs the grey chart calculation on a thread of its own and sends its result as a signal from
 * that thread.
 */
#include "printer/obc/CreateOBCGreyChartThread.h"

#include "engine/TestChartWrapper.h"

CreateOBCGreyChartThread::CreateOBCGreyChartThread(TestChartWrapper* testChartWrapper,
                                                   TestChartInfo* testChartInfo, OBCInfo* obcInfo)
    : testChartWrapper(testChartWrapper), obcInfo(obcInfo), testChartInfo(testChartInfo)
{
}

void CreateOBCGreyChartThread::run()
{
    // The reason is complete before the signal goes out, because the calculation is the signal's
    // argument.
    m_reason.clear();
    emit sgOBCGreyChartThreadFinished(
        testChartWrapper->generateOBCGrayValues(*testChartInfo, *obcInfo, &m_reason));
}
