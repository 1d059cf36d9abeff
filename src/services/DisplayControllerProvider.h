#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class BaseDisplayController;
class LuminanceCalibrationListener;
namespace KcCT {
class YxyColorValue;
}

// One connected display as the display selector lists it.
struct DisplayEntry
{
    QString name;
    int index = -1;
};

// What the customization needs of the display side to keep one controller per
// connected display: the display list, the display chosen in the display
// options, the two kinds of controller and whether an instrument is present.
// The display subsystems implement it and install it at start-up, so that the
// services never link the pages above them.
class DisplayControllerProvider
{
public:
    enum class ControllerKind
    {
        CalibrationLibrary,
        MonitorControl
    };

    virtual ~DisplayControllerProvider() = default;

    virtual QList<DisplayEntry> displays() const = 0;
    // The selector's current position in displays(), -1 when none.
    virtual int currentDisplayPosition() const = 0;
    // The display index stored in the display-options record.
    virtual int chosenDisplayIndex() const = 0;
    virtual QString displayOptionsText() const = 0;

    // A new controller for the display, driven with the instrument of the identifier.
    virtual BaseDisplayController* createController(ControllerKind kind, const DisplayEntry& display,
                                                    const QByteArray& instrumentIdentifier) = 0;
    virtual void destroyController(BaseDisplayController* controller) = 0;
    virtual bool openCurrentDisplay(BaseDisplayController* controller, int& code) = 0;
    virtual void closeCurrentDisplay(BaseDisplayController* controller) = 0;

    // Whether the instrument controller of the identifier exists and its instrument is attached.
    virtual bool isInstrumentPresent(const QByteArray& instrumentIdentifier) = 0;

    // Has the controller bring its display to the luminance; the listener hears when it is done.
    // False when the controller cannot adjust the luminance.
    virtual bool startLuminanceAdjustment(BaseDisplayController*, double, LuminanceCalibrationListener*)
    {
        return false;
    }
    virtual void endLuminanceAdjustment(BaseDisplayController*) {}
    // A reading the controller asked for while it brings its display to a luminance.
    virtual void deliverLuminanceReading(BaseDisplayController*, KcCT::YxyColorValue*) {}
    // The measuring run is over: the controller completes its calibration and lets go of the display.
    virtual void finishCalibration(BaseDisplayController*) {}
};
