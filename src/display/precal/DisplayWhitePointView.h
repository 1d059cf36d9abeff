/*
 * Declares the white point page, which extends the shared pre-calibration page with RGB indicators
 * and a grid of values.
 */
#pragma once

#include "display/precal/PreCalPageView.h"

class DisplayWhitePointModel;
class QLabel;

class DisplayWhitePointView : public PreCalPageView
{
    Q_OBJECT

public:
    DisplayWhitePointView(DisplayWhitePointModel* model, std::string controllerName,
                          QWidget* parent = nullptr);

    QString currentCCTText() const;

    void hidePage() override;

private slots:
    void onUpdateRGBIndicators(double redIndicator, double greenIndicator, double blueIndicator);

private:
    void onEnableNextButton(bool enable) override;
    QString instructionText() const override;
    QWidget* makeValueGrid(DisplayWhitePointModel* model);

    // Set while the value grid is made.
    QLabel* m_currentCCT = nullptr;
    // Has to stay declared after m_currentCCT: its initializer runs makeValueGrid(), and a nullptr
    // default applied later would wipe the label stored there.
    QWidget* m_valueGrid;
};
