/*
 * Takes a profile from the user's choice of name and destinations to its stored copies.
 * createProfile prepares a temporary folder and a worker; when the worker reports its end,
 * onProfilingThreadFinished copies the file to the chosen destinations and reportFinish tells the
 * page. Destinations are kept in WorkflowSettings rather than in the model, and a change to one
 * has readiness worked out again. m_creating blocks a second build from createProfile until the
 * worker's report. m_profilePath names the profile on show; while it is empty there is no profile
 * whose gamut could be drawn.
 */
#include "profilepages/IccProfileModel.h"

#include "assets/StringsFactory.h"
#include "assets/WorkspaceFileKinds.h"
#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "engine/Profile.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "profilepages/GamutMeshSource.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

namespace {

// Engine status of a build that the user stopped: nothing was written.
constexpr int kStoppedStatus = 53;
// Engine status of a profile stored with a warning.
constexpr int kStoredWithWarning = 79;
// Sent when the build itself succeeded but a destination could not be written.
constexpr int kCopyFailed = 1;

// The function-local static is built on first use, so the factory can be installed at any point of
// start-up. It is returned by reference because setProfileBuildFactory assigns through it, and it
// is empty until then.
ProfileBuild::Factory& buildFactory()
{
    static ProfileBuild::Factory factory;
    return factory;
}

int workflowType()
{
    return int(WorkflowModel::workflowType());
}

// Logged first, so the text is kept even where there is no WorkFlow to show it.
void showCritical(const QString& text)
{
    loggerForFile(Customization::mainLogFileName())->error(TINTORRA_LOG_LOCATION, text);
    if (WorkFlow::hasInstance()) {
        WorkFlow::getInstance()->showCritical(text);
    }
}

// A folder that cannot be determined comes back as an empty string instead of an exception;
// copyToFolder counts that as a failed copy.
QString profilesFolder(bool userLevel)
{
    try {
        return WorkspaceUtilities::systemProfilesFolder(userLevel);
    } catch (const Exception&) {
        return QString();
    }
}

} // namespace

IccProfileModel::IccProfileModel() : QObject(nullptr) {}

IccProfileModel::~IccProfileModel()
{
    // Virtual calls in a destructor stop at this class, so a subclass's override of
    // deleteProfilingThread does not run here.
    deleteProfilingThread();
}

// Holds for all models from their next createProfile on; a worker already made is not affected.
void IccProfileModel::setProfileBuildFactory(ProfileBuild::Factory factory)
{
    buildFactory() = std::move(factory);
}

// The keys are the indices that versionToIndex and indexToVersion use. The texts are translated at
// the first call and kept from then on.
QMap<int, QString> IccProfileModel::getProfileVersionNames()
{
    static const QMap<int, QString> names{{0, QObject::tr("Version 2")},
                                          {1, QObject::tr("Version 4 (default)")}};
    return names;
}

// Version 2 gives 0 and version 4 gives 1; another version gives -1, which a combo box takes as no
// selection.
int IccProfileModel::versionToIndex(int version)
{
    return version == 2 ? 0 : (version == 4 ? 1 : -1);
}

// An index other than 1 means version 2, so the -1 that versionToIndex gives for an unknown
// version comes back as 2.
int IccProfileModel::indexToVersion(int index)
{
    return index == 1 ? 4 : 2;
}

void IccProfileModel::resetProfile()
{
    // Cleared before the signals, because the slots they reach read the path: with none, the page
    // draws the measured patches instead of a profile.
    m_profilePath.clear();
    emit sgWorkFlowTypeChanged();
    emit sgUpdateGamutView();
}

QString IccProfileModel::getDefaultProfileName(QString base)
{
    if (base.isEmpty()) {
        base = tr("Default Profile Name");
    }
    // One arg call fills in all three values, so a percent sign inside the base is not taken for a
    // place marker. The base "Lab" gives "Lab_" followed by eight digits of date and four of time.
    QString name =
        QStringLiteral("%1_%2%3").arg(base, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
                                      QTime::currentTime().toString(QStringLiteral("HHmm")));
    // Added before the suffix, so that the name still ends in .icm.
    if (workflowType() == int(eWorkflowType::PrinterProfileOptimization)) {
        name += QStringLiteral("_opt");
    }
    if (QFileInfo(name).completeSuffix().isEmpty()) {
        name += QStringLiteral(".icm");
    }
    return freeProfileName(name);
}

