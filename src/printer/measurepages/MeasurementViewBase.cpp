/*
 * Runs the measuring page: it shows the model's test chart page by page in a scene, marks the
 * strip to read next and shows or hides controls by workflow and edition. Showing the page
 * connects the model, lays out the chart and registers the device listener; hiding it undoes the
 * connections and returns to page 1. In between, model signals lead to onUpdateView, which
 * refreshes the controls and the chart, or to onDrawPatchesAndUpdateUI, which redraws the chart
 * and may place the marker. The current page, counted from 1, is shared by drawing, the page
 * buttons and the text that names the awaited strip.
 */
#include "printer/measurepages/MeasurementViewBase.h"

#include "assets/FileUtilities.h"
#include "assets/LoadSaveSession.h"
#include "assets/StringsFactory.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/MeasurementDevice.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurePagesResources.h"
#include "printer/measurepages/PatchGridScene.h"
#include "records/charts/PrinterTypes.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/ColorChartView.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "widgets/WidthKeepingScrollArea.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLayout>

using KcCT::eIlluminationMode;

namespace {

using T = eWorkflowType;

bool isWorkflow(T type)
{
    return WorkflowModel::workflowType() == type;
}

// The full page, with the printer, paper and scanning options; the editions and the simple workflows
// show a plain one.
bool offersOptions()
{
    const Customization* edition = Customization::instance();
    return !isWorkflow(T::PrinterProfileLinearization) && !isWorkflow(T::PrinterProfileEasy) &&
           !edition->isClientPrinterEdition() && !edition->isTintorraEdition();
}

// The tools of an instrument's panel go into the page's empty content areas.
void place(QWidget* area, QWidget* content)
{
    // The area must have a layout. When the first item of that layout is a layout itself, the
    // content goes into the inner one, otherwise into the outer one.
    QLayout* layout = area->layout();
    if (QLayout* inner = layout->itemAt(0) ? layout->itemAt(0)->layout() : nullptr)
        layout = inner;
    layout->addWidget(content);
}

} // namespace

MeasurementViewBase::MeasurementViewBase(MeasurementModel* model,
                                         CorvaneDevice::DeviceStatusControlBase* statusWidget,
                                         PatchGridScene* scene, QWidget* instructionsWidget,
                                         QWidget* calibrationWidget)
    : QWidget(nullptr), m_model(model), m_statusWidget(statusWidget), m_calibrationWidget(calibrationWidget),
      m_scene(scene)
{
    // Done before setupUi, so that pictures the form takes from these resources can be found.
    initMeasurePagesResources();
    ui.setupUi(this);
    setObjectName(QStringLiteral("_measurementViewBase"));
    // The instrument's column grows as its sections open; it scrolls by itself, so that the chart and
    // the Measure button beside it stay in view in a short window.
    (new WidthKeepingScrollArea(this))->takePlaceOf(ui._controlWidget);
    setAcceptDrops(true);
    initControls();
    ui._colorChartView->setInteractive(true);
    ui._colorChartView->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    ui._colorChartView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The chart view becomes the scene's owner and deletes it with the page; the caller must not
    // delete it as well.
    m_scene->setParent(ui._colorChartView);
    ui._colorChartView->setScene(m_scene);
    // The chart view also changes size inside a page that keeps its own: a message that takes more
    // lines, or the instrument's column widened for its scroll bar, after a reading or a Cancel. The
    // view leaves fitting to the page, which fits the chart again each time.
    connect(ui._colorChartView, &ColorChartView::sgRedraw, this, &MeasurementViewBase::fitChart);
    // The grid shown is drawn again from the chart's patches as they are now, its marker kept.
    connect(m_scene, &PatchGridScene::sgPatchesGone, this, [this] {
        if (m_model && isVisible())
            drawPage();
    });
    ui._messageLabel->clear();
    ui._paperPrinterWidget->setVisible(true);
    ui.printerButton->setChecked(false);
    ui.paperButton->setChecked(false);
    ui.printerWidget->hide();
    ui.paperWidget->hide();
    if (calibrationWidget) {
        place(ui.calibrationContent, calibrationWidget);
        // Connected by hand, because the slot's name belongs to calibrateButton and Qt's
        // connection by name does not reach calibrateBtn. Both buttons end in the same slot.
        connect(ui.calibrateBtn, SIGNAL(clicked()), this, SLOT(on_calibrateButton_clicked()));
    }
    if (instructionsWidget)
        place(ui.instructionsContent, instructionsWidget);
    ui.measurementCondWidget->setEnabled(false);
    // Makes selectedMeasurementMode return 1 until the user picks another mode.
    ui.singleScan->setChecked(true);
    ui.deviceInfoWidget->setEnabled(false);
    ui.illuminationWidget->setMeasurementConditions({});
}

