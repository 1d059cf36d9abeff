#include "services/DeviceSettings.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/DeviceIdentifiers.h"
#include "services/WorkflowSettings.h"

namespace {

const QString kOculanBoth = QStringLiteral("Oculan  |  Oculan 2");

void logDisplayError(const QString& location, const QString& message)
{
    loggerForFile(Customization::displayLogFileName())->error(location, message);
}

} // namespace

DeviceSettings* DeviceSettings::instance()
{
    static DeviceSettings* settings = new DeviceSettings();
    return settings;
}

// The preference store is asked anew each time: start-up deletes it after the
// event loop, while this object lives until the process ends.
DeviceSettings::DeviceSettings() = default;

QString DeviceSettings::defaultDisplayDeviceName() const
{
    const Customization* customization = Customization::instance();
    const QString fallback = customization->defaultDisplayDeviceName();
    return resolveDisplayDeviceName(WorkflowSettings::instance()->defaultDisplayDeviceName(fallback),
                                    fallback, customization->isTintorraEdition());
}

QString DeviceSettings::resolveDisplayDeviceName(const QString& stored, const QString& productDefault,
                                                 bool keepsOwnInstrument)
{
    if (keepsOwnInstrument && stored != productDefault) {
        return productDefault;
    }
    if (stored.isEmpty()) {
        return QStringLiteral("Tintorra");
    }
    if (stored == QLatin1String("Oculan")) {
        return kOculanBoth;
    }
    return stored;
}

int DeviceSettings::classifyDisplayDevice(const QString& name)
{
    if (name.contains(QLatin1String("Oculan"))) {
        return OculanKind;
    }
    if (name == QLatin1String("Vistrel")) {
        return VistrelKind;
    }
    if (name == QLatin1String("ColorTavik")) {
        return ColorTavikKind;
    }
    if (name == QLatin1String("Tintorra")) {
        return TintorraKind;
    }
    return Unknown;
}

int DeviceSettings::displayDeviceType()
{
    if (m_displayDeviceType == Unknown) {
        const QString name = defaultDisplayDeviceName();
        m_displayDeviceType = classifyDisplayDevice(name);
        if (m_displayDeviceType == Unknown) {
            logDisplayError(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported device type: %1").arg(name));
        }
    }
    return m_displayDeviceType;
}

QByteArray DeviceSettings::displayDeviceSdkName()
{
    switch (displayDeviceType()) {
    case OculanKind:
        return DeviceIdentifiers::oculan();
    case ColorTavikKind:
        return DeviceIdentifiers::colorTavik();
    case TintorraKind:
        return DeviceIdentifiers::tintorra();
    case VistrelKind:
        return DeviceIdentifiers::vistrel3();
    default:
        logDisplayError(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported display device."));
        return QByteArray();
    }
}

bool DeviceSettings::hasDefaultDisplayDevice() const
{
    return WorkflowSettings::instance()->hasDefaultDisplayDeviceName();
}

void DeviceSettings::adoptConnectedDevice(const QByteArray& sdkName)
{
    QString name;
    if (sdkName == DeviceIdentifiers::oculan()) {
        name = kOculanBoth;
    } else if (sdkName == DeviceIdentifiers::vistrel3()) {
        name = QStringLiteral("Vistrel");
    } else {
        logDisplayError(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported display device."));
        return;
    }
    setDefaultDisplayDeviceName(name);
}

void DeviceSettings::setDefaultDisplayDeviceName(const QString& name)
{
    if (name.isEmpty() || name == WorkflowSettings::instance()->defaultDisplayDeviceName(QString())) {
        return;
    }
    WorkflowSettings::instance()->setDefaultDisplayDeviceName(name);
    const int before = m_displayDeviceType;
    m_displayDeviceType = Unknown;
    if (displayDeviceType() != before) {
        emit sgDefaultDisplayDeviceChanged();
    }
}