// Default names go to the minute: a second profile made within the minute of the first would take its
// name, and saving it would overwrite the first.
QString IccProfileModel::freeProfileName(const QString& name)
{
    if (!profileExists(name)) {
        return name;
    }
    // The suffix is taken as a dot and three letters. If "Lab.icm" is taken, the stem is "Lab" and
    // the loop tries "Lab_2.icm", then "Lab_3.icm", until one is free. A name without a profile
    // suffix gets its number at the very end.
    const QString suffix = isIccProfileFileName(name) ? name.right(4) : QString();
    const QString stem = name.left(name.size() - suffix.size());
    for (int number = 2;; ++number) {
        const QString numbered = QStringLiteral("%1_%2%3").arg(stem, QString::number(number), suffix);
        if (!profileExists(numbered)) {
            return numbered;
        }
    }
}

// The caller gets a reference, so the empty default has to be a static that outlives the call.
const QString& IccProfileModel::blackAndWhiteStyle() const
{
    static const QString none;
    return none;
}

// Looks just at the destinations switched on, since a profile of that name elsewhere would not be
// overwritten. The name passes through Profile::profileFileName as it does in createProfile, so
// both mean the same file.
bool IccProfileModel::profileExists(const QString& name)
{
    const QString file = Profile::profileFileName(name);
    if (isSystemLevelInstall() && QFileInfo::exists(profilesFolder(false) + file)) {
        return true;
    }
    if (isUserLevelInstall() && QFileInfo::exists(profilesFolder(true) + file)) {
        return true;
    }
    return isHotFolderEnabled() && QFileInfo::exists(getHotFolderPath() + QDir::separator() + file);
}

void IccProfileModel::setSystemLevelInstall(int checkState)
{
    // A partly checked state counts as off. The setting is stored before readiness is announced,
    // because isReadyToMakeProfile reads it back.
    WorkflowSettings::instance()->setSaveToSystemFolder(checkState == Qt::Checked);
    updateReadyToMakeProfile();
}

void IccProfileModel::setUserLevelInstall(int checkState)
{
    WorkflowSettings::instance()->setSaveToUserFolder(checkState == Qt::Checked);
    updateReadyToMakeProfile();
}

bool IccProfileModel::isSystemLevelInstall() const
{
    return WorkflowSettings::instance()->saveToSystemFolder();
}

bool IccProfileModel::isUserLevelInstall() const
{
    return WorkflowSettings::instance()->saveToUserFolder();
}

void IccProfileModel::updateReadyToMakeProfile()
{
    emit sgReadyToMakeProfile(isReadyToMakeProfile());
}

void IccProfileModel::deleteProfilingThread()
{
    m_profilingThread.reset();
}

bool IccProfileModel::isReadyToMakeProfile() const
{
    // One destination is enough. With complete measurements but all three destinations off the
    // answer is still no, as it is while a build runs.
    const bool destination = isSystemLevelInstall() || isUserLevelInstall() || isHotFolderEnabled();
    return destination && isDataComplete() && !m_creating;
}

// Accepts everything; an override that refuses puts its reason into the argument, which the page
// shows.
bool IccProfileModel::validateProfileSettings(QString&)
{
    return true;
}

void IccProfileModel::createProfile(const QString& name)
{
    m_profileFileName = Profile::profileFileName(name);
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder along
    // with a profile left there by a failed copy.
    m_buildFolder = std::make_unique<QTemporaryDir>();
    m_tempProfilePath = m_buildFolder->path() + QDir::separator() + m_profileFileName;
    deleteProfilingThread();
    m_profilingThread.reset(makeProfileBuild(workflowType(), int(WorkflowModel::workflowStep())));
    if (m_profilingThread) {
        // This method connects to the worker's end but makes no call of its own to start it.
        connect(m_profilingThread.get(), &ProfileBuild::sgProfilingThreadFinished, this,
                &IccProfileModel::onProfilingThreadFinished);
    } else {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("No profile-creation worker is installed."));
    }
    m_creating = true;
    // The earlier profile is no longer on show; the path is set again when the new one is copied.
    m_profilePath.clear();
}

// Null while no factory is installed. Otherwise the caller takes ownership of the worker, here by
// putting it into m_profilingThread.
ProfileBuild* IccProfileModel::makeProfileBuild(int type, int step)
{
    return buildFactory() ? buildFactory()(type, step) : nullptr;
}