// The status widget enters a layout only when the page is shown, so a page never shown has not
// handed it to a parent. Deleting it here covers both cases; as a child it leaves its parent when
// it is deleted, so it is not deleted twice.
MeasurementViewBase::~MeasurementViewBase()
{
    delete m_statusWidget;
    m_statusWidget = nullptr;
}

// The page may be built before any workflow exists; the model's condition is then reset on the
// chart alone, without the workflow's bookkeeping.
void MeasurementViewBase::initControls()
{
    if (m_model)
        ui.numberOfMeasurementPerPatch->setData(m_model->measurementsPerPatch());
    ui.cbPrinterType->clear();
    for (const QString& name : PrinterTypes::getInstance()->printerTypes())
        ui.cbPrinterType->addItem(name);
    ui.cbPaperType->clear();
    for (const QString& name : PrinterTypes::getInstance()->paperTypes())
        ui.cbPaperType->addItem(name);
    ui.cbPaperType->setCurrentIndex(0);
    if (m_model && WorkFlow::hasInstance())
        m_model->setSelectedMeasurementCondition(KcCT::kIlluminationUnknown);
    else if (m_model)
        m_model->chart()->setSelectedMeasurementCondition(-1);
    m_chartIndex = 0;
}

// Gives 0 for a workflow with one chart, whatever the second argument says; with two charts it
// gives 1 for chart 1 and 2 for any other number. The note about printing in chartNote is chosen
// by this value.
void MeasurementViewBase::setChartIndex(bool twoChartWorkflow, int chart)
{
    m_chartIndex = !twoChartWorkflow ? 0 : (chart == 1 ? 1 : 2);
}

// Each show event calls this. The m_modelConnected flag keeps a second call from connecting the
// same signals again, which would run each slot twice per signal.
void MeasurementViewBase::connectModel()
{
    if (m_modelConnected || !m_model)
        return;
    connect(m_model, &MeasurementModel::sgUpdateView, this, &MeasurementViewBase::onUpdateView);
    connect(m_model, &MeasurementModel::sgTestChartUpdated, this,
            &MeasurementViewBase::onDrawPatchesAndUpdateUI);
    connect(m_model, &MeasurementModel::sgUpdatePrinterComboBox, this,
            &MeasurementViewBase::onUpdatePrinterComboBox);
    connect(m_model, &MeasurementModel::sgUpdatePaperComboBox, this,
            &MeasurementViewBase::onUpdatePaperComboBox);
    if (WorkFlow::hasInstance()) {
        // The workflow is remembered, so that disconnectModel lets go of this very object even if
        // getInstance returns another one by then.
        m_connectedWorkflow = WorkFlow::getInstance();
        connect(m_connectedWorkflow, &WorkFlow::sgUpdateIllumination, this,
                &MeasurementViewBase::onUpdateIllumination);
    }
    m_modelConnected = true;
}

// Stores the pointer only. The signals are connected by connectModel when the page is next shown.
void MeasurementViewBase::setModel(MeasurementModel* model)
{
    m_model = model;
}

MeasurementModel* MeasurementViewBase::model() const
{
    return m_model;
}

