// The controls of the test chart page: what each writes into the chart and when the chart is laid out
// again.
#include "printer/chartpages/TestChartView.h"

#include "ui_TestChartForm.h"

#include "devices/MeasurementDevice.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/chartpages/TestChartViewRules.h"
#include "records/charts/PaperFormats.h"

#include "records/charts/TestChartInfo.h"
#include "services/WorkflowSettings.h"
#include "widgets/KcShrinkWidget.h"
#include "workflow/WorkflowModel.h"
#include <cmath>

namespace {

// Returns the current workflow type as a plain number, the form in which the slot below compares
// it with 13.
int workflowType()
{
    return toInt(WorkflowModel::workflowType());
}

} // namespace

// The entries and the selected one both come from the combo's row in the fill table, evaluated
// over the facts of this moment. Call it again when those facts change.
void TestChartView::fillDeviceTypeComboBox()
{
    TestChartViewRules::fill(*this, chartFacts(), QStringLiteral("deviceTypeComboBox"));
}

void TestChartView::fillPaperFormats()
{
    TestChartViewRules::fill(*this, chartFacts(), QStringLiteral("paperFormatComboBox"));
}

// Swaps two sets of controls that exclude each other: a custom size is typed as width and height,
// while a listed format is turned with the orientation buttons. The casts give labels, sliders and
// buttons one pointer type, without which the braced list has no common type to loop over.
void TestChartView::showCustomPaperSizeRows(bool on)
{
    Ui::TestChartForm& f = *m_form;
    for (QWidget* widget :
         {static_cast<QWidget*>(f._paperWidthLabel), static_cast<QWidget*>(f._paperWidthSlider),
          static_cast<QWidget*>(f._unitLabelWidth), static_cast<QWidget*>(f._paperHeightLabel),
          static_cast<QWidget*>(f._paperHeightSlider), static_cast<QWidget*>(f._unitLabelHeight)})
        widget->setVisible(on);
    for (QWidget* widget :
         {static_cast<QWidget*>(f.lblPaperOrientation), static_cast<QWidget*>(f._portraitButton),
          static_cast<QWidget*>(f._landscapeButton)})
        widget->setVisible(!on);
}

void TestChartView::setUnitLabels(const QString& unit)
{
    Ui::TestChartForm& f = *m_form;
    for (QLabel* label :
         {f._unitLabelWidth, f._unitLabelHeight, f._unitLabelTop, f._unitLabelLeft, f._unitLabelRight,
          f._unitLabelBottom, f._unitLabePatchWidth, f._unitLabePatchHeight, f._unitLabelHeaderLength})
        label->setText(unit);
}

// Qt's connectSlotsByName matches slots named on_object_signal, so a control renamed in the form
// needs its slot renamed too.
void TestChartView::on_deviceTypeComboBox_activated(const QString& text)
{
    if (text.isEmpty())
        return;
    const MeasurementDeviceMap_t names = measurementDeviceNames();
    // A reverse lookup from shown name to device; a name missing from the map counts as eOculan.
    const int device = names.key(text, eOculan);
    TestChartInfo* chart = m_model->info();
    // This runs before the check for an unchanged device, so choosing the same instrument again
    // still resets the orientation. Portrait (0) needs one of the four devices and a control wedge
    // of exactly 72 patches; eTablix with 71 patches gets landscape (1).
    if (workflowType() == 13) {
        const bool portrait = (device == eTablix || device == eTablixCompatibility ||
                               device == eNqScandorXl || device == eNqScandor2Xl) &&
                              chart->controlWedge() && chart->patchCount() == 72;
        m_model->setPaperOrientation(portrait ? 0 : 1);
    }
    // Choosing the device already set stops here and spares the page a new rendering.
    if (device == m_model->measurementDevice())
        return;
    m_model->setMeasurementDevice(device);
    m_currentDevice = device;
    updateWarnings();
    renderCurrentPage();
}

void TestChartView::setMeasurementMode(int mode)
{
    // Read before the model is written, or old and new mode would compare equal and the patch size
    // would never be adapted. Going from 1 to 2 or from 2 to 4 applies the minimum, going from 3
    // to 4 does not.
    const int old = m_model->measurementMode();
    m_model->setMeasurementMode(mode);
    // The Tablix 2 needs larger patches in dual scan, so crossing that boundary takes the new minimum.
    if ((old == 2) != (mode == 2))
        applyMinimumPatchSize();
    m_model->onTestChartInfoUpdated();
}

// The mode slots act only on the button that was switched on; an unchecked click writes nothing,
// so it can't overwrite the mode another button has set.
void TestChartView::on_spotMode_clicked(bool checked)
{
    if (checked)
        setMeasurementMode(3);
}

void TestChartView::on_singleScan_clicked(bool checked)
{
    if (checked)
        setMeasurementMode(1);
}

void TestChartView::on_dualSpotMode_clicked(bool checked)
{
    if (checked)
        setMeasurementMode(4);
}

void TestChartView::on_dualScan_clicked(bool checked)
{
    if (checked)
        setMeasurementMode(2);
}

void TestChartView::on_chbLegacyCharts_clicked(bool checked)
{
    m_model->setUseLegacyCharts(checked, true);
    updateWarnings();
}

// The released signal carries no state, so the new value is read from the check box itself.
void TestChartView::on_dscaBarCodeEnabledCheckBox_released()
{
    m_model->setBarCodeEnabled(m_form->dscaBarCodeEnabledCheckBox->isChecked());
}

