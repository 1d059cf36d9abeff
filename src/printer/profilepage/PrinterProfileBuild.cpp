#include "printer/profilepage/PrinterProfileBuild.h"

#include "engine/QuarzelSDKWrapper.h"
#include "profiling/creation/CreateProfileThread.h"

PrinterProfileBuild::PrinterProfileBuild(int workflowType, int workflowStep)
    : m_thread(std::make_unique<CreateProfileThread>(workflowType, workflowStep))
{
    // The thread reports from the worker; the page model hears it on its own thread.
    connect(m_thread.get(), &CreateProfileThread::sgProfilingThreadFinished, this,
            &ProfileBuild::sgProfilingThreadFinished, Qt::QueuedConnection);
}

// A build still running when its model lets it go is stopped first, so that
// the records it reads outlive it.
PrinterProfileBuild::~PrinterProfileBuild()
{
    if (m_thread->isRunning()) {
        QuarzelSDKWrapper::instance()->cancelProfileBuild();
        QuarzelSDKWrapper::instance()->cancelProfileOptimization();
    }
    m_thread->wait();
}

void PrinterProfileBuild::startPrinterProfile(TestChartInfo* chart, ProfileSettingsInfo* settings,
                                              LightingInfo* lighting, const QString& profilePath)
{
    m_thread->startPrinterProfile(chart, settings, lighting, profilePath);
}

void PrinterProfileBuild::startOBCProfile(TestChartInfo* chart, ProfileSettingsInfo* settings,
                                          LightingInfo* lighting, OBCInfo* obc, const QString& profilePath)
{
    m_thread->startOBCProfile(chart, settings, lighting, obc, profilePath);
}

bool PrinterProfileBuild::isRunning() const
{
    return m_thread->isRunning();
}

QString PrinterProfileBuild::lastError() const
{
    return m_thread->lastError();
}

void PrinterProfileBuild::cancelBuild()
{
    QuarzelSDKWrapper::instance()->cancelProfileBuild();
}

void PrinterProfileBuild::cancelOptimization()
{
    QuarzelSDKWrapper::instance()->cancelProfileOptimization();
}