void MeasurementViewBase::disconnectModel()
{
    if (!m_modelConnected)
        return;
    if (m_model) {
        disconnect(m_model, &MeasurementModel::sgUpdateView, this, &MeasurementViewBase::onUpdateView);
        disconnect(m_model, &MeasurementModel::sgTestChartUpdated, this,
                   &MeasurementViewBase::onDrawPatchesAndUpdateUI);
        disconnect(m_model, &MeasurementModel::sgUpdatePrinterComboBox, this,
                   &MeasurementViewBase::onUpdatePrinterComboBox);
        disconnect(m_model, &MeasurementModel::sgUpdatePaperComboBox, this,
                   &MeasurementViewBase::onUpdatePaperComboBox);
    }
    // Handled apart from the model, since there may have been no workflow when the page was
    // connected.
    if (m_connectedWorkflow)
        disconnect(m_connectedWorkflow, &WorkFlow::sgUpdateIllumination, this,
                   &MeasurementViewBase::onUpdateIllumination);
    m_connectedWorkflow = nullptr;
    m_modelConnected = false;
}

// Gives 1 for a single scan, 2 for a dual scan, 3 for spot mode and 0 when none is checked.
int MeasurementViewBase::selectedMeasurementMode() const
{
    if (ui.spotMode->isChecked())
        return 3;
    if (ui.singleScan->isChecked())
        return 1;
    if (ui.dualScan->isChecked())
        return 2;
    return 0;
}

int MeasurementViewBase::pageCount() const
{
    return m_model ? m_model->pageCount() : 0;
}

bool MeasurementViewBase::canGoBack() const
{
    return m_currentPage > 1;
}

bool MeasurementViewBase::canGoForward() const
{
    return m_currentPage < pageCount();
}

// An empty hook: showEvent calls it once the chart has been laid out, and hideEvent calls its
// counterpart.
void MeasurementViewBase::registerDeviceListener() {}

void MeasurementViewBase::unregisterDeviceListener() {}

// Also an empty hook, called by hideEvent when the page is really left and not just minimized.
void MeasurementViewBase::stopReading() {}

QString MeasurementViewBase::decodeError(int responseCode)
{
    return CorvaneDevice::deviceErrorText(responseCode);
}

// While this is false, applyShowRules hides the dual scan choice.
bool MeasurementViewBase::supportsDualScan()
{
    return false;
}

void MeasurementViewBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Connected before the chart is laid out and updated, so that signals raised by those calls
    // already reach the page.
    connectModel();
    // Nothing below can do without the model: the chart is read through it, and applyShowRules may
    // ask it for the instrument.
    if (!m_model)
        return;
    // The order counts: the chart gets its layout first, then the conditions are read from its
    // patches, then the view is updated.
    m_model->layoutChart();
    onUpdateIlluminationMode(*m_model->chart());
    m_model->updateView(placesQAWedge());
    // What the page said of another reading is not said of a chart that holds none.
    if (!m_model->chart()->hasAnyMeasurement())
        ui._messageLabel->clear();
    registerDeviceListener();
    if (m_statusWidget)
        ui.measurmentStatusWidget->layout()->addWidget(m_statusWidget);
    applyShowRules();
}

namespace {

// One source for all pages, created on first use and empty until setQAWedgeTypeSource fills it.
MeasurementViewBase::WedgeTypeSource& wedgeTypeSource()
{
    static MeasurementViewBase::WedgeTypeSource source;
    return source;
}

} // namespace

void MeasurementViewBase::setQAWedgeTypeSource(WedgeTypeSource source)
{
    wedgeTypeSource() = std::move(source);
}

// In print QA the chart keeps the places its wedge brought; only for the wedge types 13 and 14
// does the page give the patches their places afresh when it is shown.
bool MeasurementViewBase::placesQAWedge() const
{
    const int wedge = qaWedgeType();
    return wedge == 13 || wedge == 14;
}

// Gives -1 outside print QA or while no source is set. That is neither 13 nor 14, so placesQAWedge
// answers no.
int MeasurementViewBase::qaWedgeType()
{
    if (WorkflowModel::workflowType() != T::PrinterQA || !wedgeTypeSource())
        return -1;
    return wedgeTypeSource()();
}