void TestChartView::on_dscaTightMarginsEnabledCheckBox_released()
{
    m_model->setTightMarginsEnabled(m_form->dscaTightMarginsEnabledCheckBox->isChecked());
}

void TestChartView::on_paperFormatComboBox_activated(const QString& text)
{
    if (text.isEmpty())
        return;
    // The custom entry is listed with its size appended, so its text matches no plain format name
    // and the lookup falls back to 0, the id that stands for a custom size.
    const int id = PaperFormats::instance()->formats(m_model->dimensionUnit() != 0).key(text, 0);
    m_model->onPaperFormatChanged(id);
    showCustomPaperSizeRows(id == 0);
}

void TestChartView::on__paperWidthSlider_dataChanged(float data)
{
    // The model takes width and height as a pair, so the side that did not move is read from its
    // slider. The list is filled again because its custom entry spells out the size.
    m_model->setCustomPaperSize(data, m_form->_paperHeightSlider->value(), true);
    fillPaperFormats();
}

void TestChartView::on__paperHeightSlider_dataChanged(float data)
{
    m_model->setCustomPaperSize(m_form->_paperWidthSlider->value(), data, true);
    fillPaperFormats();
}

void TestChartView::on__portraitButton_clicked()
{
    m_model->setPaperOrientation(0);
}

void TestChartView::on__landscapeButton_clicked()
{
    m_model->setPaperOrientation(1);
}

// setMargins takes all four margins in the order top, bottom, left, right. Each margin slot
// replaces its own value and passes the other three back from the model unchanged.
void TestChartView::on__topMarginSlider_dataChanged(float data)
{
    m_model->setMargins(data, m_model->bottomMargin(), m_model->leftMargin(), m_model->rightMargin());
}

void TestChartView::on__bottomMarginSlider_dataChanged(float data)
{
    m_model->setMargins(m_model->topMargin(), data, m_model->leftMargin(), m_model->rightMargin());
}

void TestChartView::on__leftMarginSlider_dataChanged(float data)
{
    m_model->setMargins(m_model->topMargin(), m_model->bottomMargin(), data, m_model->rightMargin());
}

void TestChartView::on__rightMarginSlider_dataChanged(float data)
{
    m_model->setMargins(m_model->topMargin(), m_model->bottomMargin(), m_model->leftMargin(), data);
}

void TestChartView::on__patchWidthSlider_dataChanged(float data)
{
    m_model->setPatchWidth(data);
    updateWidthWarningLabel(data);
    // A size set by hand is no longer the default layout. setChecked does not emit clicked, so
    // clearing the box here does not run on_patchLayoutDefaultCheckBox_clicked and the new width
    // stays.
    m_form->patchLayoutDefaultCheckBox->setChecked(false);
}

void TestChartView::on__patchHeightSlider_dataChanged(float data)
{
    m_model->setPatchHeight(data);
    updateHeightWarningLabel(data);
    m_form->patchLayoutDefaultCheckBox->setChecked(false);
}

void TestChartView::on_headerLengthGss_dataChanged(float data)
{
    m_model->setHeaderLength(data);
    m_form->patchLayoutDefaultCheckBox->setChecked(false);
}

void TestChartView::on_patchLayoutDefaultCheckBox_clicked(bool checked)
{
    m_model->setUseDefaultPatchLayout(checked, true);
    updateWarnings();
}

void TestChartView::on_paperDimensionUnitsComboBox_activated(const QString& text)
{
    const int unit = lengthUnitNames().key(text, 0);
    m_model->setDimensionUnit(unit);
    // The format keeps its id across units but is looked up by its name in the new unit's list,
    // since the combo box is searched by text.
    const QString paper = PaperFormats::instance()->formats(unit != 0).value(m_model->paperFormat());
    fillPaperFormats();
    // findText gives -1 for a text it can't find, which becomes the first entry. Setting the index
    // from code does not emit activated, so the model's paper format is not written again.
    m_form->paperFormatComboBox->setCurrentIndex(std::max(0, m_form->paperFormatComboBox->findText(paper)));
    setUnitLabels(text);
}

void TestChartView::widget_Expander(KcShrinkWidget* widget, bool checked)
{
    if (checked)
        widget->onShow();
    else
        widget->onHide();
}

void TestChartView::on_deviceSetupButton_clicked(bool checked)
{
    widget_Expander(m_form->deviceSetupWidget, checked);
    // Without settings the section still opens or closes; only its state is not remembered.
    if (WorkflowSettings* settings = WorkflowSettings::instance())
        settings->setDeviceNodeExpanded(checked);
}

void TestChartView::on_paperSetupButton_clicked(bool checked)
{
    widget_Expander(m_form->paperSetupWidget, checked);
    if (WorkflowSettings* settings = WorkflowSettings::instance())
        settings->setPaperNodeExpanded(checked);
}

void TestChartView::on_patchLayoutButton_clicked(bool checked)
{
    widget_Expander(m_form->patchLayoutWidget, checked);
    if (WorkflowSettings* settings = WorkflowSettings::instance())
        settings->setPatchNodeExpanded(checked);
}

void TestChartView::on_pageBackButton_clicked()
{
    // Pages count from 1, so going back from page 1 stays there, just as going forward from page 3
    // of 3 gives min(3, 4) = 3.
    m_model->setCurrentPage(std::max(1, m_model->currentPage() - 1));
}

void TestChartView::on_pageForwardButton_clicked()
{
    m_model->setCurrentPage(std::min(m_model->pageCount(), m_model->currentPage() + 1));
}
