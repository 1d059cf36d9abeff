#include "devices/DeviceProfileRecordManager.h"

#include "devices/DeviceProfileRecordWriter.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/measurement/DisplayInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

#include <QSettings>

namespace {

const QString kDevicesGroup = QStringLiteral("Devices");
const QString kDisplaysGroup = QStringLiteral("Displays");
const QString kPrintersGroup = QStringLiteral("Printers");

const QString kConnectedKey = QStringLiteral("DisplayConnected");
const QString kMatrixKey = QStringLiteral("CalibrationMatrix");
const QString kBrightnessKey = QStringLiteral("Brightness");
const QString kContrastKey = QStringLiteral("Contrast");
const QString kRgbGainsKey = QStringLiteral("RGBGains");
const QString kProfileFileKey = QStringLiteral("ProfileFilename");
const QString kReminderKey = QStringLiteral("Reminder");
const QString kAmbientModeKey = QStringLiteral("AmbientMonitoringMode");
const QString kAmbientPeriodKey = QStringLiteral("PerformAmbientLightPeriod");

} // namespace

DeviceProfileRecordManager* DeviceProfileRecordManager::instance()
{
    static DeviceProfileRecordManager* manager = new DeviceProfileRecordManager(*Customization::instance());
    return manager;
}

DeviceProfileRecordManager::DeviceProfileRecordManager(const Customization& customization, QObject* parent)
    : QObject(parent), m_customization(customization),
      m_writer(std::make_unique<DeviceProfileRecordWriter>(
          new QSettings(QSettings::NativeFormat, QSettings::UserScope, customization.organizationName(),
                        customization.applicationName())))
{
}

DeviceProfileRecordManager::~DeviceProfileRecordManager() = default;

void DeviceProfileRecordManager::writeDisplaySettings(const DisplayProfileOptionsInfo& options)
{
    openRecordGroup(Display, options.displayName());
    m_writer->setString(kMatrixKey, options.calibrationMatrix());
    m_writer->setBool(kBrightnessKey, options.brightnessControl());
    m_writer->setBool(kContrastKey, options.contrastControl());
    m_writer->setBool(kRgbGainsKey, options.rgbGainControl());
    closeRecordGroup();
}

void DeviceProfileRecordManager::setDisplayValue(const QString& key, const QVariant& value,
                                                 const QString& displayName)
{
    openRecordGroup(Display, displayName);
    m_writer->setValue(key, value);
    closeRecordGroup();
}

DeviceProfileRecord DeviceProfileRecordManager::record(int deviceType, const QString& name)
{
    const bool exists = openRecordGroup(deviceType, name);
    DeviceProfileRecord result;
    if (exists) {
        result.deviceType = deviceType;
        result.name = name;
        if (m_customization.offersReminderSettings()) {
            result.reminder = m_writer->intValue(kReminderKey, 0);
            result.ambientMonitoringMode = m_writer->intValue(kAmbientModeKey, 0);
            result.ambientLightPeriod = m_writer->intValue(kAmbientPeriodKey, 0);
        }
        result.calibrationMatrix = m_writer->stringValue(kMatrixKey);
        result.brightness = m_writer->boolValue(kBrightnessKey, true);
        result.contrast = m_writer->boolValue(kContrastKey, true);
        result.rgbGains = m_writer->boolValue(kRgbGainsKey, false);
    }
    closeRecordGroup();
    return result;
}

QStringList DeviceProfileRecordManager::displayProfileFileNames()
{
    QStringList names;
    m_writer->beginGroup(kDevicesGroup);
    m_writer->beginGroup(kDisplaysGroup);
    for (const QString& display : m_writer->childGroups()) {
        m_writer->beginGroup(display);
        names.append(m_writer->stringValue(kProfileFileKey));
        m_writer->endGroup();
    }
    m_writer->endGroup();
    m_writer->endGroup();
    return names;
}

QStringList DeviceProfileRecordManager::displayNames()
{
    m_writer->beginGroup(kDevicesGroup);
    m_writer->beginGroup(kDisplaysGroup);
    const QStringList names = m_writer->childGroups();
    m_writer->endGroup();
    m_writer->endGroup();
    return names;
}

void DeviceProfileRecordManager::updateConnectedDisplays(const QList<DisplayInfo>& displays)
{
    QStringList connected;
    for (const DisplayInfo& display : displays) {
        setConnected(display.displayName, true);
        connected.append(display.displayName);
    }
    for (const QString& stored : displayNames()) {
        if (!connected.contains(stored, Qt::CaseSensitive)) {
            setConnected(stored, false);
        }
    }
}

void DeviceProfileRecordManager::sync()
{
    m_writer->sync();
}

bool DeviceProfileRecordManager::openRecordGroup(int deviceType, const QString& name)
{
    m_writer->beginGroup(kDevicesGroup);
    m_openGroups = 1;
    if (deviceType == Display || deviceType == Projector) {
        m_writer->beginGroup(kDisplaysGroup);
    } else if (deviceType == Printer) {
        m_writer->beginGroup(kPrintersGroup);
    } else {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported device type: %1").arg(deviceType));
        return false;
    }
    m_openGroups = 3;
    return m_writer->beginGroup(name);
}

void DeviceProfileRecordManager::closeRecordGroup()
{
    // After a refused device type only the top group is open.
    for (; m_openGroups > 0; --m_openGroups) {
        m_writer->endGroup();
    }
}

void DeviceProfileRecordManager::setConnected(const QString& displayName, bool connected)
{
    openRecordGroup(Display, displayName);
    m_writer->setFlagText(kConnectedKey, connected);
    closeRecordGroup();
}
