/*
 * Carries a display or projector profile from its name through building and installing to the
 * figures and previews shown afterwards. The options record holds most of the shared state, such
 * as names, paths and targets, and the measurements record supplies the patches. createProfile
 * notes the profile in use and starts the build; installAndActivateProfile then installs the
 * result, updates the monitor, works out the results and stores the reminder settings. The result
 * texts stay at n/a until computeResults succeeds, and reminder settings are kept per display
 * until they are written.
 */
#include "display/profile/DisplayIccProfileModel.h"
#include "display/pages/DisplayMeasurementCxf.h"

#include "display/calibration/DisplayProfileUtil.h"
#include "display/calibration/EizoUtil.h"
#include "display/calibration/LutsErrorView.h"
#include "display/calibration/RestoreDisplayProfile.h"
#include "display/profile/DisplayProfileBuild.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/AmbientMonitorTables.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "assets/ProfilesDirectory.h"
#include "colour/UVPrimeColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "devices/DeviceProfileRecordManager.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/KnownFolders.h"
#include "os/ReminderTasks.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "services/Utilities.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cmath>

namespace {

constexpr int kNativeLuminance = 3;
constexpr int kDisplayDevice = 0;
constexpr int kSerialiseFailed = 53;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

int workflowType()
{
    return int(WorkflowModel::workflowType());
}

QString fixed3(double value)
{
    return QString::number(value, 'f', 3);
}

const QMap<int, QString>& illuminantNames()
{
    // The keys are the options record's illuminant index. The map is built on the first call, so
    // the names stay in the language active at that moment.
    static const QMap<int, QString> names{{0, DisplayIccProfileModel::tr("CIE Illuminant D50")},
                                          {1, DisplayIccProfileModel::tr("CIE Illuminant D55")},
                                          {2, DisplayIccProfileModel::tr("CIE Illuminant D65")},
                                          {3, DisplayIccProfileModel::tr("CIE Illuminant D75")}};
    return names;
}

} // namespace

// Neither record is tested for null in the methods below, so both must exist for as long as the
// model is used.
DisplayIccProfileModel::DisplayIccProfileModel(DisplayProfileOptionsInfo* options,
                                               DisplayMeasurementInfo* measurements)
    : m_options(options), m_measurements(measurements), m_notAvailable(tr("n/a"))
{
    // The window wires the model by this name: the display chosen on the settings page names the profile.
    setObjectName(QStringLiteral("DisplayIccProfileModel"));
    resetResults();
}

void DisplayIccProfileModel::clearProfileName()
{
    m_options->setProfileName(QString());
}

void DisplayIccProfileModel::setProfileName(const QString& name)
{
    m_options->setProfileName(name);
}

// More than a getter: an empty name is replaced by the default for the current display and written
// to the options record, so the next call returns that same name. The const_cast lets this const
// method call getDefaultProfileName on the model.
QString DisplayIccProfileModel::profileName() const
{
    if (m_options->profileName().isEmpty()) {
        m_options->setProfileName(const_cast<DisplayIccProfileModel*>(this)->getDefaultProfileName(
            defaultNameBase(m_options->displayName())));
    }
    return m_options->profileName();
}

// Decides whether there is enough to build from. Measurement kinds 0 and 1 must be complete,
// Veltrim and smart control each need an ambient setting, where -1 counts as not set, and Veltrim
// needs flare readings as well. Smart control alone with an ambient value of 2 and no flare
// readings passes.
bool DisplayIccProfileModel::isDataComplete() const
{
    displayLog()->info(QStringLiteral("DisplayIccProfileModel::isDataComplete() ----"));
    if (!m_measurements->hasCompleteMeasurements(0) || !m_measurements->hasCompleteMeasurements(1)) {
        return false;
    }
    if ((m_options->useVeltrim() || m_options->ambientSmartControl()) && m_options->ambient() == -1) {
        return false;
    }
    if (m_options->useVeltrim() && m_measurements->flareMeasurements().isEmpty()) {
        return false;
    }
    displayLog()->info(QStringLiteral("DisplayIccProfileModel::isDataComplete() = success."));
    return true;
}

ProfileBuild* DisplayIccProfileModel::makeProfileBuild(int type, int step)
{
    return new DisplayProfileBuild(type, step);
}

