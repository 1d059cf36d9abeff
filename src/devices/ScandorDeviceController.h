#pragma once

#include "devices/DeviceController.h"
#include "devices/ScandorChartSettings.h"

namespace CorvaneDevice {

// The strip-reader controller: waits for the sheet, tells the reader its layout (or that the
// barcode holds it), lets it prescan, and receives the rows until the sheet is read once per pass.
class ScandorDeviceController : public DeviceController
{
public:
    enum State
    {
        Offline = 0,
        Ready = 1,
        Measuring = 4,
        Cancelling = 5,
        Error = 6,
        Prescan = 300,
        WaitingForPaper = 301,
        ChartSettings = 302,
        ScanMode = 303,
        Cancelled = 304,
        Finished = 305
    };
    // The code reported for a measurement that came back empty.
    static constexpr int codeFailedToMeasure = 6;

    ScandorDeviceController();

    void measure() override;
    void deviceDidBecomeOnline() override;
    void reportOnline(IDeviceControllerListener* listener) override;
    void deviceDidBecomeOffline() override;
    void reportOffline(IDeviceControllerListener* listener) override;

    void prescan();
    void setChartInfo(const ScandorChartSettings& settings);
    void cancelMeasurement();
    // The page that drove the sheet has gone: a reader waiting for the sheet, setting up for it or
    // reading it is cancelled (a reading stops after the rows under way), and it comes back to ready
    // by itself once the cancel is answered, unless a page has taken it on by then.
    void abandonRun();
    int lastRow() const { return m_lastRow; }
    int rowCount() const { return m_chartSettings.layout.NumberOfRows; }
    const ScandorChartSettings& chartSettings() const { return m_chartSettings; }
    std::string barCodeText();
    void setReady();
    bool isXl();
    bool supportsM1();
    bool isChartInDevice();
    void reportDeviceError(int errorCode);

    // A float as the standard stream writes it by default: six significant digits, no trailing zeros.
    static std::string numberText(float value);

protected:
    void didCalibrate(const Command& command, int errorCode) override;
    void didMeasure(const Command& command, const std::vector<Measurement>& measurements,
                    int errorCode) override;
    void didSetMode(const Command& command, int errorCode) override;
    void didReceiveResponse(const Command& command, int errorCode) override;
    void didCancelMeasurement(const Command& command) override;
    void didPrescan(const Command& command, int errorCode) override;
    void attributesDidChange(const std::map<std::string, std::string>& changedAttributes) override;
    void performStep() override;
    int nextStep() override;
    void stateDidChange() override;

private:
    void resetChartType(int errorCode, bool withCode);
    int m_lastRow = -1;
    int m_passCount = 0;
    bool m_runAbandoned = false;
    ScandorChartSettings m_chartSettings;
};

} // namespace CorvaneDevice
