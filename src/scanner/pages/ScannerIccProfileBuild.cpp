#include "scanner/pages/ScannerIccProfileBuild.h"

#include "profiling/creation/CreateProfileThread.h"

ScannerIccProfileBuild::ScannerIccProfileBuild(int workflowType, int workflowStep)
    : m_thread(std::make_unique<CreateProfileThread>(workflowType, workflowStep))
{
    // The thread reports from the worker; the page model hears it on its own thread.
    connect(m_thread.get(), &CreateProfileThread::sgProfilingThreadFinished, this,
            &ProfileBuild::sgProfilingThreadFinished, Qt::QueuedConnection);
}

// The build works on its own snapshot, so waiting for it is all that is left.
ScannerIccProfileBuild::~ScannerIccProfileBuild()
{
    m_thread->wait();
}

void ScannerIccProfileBuild::startScannerProfile(const QString& profilePath)
{
    m_thread->startScannerProfile(profilePath);
}

bool ScannerIccProfileBuild::isRunning() const
{
    return m_thread->isRunning();
}

QString ScannerIccProfileBuild::lastError() const
{
    return m_thread->lastError();
}
