/*
 * Runs the measurement page of the display and projector QA, keeping the instrument panel, the
 * patch preview and the Start button in line with the model and the measuring sequence. Showing
 * the page rereads settings, workflow and model, listens for the end of a run and attaches the
 * device panel; hiding it undoes this when leaving ends the run. Start gives the panel up before
 * the sequence begins, and onMeasurementsDone takes it back, redraws the patches and refreshes the
 * button. Patches and readings live in the model, so the preview shows a change there only after
 * drawPatchView has run again.
 */
#include "display/qa/pages/DisplayQAMeasurementView.h"

#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "display/pages/OculanDisplayMeasurementBase.h"
#include "display/qa/run/DisplayQAMeasurementModel.h"
#include "display/steps/FullScreenStackedWidget.h"

#include "CorvaneDevice.h"
#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"
#include "devices/OculanGen2DeviceController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/IdleInhibitor.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "services/Utilities.h"
#include "widgets/ColorChart.h"
#include "widgets/ColorSample.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Side of the square scene in scene units, not pixels. Cells are whole fractions of it, and the
// large span keeps the rounding loss small: 7 columns give cells of 1428 and leave 4 units unused.
constexpr int kPreviewSpan = 10000;
// Key under which a patch's reading is looked up for the preview; a patch without a reading under
// it is drawn with its target alone.
constexpr int kEmissive = 5;
// Wait before the preview is fitted a second time after the page is shown, when the layout has had
// time to settle.
constexpr int kResizeDelayMs = 500;
// Both spectrophotometer generations have been filed under this kind as well.
constexpr int kSecondOculanKind = 1;

// The widget comes back without a parent, so the caller has to put it into a layout that adopts
// it. Its own layout has no margins, so whatever is placed in it later fills it to the edge.
QWidget* hostWidget(const QString& name)
{
    auto* widget = new QWidget;
    widget->setObjectName(name);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return widget;
}

} // namespace

