/*
 * Joins a measuring page to the callbacks of a device controller, so that one object both shows
 * the chart and reacts to the instrument. Readings arrive through the listener interface as a
 * vector of Measurement, and the private helpers take them on as a Readings list addressed by page
 * and column. The virtual mode, dial and calibration queries sit beside the callbacks, so a
 * derived page can answer them differently while the callbacks stay as they are. The panels are
 * held as typed pointers next to a flag for a running calibration.
 */
#pragma once

#include "devices/TavikDeviceControllerListener.h"
#include "printer/measurepages/MeasurementViewBase.h"

#include "colour/MeasuredColor.h"

#include <QList>

class TavikCalibration;
class TavikInstructions;
namespace CorvaneDevice {
class TavikDeviceController;
class TavikDeviceStatusControl;
} // namespace CorvaneDevice

// The measuring page of the dial instruments (the ColorTavik unit and the product's own): the user
// slides the instrument down one column at a time and it returns the whole strip in one set. The
// page checks the count and order of the strip against the chart's targets, stores each reading on
// its patch, walks the columns and pages, and follows the instrument through calibration and the
// dial positions.
class TavikMeasurementView : public MeasurementViewBase, public CorvaneDevice::TavikDeviceControllerListener
{
    Q_OBJECT

public:
    explicit TavikMeasurementView(MeasurementModel* model, QWidget* parent = nullptr);
    ~TavikMeasurementView() override;

    void registerDeviceListener() override;
    void unregisterDeviceListener() override;
    virtual std::string desiredMode() const;
    virtual int desiredDialPosition() const;
    // Takes the base controller type, which is what the listener callbacks deliver, so a callback
    // can pass its argument straight on.
    virtual bool isCalibrated(CorvaneDevice::DeviceController* controller) const;
    virtual bool isDialAtMeasurePosition(CorvaneDevice::DeviceController* controller) const;

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    // The vector is a reference to the caller's data: whatever the page needs after the call has
    // to be converted or copied before it returns.
    void deviceControllerDidReceiveMeasurement(
        CorvaneDevice::DeviceController* controller,
        const std::vector<CorvaneDevice::Measurement>& measurements) override;
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController* controller,
                                              bool fromHardwareButton, int errorCode) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController* controller,
                                                    int status) override;
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;
    void deviceControllerDidDropMeasurement(CorvaneDevice::DeviceController* controller) override;
    void
    deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController* controller,
                                        const std::map<std::string, std::string>& changedAttributes) override;
    void deviceControllerDidUpdate(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidBeginMeasurement(CorvaneDevice::DeviceController* controller,
                                             bool fromHardwareButton) override;

    TavikCalibration* calibrationPanel() const { return m_calibration; }
    CorvaneDevice::TavikDeviceStatusControl* statusPanel() const { return m_status; }

signals:
    void sgGlowNext(bool glow);

public slots:
    void onColorPatchSelected(int rowIndex, int columnIndex);
    void onCalibrateDevice();

protected slots:
    // The name follows the object and signal pattern that Qt connects by name, so it has to stay
    // in step with the name of the calibrateButton widget in the form.
    void on_calibrateButton_clicked() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    QString stripReaderFamily() const override { return QStringLiteral("Dial"); }

private:
    // Takes the panels ready made, so that the same objects can go to the base class and into the
    // typed members below, as the Oculan page does by delegating from its public constructor.
    TavikMeasurementView(MeasurementModel* model, TavikCalibration* calibration,
                         TavikInstructions* instructions, CorvaneDevice::TavikDeviceStatusControl* status);

    using Readings = QList<KcCT::MeasuredColor>;

    static CorvaneDevice::TavikDeviceController* controller(const char* identifier);
    // Turns the base pointer of a callback into the type the page works with. Being static, it
    // depends on no state of the page.
    static CorvaneDevice::TavikDeviceController* tavik(CorvaneDevice::DeviceController* controller);
    void hideUnusedControls();
    static void prepareScreenColours();
    void selectFirstColumnIfReady();
    void markOnline(CorvaneDevice::TavikDeviceController* controller);
    void updateCalibrationPanel(CorvaneDevice::TavikDeviceController* controller);
    bool measureColumn(const std::vector<CorvaneDevice::Measurement>& measurements);
    bool measureSpot(const std::vector<CorvaneDevice::Measurement>& measurements);
    bool checkAndStoreColumn(const Readings& readings, int page, int column);
    bool storeColumn(const Readings& readings, int page, int column, bool reversed);
    bool storeReadings(const Readings& readings, const QList<int>& rows, int page, int column);
    void refuseMissingPatch(int row, int column);
    void columnRefused(const QString& message);
    void reportProgress(bool scanning);
    void completeChart();
    bool pageComplete(bool scanning, int page);
    int lastFilledColumn(int page) const;
    KcCT::Patch* patchAt(int page, int row, int column) const;

    // Unlike m_calibrating, these pointers have no initializer, so the private constructor has to
    // set them before anything reads them.
    TavikCalibration* m_calibration;
    TavikInstructions* m_instructions;
    CorvaneDevice::TavikDeviceStatusControl* m_status;
    bool m_calibrating = false;
};
