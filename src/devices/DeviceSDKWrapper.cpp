#include "devices/DeviceSDKWrapper.h"

#include "devices/KcMeasurementSetWrapper.h"
#include "devices/OculanGen2DeviceController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/Utilities.h"

namespace {

struct Names
{
    KcStringRef sourceName = KcConstStringCreateWithCString("Palvix");
    KcStringRef oculan = KcConstStringCreateWithCString("Oculan");
    KcStringRef vistrel = KcConstStringCreateWithCString("Vistrel");
    KcStringRef colorTavik = KcConstStringCreateWithCString("ColorTavik");
    KcStringRef measure = KcConstStringCreateWithCString("Measure");
    KcStringRef lock = KcConstStringCreateWithCString("Lock");
    KcStringRef setMode = KcConstStringCreateWithCString("SetMode");
    KcStringRef blackCalibrated = KcConstStringCreateWithCString("IsBlackCalibrated");
};

const Names names;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

DeviceSDKWrapper::DeviceSDKWrapper() = default;

// The library would otherwise call back into a deleted wrapper.
DeviceSDKWrapper::~DeviceSDKWrapper()
{
    if (m_deviceCenter) {
        KcDeviceCenterUnregisterDeviceObserver(m_deviceCenter, this, names.oculan);
        KcDeviceCenterUnregisterCommandResponseObserver(m_deviceCenter, this, names.oculan);
    }
    KcRelease(m_lastReceipt);
}

void DeviceSDKWrapper::registerWithDeviceCenter()
{
    m_deviceCenter = KcDeviceCenterGetDistributedCenter();
    KcDeviceCenterRegisterSourceName(m_deviceCenter, names.sourceName);
    KcDeviceCenterRegisterDeviceObserver(m_deviceCenter, this, names.oculan,
                                         &DeviceSDKWrapper::deviceCallback);
    KcDeviceCenterRegisterCommandResponseObserver(m_deviceCenter, this, names.oculan,
                                                  &DeviceSDKWrapper::responseCallback, true);
    // The display measuring estimate cannot see the instruments itself.
    Utilities::setOculanLongCycleProbe(
        &CorvaneDevice::OculanGen2DeviceController::registeredUnitNeedsLongCycle);
}

KcDeviceRef DeviceSDKWrapper::getDevice(MeasurementDevice kind)
{
    if (kind == eOculan) {
        if (!m_deviceCenter) {
            mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Got NULL for device center for Oculan."));
            return nullptr;
        }
        return KcDeviceCenterGetDeviceByName(m_deviceCenter, names.oculan);
    }
    if (kind == eVistrel) {
        if (!m_deviceCenter) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Got NULL for device center for Vistrel."));
            return nullptr;
        }
        if (!m_colorimeterDevice)
            m_colorimeterDevice = KcDeviceCenterGetDeviceByName(m_deviceCenter, names.vistrel);
        return m_colorimeterDevice;
    }
    mainLog()->error(TINTORRA_LOG_LOCATION,
                     QStringLiteral("DeviceSDKWrapper::getDevice(): device %1 not handled").arg(int(kind)));
    return nullptr;
}

KcDeviceRef DeviceSDKWrapper::colorTavikDevice()
{
    return m_deviceCenter ? KcDeviceCenterGetDeviceByName(m_deviceCenter, names.colorTavik) : nullptr;
}

bool DeviceSDKWrapper::isDeviceAvailable(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    return device && KcDeviceGetAvailable(device);
}

bool DeviceSDKWrapper::isDeviceEnabled(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    return device && KcDeviceGetEnabled(device);
}

bool DeviceSDKWrapper::isDeviceConnected(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    return device && KcDeviceGetConnected(device);
}

void DeviceSDKWrapper::keepReceipt(KcReceiptRef receipt)
{
    KcRelease(m_lastReceipt);
    m_lastReceipt = receipt;
}

bool DeviceSDKWrapper::enableDevice(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    if (!device)
        return false;
    keepReceipt(KcDeviceSendEnableCommand(device, true));
    return true;
}

bool DeviceSDKWrapper::disableDevice(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    if (!device)
        return false;
    keepReceipt(KcDeviceSendEnableCommand(device, false));
    return true;
}

bool DeviceSDKWrapper::isBlackCalibrated(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    if (!device) {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Got NULL for device reference."));
        return false;
    }
    KcTypeRef value = KcDeviceGetAttribute(device, names.blackCalibrated);
    if (!value || KcGetTypeID(value) != KcStringGetTypeID())
        return false;
    return toQString(static_cast<KcStringRef>(value)).compare(QLatin1String("true"), Qt::CaseInsensitive) ==
           0;
}

bool DeviceSDKWrapper::measure(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    if (!device) {
        mainLog()->info(QStringLiteral("DeviceSDKWrapper::measure - Failed to get device Exiting... "));
        return false;
    }
    keepReceipt(KcDeviceSendMeasureCommand(device));
    return true;
}

bool DeviceSDKWrapper::lock(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    if (!device) {
        mainLog()->info(QStringLiteral("DeviceSDKWrapper::lock - Failed to get device Exiting... "));
        return false;
    }
    keepReceipt(KcDeviceSendLockCommand(device));
    return true;
}

bool DeviceSDKWrapper::unlock(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    if (!device) {
        mainLog()->info(QStringLiteral("DeviceSDKWrapper::unlock - Failed to get device Exiting... "));
        return false;
    }
    KcRelease(KcDeviceSendUnlockCommand(device));
    return true;
}

int DeviceSDKWrapper::calibrationStatus(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    return device ? KcDeviceGetCalibrationStatus(device) : 0;
}

