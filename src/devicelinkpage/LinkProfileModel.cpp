/*
 * Links the profile page to the link builder through a shared record, into which the name and
 * version are written directly. A build goes in a fixed order: the name is cleaned, the base class
 * runs its own part, and the build object is then started with the record and the temporary path.
 * Cancelling goes to that same build object, and only while a build is running.
 */
#include "devicelinkpage/LinkProfileModel.h"

#include "devicelinkpage/LinkProfileBuild.h"
#include "profiling/devicelink/LinkProfileInfo.h"
#include "records/charts/TestChartInfo.h"
#include "services/Utilities.h"

#include <QFileInfo>

LinkProfileModel::LinkProfileModel(TestChartInfo* chart, LinkProfileInfo* info) : m_chart(chart), m_info(info)
{
    setObjectName(QStringLiteral("LinkProfileModel"));
}

void LinkProfileModel::clearProfileName()
{
    m_info->profileName.clear();
}

void LinkProfileModel::setProfileName(const QString& name)
{
    m_info->profileName = name;
}

QString LinkProfileModel::profileName() const
{
    return m_info->profileName;
}

bool LinkProfileModel::isDataComplete() const
{
    // Both paths are looked up on disk at each call, so a profile deleted after it was chosen
    // makes the step incomplete again; an empty path or a folder also fails isFile().
    return QFileInfo(m_info->sourceProfile).isFile() && QFileInfo(m_info->targetProfile).isFile();
}

void LinkProfileModel::createProfile(const QString& name)
{
    QString clean = Utilities::cleanProfileFileName(name);
    if (clean.isEmpty())
        clean = profileName();
    // The base runs first, and the thread and temporary path are read from it afterwards. The cast
    // relies on makeProfileBuild() returning a LinkProfileBuild, so the two must change together.
    IccProfileModel::createProfile(clean);
    if (auto* build = static_cast<LinkProfileBuild*>(profilingThread()))
        build->start(m_info, tempProfilePath());
}

ProfileBuild* LinkProfileModel::makeProfileBuild(int workflowType, int workflowStep)
{
    return new LinkProfileBuild(workflowType, workflowStep);
}

// The base's stop reaches printer builds only; a link build is stopped through the link builder, and the
// build then ends as stopped, with nothing written.
void LinkProfileModel::cancelProfileCreation()
{
    if (ProfileBuild* build = profilingThread(); build && isCreatingProfile())
        build->cancelBuild();
}

KcCT::PatchList_t LinkProfileModel::measuredPatches() const
{
    return m_chart ? m_chart->currentPatches() : KcCT::PatchList_t();
}

int LinkProfileModel::profileVersionIndex() const
{
    return m_info->profileVersion;
}

// "Version 2" is 0 and "Version 4 (default)" 1; a name that is neither stores 0.
void LinkProfileModel::setProfileVersion(const QString& text)
{
    m_info->profileVersion = qMax(0, getProfileVersionNames().key(text, 0));
}

void LinkProfileModel::onInitializeData(bool ok)
{
    m_initialised = ok;
}