// Lets the base class prepare the build, then serialises the measurements and hands them to the
// profiling thread. If that thread is of another class or the serialising fails, the user is told
// and onProfilingThreadFinished is called here with false, since no build was started that could
// report its own end.
void DisplayIccProfileModel::createProfile(const QString& name)
{
    clearPreviewCache();
    IccProfileModel::createProfile(name);
    // The cast gives null for a missing thread as well as for one of another class, so the single
    // test below covers both.
    auto* build = qobject_cast<DisplayProfileBuild*>(profilingThread());
    QString cxf;
    if (!build || !displayMeasurementCxf(*m_measurements, *m_options, workflowType(), cxf)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to serialize DisplayInfo"));
        NativeMessageBox::showNativeCritical(
            NativeMessageBox::parentFor(nullptr), Customization::instance()->applicationName(),
            tr("Failed to create profile. Please try again."), QMessageBox::Ok);
        onProfilingThreadFinished(false, kSerialiseFailed);
        return;
    }
    // The profile in use is noted before the build starts, because applyBeforeProfile needs it
    // once the new profile has taken its place.
    const int display = m_options->displayIndex();
    m_options->setPreviousProfilePath(ProfilesDirectory::getInstance()->displayProfilePath(display));
    QuarzelSDKWrapper::instance()->cacheBeforeProfile(display);
    build->start(m_options->displayProfileObject(workflowType()), cxf, tempProfilePath(),
                 m_options->profileCreated());
}

// Adds up measurement kinds 0 to 3, complete or not, whereas hasMeasurements asks whether kinds 0
// and 1 are complete.
int DisplayIccProfileModel::measuredPatchCount() const
{
    int count = 0;
    for (int kind = 0; kind < 4; ++kind) {
        count += m_measurements->getDisplayMeasurements(kind).size();
    }
    return count;
}

bool DisplayIccProfileModel::hasMeasurements() const
{
    return m_measurements->hasCompleteMeasurements(0) && m_measurements->hasCompleteMeasurements(1);
}

KcCT::PatchList_t DisplayIccProfileModel::measuredPatches() const
{
    KcCT::PatchList_t patches;
    m_measurements->allDisplayMeasurements(patches);
    return patches;
}

// Workflow types 2 and 4 are the projector ones, as in setProfileVersion; they get no ambient
// monitoring even when the device kind would allow it.
bool DisplayIccProfileModel::supportsAmbientMonitoring() const
{
    const int type = workflowType();
    return DeviceSettings::instance()->displayDeviceType() == DeviceSettings::VistrelKind && type != 2 &&
           type != 4;
}

bool DisplayIccProfileModel::isCxfIncluded() const
{
    return m_options->includeCxfData();
}

void DisplayIccProfileModel::setCxfIncluded(bool on)
{
    m_options->setIncludeCxfData(on);
}

int DisplayIccProfileModel::profileVersionIndex() const
{
    return m_options->profileVersion();
}

// Takes the version's displayed name and stores its index both in the options record and in the
// application settings. The settings key starts with Display or Projector, so the two kinds keep
// separate choices: workflow type 4 writes ProjectorProfileVersion and ProjectorUseDefaults. Text
// that matches no name gives index 0.
void DisplayIccProfileModel::setProfileVersion(const QString& text)
{
    const QMap<int, QString> names = getProfileVersionNames();
    const int index = names.key(text, 0);
    m_options->setProfileVersion(index);
    // A version picked here leaves the default profile settings as picking it on the settings page
    // does: while the defaults stay on, the next start's settings page puts the default version back.
    m_options->setUseDefaults(false);
    const int type = workflowType();
    const QString kind = type == 1 || type == 3   ? QStringLiteral("Display")
                         : type == 2 || type == 4 ? QStringLiteral("Projector")
                                                  : QString();
    // A workflow of neither kind has no settings key, so its choice lives in the options record
    // alone.
    if (kind.isEmpty())
        return;
    QSettings store(Customization::instance()->organizationName(),
                    Customization::instance()->applicationName());
    store.setValue(kind + QStringLiteral("ProfileVersion"), index);
    store.setValue(kind + QStringLiteral("UseDefaults"), false);
}

