#pragma once

#include "display/precal/PreCalPageView.h"

class DisplayMeasurePreCalContrastModel;
class QualityIndicatorV;

class DisplayMeasurePreCalContrastView : public PreCalPageView
{
    Q_OBJECT

public:
    DisplayMeasurePreCalContrastView(DisplayMeasurePreCalContrastModel* model, std::string controllerName,
                                     QWidget* parent = nullptr);

    QualityIndicatorV* indicator() const { return m_indicator; }

private slots:
    void onUpdateContrastIndicator(double indicatorValue);

private:
    QString instructionText() const override;

    QualityIndicatorV* m_indicator;
};
