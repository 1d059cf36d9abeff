/*
 * Declares the page for adjusting contrast by measurement; its slot receives the model's
 * indicator, and the common page view provides the rest.
 */
#pragma once

#include "display/precal/PreCalPageView.h"

class DisplayMeasurePreCalContrastModel;

class DisplayMeasurePreCalContrastView : public PreCalPageView
{
    Q_OBJECT

public:
    DisplayMeasurePreCalContrastView(DisplayMeasurePreCalContrastModel* model, std::string controllerName,
                                     QWidget* parent = nullptr);

private slots:
    void onUpdateContrastIndicator(double indicatorValue);

private:
    QString instructionText() const override;
};
