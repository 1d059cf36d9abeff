/*
 * Wraps the profile creation thread as a build that can be started, watched and cancelled.
 */
#include "display/profile/DisplayProfileBuild.h"

#include "engine/QuarzelSDKWrapper.h"
#include "profiling/creation/CreateProfileThread.h"

DisplayProfileBuild::DisplayProfileBuild(int workflowType, int workflowStep)
    : m_thread(std::make_unique<CreateProfileThread>(workflowType, workflowStep))
{
    // Queued, so the finish is delivered through the event loop of this object's thread, not
    // inside the worker.
    connect(m_thread.get(), &CreateProfileThread::sgProfilingThreadFinished, this,
            &ProfileBuild::sgProfilingThreadFinished, Qt::QueuedConnection);
}

DisplayProfileBuild::~DisplayProfileBuild()
{
    // Blocks until the thread has ended, since the member is destroyed right afterwards.
    m_thread->wait();
}

void DisplayProfileBuild::start(KcDisplayProfileObjectRef object, const QString& cxfData,
                                const QString& profilePath, bool alreadyBuilt)
{
    m_thread->startDisplayProfile(object, cxfData, profilePath, alreadyBuilt);
}

bool DisplayProfileBuild::isRunning() const
{
    return m_thread->isRunning();
}

QString DisplayProfileBuild::lastError() const
{
    return m_thread->lastError();
}

void DisplayProfileBuild::cancelBuild()
{
    QuarzelSDKWrapper::instance()->cancelProfileBuild();
}
