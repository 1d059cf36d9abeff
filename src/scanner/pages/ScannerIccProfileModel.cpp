/*
 * Connects the shared profile page logic to the current scanner workflow, which is looked up anew
 * on each call because it can change or be absent. createProfile starts the build and locks the
 * scan through TargetView's running flag; onProfilingThreadFinished lifts the lock. The workflow a
 * profile was built for is remembered, so that followCurrentWorkflow can drop a profile that
 * belongs to another one.
 */
#include "scanner/pages/ScannerIccProfileModel.h"

#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/crop/TargetView.h"
#include "scanner/pages/ScannerIccProfileBuild.h"

ScannerIccProfileModel::ScannerIccProfileModel(QObject* parent)
{
    setParent(parent);
}

ScannerIccProfileModel::~ScannerIccProfileModel() = default;

ScannerProfileWorkflow* ScannerIccProfileModel::workflow()
{
    return ScannerProfileWorkflow::current();
}

void ScannerIccProfileModel::clearProfileName()
{
    if (ScannerProfileWorkflow* current = workflow())
        current->setProfileName(QString());
}

void ScannerIccProfileModel::setProfileName(const QString& name)
{
    if (ScannerProfileWorkflow* current = workflow())
        current->setProfileName(name);
}

QString ScannerIccProfileModel::profileName() const
{
    ScannerProfileWorkflow* current = workflow();
    if (!current)
        return QString();
    // Reading an empty name fills it in: the default is stored in the workflow, so later calls
    // return the same name. The cast is needed because this getter is const.
    if (current->profileName().isEmpty())
        current->setProfileName(
            const_cast<ScannerIccProfileModel*>(this)->getDefaultProfileName(QStringLiteral("Scanner")));
    return current->profileName();
}

void ScannerIccProfileModel::updateReadyToMakeProfile()
{
    emit sgReadyToMakeProfile(isReadyToMakeProfile());
}

bool ScannerIccProfileModel::isDataComplete() const
{
    ScannerProfileWorkflow* current = workflow();
    return current && current->isDataComplete();
}

void ScannerIccProfileModel::createProfile(const QString& name)
{
    IccProfileModel::createProfile(name);
    // The cast relies on makeProfileBuild creating no other kind of build.
    auto* build = static_cast<ScannerIccProfileBuild*>(profilingThread());
    if (!build)
        return;
    // Raised before the thread starts, so that changes to the scan are refused from the beginning
    // of the build.
    TargetView::setProfileBuildRunning(true);
    m_builtFor = workflow();
    build->startScannerProfile(tempProfilePath());
}

void ScannerIccProfileModel::onProfilingThreadFinished(bool profileCreationResult, int kcStatus)
{
    // Lowered for success and failure alike, before the base class handles the result.
    TargetView::setProfileBuildRunning(false);
    IccProfileModel::onProfilingThreadFinished(profileCreationResult, kcStatus);
}

void ScannerIccProfileModel::followCurrentWorkflow()
{
    // m_builtFor turns null when its workflow is deleted, so a new workflow at the same address is
    // not taken for the old one. A running build is left alone.
    if (!isCreatingProfile() && !profilePath().isEmpty() && m_builtFor != workflow())
        resetProfile();
}

// The build is the scanner workflow's whatever kind the page shell has
// selected, so that its thread takes the scanner branch.
ProfileBuild* ScannerIccProfileModel::makeProfileBuild(int, int workflowStep)
{
    ScannerProfileWorkflow* current = workflow();
    return current ? new ScannerIccProfileBuild(int(WorkFlow::currentType()), workflowStep) : nullptr;
}

int ScannerIccProfileModel::measuredPatchCount() const
{
    ScannerProfileWorkflow* current = workflow();
    return current ? current->patches().size() : 0;
}

bool ScannerIccProfileModel::hasMeasurements() const
{
    ScannerProfileWorkflow* current = workflow();
    return current && current->hasReferenceMeasurements();
}

KcCT::PatchList_t ScannerIccProfileModel::measuredPatches() const
{
    ScannerProfileWorkflow* current = workflow();
    return current ? current->patches() : KcCT::PatchList_t();
}

int ScannerIccProfileModel::profileVersionIndex() const
{
    ScannerProfileWorkflow* current = workflow();
    // The -1 makes the page fall back to the stored version flag.
    return current ? current->profileVersionFlag() : -1;
}

void ScannerIccProfileModel::setProfileVersion(const QString& text)
{
    // A text that is not among the names selects 0, version 2.
    setProfileVersionIndex(getProfileVersionNames().key(text, 0));
}

void ScannerIccProfileModel::setProfileVersionIndex(int index)
{
    ScannerProfileWorkflow* current = workflow();
    if (!current)
        return;
    // The choice goes into the settings as well as the workflow; without a workflow neither
    // changes.
    ScannerProfileWorkflow::storeVersionFlag(index);
    current->setProfileVersionFlag(index);
}
