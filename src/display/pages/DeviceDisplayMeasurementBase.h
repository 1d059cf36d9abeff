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
namespace Ui {
class OculanDisplayMeasurementBaseForm;
}

// The embeddable panel that takes one measurement with the chosen instrument
// and follows the instrument through its states: not connected, to be
// calibrated, ready. A family of subclasses exists per instrument; this base
// holds the pages of its form, the held value and the listener registration,
// which lasts exactly from connectDevice to disconnectDevice. While the panel
// is shown it follows the application's focus: it lets go of the instrument
// when the application loses the focus and takes it back when it returns.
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
    bool isFollowingFocus() const { return m_focusHooked; }

    QStackedWidget* measurementStack() const;
    QWidget* shoeSolePage() const;
    // A page of the measurement stack by its name, such as "illuminantPage".
    QWidget* measurementStackPage(const QString& name) const;
    QWidget* errorPage() const;
    // The second-display panels' button that opens the patch window.
    QPushButton* whitePatchButton() const;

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
    virtual void onWhitePatch() {}
    virtual void onWhitePatchFinished(int) {}
    virtual void onFocusChanged(QWidget* oldWidget, QWidget* newWidget);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    const Ui::OculanDisplayMeasurementBaseForm& form() const { return *m_form; }
    void deviceOffline();
    void setMeasurementValid(bool valid);
    // The delegate's verdict on a reading given as Y, x, y; without a delegate nothing is kept.
    bool acceptsReading(KcCT::ColorValue* yxy) const;
    // Turns the held spectrum's illuminance into the kept lux and, as the reading's Y, the display
    // luminance recommended for that room; the diagram shows both.
    void applyAmbientRule();
    KcCT::MeasuredColorValue& heldMeasurement() { return m_measurement; }

    QStackedWidget* deviceStack() const;
    QWidget* connectionPage() const;
    QWidget* calibrationPage() const;
    QWidget* measurementPage() const;
    // The calibration pages, one per task: "ambientPage", "tavikCalibrationPage", "secondDisplayPage"
    // and "paperInBoothPage".
    QStackedWidget* calibrationStack() const;
    QWidget* calibrationStackPage(const QString& name) const;
    QPushButton* calibrateButton() const;
    QPushButton* cancelCalibrationButton() const;
    QPushButton* measureButton() const;
    QPushButton* keepButton() const;
    QPushButton* saveButton() const;
    QWidget* errorMeasureWidget() const;
    ChromaticityWidget* chromaticity() const;

private:
    void reportCurrentState(CorvaneDevice::DeviceController* controller);
    void wireButtons(bool on);
    QList<QPushButton*> cancelButtons() const;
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
    Ui::OculanDisplayMeasurementBaseForm* m_form;
    bool m_focusHooked = false;
    // The focus loss let go of the instrument, so the focus's return takes it back; a panel its host
    // detached, or that was never attached, stays detached.
    bool m_releasedForFocus = false;
};
