#include "display/precal/DisplayMeasurePreCalContrastView.h"

#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/precal/DisplayMeasurePreCalContrastModel.h"
#include "display/precal/QualityIndicatorV.h"

DisplayMeasurePreCalContrastView::DisplayMeasurePreCalContrastView(DisplayMeasurePreCalContrastModel* model,
                                                                   std::string controllerName,
                                                                   QWidget* parent)
    : PreCalPageView(model, tr("Contrast Adjustment"), std::move(controllerName), parent),
      m_indicator(new QualityIndicatorV)
{
    m_indicator->setIndicatorImages(QStringLiteral(":/Contrast1.png"), QStringLiteral(":/Contrast2.png"));
    indicatorWindow()->addWidget(m_indicator);
    connect(model, &DisplayMeasurePreCalContrastModel::sgUpdateContrastIndicator, this,
            &DisplayMeasurePreCalContrastView::onUpdateContrastIndicator);
}

void DisplayMeasurePreCalContrastView::onUpdateContrastIndicator(double indicatorValue)
{
    m_indicator->setQualityLevel(indicatorValue);
    m_indicator->show();
    onEnableNextButton(true);
}

QString DisplayMeasurePreCalContrastView::instructionText() const
{
    return tr("Adjust your display's contrast control in the direction indicated by the orange arrow until a "
              "green check mark appears.  If your display does not have a contrast control or if you cannot "
              "obtain the green check mark, press \"Next\" to continue.");
}
