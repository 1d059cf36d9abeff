#pragma once

#include "display/precal/PreCalPageView.h"

class DisplayMeasurePreCalBrightnessModel;
class QLabel;
class QualityIndicatorV;

class DisplayMeasurePreCalBrightnessView : public PreCalPageView
{
    Q_OBJECT

public:
    DisplayMeasurePreCalBrightnessView(DisplayMeasurePreCalBrightnessModel* model, std::string controllerName,
                                       QWidget* parent = nullptr);

    QualityIndicatorV* indicator() const { return m_indicator; }
    QString measuredLuminanceText() const;
    void hidePage() override;

private slots:
    void onUpdateBrightnessIndicator(double indicatorValue);
    void onBrightnessNextEnabled(bool enable);

private:
    QString instructionText() const override;
    QWidget* makeLuminancePanel(DisplayMeasurePreCalBrightnessModel* model);

    DisplayMeasurePreCalBrightnessModel* m_model;
    QualityIndicatorV* m_indicator;
    QLabel* m_measured = nullptr;
    QWidget* m_panel;
};