// What the page offers depends on the workflow and the edition; this product keeps it simple.
void MeasurementViewBase::applyShowRules()
{
    const Customization* edition = Customization::instance();
    const bool options = offersOptions();
    ui.spotMode->setVisible(options);
    ui.lblBarcode->setVisible(options);
    ui.barcodeCheckBox->setVisible(options);
    ui.lblLowResolutionTestChart->show();
    ui.lowResolutionTestChartCheckBox->show();
    ui.dualScan->setVisible(supportsDualScan());
    // The workflow is asked only when the edition offers options and a workflow exists; otherwise
    // the printer and paper part stays hidden.
    const bool printerAndPaper =
        options && WorkFlow::hasInstance() && WorkFlow::getInstance()->showPrinterInfo();
    ui._paperPrinterWidget->setVisible(printerAndPaper);
    ui._extraMessageLabel->hide();
    ui.label_4->setVisible(options);
    if (!options)
        ui._measurementTitleLabel->setText(tr("Measure test chart patches"));
    ui.paperWidget->setVisible(options);
    ui.printerWidget->setVisible(options);
    QMap<int, QString> instrumentNames;
    if (isWorkflow(T::StralePrinterCalibration)) {
        const MeasurementDeviceMap_t current = currentMeasurementDeviceNames();
        for (auto it = current.begin(); it != current.end(); ++it)
            instrumentNames.insert(static_cast<int>(it.key()), it.value());
    } else {
        // Outside the printer calibration workflow the map has the single key 10. A device with
        // another number gets an empty name from instrumentName.
        instrumentNames.insert(10,
                               edition->isClientPrinterEdition() ? tr("Strevo Color Meter") : tr("Tintorra"));
    }
    // Must follow the lines that show paperWidget, because the printer calibration workflow hides
    // it again.
    applyStraleRules(instrumentNames);
    if (edition->isClientPrinterEdition()) {
        ui.calibrateButton->setText(tr("Re-calibrate\n") + instrumentName(instrumentNames));
    } else if (edition->isTintorraEdition()) {
        ui.calibrateButton->hide();
        // Of the cases here only this one shows the extra message, and setChartPrinted relies on
        // that to tell whether the note is in use.
        ui._extraMessageLabel->show();
        ui._extraMessageLabel->setText(chartNote());
    }
    ui.btnMeasurementConditions->setVisible(edition->showsMeasurementConditionsButton());
}

void MeasurementViewBase::setChartPrinted(bool printed)
{
    m_chartPrinted = printed;
    // Asks whether the label would be visible if the page were, so the note is also renewed while
    // the page itself is hidden.
    if (ui._extraMessageLabel->isVisibleTo(this))
        ui._extraMessageLabel->setText(chartNote());
}

// With one chart, or once the chart is printed, this is the advice on drying. Otherwise it names
// the page to print on: with index 1 the Printer page, with index 2 the Print Second Chart page.
QString MeasurementViewBase::chartNote() const
{
    if (m_chartPrinted || m_chartIndex == 0)
        return tr(
            "Please allow the test chart to dry before scanning.\nTen minutes is the recommended time.");
    return tr("The test chart has not been printed.") + QLatin1Char('\n') +
           (m_chartIndex == 1 ? tr("Print the first test chart on the Printer page.")
                              : tr("Print the second test chart on the Print Second Chart page."));
}

// Needs a model. A device number that is not in the map gives an empty text.
QString MeasurementViewBase::instrumentName(const QMap<int, QString>& names) const
{
    return names.value(m_model->measurementDevice());
}

void MeasurementViewBase::applyStraleRules(const QMap<int, QString>& instrumentNames)
{
    if (!isWorkflow(T::StralePrinterCalibration)) {
        ui.btnStraleCalibration->hide();
        return;
    }
    // Sending needs a complete set of measurements and a printer address; if either is missing,
    // the button is hidden as well as disabled.
    const bool canSend = m_model->hasAllMeasurements() && !m_model->printerIpAddress().isEmpty();
    ui.btnStraleCalibration->setVisible(canSend);
    ui.btnStraleCalibration->setEnabled(canSend);
    ui.calibrateButton->setText(tr("Re-calibrate\n") + instrumentName(instrumentNames));
    // The casts give the list one element type, since the form's members are of different widget
    // classes.
    for (QWidget* hidden :
         {static_cast<QWidget*>(ui.paperWidget), static_cast<QWidget*>(ui.paperButton),
          static_cast<QWidget*>(ui.cbPaper), static_cast<QWidget*>(ui.btnPaperMinus),
          static_cast<QWidget*>(ui.btnPaperPlus), static_cast<QWidget*>(ui.btnMeasurementConditions),
          static_cast<QWidget*>(ui.measurementConditionWidget),
          static_cast<QWidget*>(ui._averageMeasurementLineFrame), static_cast<QWidget*>(ui.averageLineFrame)})
        hidden->hide();
}

