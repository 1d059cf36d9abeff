#pragma once

#include "display/uniformity/fullscreen/DisplayUniformityPageView.h"

// The uniformity page of the colorimeter: it measures through the display's calibration, switching
// the instrument to it first, and holds the run while the diffuser covers the lens.
class LumettoDisplayUniformityPageView : public DisplayUniformityPageView
{
    Q_OBJECT

public:
    using DisplayUniformityPageView::DisplayUniformityPageView;

    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;

protected:
    void measureCell() override;
    void updateInstructions() override { refreshFromInstrumentMode(); }
    ConfirmationMessage* createPlacementMessage(QWidget* parent) const override;
    QString positionImagePath() const override { return QStringLiteral(":/LumettoPositionDevice.png"); }
};