bool IccProfileModel::copyToFolder(const QString& folder, QString& errors, QString& reason)
{
    // Joined without a separator, so the folder must end in one; the hot folder's caller adds it.
    // For an empty folder the test below fails before the disk is touched.
    const QString destination = folder + m_profileFileName;
    const bool copied =
        !folder.isEmpty() && os::CheckedFileWriter::copyFile(m_tempProfilePath, destination, &reason);
    if (!copied) {
        // One line for each destination that failed, such as "out/Lab.icm: disk full", or the path
        // alone when the writer gave no reason.
        errors += (reason.isEmpty() ? destination : destination + QStringLiteral(": ") + reason) +
                  QLatin1Char('\n');
    }
    m_profilePath = destination;
    return copied;
}

void IccProfileModel::onProfilingThreadFinished(bool profileCreationResult, int kcStatus)
{
    // Cleared before anything is reported, so that a slot asking isReadyToMakeProfile during the
    // report is not told that a build still runs.
    m_creating = false;
    bool result = profileCreationResult;
    int status = kcStatus;
    // Status 0 and 79 go on to the copying; a false result or another status ends here with
    // nothing copied.
    if (!result || (status != 0 && status != kStoredWithWarning)) {
        Utilities::beepThreeTimes();
        // A stopped build wrote nothing: the page must not take it for a
        // stored profile whose calibration data were lost.
        if (status == kStoppedStatus) {
            result = false;
        }
        reportFinish(result, status);
        return;
    }
    QString errors;
    // Why the last copy that failed did: a disk's reason the page shows after its own words, where the
    // build, which did not fail, has none to give.
    QString copyFailure;
    bool copyOk = true;
    if (isHotFolderEnabled()) {
        const QString folder = getHotFolderPath();
        if (QDir(folder).exists()) {
            copyOk = copyToFolder(folder + QDir::separator(), errors, copyFailure);
        }
    }
    if (isSystemLevelInstall()) {
        copyOk = copyToFolder(profilesFolder(false), errors, copyFailure);
        // A good copy keeps the build's own status, so the warning 79 still reaches the page.
        status = copyOk ? status : kCopyFailed;
    }
    if (isUserLevelInstall()) {
        copyOk = copyToFolder(profilesFolder(true), errors, copyFailure);
        status = copyOk ? status : kCopyFailed;
    }
    // The new profile stays in the build folder while no copy of it exists.
    if (errors.isEmpty()) {
        QFile::remove(m_tempProfilePath);
    }
    // Calibration data are saved after the copying. If that fails, the status becomes 53 while
    // result stays true, which the page reads as a profile stored without its calibration data.
    if (copyOk) {
        copyOk = saveCalibrationData();
    }
    if (copyOk) {
        Utilities::beep(1);
    } else {
        Utilities::beepThreeTimes();
        status = kStoppedStatus;
    }
    // Comes after the calibration status so that a failed copy outranks it: the page then gets 1,
    // not 53.
    if (!errors.isEmpty()) {
        showCritical(tr("Error saving the profile to:\n%1").arg(errors));
        status = kCopyFailed;
    }
    reportFinish(result, status, errors.isEmpty() ? QString() : copyFailure);
}

void IccProfileModel::reportFinish(bool result, int status, const QString& copyFailure)
{
    // For this pair of workflow type and step nothing is emitted, neither the finish nor the
    // loaded signal.
    if (int(WorkFlow::currentType()) == 26 && int(WorkflowModel::workflowStep()) == 42) {
        return;
    }
    const QString lastError = !copyFailure.isEmpty() ? copyFailure
                              : m_profilingThread    ? m_profilingThread->lastError()
                                                     : QString();
    // The finish signal goes out before sgProfileLoaded, so the page has left its building state
    // when it is told to load the profile. A profile with a warning, 79, is finished but not
    // announced as loaded.
    emit sgProfileCreationFinish(result, lastError, status);
    const int type = workflowType();
    if (type != 16 && type != 17 && type != 20 && result && status == 0) {
        emit sgProfileLoaded();
    }
}

// The base version just logs and succeeds. An override that returns false makes
// onProfilingThreadFinished report 53.
bool IccProfileModel::saveCalibrationData()
{
    const DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    if (options->isWhitePointNative() && options->colorSpaceType() == 6 &&
        options->isLuminanceSourceNative()) {
        loggerForFile(Customization::displayLogFileName())
            ->info(QStringLiteral("Calibration is NATIVE; no calibration data to save."));
    }
    // The display controllers of this suite keep no calibration data of
    // their own beside a profile, so there is nothing further to store.
    return true;
}