// Works in a fixed order: install, update the monitor, compute the results, record. False means
// that the install or the writing of the monitor's tables failed, and then the results and the
// stored records are left untouched. With no profile path the install and the records are skipped,
// but the results are still computed and true is returned.
bool DisplayIccProfileModel::installAndActivateProfile()
{
    clearPreviewCache();
    m_installError.clear();
    const QString path = profilePath();
    if (!path.isEmpty()) {
        if (!DisplayProfileUtil::installDisplayProfile(path, m_options->displayIndex(), m_installError)) {
            displayLog()->error(TINTORRA_LOG_LOCATION, m_installError);
            LutsErrorView dialog(NativeMessageBox::parentFor(nullptr), m_installError);
            dialog.exec();
            return false;
        }
        // Set before the monitor is written, so it stays true if that step fails: the profile is
        // already installed by then.
        m_options->setProfileCreated(true);
        if (!writeMonitorSettings(path)) {
            return false;
        }
    }
    computeResults();
    // The tray program trusts these keys to name a real, installed profile.
    if (!path.isEmpty()) {
        recordInstalledProfile();
    }
    m_options->setInstalledProfilePath(path);
    return true;
}

// A monitor that holds its own calibration gets back the settings it had after the measuring run and
// takes the new profile's internal tables, which are then what it keeps as its calibrated settings.
bool DisplayIccProfileModel::writeMonitorSettings(const QString& path)
{
    EizoUtil* eizo = EizoUtil::getInstance();
    const int display = m_options->displayIndex();
    // Both the option and the connected display have to say so; in other cases there is nothing to
    // write and the step counts as done.
    if (!m_options->eizoDisplay() || !eizo->isEizoDisplay(display)) {
        return true;
    }
    // A failed restore is shown to the user and ends the monitor step, but the install carries on,
    // as it does after a failed save. Failing to load the tables is the one case that returns
    // false and stops the install.
    if (!eizo->restoreSettings(display, false)) {
        showInstallError(tr("Failed to restore the calibration settings."));
        return true;
    }
    QString error;
    if (!eizo->setInternalLutsFromProfile(display, path, error)) {
        m_installError = error;
        showInstallError(error);
        return false;
    }
    if (!eizo->saveSettings(display, false)) {
        showInstallError(tr("Failed to restore the saved settings."));
    }
    return true;
}

void DisplayIccProfileModel::showInstallError(const QString& text)
{
    displayLog()->error(TINTORRA_LOG_LOCATION, text);
    NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(nullptr), tr("Error"), text,
                                            QMessageBox::Ok, QMessageBox::Ok);
}

void DisplayIccProfileModel::recordInstalledProfile()
{
    DeviceProfileRecordManager* records = DeviceProfileRecordManager::instance();
    const QString& display = m_options->displayName();
    records->setDisplayValue(QStringLiteral("ProfileCreatedDate"),
                             QDateTime::currentDateTime().toString(Qt::ISODate), display);
    // May wait for the user to answer a question, so the file name below is stored after that
    // answer.
    saveReminderSettings();
    records->setDisplayValue(QStringLiteral("ProfileFilename"), QFileInfo(profilePath()).fileName(), display);
    // saveReminderSettings has synced already, but before the file name was set.
    records->sync();
}

QString DisplayIccProfileModel::luminanceText(double luminance)
{
    return luminanceText(QString::number(luminance));
}

QString DisplayIccProfileModel::luminanceText(const QString& number)
{
    // 0x00B2 is the superscript two, so 120 reads as 120 cd/m².
    return QStringLiteral("%1 cd/m").arg(number) + QChar(0x00B2);
}

void DisplayIccProfileModel::resetResults()
{
    m_whitePoint = m_notAvailable;
    // QString::arg fills the lowest-numbered marker first, so %2 takes the first value and %3 the
    // second although there is no %1. The other x, y and u', v' texts rely on the same rule.
    m_whiteXy = QStringLiteral("x: %2, y: %3").arg(m_notAvailable, m_notAvailable);
    m_whiteUv = QStringLiteral("u': %2, v': %3").arg(m_notAvailable, m_notAvailable);
    m_luminance = m_notAvailable;
    m_contrast = m_notAvailable;
    m_whiteChromaticity.clear();
    m_colorTemperature = 0.0;
    m_luminanceValue = 0.0;
}

