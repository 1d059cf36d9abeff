/*
 * Shows the grid of a patch chart and lets the user change its size, the measuring device and the
 * strip reader's patch dimensions. The chart itself belongs to the current workflow and its model;
 * the view holds just the scene, the grid's rectangle and the read-only flag. Changes to the grid
 * and dropped chart files go to the workflow first, and onUpdateView() then reads everything back
 * and redraws. The workflow or its model may be absent, so both are fetched anew on each use and
 * checked for null.
 */
#include "printer/workflow/DefinePatchChartView.h"

#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/measurement/NoTestChartMeasurementModel.h"
#include "printer/workflow/MeasureReferenceChartWorkflow.h"
#include "records/charts/ScandorTestChartInfo.h"
#include "services/Customization.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

namespace {

// Gives null when no workflow is active, so callers have to check the result.
NoTestChartMeasurementModel* currentModel()
{
    MeasurePrintChartWorkflow* workflow = MeasurePrintChartWorkflow::current();
    return workflow ? workflow->model() : nullptr;
}

// Relies on the order of the device enumeration: every value from eNqScandor to eNqScandor2Xl
// counts as a strip reader, including one inserted between them.
bool isStripReader(int device)
{
    return device >= eNqScandor && device <= eNqScandor2Xl;
}

// Devices are found by the number stored as item data, not by their text. A device missing from
// the box clears the selection, as findData() then gives -1.
void selectDevice(QComboBox* box, int device)
{
    box->setCurrentIndex(box->findData(device, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

DefinePatchChartView::DefinePatchChartView(QWidget* parent) : QWidget(parent)
{
    // Creates the child widgets, so it has to come before any use of them.
    setupUi(this);
    setObjectName(QStringLiteral("DefinePatchChartView"));
    // A fixed rectangle keeps the scene from growing with the items drawn into it.
    m_chartScene.setSceneRect(0, 0, 1000, 1000);
    _chartGridView->setScene(&m_chartScene);
    for (GlintStyleSliderWidget* slider : {_tssRowCount, _tssColCount}) {
        slider->setLowerLimit(1);
        slider->setUpperLimit(100);
        slider->setNumDecimal(0);
    }
    _lblRowCount->setText(QStringLiteral("0"));
    _lblColumnCount->setText(QStringLiteral("0"));
    for (GlintStyleSliderWidget* slider : {_patchHeightSlider, _patchWidthSlider}) {
        // Patch sizes run from 6.0 to 12.0 mm in the slider, with one decimal, and start at the
        // smallest.
        slider->setNumDecimal(1);
        slider->setLowerLimit(6.0f);
        slider->setUpperLimit(12.0f);
        slider->setData(6.0f);
    }
    setLayoutReadOnly(false);
    // The page is handed to the workflow last, once its widgets are set up.
    MeasurePrintChartWorkflow::setDefineChartPage(this);
}

DefinePatchChartView::~DefinePatchChartView()
{
    // The items hold nothing of the view, but the scene goes before the view that shows it.
    _chartGridView->setScene(nullptr);
}

// Read-only layouts show the counts as labels, editable ones as sliders; the page count appears
// only when read-only. Values are not carried over from one kind to the other, so the widgets that
// become visible show old counts until the next onUpdateView().
void DefinePatchChartView::setLayoutReadOnly(bool readOnly)
{
    m_layoutReadOnly = readOnly;
    _lblRowCount->setVisible(readOnly);
    _lblColumnCount->setVisible(readOnly);
    _subPageWidget->setVisible(readOnly);
    _tssRowCount->setVisible(!readOnly);
    _tssColCount->setVisible(!readOnly);
}

// Without a model the device is dropped; onSetDeviceChoices() applies the model's own device
// later.
void DefinePatchChartView::setMeasurementDevice(int device)
{
    if (NoTestChartMeasurementModel* model = currentModel())
        model->chart()->setMeasurementDevice(device);
}

// Only the widget visible in the current mode is updated; showColumnCount() does the same for
// columns.
void DefinePatchChartView::showRowCount(int rows)
{
    if (m_layoutReadOnly)
        _lblRowCount->setText(QString::number(rows));
    else
        _tssRowCount->setData(float(rows));
}

void DefinePatchChartView::showColumnCount(int columns)
{
    if (m_layoutReadOnly)
        _lblColumnCount->setText(QString::number(columns));
    else
        _tssColCount->setData(float(columns));
}

void DefinePatchChartView::showPageCount(int pages)
{
    _lblPageCount->setText(QString::number(pages));
}

// The strip reader's chart around a grid of patches of the given size: a bar over the patch rows,
// markers at both ends and the reader's fixed distances, all in millimetres.
void DefinePatchChartView::updateScandorChartInfo()
{
    NoTestChartMeasurementModel* model = currentModel();
    if (!model)
        return;
    ScandorTestChartInfo info;
    // The model's present values are read first, so fields not set below keep them.
    model->scandorTestChartInfo(info);
    const float w = _patchWidthSlider->value();
    const float h = _patchHeightSlider->value();
    // The bar spans all columns, and the widths below follow from it. For 10 columns of patches 8
    // mm wide and 7 mm high, the bar is 80 mm, the chart 108 mm, the marker distance 94 mm, and
    // the first line lies 3.5 + 9 = 12.5 mm from the bar.
    const float bar = float(model->chart()->numberPatchColumns()) * w;
    info.PatchSizeX = w;
    info.PatchSizeY = h;
    info.BarSizeX = bar;
    info.ChartSizeX = float(double(bar) + 28.0);
    info.BarSizeY = 6.0f;
    info.DistancePaperEdgeToBar = 35.0f;
    info.DistanceBarToFirstLine = float(double(h) / 2.0 + 9.0);
    info.MarkerDistance = float(double(bar) + 14.0);
    info.MarkerPatchDistance = 10.5f;
    model->setScandorTestChartInfo(info);
}

// QGraphicsScene::clear() deletes the items, so pointers to them must not be used afterwards. The
// fixed scene rectangle stays.
void DefinePatchChartView::clearChart()
{
    m_chartScene.clear();
}

void DefinePatchChartView::on__btnPatchLayout_clicked(bool checked)
{
    _rowColWidget->setVisible(checked);
}

void DefinePatchChartView::on__btnDeviceSetup_clicked(bool) {}

// The choice is only passed on; nothing is redrawn here, and without a workflow it has no effect.
void DefinePatchChartView::on__ckbUseLegacyCharts_clicked(bool checked)
{
    if (MeasurePrintChartWorkflow* workflow = MeasurePrintChartWorkflow::current())
        workflow->setUseLegacyTestChart(checked);
}

void DefinePatchChartView::applyGridSize(bool rows, float data)
{
    MeasurePrintChartWorkflow* workflow = MeasurePrintChartWorkflow::current();
    if (!workflow)
        return;
    // The slider's value is cut to a whole number, so 7.9 would give 7.
    if (rows)
        workflow->setNumberOfRows(int(data));
    else
        workflow->setNumberOfColumns(int(data));
    // The patches are rebuilt after the new count is set and before the view is read back. A
    // measurement made for the old grid no longer fits, so its step loses the green mark.
    workflow->rebuildPatches();
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
    onUpdateView();
}

void DefinePatchChartView::on__tssRowCount_dataChanged(float data)
{
    applyGridSize(true, data);
}

void DefinePatchChartView::on__tssColCount_dataChanged(float data)
{
    applyGridSize(false, data);
}

void DefinePatchChartView::on__cbxDeviceType_activated(int idx)
{
    setMeasurementDevice(_cbxDeviceType->itemData(idx, Qt::UserRole).toInt());
}

// The passed value is not needed, because updateScandorChartInfo() reads both sliders itself.
void DefinePatchChartView::on__patchHeightSlider_dataChanged(float)
{
    updateScandorChartInfo();
}

void DefinePatchChartView::on__patchWidthSlider_dataChanged(float)
{
    updateScandorChartInfo();
}

// Brings every control in line with the workflow and its model. Without a model the page stays as
// it is.
void DefinePatchChartView::onUpdateView()
{
    MeasurePrintChartWorkflow* workflow = MeasurePrintChartWorkflow::current();
    NoTestChartMeasurementModel* model = workflow ? workflow->model() : nullptr;
    if (!model)
        return;
    const int device = model->measurementDevice();
    selectDevice(_cbxDeviceType, device);
    // The patch size controls need both a strip reader and the chart measuring workflow.
    _patchLayoutWidget->setVisible(isStripReader(device) &&
                                   WorkFlow::currentType() == eWorkflowType::MeasureChart);
    _legacyChartWidget->setVisible(device == eOculan2 || device == eTablix2);
    OverrideCursor wait(Qt::WaitCursor);
    workflow->drawChartLayout(m_chartScene, _chartGridView, m_gridRect);
    const QString title = model->testChartTitle();
    _lblTitle->setText(title.isEmpty() ? tr("Define Chart") : title);
    _patchGridCount->setText(QString::number(model->patchCount()));
    showRowCount(workflow->numberOfRows());
    showColumnCount(workflow->numberOfColumns());
    // A chart without pages is still shown as having one.
    showPageCount(qMax(1, model->pageCount()));
    // Comes after drawChartLayout(), which was given m_gridRect, so that the view is fitted to the
    // rectangle of the layout just drawn.
    resizeGrid();
}

// fitInView() works out its scale for the view's present size only, so this has to run again after
// each resize as well as after each redraw.
void DefinePatchChartView::resizeGrid()
{
    _chartGridView->fitInView(m_gridRect, Qt::KeepAspectRatio);
}

// Qt does not support exceptions leaving a slot, so they end here. The drop is then given up with
// an entry in the main log and no message to the user.
void DefinePatchChartView::onDefineChartDropped(const QString& fileName)
{
    try {
        handleDroppedFile(fileName);
    } catch (const Exception& e) {
        Logger* log = loggerForFile(Customization::mainLogFileName());
        log->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(e.what()));
        log->error(TINTORRA_LOG_LOCATION, QStringLiteral("CMD caught exception; command canceled."));
    } catch (...) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral("CMD caught unexpected exception; command canceled."));
    }
}

void DefinePatchChartView::handleDroppedFile(const QString& fileName)
{
    MeasurePrintChartWorkflow* workflow = MeasurePrintChartWorkflow::current();
    // The ending alone decides, in upper or lower case; other files are ignored without a message.
    const bool chartFile = fileName.endsWith(QLatin1String(".cmxf"), Qt::CaseInsensitive);
    const bool referenceFile = fileName.endsWith(QLatin1String(".rmxf"), Qt::CaseInsensitive);
    if (!chartFile && !referenceFile)
        return;
    const eWorkflowType type = WorkflowModel::workflowType();
    const int colorSpace = WorkflowModel::colorSpace();
    QString folder;
    // A file is copied to the assets only if its kind fits the running workflow. A .cmxf file
    // dropped while a reference chart is measured gets no folder and is not copied, but is still
    // offered to the workflow below.
    if (type == eWorkflowType::MeasureChart && chartFile)
        folder = WorkspaceUtilities::measureChartMeasurementsPath(colorSpace);
    else if (type == eWorkflowType::MeasureReferenceChart && referenceFile)
        folder = WorkspaceUtilities::measureReferenceMeasurementsPath(colorSpace);
    // The asset view is rebuilt only after a successful copy. This also happens without an active
    // workflow, which is why the null check comes later.
    if (!folder.isEmpty() && WorkspaceUtilities::copyFileToAssets(folder, fileName))
        emit sgRebuildAssetView(type);
    if (!workflow)
        return;
    OverrideCursor wait(Qt::WaitCursor);
    // The dropped file itself is loaded, not its copy, so a failed copy does not prevent loading.
    // If loading fails, the page and the step's mark stay unchanged.
    if (workflow->loadChartMeasurement(fileName)) {
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
        onUpdateView();
    }
}

void DefinePatchChartView::onTestChartInfoUpdated()
{
    onUpdateView();
}

void DefinePatchChartView::onSetDeviceChoices(MeasurementDeviceMap_t devMap)
{
    _cbxDeviceType->clear();
    for (auto it = devMap.cbegin(); it != devMap.cend(); ++it)
        _cbxDeviceType->addItem(it.value(), int(it.key()));
    NoTestChartMeasurementModel* model = currentModel();
    // Without a model, -1 leaves the box with no selection.
    const int device = model ? model->measurementDevice() : -1;
    selectDevice(_cbxDeviceType, device);
    // Selecting from code emits no activated signal, so the device is passed to the chart
    // explicitly.
    setMeasurementDevice(device);
}

// Goes to the reference chart workflow, unlike the rest of the page, which works with
// MeasurePrintChartWorkflow.
void DefinePatchChartView::onImportButtonPressed(eWorkflowStep step)
{
    if (MeasureReferenceChartWorkflow* workflow = MeasureReferenceChartWorkflow::current())
        workflow->onImportButtonPressed(step);
}

void DefinePatchChartView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resizeGrid();
}

// The page is read afresh each time it appears, so changes made to the chart while it was hidden
// show up.
void DefinePatchChartView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (MeasurePrintChartWorkflow::current())
        _controlWidget->setWhatsThis(QStringLiteral("DefineChart"));
    onUpdateView();
}
