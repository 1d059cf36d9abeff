#include "devicelinkpage/LinkProfileBuild.h"

#include "profiling/creation/CreateProfileThread.h"
#include "profiling/devicelink/LinkProfileWrapper.h"

LinkProfileBuild::LinkProfileBuild(int workflowType, int workflowStep)
    : m_thread(std::make_unique<CreateProfileThread>(workflowType, workflowStep))
{
    connect(m_thread.get(), &CreateProfileThread::sgProfilingThreadFinished, this,
            &ProfileBuild::sgProfilingThreadFinished, Qt::QueuedConnection);
}

// The records the build reads belong to the page's model, so a build still running when the model lets
// it go is stopped and waited for.
LinkProfileBuild::~LinkProfileBuild()
{
    if (m_thread->isRunning())
        LinkProfileWrapper::instance()->cancelLinkProfile();
    m_thread->wait();
}

void LinkProfileBuild::start(LinkProfileInfo* info, const QString& profilePath)
{
    m_thread->startLinkProfile(info, profilePath);
}

bool LinkProfileBuild::isRunning() const
{
    return m_thread->isRunning();
}

QString LinkProfileBuild::lastError() const
{
    return m_thread->lastError();
}

void LinkProfileBuild::cancelBuild()
{
    LinkProfileWrapper::instance()->cancelLinkProfile();
}