// Works from the measured white and black in the options record and fills the members that
// achievedWhitePointTexts and the other result readers use. A white that has no Yxy form or no
// colour temperature sends them back to n/a, so figures from an earlier profile do not linger.
bool DisplayIccProfileModel::computeResults()
{
    KcCT::XYZColorValue white = m_options->measuredWhiteResult();
    KcCT::YxyColorValue yxy;
    double kelvin = 0.0;
    if (!white.convertTo(yxy) || !white.colorTemperature(kelvin)) {
        resetResults();
        return false;
    }
    KcCT::UVPrimeColorValue uv;
    if (!white.convertTo(uv)) {
        return false;
    }
    // The coordinates are ordered Y, x, y, which puts the chromaticity at 1 and 2. value() gives 0
    // for an absent entry, where at() would fail.
    const QVector<double>& c = yxy.coordinates();
    m_colorTemperature = kelvin;
    m_whitePoint = QStringLiteral("CCT: %1K").arg(std::lround(kelvin));
    m_whiteXy = QStringLiteral("x: %2, y: %3").arg(c.value(1), 0, 'f', 3).arg(c.value(2), 0, 'f', 3);
    m_whiteUv = QStringLiteral("u': %2, v': %3")
                    .arg(uv.coordinates().value(0), 0, 'f', 3)
                    .arg(uv.coordinates().value(1), 0, 'f', 3);
    m_whiteChromaticity = {c.value(1), c.value(2)};
    displayLog()->info(QStringLiteral("White Point Result: %1; %2").arg(m_whitePoint, m_whiteXy));
    m_luminanceValue = white.Y();
    // Rounded for the text alone; m_luminanceValue and the contrast below use the exact Y. A Y of
    // 119.6 reads as 120 cd/m².
    m_luminance = luminanceText(double(std::lround(white.Y())));
    displayLog()->info(QStringLiteral("Luminance Result: %1").arg(m_luminance));
    // A black that reads as no light at all has no ratio to show.
    const double black = m_options->measuredBlackResult().Y();
    // The cast cuts off the fraction: a white of 120 over a black of 0.11 is 1090.9 and shows as
    // 1090.
    m_contrast = black > 0.0 ? QString::number(qint64(white.Y() / black)) : m_notAvailable;
    displayLog()->info(QStringLiteral("Contrast Ratio Result: %1").arg(m_contrast));
    return true;
}

double DisplayIccProfileModel::achievedBlackLuminance() const
{
    return m_options->measuredBlackResult().Y();
}

// Hands out the texts as they stand. True comes back even while they still read n/a, so it does
// not tell whether computeResults succeeded.
bool DisplayIccProfileModel::achievedWhitePointTexts(QString& whitePoint, QString& xy, QString& uv) const
{
    whitePoint = m_whitePoint;
    xy = m_whiteXy;
    uv = m_whiteUv;
    return true;
}

// Starts from n/a texts and overwrites those it can fill. The coordinates come straight from the
// stored target, while the first text depends on the kind: a temperature or name taken from the
// record, or a temperature calculated from the stored Yxy. False means an unlisted kind or a
// failed calculation, and xy and uv may already be filled by then.
bool DisplayIccProfileModel::targetWhitePointTexts(QString& whitePoint, QString& xy, QString& uv) const
{
    whitePoint = QStringLiteral("CCT: %1K").arg(m_notAvailable);
    xy = QStringLiteral("x: %2, y: %3").arg(m_notAvailable, m_notAvailable);
    uv = QStringLiteral("u': %2, v': %3").arg(m_notAvailable, m_notAvailable);
    const int kind = m_options->whitePointType();
    const QList<double> yxy = m_options->whitePointValues();
    const QString native = tr("Native");
    if (kind == WhitePointNative) {
        xy = QStringLiteral("x: %2, y: %3").arg(native, native);
        uv = QStringLiteral("u': %2, v': %3").arg(native, native);
    } else {
        const QList<double> storedUv = m_options->whiteUv();
        if (yxy.size() == 3) {
            xy = QStringLiteral("x: %2, y: %3").arg(fixed3(yxy.at(1)), fixed3(yxy.at(2)));
        }
        if (storedUv.size() == 2) {
            uv = QStringLiteral("u': %2, v': %3").arg(fixed3(storedUv.at(0)), fixed3(storedUv.at(1)));
        }
    }
    switch (kind) {
    case WhitePointDaylightTemperature:
        whitePoint = QStringLiteral("CT: %1K").arg(m_options->colorTemperature());
        return true;
    case WhitePointCieIlluminant:
        whitePoint = QStringLiteral("CCT: %1K").arg(illuminantNames().value(m_options->illuminantIndex()));
        return true;
    case WhitePointNative:
        whitePoint = QStringLiteral("CCT: %1").arg(native);
        return true;
    // These kinds are given by coordinates or a measurement, so they leave the switch and have
    // their temperature calculated below.
    case WhitePointXy:
    case WhitePointUvPrime:
    case WhitePointStoredMeasurement:
    case WhitePointMeasuredSource:
        break;
    default:
        return false;
    }
    // Without a full Yxy triple there is nothing to calculate from; the temperature stays at n/a
    // and this does not count as an error.
    if (yxy.size() != 3) {
        return true;
    }
    KcCT::XYZColorValue xyz;
    if (!KcCT::YxyColorValue(yxy.at(0), yxy.at(1), yxy.at(2)).convertTo(xyz)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Error converting Yxy white point to XYZ."));
        return false;
    }
    double kelvin = 0.0;
    if (!xyz.colorTemperature(kelvin)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Error computing color temperature of XYZ white point."));
        return false;
    }
    whitePoint = QStringLiteral("CCT: %1K").arg(std::lround(kelvin));
    return true;
}

