/*
 * Names, checks, starts and finishes the printer profile builds for the profile pages. The chart
 * supplies patches, measurements and title, while the settings object holds the file name and
 * build options. A build runs from createProfile(), which lets the base class prepare it and then
 * starts the thread object, to onProfilingThreadFinished(), which reports the result;
 * cancelProfileCreation() can mark it as stopped in between. An empty stored file name means that
 * profileName() makes a new default, so several handlers just clear it. Chart changes are ignored
 * while a build runs.
 */
#include "printer/profilepage/PrinterIccProfileModel.h"

#include "assets/StringsFactory.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/ReferenceProfiles.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "printer/profilepage/PrinterProfileBuild.h"
#include "profiling/creation/CreateProfileThread.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTime>

namespace {

// Stands in for the build's own status whenever the user asked for a stop.
constexpr int kStopped = 53;
constexpr int kConditionM0 = 0;
constexpr int kConditionM2 = 2;
constexpr int kCmykDevice = 1;

int currentType()
{
    return int(WorkflowModel::workflowType());
}

QString noneText()
{
    return StringsFactory::instance()->none;
}

// The kinds whose build the profile build's stop command ends: every
// printer build from a measured chart, the two-chart kinds included.
bool stopsProfileBuild(int type)
{
    return CreateProfileThread::isPrinterKind(type) || type == int(eWorkflowType::PrinterProfileOBC);
}

} // namespace

PrinterIccProfileModel::PrinterIccProfileModel(TestChartInfo* chart, ProfileSettingsInfo* settings,
                                               LightingInfo* lighting, OBCInfo* obc,
                                               PlusNColorInfo* plusNColors)
    : m_chart(chart), m_settings(settings), m_lighting(lighting), m_obc(obc), m_plusNColors(plusNColors)
{
    // The chart's title also serves as the profile's file name, so both signals lead to a
    // renaming.
    connect(m_chart, &TestChartInfo::sgTestChartUpdated, this,
            &PrinterIccProfileModel::onTestChartInfoUpdated);
    connect(m_chart, &TestChartInfo::sgTitleChanged, this, &PrinterIccProfileModel::onChartTitleChanged);
}

QString PrinterIccProfileModel::programLooksFolder()
{
    return QDir(KcCT::ReferenceProfiles::folder()).filePath(QStringLiteral("BlackAndWhite"));
}

void PrinterIccProfileModel::clearProfileName()
{
    // The empty name is the mark on which profileName() makes a new default at its next call.
    m_settings->setProfileFilename(QString());
}

// Every name becomes a plain file name before any folder is joined to it.
void PrinterIccProfileModel::setProfileName(const QString& name)
{
    m_settings->setProfileFilename(Utilities::cleanProfileFileName(name));
}

QString PrinterIccProfileModel::profileName() const
{
    QString name = m_settings->getProfileFilename();
    if (name.isEmpty()) {
        name = defaultProfileName();
        // Stored although the method is const to its callers: the default carries the current
        // minute, so without this two calls a minute apart would return different names for one
        // profile.
        m_settings->setProfileFilename(name);
    }
    return name;
}

// The queue and paper with the date and time. A file name keeps 60 characters: a long queue or paper
// is shortened, never the stamp, and room is left for the counter a free name may need.
QString PrinterIccProfileModel::stampedName(const QString& base)
{
    constexpr int longestName = 60;
    constexpr int counterRoom = 3;
    const QString stamp =
        QStringLiteral("_%1_%2").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
                                     QTime::currentTime().toString(QStringLiteral("HHmm")));
    // The stamp has 14 characters, an underscore before eight date digits and another before four
    // time digits. That leaves 60 - 3 - 14 = 43 characters for the base, and the extension comes
    // on top.
    const QString kept = base.left(longestName - counterRoom - stamp.size()).trimmed();
    // Without a base the stamp stands alone and loses its leading underscore.
    return (kept.isEmpty() ? stamp.mid(1) : kept + stamp) + QStringLiteral(".icm");
}

