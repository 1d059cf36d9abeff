#pragma once

#include "display/pages/PageAction.h"

#include <QObject>

class BaseDisplayController;
class DisplayProfileOptionsInfo;
namespace KcCT {
class RgbColorValue;
}

// Drives the current display's controller through one automatic display
// control run and reports its outcome: 1 success, 2 the display could not
// be selected, 3 no controller or it could not be initialised, 4 the run
// failed; the options record's failure flag follows the last run.
class DisplayDDCPageModel : public QObject
{
    Q_OBJECT

public:
    explicit DisplayDDCPageModel(DisplayProfileOptionsInfo* options, QObject* parent = nullptr);

    void setController(BaseDisplayController* controller) { m_controller = controller; }
    BaseDisplayController* controller() const { return m_controller; }
    void start();

signals:
    void sgDisplayPatchForDDC(int red, int green, int blue);
    void sgCalibrationDone(eCalibrationResult success, int status);
    void sgDDCError();
    void sgIsAppleDisplay(bool isApple, bool isContrastSupported);
    void sgDisplayHasInternalLUTs(bool hasInternalLuts);
    void sgDisplayColor(KcCT::RgbColorValue& rgb);

public slots:
    virtual void onDisplayPatchForDDC(int red, int green, int blue);
    virtual void onFinishDDC(bool ddcFailed, int statusCode);
    virtual void onFinishDDC(bool ddcFailed);

private slots:
    void onDeviceOffScreen();
    void onMeasurementError(int errorCode);

private:
    void runCalibration();
    void connectController();
    void disconnectController();
    void finish(int result, int status);

    DisplayProfileOptionsInfo* m_options;
    BaseDisplayController* m_controller = nullptr;
    bool m_initialized = false;
    bool m_connected = false;
};
