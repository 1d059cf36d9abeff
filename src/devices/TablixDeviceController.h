#pragma once

#include "devices/DeviceController.h"

#include <QPointF>

namespace CorvaneDevice {

// The chart-table controller: the user records three corner patches with the arm, the controller
// checks that they form a plausible chart, and the table scans the chart row by row under the
// electrostatic foil. The table's firmware is checked once per process.
class TablixDeviceController : public DeviceController
{
public:
    enum State
    {
        Offline = 0,
        Ready = 1,
        CalibrationRequired = 2,
        ScanningRows = 4,
        Cancelling = 5,
        Error = 6,
        SettingMode = 100,
        TopLeftCorner = 101,
        BottomLeftCorner = 102,
        BottomRightCorner = 103,
        StartPosition = 104,
        ChartLocated = 105,
        Cancelled = 106,
        Finished = 107
    };
    enum CornerFailure
    {
        CornersWrong = 0,
        WrongSize = 1
    };

    TablixDeviceController();

    void measure() override;
    int illuminationMode() override;
    void deviceDidBecomeOnline() override;
    void reportOnline(IDeviceControllerListener* listener) override;
    void deviceDidBecomeOffline() override;
    void reportOffline(IDeviceControllerListener* listener) override;
    virtual bool isUVCut();
    virtual void queryFirmwareVersion();

    void prepareChartMeasurement(int rows, int columns, bool lowResolution, int measurementsPerSpot,
                                 int columnsInLastRow);
    bool checkChartCorners(float patchWidth, float rowHeight, int workflowType, int& failureKind);
    void requestCancel() { m_cancelRequested = true; }
    void cancelMeasurement();
    // The page that drove the run has gone: the table is cancelled at once (a row scan stops after
    // the row under way) and comes back to ready by itself once the cancel is answered, unless a page
    // has taken it on by then. Nothing happens to a table not in a run.
    void abandonRun();
    void setReady();
    void setCanceled();
    int rowToScan() const { return m_rowToScan; }
    int rowCount() const { return m_rowCount; }
    bool isSecondGeneration();
    bool hasUVLed();
    void setElectrostaticFoilEnabled(bool on);
    void setElectrostaticFoil(const std::string& value);
    void setElectrostaticFoilButton(const std::string& value);
    void moveToStartPosition();
    QPointF topLeft() const { return m_topLeft; }
    QPointF bottomLeft() const { return m_bottomLeft; }
    QPointF bottomRight() const { return m_bottomRight; }

    // The firmware number (major * 256 + minor) from the response data; 0 when unreadable.
    static int firmwareVersion(const std::string& data);
    static QString firmwareMessageText(int version);

protected:
    void didBeginCalibration(const Command& command) override;
    void didCalibrate(const Command& command, int errorCode) override;
    void didMeasure(const Command& command, const std::vector<Measurement>& measurements,
                    int errorCode) override;
    void didSetMode(const Command& command, int errorCode) override;
    void didReceiveResponse(const Command& command, int errorCode) override;
    void didCancelMeasurement(const Command& command) override;
    void attributesDidChange(const std::map<std::string, std::string>& changedAttributes) override;
    void performStep() override;
    int nextStep() override;
    void stateDidChange() override;
    bool handleResponse(const CommandResponse& response) override;

private:
    int modeCheck();
    void sendAttribute(const std::string& key, const std::string& value);
    void showFirmwareMessage(int version);

    bool m_firmwareCheckPending = true;
    bool m_cancelRequested = false;
    bool m_runAbandoned = false;
    QPointF m_topLeft;
    QPointF m_bottomLeft;
    QPointF m_bottomRight;
    int m_rowCount = 0;
    int m_columnCount = 0;
    int m_columnsInLastRow = 0;
    int m_rowToScan = -1;
    int m_measurementsPerSpot = 0;
};

} // namespace CorvaneDevice
