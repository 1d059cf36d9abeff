/*
 * Shows the contrast indicator the model works out after each pair of readings. The constructor
 * sets the indicator's images and connects the model's signal, and the slot passes the value on to
 * the indicator window.
 */
#include "display/precal/DisplayMeasurePreCalContrastView.h"

#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/QualityIndicatorV.h"
#include "display/precal/DisplayMeasurePreCalContrastModel.h"

DisplayMeasurePreCalContrastView::DisplayMeasurePreCalContrastView(DisplayMeasurePreCalContrastModel* model,
                                                                   std::string controllerName,
                                                                   QWidget* parent)
    : PreCalPageView(model, tr("Contrast Adjustment"), std::move(controllerName), parent)
{
    indicatorWindow()->qualityIndicator()->setIndicatorImages(QStringLiteral(":/Contrast1.png"),
                                                              QStringLiteral(":/Contrast2.png"));
    connect(model, &DisplayMeasurePreCalContrastModel::sgUpdateContrastIndicator, this,
            &DisplayMeasurePreCalContrastView::onUpdateContrastIndicator);
}

// The first indicator enables the Next button whatever its value, because the instruction lets
// users continue who cannot reach the green check mark. Until a pair has given an indicator, this
// view does not enable the button.
void DisplayMeasurePreCalContrastView::onUpdateContrastIndicator(double indicatorValue)
{
    indicatorWindow()->setQualityLevel(indicatorValue);
    onEnableNextButton(true);
}

QString DisplayMeasurePreCalContrastView::instructionText() const
{
    return tr("Adjust your display's contrast control in the direction indicated by the orange arrow until a "
              "green check mark appears.  If your display does not have a contrast control or if you cannot "
              "obtain the green check mark, press \"Next\" to continue.");
}
