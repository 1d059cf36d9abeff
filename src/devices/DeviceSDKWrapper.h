#pragma once

#include "CorvaneDevice.h"
#include "devices/MeasurementDevice.h"

#include <QObject>
#include <QStringList>

class KcMeasurementSetWrapper;

// A signal-based view of the device library for single instruments picked by kind, beside the
// controllers. It registers the program with the device centre and turns the library's callbacks
// for the instrument model it observes into signals.
class DeviceSDKWrapper : public QObject
{
    Q_OBJECT

public:
    DeviceSDKWrapper();
    ~DeviceSDKWrapper() override;

    virtual void registerWithDeviceCenter();
    virtual bool isDeviceAvailable(MeasurementDevice kind);
    virtual bool isDeviceEnabled(MeasurementDevice kind);
    virtual bool isDeviceConnected(MeasurementDevice kind);
    virtual bool enableDevice(MeasurementDevice kind);
    virtual bool disableDevice(MeasurementDevice kind);
    virtual bool isBlackCalibrated(MeasurementDevice kind);
    virtual bool measure(MeasurementDevice kind);
    virtual bool lock(MeasurementDevice kind);
    virtual bool unlock(MeasurementDevice kind);
    virtual int calibrationStatus(MeasurementDevice kind);
    virtual bool setCurrentMode(QString mode, MeasurementDevice kind);
    virtual QString currentMode(MeasurementDevice kind);
    virtual QStringList modes(MeasurementDevice kind);

    KcDeviceRef getDevice(MeasurementDevice kind);
    KcDeviceRef colorTavikDevice();
    // The first colour of the response's first measurement that has one; retained for the caller.
    static KcMeasurementColorRef firstColorOfResponse(KcDeviceCommandResponseRef response);
    void setResponseObserverFlag(bool flag);
    bool responseObserverFlag() const { return m_responseObserverFlag; }
    static QString toQString(KcStringRef string);
    static MeasurementDevice deviceKindForName(KcStringRef name);

signals:
    void sgDeviceState(MeasurementDevice device);
    // The wrapper lives for the emission only: receivers read it while they are called.
    void sgMeasurementSetReceived(KcMeasurementSetWrapper* measurements, MeasurementDevice device);
    void sgDeviceError(int errorCode, MeasurementDevice device);
    void sgLockCommand(bool success);
    void sgSetModeCommand(bool success);

private:
    static void deviceCallback(void* context, KcDeviceRef device, int changeType);
    static void responseCallback(void* context, KcDeviceCommandResponseRef response);
    void onDeviceCallbackImpl(KcDeviceRef device);
    void onControlResponseCallbackImpl(KcDeviceCommandResponseRef response, KcStringRef sourceName);
    void keepReceipt(KcReceiptRef receipt);
    bool isCommand(KcDeviceCommandResponseRef response, KcStringRef name) const;

    KcDeviceCenterRef m_deviceCenter = nullptr;
    KcDeviceRef m_colorimeterDevice = nullptr;
    KcReceiptRef m_lastReceipt = nullptr;
    // Starts as registered: the command-response observer is registered for every response.
    bool m_responseObserverFlag = true;
};