// Most widgets are made without a parent and are adopted by the layout they are added to. The
// chart gets the page as its parent instead, because a QGraphicsView does not take ownership of
// its scene.
DisplayQAMeasurementView::DisplayQAMeasurementView(DisplayQAMeasurementModel* model,
                                                   FullScreenStackedWidget* sequence, QWidget* parent)
    : SequenceMeasurementView(sequence), m_model(model), m_icon(new QLabel),
      m_title(new QLabel(tr("Default Measurement"))),
      m_instrumentButton(new QPushButton(tr("Measurement Instrument"))), m_instrumentWidget(new QWidget),
      m_statusHost(hostWidget(QStringLiteral("measurementStatusWidget"))),
      m_panelHost(hostWidget(QStringLiteral("deviceCalibrationPage"))), m_acceleratedRow(new QWidget),
      m_accelerated(new QCheckBox), m_recalibrate(new QPushButton(tr("Re-calibrate"))),
      m_start(new QPushButton(tr("Start Measurement Process..."))), m_gridStack(new QStackedWidget),
      m_gridPage(new QWidget), m_preview(new QGraphicsView), m_chart(new ColorChart(this))
{
    // The base class constructor is given only the sequence, so the parent is set here.
    setParent(parent);
    setObjectName(QStringLiteral("DisplayQAMeasurementView"));
    setStyleSheet(QStringLiteral("setuppage"));
    m_title->setObjectName(QStringLiteral("displayMeasurementTitleLabel"));
    m_title->setStyleSheet(QStringLiteral("headline"));
    m_start->setObjectName(QStringLiteral("btnStartMeasurement"));
    m_start->setStyleSheet(QStringLiteral("mac_btn_single"));
    m_recalibrate->setObjectName(QStringLiteral("btnRecalibrate"));
    m_recalibrate->setStyleSheet(QStringLiteral("mac_btn_single"));
    m_instrumentButton->setObjectName(QStringLiteral("instrumentButton"));
    m_instrumentButton->setStyleSheet(QStringLiteral("expandablebutton"));
    m_instrumentButton->setCheckable(true);
    m_instrumentButton->setChecked(true);
    m_instrumentButton->setIcon(QIcon(QStringLiteral(":/Expert close.png")));
    m_instrumentWidget->setObjectName(QStringLiteral("measurementInstrumentWidget"));
    m_accelerated->setObjectName(QStringLiteral("chbAcceleratedMode"));

    auto* acceleratedLayout = new QHBoxLayout(m_acceleratedRow);
    acceleratedLayout->setContentsMargins(0, 0, 0, 0);
    m_acceleratedRow->setObjectName(QStringLiteral("acceleratedModeWidget"));
    auto* acceleratedText = new QLabel(tr("Accelerated measurement mode:"));
    acceleratedText->setObjectName(QStringLiteral("lblAcceleratedMode"));
    acceleratedText->setWordWrap(true);
    acceleratedLayout->addWidget(acceleratedText, 1);
    acceleratedLayout->addWidget(m_accelerated);
    for (QWidget* widget : QList<QWidget*>{m_acceleratedRow, acceleratedText, m_accelerated})
        widget->setWhatsThis(QStringLiteral("acceleratedmeasurementmode"));
    // Hidden until showAcceleratedRowForInstrument or onDeviceOnline finds an instrument that
    // calls for the row.
    m_acceleratedRow->hide();

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(8, 4, 8, 4);
    m_icon->setObjectName(QStringLiteral("lblDisplayMeasurementIcon"));
    m_icon->setMaximumSize(25, 25);
    m_icon->setScaledContents(true);
    // Needed again in showEvent, since the workflow can change between two visits to the page.
    showWorkflowIcon();
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(m_icon);
    titleRow->addWidget(m_title, 1);
    leftLayout->addLayout(titleRow);
    leftLayout->addWidget(m_instrumentButton);
    auto* instrumentLayout = new QVBoxLayout(m_instrumentWidget);
    instrumentLayout->setContentsMargins(0, 0, 0, 0);
    instrumentLayout->addWidget(m_statusHost);
    instrumentLayout->addWidget(m_acceleratedRow);
    leftLayout->addWidget(m_instrumentWidget);
    leftLayout->addStretch();

    m_preview->setObjectName(QStringLiteral("_colorChartView"));
    m_preview->setScene(m_chart);
    m_preview->setInteractive(true);
    m_preview->setRenderHint(QPainter::Antialiasing);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumSize(40, 40);
    // A fixed scene rectangle keeps the square in place when the grid does not fill it; otherwise
    // Qt would derive the rectangle from the items and centre on those.
    m_chart->setSceneRect(0, 0, kPreviewSpan, kPreviewSpan);
    // The preview and the instrument's calibration panel share the place: the panel while the
    // instrument wants calibrating, the preview once it is calibrated.
    m_gridPage->setObjectName(QStringLiteral("ColorGridPage"));
    auto* gridLayout = new QVBoxLayout(m_gridPage);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(m_preview);
    m_gridStack->setObjectName(QStringLiteral("colorGridStackWidget"));
    m_gridStack->setStyleSheet(QStringLiteral("miniframe"));
    // The first widget added to a QStackedWidget becomes its current one, so the preview shows
    // until the instrument reports that it is not calibrated.
    m_gridStack->addWidget(m_gridPage);
    m_gridStack->addWidget(m_panelHost);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(8, 4, 8, 4);
    rightLayout->addWidget(m_gridStack, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_recalibrate);
    buttons->addWidget(m_start);
    rightLayout->addLayout(buttons);

    placeColumns(left, right);

    setHostWidgets(m_statusHost, m_panelHost, false);
    // The slots are connected by hand although their names follow Qt's automatic pattern and match
    // the object names. A call to connectSlotsByName on this page would connect them a second time
    // and run them twice for each click.
    connect(m_start, &QPushButton::clicked, this, &DisplayQAMeasurementView::on_btnStartMeasurement_clicked);
    connect(m_recalibrate, &QPushButton::clicked, this, &DisplayQAMeasurementView::on_btnRecalibrate_clicked);
    connect(m_instrumentButton, &QPushButton::clicked, this,
            &DisplayQAMeasurementView::on_instrumentButton_clicked);
    connect(m_accelerated, &QCheckBox::stateChanged, this,
            &DisplayQAMeasurementView::on_chbAcceleratedMode_stateChanged);
    connect(this, &BaseDisplayMeasurementView::sgPanelReplaced, this,
            &BaseDisplayMeasurementView::reattachDevicePanel);
}

// Covers a page destroyed during a run. Dropping m_keepAwake alone would leave the screen saver
// switched off, as its restoring is a separate call.
DisplayQAMeasurementView::~DisplayQAMeasurementView()
{
    releaseRunHolds();
}

// Asked afresh on each call, because one page serves both workflows: type 12 gives the projector's
// step and any other type the display's.
eWorkflowStep DisplayQAMeasurementView::step() const
{
    return int(WorkflowModel::workflowType()) == 12 ? eWorkflowStep::ProjectorQAMeasurement
                                                    : eWorkflowStep::DisplayQAMeasurement;
}