QString PrinterIccProfileModel::defaultProfileName() const
{
    auto* self = const_cast<PrinterIccProfileModel*>(this);
    const QLocale::Language language = QLocale().language();
    QString name;
    // In these two languages the default is built from the patch count; queue, paper and the
    // length limit of stampedName() play no part.
    if (language == QLocale::Chinese || language == QLocale::Japanese) {
        name = self->getDefaultProfileName(tr("Chart %1 Patches").arg(m_chart->patchCount()));
    } else {
        // A part not known is left out rather than leaving the name to start or run on with "_".
        QStringList parts{m_chart->printerName().trimmed(), m_chart->paperDescription().trimmed()};
        // Qt treats null and empty strings as equal, so this also drops a part that was trimmed
        // down to nothing. With no printer name and the paper "Matte", the name starts with
        // "Matte" and not with "_Matte".
        parts.removeAll(QString());
        name = stampedName(parts.join(QLatin1Char('_')));
    }
    const QString clean = Utilities::cleanProfileFileName(name);
    // Cleaning may leave nothing of the name; then the base class default is taken, cleaned as
    // well.
    return clean.isEmpty() ? Utilities::cleanProfileFileName(self->getDefaultProfileName(QString()))
                           : self->freeProfileName(clean);
}

const QString& PrinterIccProfileModel::blackAndWhiteStyle() const
{
    return m_settings->getBWStyleName();
}

bool PrinterIccProfileModel::profileExists(const QString& name)
{
    // Cleaned in the same way as in createProfile(), so the question is about the file that would
    // really be written. A name with nothing left counts as not existing.
    const QString clean = Utilities::cleanProfileFileName(name);
    return !clean.isEmpty() && IccProfileModel::profileExists(clean);
}

bool PrinterIccProfileModel::isDataComplete() const
{
    if (m_chart->currentPatches().isEmpty())
        return false;
    // Other kinds need just the selected condition. The OBC kind needs both M0 and M2 on the
    // chart, and also the gray patches and the N8 index in the OBC data; a null m_obc makes the
    // data incomplete.
    if (currentType() != int(eWorkflowType::PrinterProfileOBC))
        return m_chart->hasMeasurementsOfCondition(m_chart->selectedMeasurementCondition());
    return m_chart->hasMeasurementsOfCondition(kConditionM0) &&
           m_chart->hasMeasurementsOfCondition(kConditionM2) && m_obc && !m_obc->grayPatchList().isEmpty() &&
           m_obc->hasN8Index();
}

bool PrinterIccProfileModel::validateProfileSettings(QString& message)
{
    // Checked first and for every kind; the search for a profile file below concerns the
    // optimization kind alone.
    if (!buildConditionIsRead(message))
        return false;
    if (currentType() != int(eWorkflowType::PrinterProfileOptimization))
        return true;
    const QString path = m_chart->optimizeProfile();
    if (QFileInfo::exists(path))
        return true;
    loggerForFile(Customization::mainLogFileName())
        ->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Could not find profile path [%1] for optimization. Perhaps the internal name no "
                           "longer matches the real file name on disk.")
                .arg(path));
    message =
        tr("The selected profile \"%1\" could not be found on your computer.\nPlease go back and select a "
           "valid profile on the Patch Set page.")
            .arg(QFileInfo(path).fileName());
    return false;
}

// The build reads the chosen condition on every patch, or without a choice the one the chart was read
// in; a condition the chart lacks is named, with what to do, before anything is built.
bool PrinterIccProfileModel::buildConditionIsRead(QString& message) const
{
    if (currentType() == int(eWorkflowType::PrinterProfileOBC))
        return true;
    const int condition = m_chart->selectedMeasurementCondition();
    QList<int> readIn;
    m_chart->measurementConditionsOfPatches(readIn);
    // A negative condition means that none was chosen, and then one condition found by the chart
    // is enough. With a choice, that very condition must be there: choosing M2 on a chart read in
    // M0 fails.
    if (condition < 0 ? !readIn.isEmpty() : m_chart->hasMeasurementsOfCondition(condition))
        return true;
    // Without a choice, or without any condition the chart was read in, there is nothing to name,
    // so the general message is given.
    if (condition < 0 || readIn.isEmpty()) {
        message = tr("Not every patch of the chart holds a measurement of one condition, which the profile "
                     "is built from. Measure the chart again on the Measurement step.");
        return false;
    }
    QStringList names;
    for (int read : readIn)
        names << WorkFlow::longConditionName(KcCT::eIlluminationMode(read));
    // Both texts go in through one arg() call, which fills each place where %1 and %2 occur and
    // does not search the inserted names for further markers.
    message = tr("The profile is to be built from %1 measurements, but the chart was read in %2. Choose %2 "
                 "as the measurement condition on the Profile Settings step, or measure the chart again in "
                 "%1.")
                  .arg(WorkFlow::longConditionName(KcCT::eIlluminationMode(condition)),
                       names.join(QStringLiteral(", ")));
    return false;
}

