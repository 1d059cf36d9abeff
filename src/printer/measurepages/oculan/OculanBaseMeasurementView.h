#pragma once

#include "colour/MeasuredColor.h"
#include "devices/OculanDeviceControllerListener.h"
#include "printer/measurepages/MeasurementViewBase.h"

#include <QList>

#include <string>
#include <vector>

class OculanCalibration;
class OculanInstructions;
namespace CorvaneDevice {
class OculanDeviceController;
class OculanGen2DeviceController;
} // namespace CorvaneDevice

// What both generations of the hand-held spectrophotometer share on the measuring page: the
// white-tile calibration prompt, the instrument's mode kept in step with the page's mode buttons,
// the current page, row and patch, one spot or one scanned row stored on the chart's patches, the
// instrument's error texts and its hardware faults. How a scanned row is placed is each
// generation's; the base gives the building blocks (count check, conversion, colour lists).
class OculanBaseMeasurementView : public MeasurementViewBase,
                                  public CorvaneDevice::OculanDeviceControllerListener
{
    Q_OBJECT

public:
    using Readings = QList<KcCT::MeasuredColor>;

    OculanBaseMeasurementView(MeasurementModel* model, CorvaneDevice::DeviceStatusControlBase* status);
    ~OculanBaseMeasurementView() override;

    void registerDeviceListener() override;
    void unregisterDeviceListener() override;
    QString decodeError(int responseCode) override;

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController* controller,
                                              bool fromHardwareButton, int errorCode) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController* controller,
                                                    int status) override;
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;
    void
    deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController* controller,
                                        const std::map<std::string, std::string>& changedAttributes) override;
    void deviceControllerDidUpdate(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidBeginMeasurement(CorvaneDevice::DeviceController* controller,
                                             bool fromHardwareButton) override;
    void deviceControllerDidDropMeasurement(CorvaneDevice::DeviceController* controller) override;

    // "A" to "Z", then "2A", "2B" and so on; index from 0.
    static QString columnLabel(int index);
    // The shown row number: the scene's row counted on from the earlier pages.
    int currentChartRow() const;
    OculanCalibration* calibrationPanel() const { return m_calibration; }
    OculanInstructions* instructionsPanel() const { return m_instructions; }

public slots:
    void onColorPatchSelected(int rowIndex, int columnIndex);
    void onCalibrateDevice();
    void onFocusChanged(QWidget* oldWidget, QWidget* newWidget);

protected slots:
    void on_calibrateButton_clicked() override;
    virtual void on_lowResolutionTestChartCheckBox_toggled(bool on);
    virtual void on_spotMode_clicked();
    virtual void on_dualScan_clicked();
    virtual void on_singleScan_clicked();

protected:
    QString stripReaderFamily() const override { return QStringLiteral("Oculan"); }
    // The finished chart keeps its first row selected.
    bool awaitsReading() const override;
    static CorvaneDevice::OculanDeviceController* oculan();
    static CorvaneDevice::OculanDeviceController* oculan(CorvaneDevice::DeviceController* controller);
    static CorvaneDevice::OculanGen2DeviceController* secondGeneration();
    static bool isSpotMode(const std::string& mode);
    static bool isScanMode(const std::string& mode);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    virtual void setupModeButtons();
    virtual void deviceBecameOffline();
    virtual void deviceBecameOnline(CorvaneDevice::DeviceController* controller);
    virtual void checkModeButton(int mode);
    virtual void handleDeviceMeasurementMode(int mode);
    virtual std::string desiredMode() const;
    virtual void applyDesiredMode();
    virtual bool handleHardwareError(int code, CorvaneDevice::DeviceController* controller);
    // False, with a message, when no patch of the chart has the place.
    virtual bool updatePatchWithMeasurement(const KcCT::MeasuredColor& color, int page, int row, int column);
    virtual bool processMeasurements(CorvaneDevice::DeviceController* controller,
                                     const std::vector<CorvaneDevice::Measurement>& measurements);
    // Count, conversion, order check and placement of one scanned row.
    virtual bool
    processMeasurementsReceivedPerRow(const std::vector<CorvaneDevice::Measurement>& measurements);
    // True when a row that passes its checks is to be kept for a later pass instead of stored.
    virtual bool rowAwaitsAnotherPass() { return false; }
    virtual bool
    processMeasurementReceivedPerSpot(const std::vector<CorvaneDevice::Measurement>& measurements);
    virtual bool checkRowPatchCount(const std::vector<CorvaneDevice::Measurement>& measurements);
    virtual bool convertMeasurements(const std::vector<CorvaneDevice::Measurement>& measurements,
                                     Readings& out);
    virtual bool getReferenceAndMeasuredQColors(const Readings& colors, int row, QList<QColor>& reference,
                                                QList<QColor>& measured);
    virtual void selectFirstPatchIfCalibrated(CorvaneDevice::DeviceController* controller);
    virtual bool acceptsController(CorvaneDevice::DeviceController* controller);
    virtual void setIndicatorLed(int state);
    virtual QColor placeholderReferenceColor() const = 0;
    virtual void updateModeLabels(CorvaneDevice::DeviceController* controller) = 0;
    virtual bool hasTargetColors();
    virtual void beepAfterDelay(int milliseconds);

    // Places a scanned row by its order code (0 in order, 1 reversed, 2 shifted by one, 3 reversed
    // and shifted); false, after telling the user, for a row that matches neither way.
    bool placeRow(const Readings& colors, int code, int row, int referenceCount);
    // Beeps, then moves on: the next row or patch, the next page, or the chart completed (true).
    bool advanceAfterReading(CorvaneDevice::DeviceController* controller);
    void refuseRow(const QString& message, int led);
    // A row whose readings cannot be used: the user is told to scan it again.
    void refuseInvalidRow();
    void refuseMissingPatch(int page, int row, int column);
    // With the spectrophotometer not found, the message says that the chart's device setup chose it
    // and where another instrument is chosen instead.
    void explainMissingInstrument();
    // The patches the current row of the current page holds: the count a scanned row must bring.
    int patchesInCurrentRow() const;
    bool inWorkflow(eWorkflowType type) const;
    // A chart imported from the exchange program's XML for the reference-chart workflow has a start
    // patch printed where each row begins, which the instrument reads with every measurement.
    bool readsStartPatch() const;
    // The readings without that start patch: the first one, or the last one of a pass read backwards.
    std::vector<CorvaneDevice::Measurement>
    withoutStartPatch(const std::vector<CorvaneDevice::Measurement>& measurements, bool readBackwards) const;
    // The column of the current row's first reading: that XML lays the chart's last row out from its
    // end, so where that row is short its empty cells come first.
    int firstReadColumn() const;

    OculanCalibration* m_calibration;
    OculanInstructions* m_instructions;
    bool m_online = false;
    bool m_calibrating = false;
    bool m_hardwareErrorReported = false;
    bool m_focusConnected = false;
    bool m_instructionsShown = false;

private:
    static QString calibratingModeText();
    OculanBaseMeasurementView(MeasurementModel* model, CorvaneDevice::DeviceStatusControlBase* status,
                              OculanCalibration* calibration, OculanInstructions* instructions);
    void completeChart(CorvaneDevice::DeviceController* controller);
    bool pageFinished(bool spot) const;
    void showCalibrationPrompt(CorvaneDevice::OculanDeviceController* controller);
    void readyToMeasure(CorvaneDevice::OculanDeviceController* controller, int state);
};