bool DisplayIccProfileModel::targetWhiteXy(QList<double>& xy) const
{
    // Drops the leading Y: {1, 0.313, 0.329} becomes {0.313, 0.329}. A shorter stored list leaves
    // fewer than two entries and gives false.
    xy = m_options->whitePointValues().mid(1, 2);
    return xy.size() == 2;
}

QString DisplayIccProfileModel::targetBlackPointText() const
{
    // Types 1 and 4 share the custom black and type 5 shows the measured one; these are the types
    // that give a number, so 0.25 reads as 0.250 cd/m². The others name where the black comes
    // from.
    switch (m_options->contrastRatioType()) {
    case 0:
        return tr("Native");
    case 1:
    case 4:
        return luminanceText(fixed3(m_options->customBlackLuminance()));
    case 2:
        return tr("ISO");
    case 3:
        return tr("From profile");
    case 5:
        return luminanceText(fixed3(m_options->measuredBlackLuminance()));
    default:
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown Contrast Ratio type."));
        return QString();
    }
}

QString DisplayIccProfileModel::targetLuminanceText() const
{
    if (m_options->luminanceSourceType() == kNativeLuminance) {
        return tr("Native");
    }
    return luminanceText(m_options->targetLuminance());
}

QString DisplayIccProfileModel::targetContrastText() const
{
    const int kind = m_options->contrastRatioType();
    if (kind == 0) {
        return tr("Native");
    }
    // Types 1 to 5 show the stored ratio. An unknown type gives n/a here without a log entry,
    // while targetBlackPointText logs it and returns an empty text.
    return kind >= 1 && kind <= 5 ? QString::number(m_options->contrastRatio()) : m_notAvailable;
}

// Fills the three arrays with the profile's curves, brought down to a range of 0 to 255. On false
// the caller's arrays are left as they were.
bool DisplayIccProfileModel::extractProfileLuts(double red[256], double green[256], double blue[256]) const
{
    QVector<quint16> table;
    if (!DisplayProfileUtil::extractLutData(profilePath(), table) || table.isEmpty()) {
        return false;
    }
    // The table holds the red entries first, then green from 256 and blue from 512, each 16 bits
    // wide. Dropping the low byte turns 32768 into 128 and 65535 into 255.
    for (int i = 0; i < table.size() / 3 && i < 256; ++i) {
        red[i] = table[i] >> 8;
        green[i] = table[i + 256] >> 8;
        blue[i] = table[i + 512] >> 8;
    }
    return true;
}

bool DisplayIccProfileModel::previousProfileExists() const
{
    return !m_options->previousProfilePath().isEmpty() && QFileInfo::exists(m_options->previousProfilePath());
}

// Puts the display back to its state before the new profile. The path cached by createProfile
// comes first, the recorded earlier profile steps in when that file does not exist, and if
// restoring fails the display gets linear tables, whose outcome is then the return value.
bool DisplayIccProfileModel::applyBeforeProfile()
{
    QString path = QuarzelSDKWrapper::instance()->cachedBeforeProfilePath();
    if (!QFileInfo::exists(path) && previousProfileExists()) {
        path = m_options->previousProfilePath();
    }
    QString error;
    const int display = m_options->displayIndex();
    if (restoreOriginalDisplayProfile(path, display, true, error)) {
        return true;
    }
    displayLog()->error(TINTORRA_LOG_LOCATION, error);
    displayLog()->info(QStringLiteral("Setting linear luts..."));
    return DisplayProfileUtil::setLinearLuts(display);
}

