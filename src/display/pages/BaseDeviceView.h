#pragma once

#include "devices/OculanDeviceControllerListener.h"
#include "display/pages/PageAction.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <string>

class ConfirmationMessage;
class MonitorCalibrationIndicatorWindow;
class ScreenPatchesPainter;
namespace KcCT {
class MeasuredColorValue;
}

// The common base of the full-screen pages that show colour on a display and
// measure it: one measure command at a time, the reading turned into an
// emissive value, and Next or Previous held back while a reading is under way
// and carried out when it arrives. Chain pages are entered with showPage, the
// measuring pages with startPage. Each page is a frameless window that stays
// on top of the measured screen and asks the compositor to leave it alone.
class BaseDeviceView : public QWidget, public CorvaneDevice::OculanDeviceControllerListener
{
    Q_OBJECT

public:
    BaseDeviceView(ScreenPatchesPainter* painter, std::string controllerName, QWidget* parent = nullptr);
    ~BaseDeviceView() override;

    virtual void showPage(ePageAction pageAction);
    virtual void startPage();
    virtual void showPatchColor(const QColor& color);
    bool continuePendingPageChange();
    virtual void cancelProcess();
    virtual void hidePage();
    // The user left the run: the page stops measuring and takes its windows down without a word.
    virtual void stopPage();
    // One reading from the page's instrument; an instrument family may first ready its unit.
    virtual void measure();
    void returnToPreviousPage();
    // Whether the colorimeter sits where the display can be read: out of ambient mode, and on a display
    // (not a projector) the user confirms it rests flat on the screen, unless told not to ask again.
    // Any other instrument has no position to check: false. Takes and frees the message.
    bool checkSensorPosition(ConfirmationMessage* message, const QPoint& position);
    static bool processMeasurements(const CorvaneDevice::Measurement& measurement,
                                    KcCT::MeasuredColorValue& value);

    QColor displayedColor() const { return m_displayedColor; }
    const std::string& controllerName() const { return m_controllerName; }
    ScreenPatchesPainter* painter() const { return m_painter; }

    // The listener callbacks, shared by both instrument families.
    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController*) override {}
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController*, bool, int) override {}
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController*, int) override {}
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;
    void deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController*,
                                             const std::map<std::string, std::string>&) override
    {
    }
    void deviceControllerDidUpdate(CorvaneDevice::DeviceController*) override {}
    void deviceControllerDidBeginMeasurement(CorvaneDevice::DeviceController*, bool) override {}

signals:
    void sgChangePage(ePageAction pageAction);

protected slots:
    virtual void onPreviousPageClicked();
    virtual void onNextPageClicked();

protected:
    // Gives the page a painter of its own, which it keeps for its life; the painter is never shown.
    ScreenPatchesPainter* makeOwnPainter();
    // Shows the page full screen with its indicator panel at the top left of the measured display, the
    // panel raised.
    void presentWithPanel(MonitorCalibrationIndicatorWindow* panel, int displayIndex);
    // Any key reaches the page while it is shown.
    void takeKeyboard();
    // Offline or failing, the instrument sends the page back; ready, it goes on to its next step.
    void followInstrumentState(CorvaneDevice::DeviceController* controller, int state);
    void setDisplayedColor(const QColor& color) { m_displayedColor = color; }
    // No reading is under way any more: Previous and Next act at once.
    void allowPageChange() { m_pageChangeAllowed = true; }
    // A reading is under way: Previous and Next wait for it.
    void holdPageChange() { m_pageChangeAllowed = false; }
    // Full screen, frameless and on top of the screen being measured.
    void placeOnMeasuredScreen();
    void showEvent(QShowEvent* event) override;
    // From the page's paint event: the shown colour painted into the page through its painter, for the
    // display the page measures; a half-size patch stands in the page's middle on black.
    void paintShownPatch(int displayIndex, bool centredHalf = false);

private:
    std::unique_ptr<ScreenPatchesPainter> m_ownedPainter;
    ScreenPatchesPainter* m_painter;
    QColor m_displayedColor;
    std::string m_controllerName;
    ConfirmationMessage* m_positionMessage = nullptr;
    bool m_pageChangeAllowed = false;
    bool m_nextPending = false;
    bool m_previousPending = false;
};