void PrinterIccProfileModel::createProfile(const QString& name)
{
    QString clean = Utilities::cleanProfileFileName(name);
    // A name that cleans to nothing falls back to the stored or default one.
    if (clean.isEmpty())
        clean = profileName();
    // -1 stands for a colour space not set yet; a value set before, as onWorkflowTypeChanged()
    // does for the easy kind, is kept.
    if (m_settings->getColorSpace() == -1)
        m_settings->setColorSpace(m_chart->colorSpace());
    // Cleared before the start, so that a stop of an earlier build cannot make this one count as
    // stopped.
    m_cancelRequested = false;
    IccProfileModel::createProfile(clean);
    // Asked for after the base class call, and null ends the method with no build started. The
    // cast relies on makeProfileBuild() creating a PrinterProfileBuild; an override returning
    // another type would break it.
    auto* build = static_cast<PrinterProfileBuild*>(profilingThread());
    if (!build)
        return;
    if (currentType() == int(eWorkflowType::PrinterProfileOBC))
        build->startOBCProfile(m_chart, m_settings, m_lighting, m_obc, tempProfilePath());
    else
        build->startPrinterProfile(m_chart, m_settings, m_lighting, tempProfilePath());
}

ProfileBuild* PrinterIccProfileModel::makeProfileBuild(int workflowType, int workflowStep)
{
    return new PrinterProfileBuild(workflowType, workflowStep);
}

// A stop reaches the build of every printer kind; a build that still
// finishes after it counts as stopped, so that nothing the user stopped is
// copied out.
void PrinterIccProfileModel::cancelProfileCreation()
{
    ProfileBuild* build = profilingThread();
    // With nothing running the flag must stay false, or a stop that came too late would be carried
    // along.
    if (!build || !isCreatingProfile())
        return;
    m_cancelRequested = true;
    const int type = currentType();
    // Optimization has its own stop command. For a kind that matches neither branch no command is
    // sent, but the flag still makes its result count as stopped.
    if (type == int(eWorkflowType::PrinterProfileOptimization))
        build->cancelOptimization();
    else if (stopsProfileBuild(type))
        build->cancelBuild();
}

void PrinterIccProfileModel::onProfilingThreadFinished(bool profileCreationResult, int kcStatus)
{
    // Copied before the member is cleared, because the signal at the end needs the answer after
    // the base class has handled the result.
    const bool cancelled = m_cancelRequested;
    m_cancelRequested = false;
    if (cancelled)
        IccProfileModel::onProfilingThreadFinished(false, kStopped);
    else
        IccProfileModel::onProfilingThreadFinished(profileCreationResult, kcStatus);
    // Sent for failed and stopped builds too, so receivers must look at the status; it follows the
    // base class handling.
    emit sgProfileSaved(cancelled ? kStopped : kcStatus);
}

void PrinterIccProfileModel::onTestChartInfoUpdated()
{
    // The file name and the base class state must not change under a running build.
    if (isCreatingProfile())
        return;
    onChartTitleChanged();
    IccProfileModel::onTestChartInfoUpdated();
}

void PrinterIccProfileModel::onChartTitleChanged()
{
    // If nothing is left of the cleaned title, the stored name is empty and profileName() makes a
    // default.
    if (!isCreatingProfile())
        m_settings->setProfileFilename(Utilities::cleanProfileFileName(m_chart->title()));
}

int PrinterIccProfileModel::measuredPatchCount() const
{
    return m_chart->currentPatches().size();
}

bool PrinterIccProfileModel::hasMeasurements() const
{
    return m_chart->hasMeasurements();
}

KcCT::PatchList_t PrinterIccProfileModel::measuredPatches() const
{
    return m_chart->currentPatches();
}

bool PrinterIccProfileModel::isCxfIncluded() const
{
    return m_settings->getEnableCxfData();
}

void PrinterIccProfileModel::setCxfIncluded(bool on)
{
    m_settings->setEnableCxfData(on);
}

