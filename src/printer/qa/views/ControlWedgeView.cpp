/*
 * Ties the base chart page to a control wedge whose type is asked of the QA model at each use, so
 * no copy of the choice is kept here. Drawing goes through renderCurrentPage(), which renews the
 * layout, refills the instrument list for the current type and puts the wedge's picture on the
 * chart label. List entries carry just a text, so deviceOfText() leads from an entry back to its
 * instrument kind. Saving the chart ends in onChartPrinted(), which makes the QA model forget its
 * wedge readings.
 */
#include "printer/qa/views/ControlWedgeView.h"

#include "devices/MeasurementDevice.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/printing/ControlWedgeSaveTestChart.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeTables.h"
#include "ui_TestChartForm.h"
#include "widgets/ReflectionContainerWidget.h"
#include "workflow/WorkflowModel.h"

#include <QLabel>

ControlWedgeView::ControlWedgeView(TestChartModel* model, ReferenceQASettingsModel* qaModel, QWidget* parent)
    : TestChartView(model, parent), m_qaModel(qaModel)
{
    ControlWedgeSaveTestChart::registerResources();
    setObjectName(QStringLiteral("_controlWedgeView"));
    form()->_btnSaveAs->show();
}

void ControlWedgeView::showEvent(QShowEvent* event)
{
    // Read again at each show, so a wedge chosen while the page was hidden is taken into account.
    form()->_btnSaveAs->setEnabled(model()->info()->controlWedgeSelected());
    TestChartView::showEvent(event);
}

void ControlWedgeView::fillDeviceTypeComboBox()
{
    QComboBox* combo = form()->deviceTypeComboBox;
    combo->clear();
    const MeasurementDeviceMap_t choices = measurementDeviceChoices(eWorkflowType::PrinterQA);
    for (int device : ControlWedgeTables::devicesOffered(m_qaModel->getControlWedgeType()))
        combo->addItem(choices.value(static_cast<MeasurementDevice>(device)));
    const QString current = measurementDeviceChoices(WorkflowModel::workflowType())
                                .value(static_cast<MeasurementDevice>(currentDevice()));
    // An instrument without a display text gives -1 at once, because a search for an empty text
    // could hit an entry that is empty too.
    const int index =
        current.isEmpty() ? -1 : combo->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

int ControlWedgeView::deviceOfText(const QString& text)
{
    const MeasurementDeviceMap_t choices = measurementDeviceChoices(eWorkflowType::PrinterQA);
    // The map leads from kind to text, so the way back is a walk over it; of two equal texts the
    // first one met wins.
    for (auto it = choices.cbegin(); it != choices.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return 0;
}

void ControlWedgeView::onDeviceAdded(CorvaneDevice::DeviceController* controller)
{
    const int device = deviceTypeOf(controller);
    QComboBox* combo = form()->deviceTypeComboBox;
    for (int i = 0; i < combo->count(); ++i) {
        if (deviceOfText(combo->itemText(i)) != device)
            continue;
        // Only an instrument that reads the chosen wedge takes over the chart.
        model()->setMeasurementDevice(device);
        setCurrentDevice(device);
        addConnectedDevice(controller, device);
        // A hidden page still takes over the instrument and its connection, but leaves out the
        // refresh.
        if (isVisible())
            onUpdateView();
        return;
    }
}

void ControlWedgeView::renderCurrentPage()
{
    model()->relayoutChart();
    ReflectionContainerWidget* container = form()->_reflectionContainerWidget;
    const QSize box = container->contentSize();
    const int type = m_qaModel->getControlWedgeType();
    const QString picture = ControlWedgeTables::previewPicture(type, model()->currentPage());
    // Type 13 also gets the base drawing. A picture found for it is set afterwards and so has the
    // last word on the label.
    if (type == 13)
        TestChartView::renderCurrentPage();
    // Type 12 keeps the list disabled even with a picture; type 5, say, gets it enabled once a
    // picture exists.
    const bool fixedInstrument = type == 12 || type == 13 || type == 14;
    form()->deviceTypeComboBox->setEnabled(!fixedInstrument && !picture.isEmpty());
    fillDeviceTypeComboBox();
    // The picture keeps its proportions inside the box: 2000 by 500 in a box of 400 by 400 becomes
    // 400 by 100. Without a picture the label is not touched here.
    if (!picture.isEmpty())
        chartImageLabel()->setPixmap(
            QPixmap(picture).scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation));
    container->updateReflection();
}

void ControlWedgeView::onUpdateView()
{
    // The base update runs first, so that the states set below win on widgets both of them touch.
    TestChartView::onUpdateView();
    Ui::TestChartForm& f = *form();
    const bool pages = m_qaModel->wedgeChartInfo().pageCount() > 1;
    f.pageBackButton->setVisible(pages);
    f.pageForwardButton->setVisible(pages);
    f._pageLabel->setText(model()->info()->title());
    // The casts give the list one element type; without them it could not be deduced from the
    // different widget classes.
    for (QWidget* widget :
         {static_cast<QWidget*>(f.deviceSetupWidget), static_cast<QWidget*>(f.paperFormatComboBox),
          f.paperSizeWidget, static_cast<QWidget*>(f.label_10), f.pageOrientationWidget, f.marginsWidget,
          static_cast<QWidget*>(f.patchLayoutDefaultCheckBox), static_cast<QWidget*>(f.patchLayoutWidget),
          static_cast<QWidget*>(f.lblLegacyCharts), static_cast<QWidget*>(f.chbLegacyCharts)})
        widget->setEnabled(false);
}

void ControlWedgeView::on__btnSaveAs_clicked()
{
    ControlWedgeSaveTestChart saver(
        model(), [qa = m_qaModel] { return qa->getControlWedgeType(); }, this);
    // A save that does not succeed returns false and leaves the wedge readings as they are.
    if (saver.saveWithDialog(form()->_testChartLabel->text()))
        onChartPrinted();
}

void ControlWedgeView::onChartPrinted()
{
    m_qaModel->forgetWedgeReadings();
}