// The flag is set before the signal goes out, so it already holds the new state while the
// connected slots run. hideEvent reads it to decide whether a lock has to be released.
void MeasurementViewBase::setMeasurementInProgress(bool inProgress)
{
    m_measurementInProgress = inProgress;
    emit sgMeasurementInProgress(inProgress);
}

// A hidden view no longer hears its instrument, so the reading that would end its measurement never
// reaches it: the lock ends here instead of with the reading. A window only minimized has not left
// the page, and its reader reads on.
void MeasurementViewBase::hideEvent(QHideEvent* event)
{
    if (m_measurementInProgress)
        setMeasurementInProgress(false);
    // The next show starts on the first page again.
    m_currentPage = 1;
    m_scene->clearPatches();
    // Asked for while the listener is still registered; the listener goes only afterwards.
    if (!event->spontaneous())
        stopReading();
    unregisterDeviceListener();
    disconnectModel();
    QWidget::hideEvent(event);
}

void MeasurementViewBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitChart();
}

// Keeps the proportions of the chart. It has to run again whenever the view's size or the scene's
// rectangle changes, as a fit is computed once and does not follow by itself.
void MeasurementViewBase::fitChart()
{
    ui._colorChartView->fitInView(chartRect(), Qt::KeepAspectRatio);
}

// Any drag is accepted on entry; the kind of file is checked when it is dropped.
void MeasurementViewBase::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

// The page itself takes measurement files only; profiles and other files reach it through the
// step bar and the asset tree.
void MeasurementViewBase::dropEvent(QDropEvent* event)
{
    const QString path = FileUtilities::instance()->localPathFromDrop(event);
    // The ending includes its dot, so ".rmxf" and ".cmxf" files do not pass as ".mxf".
    if (!path.isEmpty() && path.endsWith(QLatin1String(".mxf")))
        onMeasurementDropped(path);
}

// The rectangle starts at the origin and is two units larger each way than the scene's: a scene of
// 400 by 300 gives 402 by 302.
QRectF MeasurementViewBase::chartRect() const
{
    const QRectF rect = m_scene->sceneRect();
    return QRectF(0, 0, rect.width() + 2, rect.height() + 2);
}

void MeasurementViewBase::onUpdateView()
{
    if (!m_model)
        return;
    TestChartInfo& chart = *m_model->chart();
    // Filling the lists gives a chart without names the first stored ones; where the workflow
    // hides the printer and paper choices, the chart keeps the names it has.
    if (WorkFlow::hasInstance() && WorkFlow::getInstance()->showPrinterInfo()) {
        onUpdatePrinterComboBox();
        onUpdatePaperComboBox();
    }
    onUpdateIlluminationMode(chart);
    // Set before the chart is handed over, because the setter only stores the choice and
    // updateFromTestChart is the refresh that applies it.
    ui.measurementConditionWidget->setMismatchCheckEnabled(isWorkflow(T::PrinterProfileOptimization) ||
                                                           isWorkflow(T::PrinterQA));
    ui.measurementConditionWidget->updateFromTestChart(chart);
    if (!Customization::instance()->isTintorraEdition()) {
        // A name that is not in the list gives -1, which qMax turns into the first entry instead
        // of an empty box.
        ui.cbPrinterType->setCurrentIndex(qMax(
            0,
            ui.cbPrinterType->findText(PrinterTypes::getInstance()->printerTypes().value(chart.printerType()),
                                       Qt::MatchExactly | Qt::MatchCaseSensitive)));
        ui.cbPaperType->setCurrentIndex(qMax(
            0, ui.cbPaperType->findText(PrinterTypes::getInstance()->paperTypes().value(chart.paperType()),
                                        Qt::MatchExactly | Qt::MatchCaseSensitive)));
    }
    emit sgEnableWorkflowButton(1, true);
    emit sgEnableWorkflowButton(2, true);
    // Where the page keeps it simple its headline is the instruction it showed with, which a column read
    // must not turn into the name of a measurement the user never gave.
    if (offersOptions()) {
        const QString title = m_model->testChartTitle();
        ui._measurementTitleLabel->setText(title.isEmpty() ? tr("Default Measurement") : title);
    }
    if (m_statusWidget)
        m_statusWidget->setPageInfo(m_currentPage, pageCount());
    // The chart may have fewer pages than before: page 3 of a chart that now has two goes back to
    // page 1, not 2. With no pages the number stays 1. This comes before the buttons and the
    // drawing, which both use the number.
    if (m_currentPage > pageCount())
        m_currentPage = 1;
    updatePageButtons();
    ui.btnStraleCalibration->setEnabled(m_model->hasAllMeasurements() &&
                                        !m_model->printerIpAddress().isEmpty());
    drawPage();
    ui.activeSessionWidget->setVisible(chart.hasActiveSession());
    LoadSaveSession::showSession(ui.lblActiveSession, chart.sessionFilePath());
}