int PrinterIccProfileModel::profileVersionIndex() const
{
    // Only version 2 maps to entry 0; any other stored value shows as entry 1.
    return m_settings->getProfileVersion() != 2 ? 1 : 0;
}

void PrinterIccProfileModel::setProfileVersion(const QString& text)
{
    // The reverse of profileVersionIndex(): the text of entry 1 gives version 4, and any other
    // text gives 2.
    const int version = text == getProfileVersionNames().value(1) ? 4 : 2;
    m_settings->setProfileVersion(version);
    const Customization* c = Customization::instance();
    // Also written to the program's settings, so the choice outlives this model.
    QSettings(c->organizationName(), c->applicationName())
        .setValue(QStringLiteral("PrinterProfileVersion"), version);
}

void PrinterIccProfileModel::setBWStyle(int index)
{
    const QStringList styles = bwStyles();
    // An index out of range is moved to the nearest end: with 3 styles, 7 becomes 2 and -1 becomes
    // 0. The list holds at least the "None" entry, so the upper bound never falls below 0.
    m_settings->setBWStyleName(styles.value(qBound(0, index, styles.size() - 1)));
}

void PrinterIccProfileModel::copyProgramLooks() const
{
    const QDir program(programLooksFolder());
    const QString folder = WorkspaceUtilities::bwProfilesPath();
    for (const QString& look : program.entryList({QStringLiteral("*.icc")}, QDir::Files)) {
        // Joined without a separator, so the folder path has to end with one.
        const QString target = folder + look;
        // A look already in the folder is left as it is. A failed copy is logged and the remaining
        // looks are still tried.
        if (!QFileInfo::exists(target) && !os::CheckedFileWriter::copyFile(program.filePath(look), target))
            loggerForFile(Customization::mainLogFileName())
                ->error(TINTORRA_LOG_LOCATION,
                        QStringLiteral("Could not copy the look %1 to %2.").arg(look, folder));
    }
}

QStringList PrinterIccProfileModel::bwStyles()
{
    // Read from disk once and then kept. The folder is listed unsorted, so keeping the list also
    // keeps the indexes that setBWStyle() receives pointing at the same styles.
    if (m_bwStyleProfiles.isEmpty()) {
        // Must run before the folder is listed, or the program's own looks would be absent from
        // the kept list.
        copyProgramLooks();
        const QDir folder(WorkspaceUtilities::bwProfilesPath());
        m_bwStyleProfiles =
            folder.entryList({QStringLiteral("*.icm"), QStringLiteral("*.icc")}, QDir::Files, QDir::Unsorted);
        // Added last, so the list is never empty after this and the folder is not read again.
        m_bwStyleProfiles << noneText();
    }
    return m_bwStyleProfiles;
}

QString PrinterIccProfileModel::getChartTitle() const
{
    return m_chart->title();
}

void PrinterIccProfileModel::setChartTitle(const QString& title)
{
    m_chart->setTitle(title);
}

void PrinterIccProfileModel::setWorkflowType(eWorkflowType type, int device)
{
    onWorkflowTypeChanged(int(type), device);
}

void PrinterIccProfileModel::onWorkflowTypeChanged(int, int device)
{
    // The type passed in is not used; the kind comes from WorkflowModel through currentType(),
    // which must already hold the new type at this point.
    resetProfile();
    // onInitializeData() decides whether a change of workflow also drops the profile name.
    if (m_initializeData)
        clearProfileName();
    if (currentType() != int(eWorkflowType::PrinterProfileEasy))
        return;
    // The defaults come first, so that the colour space, black and ink limit values set below them
    // stand.
    m_settings->setDefaults(true);
    m_settings->setExtraInkInfo(m_plusNColors, false);
    m_settings->setColorSpace(device);
    if (device == kCmykDevice) {
        m_settings->setUseMaximumBlack(true);
        m_settings->setUseIntelligentBlack(true);
        m_settings->setInkLimit(400.0);
    } else {
        m_settings->setInkLimit(300.0);
    }
}

void PrinterIccProfileModel::onInitializeData(bool ok)
{
    m_initializeData = ok;
}

void PrinterIccProfileModel::onPrinterNameChanged()
{
    // The default name contains the printer name, so the old one no longer fits.
    clearProfileName();
}

// A new number of patches is a new chart, so the next profile gets a new default name.
void PrinterIccProfileModel::onPatchCountChosen()
{
    clearProfileName();
}
