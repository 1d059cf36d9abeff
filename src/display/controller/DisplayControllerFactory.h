#pragma once

#include "services/DisplayControllerProvider.h"

class DisplayProfileOptionsInfo;

// The display side's part of the customization's controller rebuild: the
// displays of the system's list, the display chosen in the options record,
// and one controller per display of the kind the customization asks for.
// This product only ever asks for the monitor-control kind.
class DisplayControllerFactory : public DisplayControllerProvider
{
public:
    explicit DisplayControllerFactory(DisplayProfileOptionsInfo* options);

    QList<DisplayEntry> displays() const override;
    int currentDisplayPosition() const override;
    int chosenDisplayIndex() const override;
    QString displayOptionsText() const override;
    BaseDisplayController* createController(ControllerKind kind, const DisplayEntry& display,
                                            const QByteArray& instrumentIdentifier) override;
    void destroyController(BaseDisplayController* controller) override;
    bool openCurrentDisplay(BaseDisplayController* controller, int& code) override;
    void closeCurrentDisplay(BaseDisplayController* controller) override;
    bool isInstrumentPresent(const QByteArray& instrumentIdentifier) override;
    bool startLuminanceAdjustment(BaseDisplayController* controller, double luminance,
                                  LuminanceCalibrationListener* listener) override;
    void endLuminanceAdjustment(BaseDisplayController* controller) override;
    void deliverLuminanceReading(BaseDisplayController* controller, KcCT::YxyColorValue* reading) override;
    void finishCalibration(BaseDisplayController* controller) override;

private:
    DisplayProfileOptionsInfo* m_options;
};
