#pragma once

#include "colour/MeasuredColorValue.h"
#include "devices/OculanDeviceControllerListener.h"

#include <QWidget>

#include <string>

class ChromaticityWidget;
class DisplayPatchMeasureDelegate;
class QLabel;
class QPushButton;
class QStackedWidget;
namespace CorvaneDevice {
class DeviceStatusControlBase;
}

// The embeddable panel that takes one measurement with the chosen instrument
// and follows the instrument through its states: not connected, to be
// calibrated, ready. A family of subclasses exists per instrument; this base
// holds the pages, the held value and the listener registration, which lasts
// exactly from connectDevice to disconnectDevice.
class DeviceDisplayMeasurementBase : public QWidget, public CorvaneDevice::OculanDeviceControllerListener
{
    Q_OBJECT

public:
    DeviceDisplayMeasurementBase(bool inWorkflowType3, bool isWhite,
                                 CorvaneDevice::DeviceStatusControlBase* status, std::string deviceName,
                                 QWidget* parent = nullptr);
    ~DeviceDisplayMeasurementBase() override;

    // Readies the buttons only: the page that hosts the panel attaches the instrument while it is
    // shown, so a page that is not shown never steers an instrument another page is using.
    virtual void preparePanel();
    virtual void connectDevice();
    virtual void disconnectDevice();
    virtual void forceCalibration() {}
    virtual void calibrateDevice() {}
    virtual void resetDeviceState() {}
    virtual void setProjectorMode(bool) {}
    virtual bool isAmbientModeAvailable() const = 0;
    virtual void deviceOnline(CorvaneDevice::DeviceController* controller);
    virtual void refreshImages() {}
    // The folder, with a trailing separator when not empty, Save As writes in.
    virtual QString measurementFolder() const = 0;

    // The display luminance, in cd/m2, that suits a room lit with this illuminance in lux.
    static double recommendedLuminance(double illuminance);

    void setMeasureDelegate(DisplayPatchMeasureDelegate* delegate);
    DisplayPatchMeasureDelegate* measureDelegate() const { return m_delegate; }
    const QString& savedFileName() const { return m_savedFileName; }

    // What a host calls on the Measurement step.
    void attachDevice() { connectDevice(); }
    void detachDevice() { disconnectDevice(); }
    void requestCalibration() { forceCalibration(); }
    void calibrate() { calibrateDevice(); }

    CorvaneDevice::DeviceStatusControlBase* statusControl() const { return m_status; }
    void setCancelButtonVisible(bool visible);
    bool isCancelButtonVisible() const;
    bool isConnected() const { return m_connected; }
    bool isMeasurementValid() const { return m_measurementValid; }
    const KcCT::MeasuredColorValue& measurement() const { return m_measurement; }
    const std::string& deviceName() const { return m_deviceName; }

    // The callbacks the families do not need.
    void deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController*,
                                             const std::map<std::string, std::string>&) override
    {
    }
    void deviceControllerDidUpdate(CorvaneDevice::DeviceController*) override {}
    void deviceControllerDidBeginMeasurement(CorvaneDevice::DeviceController*, bool) override {}

signals:
    void sgSavedMeasurements(QString filename, bool isWhite);
    void sgMeasurementKept(KcCT::MeasuredColorValue lastMeasurement, bool isWhite);
    void sgCancelled(bool isWhite);
    void sgDeviceCalibrationChanged(bool isCalibrated);
    void sgDeviceOnline(bool online);
    void sgDeviceModeChanged(QString deviceMode);
    void sgAmbientModeAvailable(bool ambientAvailable);
    void sgGlowNext(bool glow);

protected slots:
    virtual void onTakeMeasurement();
    virtual void onKeepMeasurementClicked();
    virtual void onSave();
    virtual void onCancel();

protected:
    void deviceOffline();
    void setMeasurementValid(bool valid);
    // The delegate's verdict on a reading given as Y, x, y; without a delegate nothing is kept.
    bool acceptsReading(KcCT::ColorValue* yxy) const;
    // Turns the held spectrum's illuminance into the kept lux and, as the reading's Y, the display
    // luminance recommended for that room; the diagram shows both.
    void applyAmbientRule();
    KcCT::MeasuredColorValue& heldMeasurement() { return m_measurement; }

    QStackedWidget* deviceStack() const { return m_deviceStack; }
    QWidget* connectionPage() const { return m_connectionPage; }
    QWidget* calibrationPage() const { return m_calibrationPage; }
    QWidget* measurementPage() const { return m_measurementPage; }
    // The calibration pages, one per task: "ambientPage", "tavikCalibrationPage", "secondDisplayPage"
    // and "paperInBoothPage".
    QStackedWidget* calibrationStack() const { return m_calibrationStack; }
    QWidget* calibrationStackPage(const QString& name) const;
    QPushButton* calibrateButton() const { return m_calibrate; }
    QPushButton* cancelCalibrationButton() const { return m_cancelCalibration; }
    QPushButton* measureButton() const { return m_measure; }
    QPushButton* keepButton() const { return m_keep; }
    QPushButton* saveButton() const { return m_save; }
    QWidget* errorMeasureWidget() const { return m_errorMeasure; }
    ChromaticityWidget* chromaticity() const { return m_chromaticity; }

private:
    void reportCurrentState(CorvaneDevice::DeviceController* controller);
    void wireButtons(bool on);
    bool askSavePath(QString& path);

    bool m_inWorkflowType3;
    bool m_isWhite;
    bool m_measurementValid = false;
    bool m_connected = false;
    std::string m_deviceName;
    DisplayPatchMeasureDelegate* m_delegate = nullptr;
    QString m_savedFileName;
    KcCT::MeasuredColorValue m_measurement;
    CorvaneDevice::DeviceStatusControlBase* m_status;
    QStackedWidget* m_deviceStack;
    QWidget* m_connectionPage;
    QWidget* m_calibrationPage;
    QWidget* m_measurementPage;
    QStackedWidget* m_calibrationStack;
    QPushButton* m_cancelConnection;
    QPushButton* m_calibrate;
    QPushButton* m_cancelCalibration;
    QPushButton* m_measure;
    QPushButton* m_keep;
    QPushButton* m_save;
    QPushButton* m_cancelMeasurement;
    QWidget* m_errorMeasure;
    ChromaticityWidget* m_chromaticity;
};