void MeasurementViewBase::updatePageButtons()
{
    ui._pageForwardButton->setEnabled(canGoForward());
    ui._pageBackButton->setEnabled(canGoBack());
}

// Draws the current page from scratch. Clearing the scene deletes its items, so pointers to items
// of the old page are not valid after this.
void MeasurementViewBase::drawPage()
{
    m_scene->clear();
    m_scene->drawPage(m_model, m_currentPage);
    // Set by hand on each drawing, because a scene's automatic rectangle grows but never shrinks;
    // a smaller page would keep the size of a larger one. fitChart reads this rectangle, so it
    // comes after.
    m_scene->setSceneRect(m_scene->itemsBoundingRect());
    fitChart();
    ui._pageLabel->setText(tr("Page %1/%2").arg(m_currentPage).arg(pageCount()));
}

// Unlike onUpdateView, this also puts the marker on the first strip, but only when the device is
// ready to read it.
void MeasurementViewBase::onDrawPatchesAndUpdateUI()
{
    drawPage();
    if (m_deviceReady)
        m_scene->selectFirst();
    if (m_statusWidget)
        m_statusWidget->setPageInfo(m_currentPage, pageCount());
}

void MeasurementViewBase::on__pageForwardButton_clicked()
{
    // The limit is checked here too, so a click that comes before the buttons are updated cannot
    // run past the last page.
    if (m_currentPage < pageCount())
        ++m_currentPage;
    onDrawPatchesAndUpdateUI();
    updatePageButtons();
}

void MeasurementViewBase::on__pageBackButton_clicked()
{
    if (m_currentPage >= 2)
        --m_currentPage;
    onDrawPatchesAndUpdateUI();
    updatePageButtons();
}

// Pages count from 1. Asking for the page already shown does nothing, so its marker is not sent
// back to the first strip.
void MeasurementViewBase::setPage(int page)
{
    if (page < 1 || page > pageCount() || page == m_currentPage)
        return;
    m_currentPage = page;
    onDrawPatchesAndUpdateUI();
}

bool MeasurementViewBase::awaitsReading() const
{
    return m_scene->hasSelection();
}

// Describes the strip to be read as text. It is empty without a strip reader family or outside row
// and column selection, and the family alone when no reading is awaited or reading is held.
// Otherwise page and strip follow, each lowered by one: family "F", page 2, row 5 gives "F|1|4".
QString MeasurementViewBase::awaitedStrip() const
{
    const QString family = stripReaderFamily();
    const PatchGridScene::SelectionMode mode = m_scene->selectionMode();
    const bool strips = mode == PatchGridScene::RowSelection || mode == PatchGridScene::ColumnSelection;
    if (family.isEmpty() || !strips)
        return QString();
    if (!m_model || m_readingHeld || !awaitsReading())
        return family;
    const int strip =
        mode == PatchGridScene::ColumnSelection ? m_scene->currentColumn() : m_scene->currentRow();
    const QString asked = QStringLiteral("%1|%2|%3").arg(family).arg(m_currentPage - 1).arg(strip - 1);
    // A strip asked for again needs a text that differs from the first, so the count is added:
    // with a count of 2, "F|1|4" becomes "F|1|4|2".
    return m_stripAsksAgain == 0 ? asked : asked + QStringLiteral("|%1").arg(m_stripAsksAgain);
}

