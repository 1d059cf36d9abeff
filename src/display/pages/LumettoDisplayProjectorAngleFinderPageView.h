#pragma once

#include "display/pages/DisplayProjectorAngleFinderPageView.h"

// The aiming page with the colorimeter: the projector is read through the generic projector matrix,
// which the page selects on the unit, and records for the projector's display, before its first reading.
class LumettoDisplayProjectorAngleFinderPageView : public DisplayProjectorAngleFinderPageView
{
    Q_OBJECT

public:
    LumettoDisplayProjectorAngleFinderPageView(DisplayProjectorAngleFinderPageModel* model,
                                               std::string controllerName, QWidget* parent = nullptr);

    static const char* projectorCalibrationKey() { return "Generic Type 22"; }
    void measure() override;

private:
    DisplayProjectorAngleFinderPageModel* m_model;
};