// Having no created profile counts as success with nothing changed. There is no linear fallback as
// in applyBeforeProfile: a failure is shown to the user and returned.
bool DisplayIccProfileModel::applyAfterProfile()
{
    const QString path = profilePath();
    if (path.isEmpty()) {
        return true;
    }
    QString error;
    if (restoreOriginalDisplayProfile(path, m_options->displayIndex(), false, error)) {
        return true;
    }
    NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(nullptr), tr("Error"), error,
                                            QMessageBox::Ok, QMessageBox::Ok);
    return false;
}

// Runs a sample image through the linear profile or the one set for the display, and keeps one
// before and one after picture. The same image path returns the kept picture without asking the
// engine again, which is why createProfile and installAndActivateProfile clear the cache.
QPixmap DisplayIccProfileModel::transformImage(const QString& imagePath, bool after, bool linear)
{
    if (after && !m_afterPixmap.isNull() && m_afterImagePath == imagePath) {
        return m_afterPixmap;
    }
    if (!after && !m_beforePixmap.isNull() && m_beforeImagePath == imagePath) {
        return m_beforePixmap;
    }
    ProfilesDirectory* profiles = ProfilesDirectory::getInstance();
    const QString destination =
        linear ? profiles->linearProfilePath() : profiles->displayProfilePath(m_options->displayIndex());
    const QString folder = os::KnownFolders::processTempPath();
    if (folder.isEmpty()) {
        return QPixmap();
    }
    // The source's suffix is kept, so photo.png goes to transformed_image.png. The next image with
    // that suffix uses the same file name, so the pixmap is what gets kept and not the file.
    const QString output =
        folder + QDir::separator() + QStringLiteral("transformed_image.") + QFileInfo(imagePath).suffix();
    const QPixmap pixmap =
        QuarzelSDKWrapper::instance()->transformImageToPixmap(imagePath, output, destination);
    // A failed conversion is not cached, so the next call tries again.
    if (pixmap.isNull()) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            after ? QStringLiteral("Error transform AFTER image from Quarzel")
                                  : QStringLiteral("Error transform BEFORE image from Quarzel"));
        return pixmap;
    }
    (after ? m_afterPixmap : m_beforePixmap) = pixmap;
    (after ? m_afterImagePath : m_beforeImagePath) = imagePath;
    return pixmap;
}

void DisplayIccProfileModel::clearPreviewCache()
{
    m_beforePixmap = QPixmap();
    m_afterPixmap = QPixmap();
    m_beforeImagePath.clear();
    m_afterImagePath.clear();
}

// The page is titled with the profile its workflow made; the options record keeps that title across
// workflows, so a workflow entered anew lets it go with the rest of the profile.
void DisplayIccProfileModel::reset()
{
    setProfileTitle(QString());
    resetProfile();
}

QString DisplayIccProfileModel::profileTitle() const
{
    return m_options->currentName();
}

void DisplayIccProfileModel::setProfileTitle(const QString& title)
{
    m_options->setCurrentName(title);
}

// A new display replaces the profile name, even one set by hand. An empty display name is passed
// over and the profile name stays.
void DisplayIccProfileModel::onDisplayNameChanged(const QString& displayName)
{
    if (!displayName.isEmpty()) {
        setProfileName(getDefaultProfileName(defaultNameBase(displayName)));
    }
}

// A display profile is named after its display; a projector's output is only the screen it feeds, so
// its profile starts from the word the profile page asks the user to complete with projector and room.
QString DisplayIccProfileModel::defaultNameBase(const QString& displayName)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    if (type == eWorkflowType::ProjectorProfile || type == eWorkflowType::ProjectorProfileEasy)
        return tr("Projector");
    return displayName;
}

void DisplayIccProfileModel::onDisplayMeasurementsUpdated(const QString& title)
{
    // The default title says nothing about the measurement, so it does not become a profile name.
    // The comparison is with the translated text, so the title has to arrive in the same language.
    if (!title.isEmpty() && title != tr("Default Measurement")) {
        setProfileName(title);
    }
    onTestChartInfoUpdated();
}