// The extra column makes the square of the column count larger than the patch count, so the rows
// fit as well, and it avoids a division by zero for an empty reference. With 50 patches the root
// is 7.07, giving 8 columns of 1250 units and 7 rows; with none there is one column of 10000.
QPair<int, int> DisplayQAMeasurementView::previewGrid(int patchCount)
{
    const int columns = int(std::sqrt(double(patchCount))) + 1;
    return {columns, kPreviewSpan / columns};
}

// Rebuilds the whole scene. A patch whose target colour is missing is logged but still gets a
// sample, so that a sample's place in the grid keeps matching its index in the reference.
void DisplayQAMeasurementView::drawPatchView()
{
    m_chart->clear();
    m_title->setText(m_model->settingsName().isEmpty() ? tr("Default Measurement") : m_model->settingsName());
    const KcCT::PatchList_t& reference = m_model->referencePatches();
    const KcCT::PatchList_t& measured = m_model->measuredPatches();
    // Readings are laid over the reference only while they belong to it, patch for patch.
    const bool overlay = !measured.isEmpty() && measured.size() == reference.size();
    const QPair<int, int> grid = previewGrid(reference.size());
    for (int i = 0; i < reference.size(); ++i) {
        KcCT::Patch patch;
        KcCT::ColorValue* target = nullptr;
        // The order of the two tests matters: target is still null when firstTargetColor fails,
        // and the short circuit keeps it from being dereferenced.
        if (!reference[i].firstTargetColor(target) || !patch.addTargetColor(*target)) {
            loggerForFile(Customization::mainLogFileName())
                ->error(
                    TINTORRA_LOG_LOCATION,
                    QStringLiteral("DisplayQAMeasurementView::drawPatchView(): Couldn't set target color %1.")
                        .arg(i));
        }
        KcCT::MeasuredColorValue* reading = nullptr;
        // The index is valid for the measured list only because overlay requires both lists to be
        // of equal length, so overlay has to be tested first.
        if (overlay && measured[i].measuredColor(kEmissive, reading)) {
            // The patch takes over the copy when it accepts it; a refused copy still belongs to
            // this function and is deleted below. The model's own reading is not handed over.
            auto* copy = new KcCT::MeasuredColorValue(*reading);
            if (!patch.addMeasuredColor(copy)) {
                delete copy;
                loggerForFile(Customization::mainLogFileName())
                    ->error(TINTORRA_LOG_LOCATION, QStringLiteral("DisplayQAMeasurementView::drawPatchView():"
                                                                  " Couldn't set emissive measured color %1.")
                                                       .arg(i));
            }
        }
        auto* sample = new ColorSample(patch, grid.second);
        // The remainder gives the column and the quotient the row, filling row by row. With 8
        // columns of 1250 units, patch 13 goes to column 5 of row 1, at x 6250 and y 1250.
        sample->setPos((i % grid.first) * grid.second, (i / grid.first) * grid.second);
        m_chart->addItem(sample);
    }
    resizeView();
}

// Counts scene items, child items included, so the result equals the number of patches as long as
// a ColorSample is a single item.
int DisplayQAMeasurementView::previewPatchCount() const
{
    return m_chart->items().size();
}

// Fits the full square rather than the items, so the scale does not depend on how many patches
// there are. The scale is worked out from the viewport's size at that moment and has to be renewed
// whenever that size changes.
void DisplayQAMeasurementView::resizeView()
{
    m_preview->fitInView(QRectF(0, 0, kPreviewSpan, kPreviewSpan), Qt::KeepAspectRatio);
}

void DisplayQAMeasurementView::resizeEvent(QResizeEvent* event)
{
    BaseDisplayMeasurementView::resizeEvent(event);
    resizeView();
}

// Goes by the instrument kind held in the settings, not by what is connected. Callers that need a
// device have to check for its controller as well.
bool DisplayQAMeasurementView::spectrophotometerIsDefault()
{
    const int kind = DeviceSettings::instance()->displayDeviceType();
    return kind == DeviceSettings::OculanKind || kind == kSecondOculanKind;
}

// True also guarantees that secondGenerationController() has just returned a controller, which
// onDeviceOnline relies on when it dereferences it.
bool DisplayQAMeasurementView::offersAcceleratedMode() const
{
    return spectrophotometerIsDefault() && OculanDisplayMeasurementBase::secondGenerationController();
}