bool DeviceSDKWrapper::setCurrentMode(QString mode, MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    if (!m_deviceCenter) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Got NULL for device center when trying to set current mode."));
        return false;
    }
    if (!device)
        return false;
    KcStringRef text = KcStringCreateWithCString(mode.toUtf8().constData(), 0);
    keepReceipt(KcDeviceSendSetModeCommand(device, text));
    KcRelease(text);
    return true;
}

QString DeviceSDKWrapper::currentMode(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    if (!device) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Got NULL for device reference when trying to get current mode."));
        return QString();
    }
    return toQString(KcDeviceGetMode(device));
}

QStringList DeviceSDKWrapper::modes(MeasurementDevice kind)
{
    KcDeviceRef device = getDevice(kind);
    if (!device) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Got NULL for device reference when trying to get mode."));
        return {};
    }
    QStringList list;
    KcArrayRef modes = KcDeviceGetModes(device);
    for (long i = 0; i < KcArrayGetCount(modes); ++i)
        list << toQString(static_cast<KcStringRef>(KcArrayGetValueAtIndex(modes, i)));
    return list;
}

KcMeasurementColorRef DeviceSDKWrapper::firstColorOfResponse(KcDeviceCommandResponseRef response)
{
    KcMeasurementSetRef set = KcDeviceCommandResponseCopyMeasurementSet(response);
    KcMeasurementColorRef found = nullptr;
    for (long i = 0; set && !found && i < KcMeasurementSetGetCount(set); ++i) {
        KcMeasurementRef measurement = KcMeasurementSetGetMeasurementAtIndex(set, i);
        for (long c = 0; measurement && !found && c < KcMeasurementGetColorCount(measurement); ++c)
            found = KcMeasurementGetColorAtIndex(measurement, c);
    }
    // The colour belongs to the set; the caller's reference keeps it once the set is gone.
    KcRetain(found);
    KcRelease(set);
    return found;
}

void DeviceSDKWrapper::setResponseObserverFlag(bool flag)
{
    if (flag == m_responseObserverFlag || !m_deviceCenter)
        return;
    KcDeviceCenterUnregisterDeviceObserver(m_deviceCenter, this, names.oculan);
    KcDeviceCenterUnregisterCommandResponseObserver(m_deviceCenter, this, names.oculan);
    KcDeviceCenterRegisterDeviceObserver(m_deviceCenter, this, names.oculan,
                                         &DeviceSDKWrapper::deviceCallback);
    KcDeviceCenterRegisterCommandResponseObserver(m_deviceCenter, this, names.oculan,
                                                  &DeviceSDKWrapper::responseCallback, flag);
    m_responseObserverFlag = flag;
}

QString DeviceSDKWrapper::toQString(KcStringRef string)
{
    return string ? QString::fromUtf8(KcStringGetCString(string)) : QString();
}

MeasurementDevice DeviceSDKWrapper::deviceKindForName(KcStringRef name)
{
    if (KcEqual(name, names.colorTavik))
        return eColorTavik;
    if (KcEqual(name, names.vistrel))
        return eVistrel;
    if (KcEqual(name, names.oculan))
        return eOculan;
    return eUnknownMeasurementDevice;
}

void DeviceSDKWrapper::deviceCallback(void* context, KcDeviceRef device, int)
{
    static_cast<DeviceSDKWrapper*>(context)->onDeviceCallbackImpl(device);
}

void DeviceSDKWrapper::responseCallback(void* context, KcDeviceCommandResponseRef response)
{
    KcStringRef name = KcDeviceCommandResponseGetSourceDeviceName(response);
    if (!name)
        return;
    KcRetain(response);
    static_cast<DeviceSDKWrapper*>(context)->onControlResponseCallbackImpl(response, name);
    KcRelease(response);
}

void DeviceSDKWrapper::onDeviceCallbackImpl(KcDeviceRef device)
{
    if (!device) {
        mainLog()->info(QStringLiteral("Device callback for unknown device."));
        return;
    }
    emit sgDeviceState(deviceKindForName(KcDeviceGetName(device)));
}

bool DeviceSDKWrapper::isCommand(KcDeviceCommandResponseRef response, KcStringRef name) const
{
    KcDeviceCommandRef command = KcDeviceCommandResponseCopyCommand(response);
    bool same = KcEqual(KcDeviceCommandGetCommandName(command), name);
    KcRelease(command);
    return same;
}

void DeviceSDKWrapper::onControlResponseCallbackImpl(KcDeviceCommandResponseRef response,
                                                     KcStringRef sourceName)
{
    KcDeviceCommandRef command = KcDeviceCommandResponseCopyCommand(response);
    bool awaited = m_lastReceipt && KcEqual(KcDeviceCommandGetReceipt(command), m_lastReceipt);
    KcRelease(command);
    if (!awaited)
        return;
    MeasurementDevice kind = deviceKindForName(sourceName);
    int code = KcDeviceCommandResponseGetCode(response);
    if (code != 0) {
        mainLog()->info(
            QStringLiteral("DeviceSDKWrapper::onControlResponseCallbackImpl - Error response code: %1 "
                           "emitting sgDeviceError... ")
                .arg(code));
        emit sgDeviceError(code, kind);
    }
    if (isCommand(response, names.measure)) {
        KcMeasurementSetRef set = KcDeviceCommandResponseCopyMeasurementSet(response);
        if (!set) {
            mainLog()->info(
                QStringLiteral("DeviceSDKWrapper::onControlResponseCallbackImpl - measurement set is NULL "
                               "Exiting... "));
            return;
        }
        KcMeasurementSetWrapper measurements(set);
        emit sgMeasurementSetReceived(&measurements, kind);
    } else if (isCommand(response, names.lock)) {
        emit sgLockCommand(code == 0);
    } else if (isCommand(response, names.setMode)) {
        emit sgSetModeCommand(code == 0);
    }
}