// While held, awaitedStrip gives the family without a strip. The dynamic property repeats the flag
// for code that knows the page only as a QObject.
void MeasurementViewBase::holdReading(bool hold)
{
    m_readingHeld = hold;
    setProperty("readingHeld", hold);
}

void MeasurementViewBase::advanceToNextRow()
{
    // Has the whole chart drawn again, not just the places the marker leaves and enters.
    m_scene->invalidate(chartRect(), QGraphicsScene::ItemLayer);
    m_scene->selectNext();
}

// Only guided workflows have a connection step; the others stay on the measuring page. The device
// details are disabled here until showStartPage enables them.
void MeasurementViewBase::showConnectionPage()
{
    ui.stackedWidget->setCurrentWidget(m_model && m_model->isGuidedWorkflow() ? ui.connectionPage
                                                                              : ui.measurementPage);
    ui.deviceInfoWidget->setEnabled(false);
}

// A guided workflow goes to calibration first, then once to the instructions, then to measuring.
// Other workflows go straight to measuring, whether calibrated or not.
void MeasurementViewBase::showStartPage(bool calibrated)
{
    const bool guided = m_model && m_model->isGuidedWorkflow();
    if (guided && !calibrated) {
        ui.stackedWidget->setCurrentWidget(ui.calibrationPage);
    } else if (guided && m_model->workflowEntered()) {
        ui.stackedWidget->setCurrentWidget(ui.instructionsPage);
        // Clearing the mark makes the instructions appear once per entry; the next call goes on to
        // the measuring page.
        m_model->setWorkflowEntered(false);
    } else {
        ui.stackedWidget->setCurrentWidget(ui.measurementPage);
        // The view may have had another size while a different page of the stack was shown, so the
        // chart is fitted after the switch.
        fitChart();
    }
    ui.deviceInfoWidget->setEnabled(true);
}

void MeasurementViewBase::showMeasurementPageIfGuided()
{
    if (m_model && m_model->isGuidedWorkflow())
        ui.stackedWidget->setCurrentWidget(ui.measurementPage);
}

void MeasurementViewBase::resetToKcGA()
{
    m_model->resetToKcGA();
}

// Brings the condition widgets in line with the chart. A chart without patches on hand changes
// nothing, so the widgets keep what they showed.
void MeasurementViewBase::onUpdateIlluminationMode(TestChartInfo& tci)
{
    if (tci.currentPatches().isEmpty())
        return;
    QList<int> found;
    tci.measurementConditionsOfPatches(found);
    QList<eIlluminationMode> conditions;
    for (int condition : found)
        conditions.append(static_cast<eIlluminationMode>(condition));
    // Here any conditions found are replaced by the single custom one, so there is nothing to
    // choose. An empty list stays empty and still reads as unknown below.
    if (isWorkflow(T::PrinterProfileOBC) && !conditions.isEmpty())
        conditions = {KcCT::kIlluminationCustom};
    // The list goes in before the selection, because replacing the conditions keeps the old
    // selection.
    ui.illuminationWidget->setMeasurementConditions(conditions);
    ui.illuminationWidget->setMeasurementConditionSelection(
        static_cast<eIlluminationMode>(tci.selectedMeasurementCondition()));
    if (WorkFlow::hasInstance()) {
        const WorkFlow* workflow = WorkFlow::getInstance();
        ui.illuminationWidget->setWarning(workflow->getMismatchMessage(), workflow->getLabelA(),
                                          workflow->textA(), workflow->getLabelB(), workflow->textB());
    }
    ui.measurementCondWidget->setEnabled(!conditions.isEmpty());
    ui.lblMeasGeo->setText(conditions.isEmpty() ? tr("?") : StringsFactory::instance()->measurementGeometry);
}