// The row is offered with either generation of the spectrophotometer; only the second generation
// has the mode to switch, so the first's box changes nothing. A colorimeter never offers it.
void DisplayQAMeasurementView::showAcceleratedRowForInstrument()
{
    const int kind = DeviceSettings::instance()->displayDeviceType();
    if (kind == DeviceSettings::VistrelKind) {
        m_acceleratedRow->hide();
        return;
    }
    CorvaneDevice::OculanDeviceController* spectro = OculanDisplayMeasurementBase::oculanController();
    // The row is left as it is here, not hidden; with another kind of instrument onDeviceOnline
    // hides it.
    if (!spectrophotometerIsDefault() || !spectro)
        return;
    m_acceleratedRow->show();
    // When this changes the box, stateChanged runs on_chbAcceleratedMode_stateChanged at once,
    // which passes the mode to a second generation device and writes the same value back to the
    // model. The mode check follows it so that it sees the box's new state.
    m_accelerated->setChecked(m_model->fastMode());
    checkDeviceMode(spectro->mode(), !m_accelerated->isChecked());
}

// The projector workflows show the projector where the display workflows show their step's picture.
void DisplayQAMeasurementView::showWorkflowIcon()
{
    const int type = int(WorkflowModel::workflowType());
    m_icon->setPixmap(type == 2 || type == 12
                          ? QPixmap(QStringLiteral(":/ProjectorLarge.png"))
                          : QPixmap(Customization::instance()->workflowButtonImageFolder() +
                                    QStringLiteral("Display-Measurement-75x75.png")));
}

// Everything that may have changed while the page was hidden is read again here: instrument kind,
// workflow, patches and whether a run can start.
void DisplayQAMeasurementView::showEvent(QShowEvent* event)
{
    BaseDisplayMeasurementView::showEvent(event);
    // The colorimeter keeps its calibration itself; the others can be calibrated again.
    m_recalibrate->setVisible(DeviceSettings::instance()->displayDeviceType() != DeviceSettings::VistrelKind);
    showAcceleratedRowForInstrument();
    showWorkflowIcon();
    drawPatchView();
    // The page is the timer's context object, so the call is dropped if the page is destroyed
    // within the delay.
    QTimer::singleShot(kResizeDelayMs, this, [this] { resizeView(); });
    // A show can follow a hide that kept the run, and with it this connection. The unique
    // connection stops onMeasurementsDone from then running twice for one run.
    connect(sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone), this,
            &DisplayQAMeasurementView::onMeasurementsDone, Qt::UniqueConnection);
    attachDevicePanel();
    activate();
    refreshStartButton();
}

// A page left, or hidden with the main window as it closes, stops its run; a window minimised keeps it.
void DisplayQAMeasurementView::hideEvent(QHideEvent* event)
{
    // When the run is kept, panel and connections stay as they are. Otherwise the disconnect drops
    // every connection from the sequence to this page, whoever made it, so each has to be made
    // again at the next show, as showEvent does for its own.
    if (stopRunOnLeave(*event)) {
        disconnect(sequence(), nullptr, this, nullptr);
        detachDevicePanel();
        deactivate();
    }
    BaseDisplayMeasurementView::hideEvent(event);
}

// "Remeasure" only while the page holds readings of the chart it shows: a new QA, a new reference or
// a run that did not end leaves none.
void DisplayQAMeasurementView::refreshStartButton()
{
    m_start->setText(m_model->measuredPatches().isEmpty() ? tr("Start Measurement Process...")
                                                          : tr("Remeasure"));
    m_start->setEnabled(m_model->canStart());
}

// An empty string lets the user go on. The message takes its wording from the button itself, so
// the two stay the same when the label is changed or translated.
QString DisplayQAMeasurementView::forwardRefusal() const
{
    if (m_model->measuredPatches().isEmpty())
        return tr("Nothing has been measured in this QA yet: click \"%1\" to measure the QA patches before "
                  "going on to the report.")
            .arg(m_start->text());
    return QString();
}

// Unique connections allow a call for a panel that is already connected without doubling its
// slots.
void DisplayQAMeasurementView::connectPanelSignals(DeviceDisplayMeasurementBase* panel)
{
    connect(panel, &DeviceDisplayMeasurementBase::sgDeviceOnline, this,
            &DisplayQAMeasurementView::onDeviceOnline, Qt::UniqueConnection);
    connect(panel, &DeviceDisplayMeasurementBase::sgDeviceCalibrationChanged, this,
            &DisplayQAMeasurementView::onDeviceCalibrationChanged, Qt::UniqueConnection);
}

