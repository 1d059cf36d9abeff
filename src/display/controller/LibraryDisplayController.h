#pragma once

#include "display/controller/BaseDisplayController.h"
#include "display/controller/CalibrationFacade.h"

#include <memory>

class LoadCalibrationMeasureObserver;
class LoadCalibrationMessageObserver;
class PrecalMessageObserver;
class ZevedOreibratorMeasureObserver;

// The display controller for monitors the calibration library calibrates:
// it selects the display in the library, hands over the targets of the
// display options, starts the run, answers the library's requests for a
// patch and a reading, and reports the run's end and failures in the user's
// words. It also loads stored calibrations into the monitor and reads the
// calibrated state back. This product's customization never asks for it.
class LibraryDisplayController : public BaseDisplayController
{
    Q_OBJECT

public:
    // Without a facade the calibration library's own is used.
    LibraryDisplayController(DisplayProfileOptionsInfo* options, const std::string& instrumentIdentifier,
                             std::unique_ptr<CalibrationFacade> facade = nullptr);
    ~LibraryDisplayController() override;

    // Status: 0 selected, 1 no matching display, 2 several (none selected), 3 refused by the library.
    bool connectDisplay(int& status) override;
    bool closeDisplay() override;
    // The library takes the run's observers only while a display is selected.
    bool initialize() override;
    void startCalibration() override;
    void observerDone(KcCT::YxyColorValue* value) override;
    void startLuminanceCalibration(double luminance) override;
    bool isUsingContrastAdjustment() override;
    bool setConstantBrightness(bool constant) override;
    void setCalibrationStatusView(DisplayDDCPageView* view) override;
    // 0 when the run may go on as if it had succeeded, else 1.
    int handleCalibrationFailure(int ignored, int statusCode) override;

    bool setCalibrationPath(const QString& path) override;
    bool calibrationPath(QString& path) override;
    bool calibrationProfileName(QString& name) override;
    bool colorSpaceName(QString& name) override;
    bool whitePointName(QString& name) override;
    bool whitePoint(double& x, double& y) override;
    bool redPrimary(double& x, double& y) override;
    bool greenPrimary(double& x, double& y) override;
    bool bluePrimary(double& x, double& y) override;
    bool colorMatrix(std::vector<double>& matrix) override;
    bool luminanceName(QString& name) override;
    bool luminance(double& value) override;
    bool gammaName(QString& name) override;
    bool gamma(double& value) override;
    bool isSaveCalibrationSupported() override;
    bool saveCalibration(const QString& name) override;
    bool loadCalibration(const QString& name) override;
    bool isCalibrationLoaded() override;
    // The calibration files of the folder written for the display with this serial number.
    bool findCalibrations(const QString& serialNumber, const QString& folder,
                          QList<QFileInfo>& found) override;
    bool startSendCalibration() override;
    bool cancelSendCalibration() override;
    bool setHue(int axis, float value) override;
    bool setSaturation(int axis, float value) override;
    bool sendCalibrationPreset() override;
    bool getHueSaturation(std::vector<unsigned char>& values) override;
    bool firmwareVersion(int& major, int& minor) override;
    bool isFirmwareVersionSupported() override;
    bool disableOsdControls() override;
    bool enableOsdControls() override;
    bool scanDisplays(const QString& manufacturerId, std::vector<unsigned short>& indexes) override;
    bool selectDisplayByIndex(const QString& manufacturerId, int index) override;
    bool testApplyColorSpace() override;
    bool finalizeCalibration() override;

    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;

    // Uniformity correction through the calibration library; each failure is logged.
    bool resetUniformity() override;
    bool setUniformityPrimaryMeasurements(QVector<_KcColor*>& targets, QVector<_KcColor*>& measured) override;
    bool setUniformityGridMeasurements(int rows, int columns, QVector<_KcColor*>& targets,
                                       QVector<_KcColor*>& measured) override;
    bool correctUniformity() override;

    static QString statusMessage(int status);
    static int colorSpaceCode(int colorSpace);
    static int illuminantCode(int index);
    // The monitor's preset code of the options' preset 1 to 3; anything else throws.
    static int presetCode(int preset);
    // The library's axis colour of 0 red to 5 yellow; anything else throws.
    static int axisColorCode(int axis);

public slots:
    void onSendCalibrationFinished(int statusCode) override;
    void updateProgress(int status) override;
    void updateMessage(int status) override;
    void onCalibrationComplete(int statusCode);

private slots:
    void onTakeMeasurement();

private:
    void applyWhitePoint();
    void answerLibrary(const KcCT::YxyColorValue* value);
    QString serialNumber() const;

    void correctUniformitySteps();

    std::unique_ptr<CalibrationFacade> m_facade;
    std::unique_ptr<ZevedOreibratorMeasureObserver> m_measureObserver;
    std::unique_ptr<PrecalMessageObserver> m_precalObserver;
    bool m_sendObserversConnected = false;
    std::unique_ptr<LoadCalibrationMessageObserver> m_loadMessageObserver;
    std::unique_ptr<LoadCalibrationMeasureObserver> m_loadMeasureObserver;
    float m_sendProgress = 0.0F;
    bool m_constantBrightness = false;
};