void IccProfileModel::extractGamutBoundary(float*& vertices, std::int32_t*& faces, int& vertexCount,
                                           int& faceCount)
{
    // Set first, so that an early return leaves null arrays and counts of -1 for the caller to
    // test. Arrays that are filled in are the caller's to free with delete[].
    vertices = nullptr;
    faces = nullptr;
    vertexCount = faceCount = -1;
    if (measuredPatchCount() < 1 || m_profilePath.isEmpty() || !hasMeasurements()) {
        return;
    }
    QString error;
    GamutMeshSource::profileBoundary(m_profilePath, vertices, faces, vertexCount, faceCount, error);
}

void IccProfileModel::getMeasuredLabValues(float*& values, int& count)
{
    // The same contract as extractGamutBoundary: null and -1 unless there are patches with
    // measurements.
    values = nullptr;
    count = -1;
    const KcCT::PatchList_t patches = measuredPatches();
    if (!patches.isEmpty() && hasMeasurements()) {
        GamutMeshSource::patchPoints(patches, values, count);
    }
}

bool IccProfileModel::isBuildRunning() const
{
    return m_profilingThread && m_profilingThread->isRunning();
}

void IccProfileModel::loadProfile(const QString& path)
{
    // The end of the build sets m_profilePath too, so a profile loaded meanwhile would be replaced
    // under the page.
    if (isBuildRunning()) {
        return;
    }
    const int type = workflowType();
    // Types outside the two groups leave the list empty, so no step is announced for them.
    QList<int> steps;
    if (type == 1 || type == 2) {
        steps = {16, 17, 18, 19, 20};
    } else if (type == 6 || type == 8) {
        steps = {6, 7, 8, 11, 14};
    }
    for (int step : qAsConst(steps)) {
        emit sgAnimateUpdate(eWorkflowStep(step));
    }
    setProfileName(QuarzelSDKWrapper::instance()->profileDescription(path));
    // Set before sgProfileLoaded, whose slot in the page reads it. The profile's name comes from
    // its description, while the title uses the file's base name.
    m_profilePath = path;
    emit sgUpdateIndependentTitleString(QFileInfo(path).completeBaseName());
    emit sgProfileLoaded();
}

// Passes the request to the worker and changes no state here: m_creating stays set until the
// worker reports its end. Types outside the two branches ignore the request.
void IccProfileModel::cancelProfileCreation()
{
    if (!m_profilingThread) {
        return;
    }
    const int type = workflowType();
    if (type == int(eWorkflowType::PrinterProfileOptimization)) {
        m_profilingThread->cancelOptimization();
    } else if (type == 5 || type == 6 || type == 8) {
        m_profilingThread->cancelBuild();
    }
}

void IccProfileModel::onTestChartInfoUpdated()
{
    if (isBuildRunning()) {
        return;
    }
    // The profile on show was made from the earlier chart data, so it is let go before the page
    // resets.
    m_profilePath.clear();
    emit sgResetView();
}

QString IccProfileModel::getHotFolderPath() const
{
    return WorkflowSettings::instance()->lastHotFolderSelected();
}

// The text StringsFactory keeps as none stands for no folder, so switching the hot folder off
// means selecting that text, not an empty string.
bool IccProfileModel::isHotFolderEnabled() const
{
    return getHotFolderPath() != StringsFactory::instance()->none;
}

QStringList IccProfileModel::hotFolders() const
{
    return WorkflowSettings::instance()->hotFolders();
}

void IccProfileModel::selectHotFolder(const QString& folder)
{
    WorkflowSettings::instance()->setLastHotFolderSelected(folder);
    updateReadyToMakeProfile();
}

void IccProfileModel::addHotFolder(const QString& folder)
{
    QStringList folders = hotFolders();
    // The list is written just when it grows, but the folder is selected either way, so adding one
    // already listed simply chooses it.
    if (!folders.contains(folder)) {
        folders.append(folder);
        WorkflowSettings::instance()->setHotFolders(folders);
    }
    selectHotFolder(folder);
    emit sgUpdateView();
}

void IccProfileModel::removeHotFolder(const QString& folder)
{
    QStringList folders = hotFolders();
    folders.removeAll(folder);
    WorkflowSettings::instance()->setHotFolders(folders);
    // With the last folder gone, value falls back to none: the hot folder is then off, and
    // readiness is worked out again without it.
    selectHotFolder(folders.value(0, StringsFactory::instance()->none));
    emit sgUpdateView();
}
