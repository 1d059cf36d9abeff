#pragma once

#include "display/precal/PreCalPageView.h"

class DisplayWhitePointModel;
class QLabel;
class QualityIndicatorRGB;

class DisplayWhitePointView : public PreCalPageView
{
    Q_OBJECT

public:
    DisplayWhitePointView(DisplayWhitePointModel* model, std::string controllerName,
                          QWidget* parent = nullptr);

    QualityIndicatorRGB* rgbIndicator() const { return m_indicator; }
    QString currentCCTText() const;

    void hidePage() override;

private slots:
    void onUpdateRGBIndicators(double redIndicator, double greenIndicator, double blueIndicator);

private:
    void onEnableNextButton(bool enable) override;
    QString instructionText() const override;
    QWidget* makeValueGrid(DisplayWhitePointModel* model);

    QualityIndicatorRGB* m_indicator;
    // Set while the value grid is made.
    QLabel* m_currentCCT = nullptr;
    QWidget* m_valueGrid;
};
