#pragma once

#include "display/pages/BaseDeviceView.h"

#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QString>
#include <QVector>
#include <QWaitCondition>

#include <string>
#include <vector>

class DisplayDDCPageView;
class DisplayProfileOptionsInfo;
class LuminanceCalibrationListener;
class QThread;
namespace KcCT {
class RgbColorValue;
class YxyColorValue;
} // namespace KcCT

// The controller of one display for hardware calibration, which changes the
// monitor's own settings instead of the video card's tables. It is a
// full-screen device page that is never shown: it borrows the page's
// instrument plumbing to measure, and hands each reading to the worker thread
// that runs the calibration through one mutex and one wait condition.
// Every boolean answer means success.
class BaseDisplayController : public BaseDeviceView
{
    Q_OBJECT

public:
    BaseDisplayController(DisplayProfileOptionsInfo* options, const std::string& instrumentIdentifier);
    ~BaseDisplayController() override;

    virtual bool initialize() = 0;
    virtual void startCalibration() = 0;
    virtual bool connectDisplay(int& status);
    virtual bool closeDisplay() { return true; }
    virtual void observerDone(KcCT::YxyColorValue*) {}
    virtual void startLuminanceCalibration(double) {}
    virtual bool isUsingContrastAdjustment() { return true; }
    virtual bool setHue(int, float) { return false; }
    virtual bool setSaturation(int, float) { return false; }
    virtual bool sendCalibrationPreset() { return false; }
    virtual bool getHueSaturation(std::vector<unsigned char>&) { return false; }
    virtual bool firmwareVersion(int&, int&) { return false; }
    virtual bool isFirmwareVersionSupported() { return false; }
    virtual bool disableOsdControls() { return false; }
    virtual bool enableOsdControls() { return false; }
    virtual void setCalibrationStatusView(DisplayDDCPageView*) {}
    // The calibrated state the library holds for the selected display, read back for the pages.
    virtual bool setCalibrationPath(const QString&) { return true; }
    virtual bool calibrationPath(QString&) { return false; }
    virtual bool calibrationProfileName(QString&) { return false; }
    virtual bool colorSpaceName(QString&) { return false; }
    virtual bool whitePointName(QString&) { return false; }
    virtual bool whitePoint(double&, double&) { return false; }
    virtual bool redPrimary(double&, double&) { return false; }
    virtual bool greenPrimary(double&, double&) { return false; }
    virtual bool bluePrimary(double&, double&) { return false; }
    virtual bool colorMatrix(std::vector<double>&) { return false; }
    virtual bool luminanceName(QString&) { return false; }
    virtual bool luminance(double&) { return false; }
    virtual bool gammaName(QString&) { return false; }
    virtual bool gamma(double&) { return false; }
    // Stored calibrations: saved and loaded by base name inside the calibration path.
    virtual bool isSaveCalibrationSupported() { return false; }
    virtual bool saveCalibration(const QString&) { return true; }
    virtual bool loadCalibration(const QString&) { return true; }
    virtual bool isCalibrationLoaded() { return false; }
    virtual bool findCalibrations(const QString&, const QString&, QList<QFileInfo>&) { return false; }
    virtual bool startSendCalibration() { return false; }
    virtual bool cancelSendCalibration() { return false; }
    virtual bool scanDisplays(const QString&, std::vector<unsigned short>&) { return false; }
    virtual bool selectDisplayByIndex(const QString&, int) { return false; }
    virtual bool setConstantBrightness(bool) { return false; }
    virtual bool testApplyColorSpace() { return false; }
    virtual bool finalizeCalibration() { return false; }
    virtual int handleCalibrationFailure(int ignored, int statusCode);

    // Set while a luminance calibration runs, null otherwise; not owned.
    void setLuminanceCalibrationListener(LuminanceCalibrationListener* listener)
    {
        m_luminanceCalibrationListener = listener;
    }
    LuminanceCalibrationListener* luminanceCalibrationListener() const
    {
        return m_luminanceCalibrationListener;
    }

    // Uniformity correction from the primaries and the grid measured at the end of profiling; a
    // controller that cannot correct answers false. The colours are engine handles.
    virtual bool resetUniformity() { return true; }
    virtual bool setUniformityPrimaryMeasurements(QVector<struct _KcColor*>& /*targets*/,
                                                  QVector<struct _KcColor*>& /*measured*/)
    {
        return false;
    }
    virtual bool setUniformityGridMeasurements(int /*rows*/, int /*columns*/,
                                               QVector<struct _KcColor*>& /*targets*/,
                                               QVector<struct _KcColor*>& /*measured*/)
    {
        return false;
    }
    virtual bool correctUniformity() { return false; }

    // The measurement turned into an emissive value with its XYZ and Yxy.
    bool processControllerMeasurement(const CorvaneDevice::Measurement& measurement,
                                      KcCT::MeasuredColorValue& out);

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController*,
                                               const std::vector<CorvaneDevice::Measurement>&) override
    {
    }

signals:
    void sgDeviceOffScreen();
    void sgFinished(bool ddcFailed);
    void sgFinished(bool calSuccess, int statusCode);
    void sgDisplayColor(KcCT::RgbColorValue& targetRgb);
    void sgDisplayPatchForDDC(int red, int green, int blue);
    void sgMeasurementError(int err);
    void sgSendProgress(float percent);
    void sgSendMessage(QString message);
    void sgSendComplete(bool success, QString message);

public slots:
    virtual void onSendCalibrationFinished(int statusCode);
    virtual void updateProgress(int) {}
    virtual void updateMessage(int) {}

protected:
    // The instrument went away: a running calibration is cancelled and its
    // worker joined, then the page hears of it.
    virtual void onDeviceLost();
    // Asks a running calibration to end at its next reading; the base has none.
    virtual void cancelRun();
    void stopWorker();

    DisplayProfileOptionsInfo* options() const { return m_options; }
    QMutex& handoffMutex() { return m_handoffMutex; }
    QWaitCondition& measurementArrived() { return m_measurementArrived; }
    QThread* workerThread() const { return m_workerThread; }
    void setWorkerThread(QThread* thread) { m_workerThread = thread; }

private:
    DisplayProfileOptionsInfo* m_options;
    QMutex m_handoffMutex;
    QWaitCondition m_measurementArrived;
    QThread* m_workerThread = nullptr;
    LuminanceCalibrationListener* m_luminanceCalibrationListener = nullptr;
};