// Reads the current display's stored settings once and keeps them in m_displayRecords, so edits
// made through the setters survive a switch to another display and back. They reach the record
// manager through saveReminderSettings, which writes just the display current at that time.
DisplayIccProfileModel::DisplayReminderRecord& DisplayIccProfileModel::ensureDisplayRecord()
{
    const QString& display = m_options->displayName();
    auto found = m_displayRecords.find(display);
    if (found != m_displayRecords.end()) {
        return found.value();
    }
    const DeviceProfileRecord stored =
        DeviceProfileRecordManager::instance()->record(kDisplayDevice, display);
    DisplayReminderRecord record;
    // An interval that is not among the known ones is ignored and the record's initial value
    // stays.
    if (ambientMonitorIntervalNames().contains(stored.ambientLightPeriod)) {
        record.ambientCheckInterval = stored.ambientLightPeriod;
    }
    // Stored in days but kept in whole weeks: 14 gives 2, while 10 gives 1 and would be written
    // back as 7.
    record.reminderWeeks = stored.reminder / 7;
    // A stored -1 is taken as mode 1. Other values pass unchecked here and are tested against the
    // known modes when saved.
    record.ambientMonitoringMode = stored.ambientMonitoringMode == -1 ? 1 : stored.ambientMonitoringMode;
    return m_displayRecords.insert(display, record).value();
}

int DisplayIccProfileModel::reminderWeeks()
{
    return ensureDisplayRecord().reminderWeeks;
}

void DisplayIccProfileModel::setReminderWeeks(int weeks)
{
    ensureDisplayRecord().reminderWeeks = weeks;
}

QString DisplayIccProfileModel::ambientMonitoringModeName()
{
    // A code without a name gives an empty text.
    return ambientMonitorModeNames().value(ensureDisplayRecord().ambientMonitoringMode);
}

void DisplayIccProfileModel::setAmbientMonitoringMode(int code)
{
    ensureDisplayRecord().ambientMonitoringMode = code;
}

int DisplayIccProfileModel::ambientCheckInterval()
{
    return ensureDisplayRecord().ambientCheckInterval;
}

void DisplayIccProfileModel::setAmbientCheckInterval(int code)
{
    ensureDisplayRecord().ambientCheckInterval = code;
}

// Writes the current display's reminder settings, then settles whether the tray program starts
// with the system. recordInstalledProfile calls it after an install, so the question below can
// appear at the end of installing.
void DisplayIccProfileModel::saveReminderSettings()
{
    const DisplayReminderRecord& record = ensureDisplayRecord();
    const int days = record.reminderWeeks * 7;
    const bool ambientOffered =
        supportsAmbientMonitoring() && Customization::instance()->showsAmbientLightOptions();
    // Mode 0 is written where ambient monitoring is not offered or the mode is unknown. The kept
    // record does not change, so its choice is still there if monitoring is offered later.
    const int mode = ambientOffered && ambientMonitorModeNames().contains(record.ambientMonitoringMode)
                         ? record.ambientMonitoringMode
                         : 0;
    DeviceProfileRecordManager* records = DeviceProfileRecordManager::instance();
    const QString& display = m_options->displayName();
    records->setDisplayValue(QStringLiteral("Reminder"), days, display);
    // Takes weeks, while the value stored just above is in days.
    os::ReminderTasks().setReminderInterval(record.reminderWeeks);
    records->setDisplayValue(QStringLiteral("AmbientMonitoringMode"), mode, display);
    records->setDisplayValue(QStringLiteral("PerformAmbientLightPeriod"), record.ambientCheckInterval,
                             display);
    // Synced before the question, so the settings are handed over while the dialog is still open.
    records->sync();
    Customization* c = Customization::instance();
    QSettings store(c->organizationName(), c->applicationName());
    // Two weeks make 14 days and lead to the question; 0 weeks with mode 0 go straight to
    // switching the tray's startup off.
    if (mode > 0 || days > 0) {
        ConfirmationMessage question(
            tr("The Profile Reminder function requires the Tintorra Tray application to run continuously in "
               "the background. Enabling this feature will launch the Tray and configure it to launch "
               "automatically at system startup."),
            QString(), Utilities::screenWidget(), QMessageBox::Ok | QMessageBox::Cancel);
        question.setWindowTitle(c->applicationName());
        const int answer = question.exec();
        if (answer == 0 || answer == 5 || answer == QMessageBox::Ok) {
            store.setValue(QStringLiteral("LaunchTrayAtStartup"), true);
            Utilities::instance()->startTrayProgram();
        }
        // A refusal also ends here: LaunchTrayAtStartup keeps its earlier value, and the reminder
        // settings above remain stored.
        return;
    }
    store.setValue(QStringLiteral("LaunchTrayAtStartup"), false);
}