// Answers the workflow's signal by writing to the chart directly. Going through the model would
// start the workflow's bookkeeping again from inside its own signal.
void MeasurementViewBase::onUpdateIllumination(eIlluminationMode selected)
{
    m_model->chart()->setSelectedMeasurementCondition(selected);
    onUpdateIlluminationMode(*m_model->chart());
}

// Qt connects this by its name to the signal of illuminationWidget. Flag 0 of the workflow is down
// while the model takes the user's choice and is raised again afterwards; without a workflow only
// the model is told.
void MeasurementViewBase::on_illuminationWidget_sgActiveIllumination(eIlluminationMode iMode)
{
    WorkFlow* workflow = WorkFlow::hasInstance() ? WorkFlow::getInstance() : nullptr;
    if (workflow)
        workflow->setMeasurementConditionFlag(0, false);
    m_model->setSelectedMeasurementCondition(iMode);
    if (workflow)
        workflow->setMeasurementConditionFlag(0, true);
}

void MeasurementViewBase::on_calibrateButton_clicked() {}

// The page must not be turned while it is being read, so both page buttons are disabled. The next
// onUpdateView sets them again by the current page.
void MeasurementViewBase::on_measureButton_clicked()
{
    ui._pageBackButton->setEnabled(false);
    ui._pageForwardButton->setEnabled(false);
    m_model->chart()->setMeasurementCalibration(1, toInt(WorkflowModel::workflowType()));
}

// Only the message changes here; the measurement still counts as in progress until
// setMeasurementInProgress(false) is called.
void MeasurementViewBase::on_cancelButton_clicked()
{
    ui._messageLabel->setText(tr("Canceling measurements. Please wait..."));
}

void MeasurementViewBase::on_btnStraleCalibration_clicked()
{
    OverrideCursor wait(Qt::WaitCursor);
    m_model->sendPrinterCalibration();
}

// Returns false only for the result 4, after telling the user about questionable readings; every
// other result counts as passed. The box has just an OK button, so what follows is left to the
// caller.
bool MeasurementViewBase::verifyMeasurements(eIlluminationMode condition)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui._messageLabel->setText(tr("Verifying data please wait..."));
    // Painted at once, because the check below keeps the event loop from running and the message
    // would otherwise appear only when it is over.
    repaint();
    const int result = m_model->checkMeasuredOrder(condition);
    // Lifted before the box opens, so that the user does not answer it under a wait cursor; it
    // also balances the cursor set above on both ways out.
    QApplication::restoreOverrideCursor();
    if (result != 4)
        return true;
    Utilities::beepThreeTimes();
    const QString application = Customization::instance()->applicationName();
    NativeMessageBox box(NativeMessageBox::Information, application,
                         tr("Some readings on your test chart are questionable and might prevent %1 from "
                            "successfully creating a profile.")
                             .arg(application),
                         QMessageBox::Ok, NativeMessageBox::parentFor(this));
    box.appendText(tr("Check if your test chart is damaged, dusty, or shows printing defects. Inspect the "
                      "measurements for faulty readings caused by bad alignment between instrument and test "
                      "chart. Re-measure questionable patches."));
    box.exec();
    return false;
}

// Like the four handlers below, this opens or closes a section by the button's checked state and
// touches nothing else.
void MeasurementViewBase::on_instrumentButton_clicked(bool checked)
{
    ui.measurementInstrumentWidget->setVisible(checked);
}

void MeasurementViewBase::on_printerButton_clicked(bool checked)
{
    ui.printerWidget->setVisible(checked);
}

void MeasurementViewBase::on_paperButton_clicked(bool checked)
{
    ui.paperWidget->setVisible(checked);
}

void MeasurementViewBase::on_averagingButton_clicked(bool checked)
{
    ui.averagingButtonWidget->setVisible(checked);
}

void MeasurementViewBase::on_btnMeasurementConditions_clicked(bool checked)
{
    // This is the whole section that onUpdateIlluminationMode enables once conditions are known,
    // not measurementConditionWidget, which shows the calibration standard.
    ui.measurementCondWidget->setVisible(checked);
}