// The page lets go of the device panel before the sequence starts. The screen saver and sleep
// holds are taken before start() as well, so that a run ending at once still finds them to
// release.
void DisplayQAMeasurementView::on_btnStartMeasurement_clicked()
{
    detachDevicePanel();
    deactivate();
    Utilities::instance()->disableScreenSaver();
    m_keepAwake = std::make_unique<os::IdleInhibitor>(os::IdleInhibitor::Sleep);
    m_keepAwake->hold(tr("Measuring display QA patches"));
    sequence()->start();
}

// m_keepAwake doubles as the mark that holds are in place. A second call, such as the destructor's
// after a finished run, therefore does nothing and the screen saver is restored once per run.
void DisplayQAMeasurementView::releaseRunHolds()
{
    if (m_keepAwake) {
        Utilities::instance()->restoreScreenSaver();
        m_keepAwake.reset();
    }
}

// Runs for failed runs too, so that holds and panel are handed back either way. A failure also
// clears the step's green mark, and the button is refreshed last, from what the model then holds.
void DisplayQAMeasurementView::onMeasurementsDone(bool success)
{
    releaseRunHolds();
    drawPatchView();
    emit sgWorkflowStepSetGreen(step(), success);
    attachDevicePanel();
    activate();
    updateDeviceWidget();
    refreshStartButton();
}

// The file name is not used: the patches come from the model, which must already hold the new
// reference when this is called.
void DisplayQAMeasurementView::onReferenceFileSelected(const QString&)
{
    drawPatchView();
}

// The first generation keeps the row the page showed it with: it is a spectrophotometer too.
void DisplayQAMeasurementView::onDeviceOnline(bool)
{
    // The online flag is ignored, so going offline is handled like coming online and the settings
    // decide about the row.
    if (!spectrophotometerIsDefault()) {
        m_acceleratedRow->hide();
        return;
    }
    if (!offersAcceleratedMode())
        return;
    m_acceleratedRow->show();
    // The controller needs no null check here, because offersAcceleratedMode has just found it.
    checkDeviceMode(OculanDisplayMeasurementBase::secondGenerationController()->mode(),
                    !m_accelerated->isChecked());
}

// A page that is not current in the stack is not resized with it, so the preview has to be fitted
// again once it is back in front.
void DisplayQAMeasurementView::onDeviceCalibrationChanged(bool isCalibrated)
{
    m_gridStack->setCurrentWidget(isCalibrated ? m_gridPage : m_panelHost);
    if (isCalibrated)
        resizeView();
    refreshStartButton();
}

bool DisplayQAMeasurementView::showsCalibrationPanel() const
{
    return m_gridStack->currentWidget() == m_panelHost;
}

// The panel comes to the front at once, without waiting for the instrument to report itself
// uncalibrated; onDeviceCalibrationChanged brings the preview back afterwards.
void DisplayQAMeasurementView::on_btnRecalibrate_clicked()
{
    if (DeviceDisplayMeasurementBase* panel = measurementPanel())
        panel->requestCalibration();
    m_gridStack->setCurrentWidget(m_panelHost);
}

void DisplayQAMeasurementView::on_instrumentButton_clicked(bool checked)
{
    m_instrumentWidget->setVisible(checked);
    m_instrumentButton->setIcon(
        QIcon(checked ? QStringLiteral(":/Expert close.png") : QStringLiteral(":/Expert open.png")));
}

// The checkbox decides what the model stores, not the mode the device reports. The reported mode
// is only compared with the box through checkDeviceMode.
void DisplayQAMeasurementView::onDeviceModeChanged(QString deviceMode)
{
    if (offersAcceleratedMode()) {
        m_model->setFastMode(m_accelerated->isChecked());
        checkDeviceMode(deviceMode.toStdString(), !m_accelerated->isChecked());
    }
}

// Without a second generation controller neither device nor model changes. The box already holds
// its new state when this runs, so a mode report that arrives in reply is checked against the new
// choice.
void DisplayQAMeasurementView::on_chbAcceleratedMode_stateChanged(int state)
{
    CorvaneDevice::OculanGen2DeviceController* oculan =
        OculanDisplayMeasurementBase::secondGenerationController();
    if (!oculan)
        return;
    oculan->setAcceleratedMode(state == Qt::Checked);
    m_model->setFastMode(state == Qt::Checked);
}
