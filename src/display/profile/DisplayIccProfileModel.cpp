#include "display/profile/DisplayIccProfileModel.h"
#include "display/pages/DisplayMeasurementCxf.h"

#include "display/calibration/DisplayProfileUtil.h"
#include "display/calibration/LutsErrorView.h"
#include "display/measurement/DisplayMeasurementInfo.h"
#include "display/options/DisplayProfileOptionsInfo.h"
#include "display/profile/DisplayProfileBuild.h"

#include "colour/UVPrimeColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "devices/DeviceProfileRecordManager.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "services/Utilities.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSettings>

#include <cmath>

namespace {

constexpr int kNativeLuminance = 3;
constexpr int kSerialiseFailed = 53;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

int workflowType()
{
    return int(WorkflowModel::workflowType());
}

} // namespace

DisplayIccProfileModel::DisplayIccProfileModel(DisplayProfileOptionsInfo* options,
                                               DisplayMeasurementInfo* measurements)
    : m_options(options), m_measurements(measurements), m_notAvailable(tr("n/a"))
{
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

QString DisplayIccProfileModel::profileName() const
{
    if (m_options->profileName().isEmpty()) {
        m_options->setProfileName(
            const_cast<DisplayIccProfileModel*>(this)->getDefaultProfileName(m_options->displayName()));
    }
    return m_options->profileName();
}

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

void DisplayIccProfileModel::createProfile(const QString& name)
{
    IccProfileModel::createProfile(name);
    auto* build = qobject_cast<DisplayProfileBuild*>(profilingThread());
    const QString cxf = displayMeasurementCxf();
    if (!build || cxf.isEmpty()) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to serialize DisplayInfo"));
        NativeMessageBox::showNativeCritical(
            QApplication::activeWindow(), Customization::instance()->applicationName(),
            tr("Failed to create profile. Please try again."), QMessageBox::Ok);
        onProfilingThreadFinished(false, kSerialiseFailed);
        return;
    }
    build->start(m_options->displayProfileObject(workflowType()), cxf, tempProfilePath(),
                 m_options->profileCreated());
}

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

void DisplayIccProfileModel::setProfileVersion(const QString& text)
{
    const QMap<int, QString> names = getProfileVersionNames();
    const int index = names.key(text, 0);
    m_options->setProfileVersion(index);
    const int type = workflowType();
    QSettings store(Customization::instance()->organizationName(),
                    Customization::instance()->applicationName());
    if (type == 1 || type == 3) {
        store.setValue(QStringLiteral("DisplayProfileVersion"), index);
    } else if (type == 2 || type == 4) {
        store.setValue(QStringLiteral("ProjectorProfileVersion"), index);
    }
}

bool DisplayIccProfileModel::installAndActivateProfile()
{
    m_installError.clear();
    const QString path = profilePath();
    if (!path.isEmpty()) {
        if (!DisplayProfileUtil::installDisplayProfile(path, m_options->displayIndex(), m_installError)) {
            displayLog()->error(TINTORRA_LOG_LOCATION, m_installError);
            LutsErrorView dialog(QApplication::activeWindow(), m_installError);
            dialog.exec();
            return false;
        }
        m_options->setProfileCreated(true);
    }
    computeResults();
    // The tray program trusts these keys to name a real, installed profile.
    if (!path.isEmpty()) {
        recordInstalledProfile();
    }
    m_options->setInstalledProfilePath(path);
    return true;
}

void DisplayIccProfileModel::recordInstalledProfile()
{
    DeviceProfileRecordManager* records = DeviceProfileRecordManager::instance();
    const QString& display = m_options->displayName();
    records->setDisplayValue(QStringLiteral("ProfileCreatedDate"),
                             QDateTime::currentDateTime().toString(Qt::ISODate), display);
    records->setDisplayValue(QStringLiteral("ProfileFilename"), QFileInfo(profilePath()).fileName(), display);
    records->sync();
}

QString DisplayIccProfileModel::luminanceText(double luminance)
{
    return QStringLiteral("%1 cd/m").arg(luminance) + QChar(0x00B2);
}

void DisplayIccProfileModel::resetResults()
{
    m_whitePoint = m_notAvailable;
    m_whiteXy = QStringLiteral("x: %2, y: %3").arg(m_notAvailable, m_notAvailable);
    m_whiteUv = QStringLiteral("u': %2, v': %3").arg(m_notAvailable, m_notAvailable);
    m_luminance = m_notAvailable;
    m_contrast = m_notAvailable;
    m_whiteChromaticity.clear();
    m_colorTemperature = 0.0;
    m_luminanceValue = 0.0;
}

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
    m_luminance = luminanceText(double(std::lround(white.Y())));
    displayLog()->info(QStringLiteral("Luminance Result: %1").arg(m_luminance));
    // A black that reads as no light at all has no ratio to show.
    const double black = m_options->measuredBlackResult().Y();
    m_contrast = black > 0.0 ? QString::number(qint64(white.Y() / black)) : m_notAvailable;
    displayLog()->info(QStringLiteral("Contrast Ratio Result: %1").arg(m_contrast));
    return true;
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
    return kind >= 1 && kind <= 5 ? QString::number(m_options->contrastRatio()) : m_notAvailable;
}

bool DisplayIccProfileModel::extractProfileLuts(double red[256], double green[256], double blue[256]) const
{
    QVector<quint16> table;
    if (!DisplayProfileUtil::extractLutData(profilePath(), table) || table.isEmpty()) {
        return false;
    }
    for (int i = 0; i < table.size() / 3 && i < 256; ++i) {
        red[i] = table[i] >> 8;
        green[i] = table[i + 256] >> 8;
        blue[i] = table[i + 512] >> 8;
    }
    return true;
}

QString DisplayIccProfileModel::profileTitle() const
{
    return m_options->currentName();
}

void DisplayIccProfileModel::setProfileTitle(const QString& title)
{
    m_options->setCurrentName(title);
}

void DisplayIccProfileModel::onDisplayNameChanged(const QString& displayName)
{
    if (!displayName.isEmpty()) {
        setProfileName(getDefaultProfileName(displayName));
    }
}

void DisplayIccProfileModel::onDisplayMeasurementsUpdated(const QString& title)
{
    if (!title.isEmpty() && title != tr("Default Measurement")) {
        setProfileName(title);
    }
    onTestChartInfoUpdated();
}
