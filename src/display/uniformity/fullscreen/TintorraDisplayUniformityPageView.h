#pragma once

#include "display/uniformity/fullscreen/DisplayUniformityPageView.h"

// The uniformity page of the dial instruments: they measure on their own button, so the page sends
// no measure command and takes the readings as they come. Each mode change asks for the instrument to
// rest flat on the display, and the indicator window follows that check.
class TintorraDisplayUniformityPageView : public DisplayUniformityPageView
{
    Q_OBJECT

public:
    using DisplayUniformityPageView::DisplayUniformityPageView;

    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;

protected:
    void measureCell() override {}
    bool readsOnButton() const override { return true; }
    void updateInstructions() override { refreshFromInstrumentMode(); }
    QString positionImagePath() const override { return QStringLiteral(":/TavikPositionDevice.png"); }
    ConfirmationMessage* createPlacementMessage(QWidget* parent) const override;
};
