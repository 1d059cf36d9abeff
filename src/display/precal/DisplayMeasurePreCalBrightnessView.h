#pragma once

#include "display/precal/PreCalPageView.h"

class DisplayMeasurePreCalBrightnessModel;
class QLabel;

class DisplayMeasurePreCalBrightnessView : public PreCalPageView
{
    Q_OBJECT

public:
    // The dynamic property of the luminance panel that holds the white luminance, in cd/m2, the page asks
    // the user to turn the monitor's brightness to.
    static constexpr const char* askedLuminanceProperty = "askedWhiteLuminance";

    DisplayMeasurePreCalBrightnessView(DisplayMeasurePreCalBrightnessModel* model, std::string controllerName,
                                       QWidget* parent = nullptr);

    QString measuredLuminanceText() const;
    void hidePage() override;

private slots:
    void onUpdateBrightnessIndicator(double indicatorValue);
    void onBrightnessNextEnabled(bool enable);

private:
    QString instructionText() const override;
    QWidget* makeLuminancePanel(DisplayMeasurePreCalBrightnessModel* model);

    DisplayMeasurePreCalBrightnessModel* m_model;
    QLabel* m_measured = nullptr;
    QWidget* m_panel;
};
