/*
 * Runs the page in two states held in m_measuredState: at 0 an instrument panel waits for a
 * reading, at 1 the kept colour is turned into CMYK values and a ring of variations. Showing the
 * page, cancelling, remeasuring, a model update and a click on the ring all lead to onUpdateView,
 * which starts a measurement or refreshes the results. A reading comes through m_spotDelegate and
 * is stored in the model, from which the results are calculated once a source profile is chosen.
 * Sending hands name, printer address and CMYK texts to the upload object, which answers through
 * onUploadFinished.
 */
#include "clientprinter/SpotColorEditorMeasurementView.h"

#include "ui_SpotColorEditorMeasurementForm.h"

#include "assets/WorkspaceUtilities.h"
#include "clientprinter/SpotColorEditorModel.h"
#include "clientprinter/SpotColorRing.h"
#include "clientprinter/SpotColorUpload.h"
#include "clientprinter/SpotFlower.h"
#include "colour/YxyColorValue.h"
#include "devices/DeviceStatusControlBase.h"
#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "display/pages/DisplayMeasurementWidgetFactory.h"
#include "display/pages/MeasureMode.h"
#include "engine/QuarzelSDKWrapper.h"
#include "engine/QuarzelUtilities.h"
#include "os/NativeMessageBox.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "profilepages/ChromaticityWidget.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkflowModel.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QTimer>

namespace {

constexpr int kCmykPrinterProfiles = 8;
constexpr int kDeviceLinks = 256;
constexpr int kDisplayMeasurementStep = 19;
constexpr int kDisplayProfileStep = 20;
// Any kind the panel factory does not file under another family gives the spectrophotometer's
// panels; the spot colour is read in reflectance, which only the spectrophotometer does.
constexpr int kSpotInstrumentKind = 10;
constexpr int kNativeLuminance = 3;

// The numbers are compared with the model's whitePointSelection and must stay equal to its values.
// 5 has no name here: applyWhitePoint ignores it, while onDrawXyPlot would draw it from the stored
// x, y.
enum WhitePointSelection
{
    kDaylight = 0,
    kXy = 1,
    kUv = 2,
    kCieIlluminant = 3,
    kNativeWhite = 4,
    kMeasuredWhite = 6
};

// The coordinates are ordered Y, x, y, so (0.8, 0.31, 0.33) gives x 0.31 and y 0.33. On false both
// outputs keep the values they had.
bool yxyOf(const KcCT::MeasuredColorValue& measured, double& x, double& y)
{
    KcCT::ColorValue* value = nullptr;
    if (!measured.getColorValue(kKcColorSpaceYxy, value) || !value || value->coordinates().size() < 3)
        return false;
    x = value->coordinates().at(1);
    y = value->coordinates().at(2);
    return true;
}

// Deferred, since the panel may be the one whose signal is being handled.
void releasePanel(DeviceDisplayMeasurementBase* panel)
{
    // Laying out the status control gave it another parent than the panel, so it needs a deletion
    // of its own.
    if (QWidget* status = panel->statusControl())
        status->deleteLater();
    panel->deleteLater();
}

void clearLayout(QLayout* layout)
{
    // Taking an item moves the rest up, so index 0 is right until the layout is empty. The caller
    // owns a taken item, and the item does not own its widget, so both are deleted.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

SpotColorEditorMeasurementView::SpotColorEditorMeasurementView(SpotColorEditorModel* model, QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::SpotColorEditorMeasurementForm>()), m_model(model),
      m_upload(new SpotColorUpload(this))
{
    // What the page keeps is the colour, never a measurement file.
    m_spotDelegate.saveAllowed = false;
    // Besides building the widgets, this connects the private on_..._... slots to the form's
    // objects by name; renaming a slot or its widget breaks that link.
    m_form->setupUi(this);
    initializePrinterComboBox();
    m_form->displayProfileOptionsTitleLabel->setText(tr("Spot Color Editor"));
    m_form->deviceStatusForLuminance->hide();
    m_form->lblDisplayProfileOptionsIcon->setPixmap(QPixmap(QStringLiteral(":/SpotColor_icon.png")));
    connect(m_model, &SpotColorEditorModel::sgWorkflowChanged, this,
            &SpotColorEditorMeasurementView::onWorkflowChanged);
    connect(m_model, &SpotColorEditorModel::sgUpdateView, this,
            &SpotColorEditorMeasurementView::onUpdateView);
    setObjectName(QStringLiteral("_SpotColorEditorMeasurementView"));
    // Read once, at construction; onCancelled writes this value back into the model.
    m_luminanceSnapshot = m_model->luminanceSelection();
    connect(&m_spotDelegate, &DisplayPatchMeasureDelegate::sgKeepMeasurement, this,
            &SpotColorEditorMeasurementView::onSpotMeasurement);
    // Connected by hand, since the button's object name does not match the method's name.
    connect(m_form->btnSetToPrinter, &QPushButton::clicked, this,
            &SpotColorEditorMeasurementView::on_btnSendColor_clicked);
    connect(m_upload, &SpotColorUpload::sgFinished, this, &SpotColorEditorMeasurementView::onUploadFinished);
    // textEdited is emitted for typing only, so clearing the field from code does not count as
    // unsaved work.
    connect(m_form->spotColorNameEdit, &QLineEdit::textEdited, this, [this] { m_unsavedWork = true; });
}

// The panel was given a pointer to m_spotDelegate. Members are destroyed before the base class
// deletes the child widgets, so the panel has to go here, while the delegate still exists. The
// status control is asked from the panel and therefore goes first.
SpotColorEditorMeasurementView::~SpotColorEditorMeasurementView()
{
    if (!m_panel)
        return;
    delete m_panel->statusControl();
    delete m_panel;
}

void SpotColorEditorMeasurementView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_form->chromaticityWidget->refresh();
}

// The panel left behind is hidden with the page: shown again with it, its show (which paints its
// pictures at once) would run the event loop inside the page's show, and the next show replaces it.
void SpotColorEditorMeasurementView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!m_panel)
        return;
    m_panel->detachDevice();
    m_panel->hide();
}

void SpotColorEditorMeasurementView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_form->displayProfileOptionsTitleLabel->setText(tr("Spot Color Editor"));
    m_form->chromaticityWidget->setLabelsVisible(Customization::instance()->showsChromaticityLabels());
    // Each show starts a new colour: the fields, the profile choice, the measured state and the
    // unsaved mark are all reset before onUpdateView runs, so that it takes the measuring branch.
    for (QLineEdit* field : {m_form->cmykCEdit, m_form->cmykMEdit, m_form->cmykYEdit, m_form->cmykKEdit,
                             m_form->spotColorNameEdit})
        field->clear();
    fillSourceProfiles();
    m_form->chromaticityWidget->refresh();
    // Takes back one level of a busy cursor set before the page appeared; without one it does
    // nothing.
    QGuiApplication::restoreOverrideCursor();
    m_measuredState = 0;
    m_unsavedWork = false;
    m_inShow = true;
    onUpdateView();
    m_inShow = false;
}

// Only printers with an address are offered. With none left the whole choice is hidden and
// m_printerAddress is not set.
void SpotColorEditorMeasurementView::initializePrinterComboBox()
{
    m_clientPrinters = PrinterListUtil::getInstance()->getClientPrinters();
    m_form->cbPrinter->clear();
    for (auto it = m_clientPrinters.cbegin(); it != m_clientPrinters.cend(); ++it) {
        if (!it.value().ipAddress.isEmpty())
            m_form->cbPrinter->addItem(it.key());
    }
    if (m_form->cbPrinter->count() == 0) {
        m_form->pushButton->hide();
        m_form->cbPrinter->hide();
        // A caption without its choice would ask for what cannot be given.
        m_form->lblPrinter->hide();
        return;
    }
    m_form->cbPrinter->setCurrentIndex(0);
    // Selecting an entry from code does not emit activated, so the first printer's address is
    // stored here and not by on_cbPrinter_activated.
    m_printerAddress = m_clientPrinters.value(m_form->cbPrinter->currentText()).ipAddress;
}

void SpotColorEditorMeasurementView::on_cbPrinter_activated(const QString& printerName)
{
    m_printerAddress = m_clientPrinters.value(printerName).ipAddress;
}

// Adds to m_profileFiles without clearing it, so that fillSourceProfiles can gather several kinds
// by calling this once for each.
void SpotColorEditorMeasurementView::collectSourceProfiles(int kind)
{
    const QString system = WorkspaceUtilities::systemProfilesFolder();
    WorkspaceUtilities::iccProfileFiles(system, {kind}, m_profileFiles, true, true);
    for (const QString& hotFolder : WorkflowSettings::instance()->hotFolders()) {
        const QString folder = QDir::toNativeSeparators(hotFolder);
        // Hot folders inside the system folder were already covered by the search above. Both
        // spellings of the system path are tried because the hot folder has native separators: on
        // Windows "C:\color\a" does not contain "C:/color" but does contain "C:\color".
        if (folder == tr("None") || folder.contains(system, Qt::CaseInsensitive) ||
            folder.contains(QDir::toNativeSeparators(system), Qt::CaseInsensitive))
            continue;
        WorkspaceUtilities::iccProfileFiles(folder, {kind}, m_profileFiles, false, false);
    }
}

// Rebuilds the list and forgets the chosen path, so neither CMYK values nor variations are
// calculated until the user picks a profile again.
void SpotColorEditorMeasurementView::fillSourceProfiles()
{
    m_form->cbSourceProfiles->clear();
    m_profileFiles.clear();
    collectSourceProfiles(kCmykPrinterProfiles);
    collectSourceProfiles(kDeviceLinks);
    for (auto it = m_profileFiles.cbegin(); it != m_profileFiles.cend(); ++it)
        m_form->cbSourceProfiles->addItem(it.value().fileName(),
                                          QDir::toNativeSeparators(it.value().canonicalFilePath()));
    const int found = m_profileFiles.size();
    m_form->cbSourceProfiles->setEnabled(found > 0);
    const QString heading =
        found == 0 ? tr("No profiles found.") : tr("Select a Profile (%1 found)...").arg(found);
    if (found > 0)
        Utilities::highlightWidget(m_form->cbSourceProfiles);
    // The heading goes in front after the profiles are added: with 3 found it is entry 0 and the
    // profiles are 1 to 3. Its empty data marks it as no profile.
    m_form->cbSourceProfiles->insertItem(0, heading, QString());
    // The first profile added to the empty box became current and moved to index 1 with the
    // insertion, so the heading must be selected explicitly.
    m_form->cbSourceProfiles->setCurrentIndex(0);
    m_sourceProfilePath.clear();
    m_form->label->show();
}

// Index 0 is the heading and is ignored. The path is taken over only if the profile passes the
// check for the current workflow.
void SpotColorEditorMeasurementView::on_cbSourceProfiles_activated(int index)
{
    if (index <= 0)
        return;
    const QString path = m_form->cbSourceProfiles->itemData(index).toString();
    if (!path.isEmpty() && QuarzelSDKWrapper::instance()->checkProfileForWorkflow(
                               path, true, toInt(WorkflowModel::workflowType()))) {
        m_sourceProfileIndex = index;
        m_sourceProfilePath = path;
        // The request to choose a profile is met.
        m_form->label->hide();
        return;
    }
    // A refused profile leaves m_sourceProfilePath alone, and the box returns to the index
    // remembered from the last accepted choice.
    m_form->cbSourceProfiles->setCurrentIndex(m_sourceProfileIndex);
}

// While no colour is kept, each call replaces the panel and starts the measurement anew;
// afterwards it only recalculates the results. The progress signal is sent as false first, and
// startSpotMeasurement raises it again when a measurement begins.
void SpotColorEditorMeasurementView::onUpdateView()
{
    emit sgMeasurementInProgress(false);
    applyWhitePoint();
    if (m_measuredState == 0) {
        m_form->deviceStatusForLuminance->setVisible(m_form->instrumentButton->isChecked());
        m_form->deviceStackedWidget->setCurrentWidget(m_form->devicePage);
        beginMeasurement();
        return;
    }
    updateSpotColorData();
    updateSpotFlower();
}

// The panel's show runs the event loop so that its pictures are painted at once. Inside this
// page's own show that loop would paint the window while the page is still being laid out and styled,
// so a measurement asked during the show starts once the show has returned; a page hidden or measured
// by then starts none.
void SpotColorEditorMeasurementView::beginMeasurement()
{
    // The mode travels as its display name; on_cbLumMeasureModes_activated looks the key up again
    // from that name.
    const QString mode = DisplayProfileOptionsInfo::measurementSourceNames().first();
    if (!m_inShow) {
        on_cbLumMeasureModes_activated(mode);
        return;
    }
    // One queued start is enough, however many updates arrive during the show.
    if (m_startPending)
        return;
    m_startPending = true;
    QMetaObject::invokeMethod(
        this,
        [this, mode] {
            // Cleared before the test, so that a start skipped for a hidden page does not block
            // the next request.
            m_startPending = false;
            if (isVisible() && m_measuredState == 0)
                on_cbLumMeasureModes_activated(mode);
        },
        Qt::QueuedConnection);
}

// The display options' white point is stored once more in the form the diagram draws.
void SpotColorEditorMeasurementView::applyWhitePoint()
{
    switch (m_model->whitePointSelection()) {
    case kDaylight:
        onSetWhitePointTemp(m_model->colorTemp());
        break;
    case kXy:
        onSetWhitePointXy(m_model->whiteXy());
        break;
    case kUv:
        onSetWhitePointuv(m_model->whiteUv());
        break;
    case kCieIlluminant:
        onSetWhitePointCIEIlluminant(m_model->whitePointCIEIlluminant());
        break;
    // Native and measured whites have nothing to convert, so nothing is stored or redrawn for them
    // here.
    default:
        break;
    }
}

// A daylight white is kept as its x, y, which turns the selection into xy.
void SpotColorEditorMeasurementView::onSetWhitePointTemp(int colorTemp)
{
    const QList<double> xy = QuarzelUtilities::convertColorTempTo_xy(colorTemp);
    // A conversion without two values leaves the stored white as it is; the diagram is redrawn
    // either way.
    if (xy.size() >= 2)
        m_model->setWhiteXy(xy.at(0), xy.at(1));
    onDrawXyPlot();
}

// whiteXy is (Y, x, y); Y is stored as 1 again.
void SpotColorEditorMeasurementView::onSetWhitePointXy(QList<double> whiteXy)
{
    if (whiteXy.size() >= 3)
        m_model->setWhiteXy(whiteXy.at(1), whiteXy.at(2));
    onDrawXyPlot();
}

// The argument is not used: the diagram takes its white from the model's whiteXy.
void SpotColorEditorMeasurementView::onSetWhitePointuv(QList<double>)
{
    onDrawXyPlot();
}

void SpotColorEditorMeasurementView::onSetWhitePointCIEIlluminant(int whitepointCIE)
{
    m_model->setWhitePointCIEIlluminant(whitepointCIE);
    onDrawXyPlot();
}

double SpotColorEditorMeasurementView::spotFlowerStep() const
{
    return SpotFlower::step(m_model->spotLab());
}

// Draws from the model alone, so callers must store a new white before calling. A luminance given
// in lux is passed along with its cd value; without lux the cd value stands alone.
void SpotColorEditorMeasurementView::onDrawXyPlot()
{
    ChromaticityWidget* chart = m_form->chromaticityWidget;
    if (m_model->luminanceSelection() == kNativeLuminance)
        chart->setNativeLuminance();
    else if (m_model->luminanceLux() > 0)
        chart->setLuminance(m_model->luminanceLux(), m_model->luminanceCd());
    else
        chart->setLuminance(m_model->luminanceCd());
    // The native white has no coordinates in the model and is handed to the chart as -1, -1.
    double x = -1.0;
    double y = -1.0;
    const int selection = m_model->whitePointSelection();
    if (selection == kMeasuredWhite) {
        // Without a usable white the method ends before the refresh, so the marker set earlier is
        // not replaced.
        if (!yxyOf(m_model->whiteMeasurement(), x, y))
            return;
    } else if (selection != kNativeWhite) {
        const QList<double> white = m_model->whiteXy();
        if (white.size() < 3)
            return;
        x = white.at(1);
        y = white.at(2);
    }
    chart->setWhitePoint(x, y, Qt::black);
    chart->refresh();
}

void SpotColorEditorMeasurementView::on_cbLumMeasureModes_activated(const QString& modeSelected)
{
    m_model->setLuminanceMeasureMode(DisplayProfileOptionsInfo::measurementSourceNames().key(modeSelected));
    startSpotMeasurement();
}

// Always works with a fresh panel: the old one is dropped first, which also frees the cancel flag
// for the new connection.
void SpotColorEditorMeasurementView::startSpotMeasurement()
{
    emit sgMeasurementInProgress(true);
    m_form->deviceStackedWidget->setCurrentWidget(m_form->devicePage);
    dropPanel();
    m_panel = createDisplayMeasurementWidget(&m_spotDelegate, kSpotInstrumentKind, eMeasureSpotColor);
    if (!m_panel)
        return;
    connectPanelCancel();
    m_form->devicePage->layout()->addWidget(m_panel);
    QWidget* status = m_panel->statusControl();
    // The status control is placed outside the panel, in the area that the instrument button shows
    // and hides.
    if (status) {
        m_form->deviceStatusForLuminance->layout()->addWidget(status);
        status->show();
    }
    m_panel->preparePanel();
    m_panel->attachDevice();
    // The show comes last because it runs the event loop: a cancel or a reading can arrive during
    // it, so connection, layout and device must be ready by then.
    m_panel->show();
}

void SpotColorEditorMeasurementView::dropPanel()
{
    if (!m_panel)
        return;
    m_form->devicePage->layout()->removeWidget(m_panel);
    m_panel->hide();
    if (QWidget* status = m_panel->statusControl()) {
        m_form->deviceStatusForLuminance->layout()->removeWidget(status);
        status->hide();
    }
    // Must run while m_panel is still set. The deletion is deferred, so without the disconnect a
    // late cancel from the old panel could still reach this page.
    disconnectPanelCancel();
    m_panel->detachDevice();
    releasePanel(m_panel);
    m_panel = nullptr;
}

// Qt adds a further connection for each connect call, and onCancelled would then run once for
// each. The flag belongs to the current panel and keeps it at one.
void SpotColorEditorMeasurementView::connectPanelCancel()
{
    if (m_cancelConnected)
        return;
    connect(m_panel, &DeviceDisplayMeasurementBase::sgCancelled, this,
            &SpotColorEditorMeasurementView::onCancelled);
    m_cancelConnected = true;
}

void SpotColorEditorMeasurementView::disconnectPanelCancel()
{
    if (!m_cancelConnected)
        return;
    if (m_panel)
        disconnect(m_panel, &DeviceDisplayMeasurementBase::sgCancelled, this,
                   &SpotColorEditorMeasurementView::onCancelled);
    m_cancelConnected = false;
}

// The panel is replaced once its Cancel has returned: the new panel's first show runs the event
// loop, which would otherwise free the cancelled panel in the middle of its own handler. The new
// panel stays connected; the cancelled one was disconnected when it was dropped.
void SpotColorEditorMeasurementView::onCancelled(bool)
{
    m_measuredState = 0;
    m_model->setLuminanceSelection(m_luminanceSnapshot);
    QTimer::singleShot(0, this, [this] {
        // The state is tested again because a reading may have been kept before the timer fired;
        // it must not be thrown away by a new start.
        if (m_measuredState == 0)
            onUpdateView();
    });
}

// Stores the reading and moves the page to state 1. The results are not drawn here; the next
// onUpdateView does that.
void SpotColorEditorMeasurementView::onSpotMeasurement(KcCT::MeasuredColorValue& pmd)
{
    m_measuredState = 1;
    m_unsavedWork = true;
    m_model->setSpotMeasurement(pmd);
    resetDisplayMeasurementInfo();
    // With a colour kept, a cancel from this panel must no longer set the state back to 0.
    disconnectPanelCancel();
}

// Only the state is reset. The old colour stays in the model until a new reading replaces it, and
// the unsaved mark is kept.
void SpotColorEditorMeasurementView::on_btnRemeasureSpot_clicked()
{
    m_measuredState = 0;
    onUpdateView();
}

// A new spot colour or workflow makes the earlier display results void, so the model drops them
// and the display measurement and profile steps lose their green mark.
void SpotColorEditorMeasurementView::resetDisplayMeasurementInfo()
{
    m_model->resetDisplayMeasurementInfo();
    emit sgWorkflowStepSetGreen(eWorkflowStep(kDisplayMeasurementStep), false);
    emit sgWorkflowStepSetGreen(eWorkflowStep(kDisplayProfileStep), false);
}

// Drops the panel without starting another; the measurement starts with the next onUpdateView.
void SpotColorEditorMeasurementView::onWorkflowChanged(eWorkflowType)
{
    m_measuredState = 0;
    m_unsavedWork = false;
    dropPanel();
    resetDisplayMeasurementInfo();
}

// Converts the model's Lab colour through the chosen profile. Without a profile, or when the
// conversion fails, the fields keep their present text.
void SpotColorEditorMeasurementView::updateSpotColorData()
{
    if (m_sourceProfilePath.isEmpty())
        return;
    KcCT::LabColorValue lab(m_model->spotLab());
    QVector<double> device;
    // The first four values are read as C, M, Y and K, so a profile giving fewer is turned down
    // before the loop indexes them.
    if (!lab.convertToDeviceCoordinates(m_sourceProfilePath, device) || device.size() < 4) {
        qDebug() << "didn't get CMYK values";
        return;
    }
    const QList<QLineEdit*> fields{m_form->cmykCEdit, m_form->cmykMEdit, m_form->cmykYEdit,
                                   m_form->cmykKEdit};
    // Two decimals are kept, so 45.678 becomes "45.68"; this rounded text is also what is sent to
    // the printer.
    for (int i = 0; i < 4; ++i)
        fields[i]->setText(QString::number(device[i], 'f', 2));
}

// Without a profile the device page stays in front. Otherwise the old ring is removed before the
// step is known, so a step of 0 leaves the flower page empty.
void SpotColorEditorMeasurementView::updateSpotFlower()
{
    if (m_sourceProfilePath.isEmpty())
        return;
    m_form->deviceStackedWidget->setCurrentWidget(m_form->spotFlowerPage);
    QLayout* layout = m_form->spotFlowerWidget->layout();
    clearLayout(layout);
    const double step = spotFlowerStep();
    if (step == 0.0)
        return;
    m_flower = SpotFlower::variations(m_model->spotLab(), step);
    QList<QColor> colours;
    // The colours keep the order of m_flower, because onSpotClicked uses the clicked index to find
    // the Lab value there.
    for (KcCT::LabColorValue& entry : m_flower)
        colours << entry.displayRGB(-1);
    auto* ring = new SpotColorRing(colours, m_form->spotFlowerWidget);
    connect(ring, &SpotColorRing::wasClicked, this, &SpotColorEditorMeasurementView::onSpotClicked);
    layout->addWidget(ring);
    layout->setAlignment(ring, Qt::AlignCenter);
}

// The picked variation becomes the spot colour, and the update in state 1 reads its CMYK values
// and builds a new ring around it. An index outside the present flower is ignored.
void SpotColorEditorMeasurementView::onSpotClicked(int index)
{
    if (index < 0 || index >= m_flower.size())
        return;
    m_model->setSpotLab(m_flower.at(index));
    m_unsavedWork = true;
    onUpdateView();
}

void SpotColorEditorMeasurementView::on_instrumentButton_clicked(bool checked)
{
    // onUpdateView sets the same visibility from the button's checked state whenever it starts a
    // measurement.
    m_form->deviceStatusForLuminance->setVisible(checked);
    m_form->instrumentButton->setIcon(
        QIcon(checked ? QStringLiteral(":/Expert open.png") : QStringLiteral(":/Expert close.png")));
}

void SpotColorEditorMeasurementView::on_spotColorAdjustment_clicked(bool checked)
{
    m_form->spotColorLayout->setVisible(checked);
    m_form->spotColorAdjustment->setIcon(
        QIcon(checked ? QStringLiteral(":/Expert open.png") : QStringLiteral(":/Expert close.png")));
}

// The CMYK values are sent as the texts in the fields, so what the user sees there is what goes
// out. Progress is raised only when the upload has started, since only then does onUploadFinished
// lower it.
void SpotColorEditorMeasurementView::on_btnSendColor_clicked()
{
    const QString name = m_form->spotColorNameEdit->text();
    const QStringList values{m_form->cmykCEdit->text(), m_form->cmykMEdit->text(), m_form->cmykYEdit->text(),
                             m_form->cmykKEdit->text()};
    switch (m_upload->start(name, m_printerAddress, values)) {
    case SpotColorUpload::Start::Started:
        emit sgMeasurementInProgress(true);
        break;
    case SpotColorUpload::Start::UnsafeName:
        os::NativeMessageBox::warning(
            this, QCoreApplication::applicationName(),
            tr("A spot colour name may hold up to 60 letters, digits, blanks and the characters . _ - + ,"));
        break;
    // These two results end the request without a message, and the unsaved mark stays as it was.
    case SpotColorUpload::Start::NotNumbers:
    case SpotColorUpload::Start::NothingToSend:
        break;
    }
}

// Progress is lowered first, for every result. A declined upload then ends without a message and
// leaves the unsaved mark alone.
void SpotColorEditorMeasurementView::onUploadFinished(bool uploaded, bool declined)
{
    emit sgMeasurementInProgress(false);
    if (declined)
        return;
    const QString name = m_form->spotColorNameEdit->text();
    // Success clears the mark; a failure keeps it as it was and does not set it by itself.
    m_unsavedWork = m_unsavedWork && !uploaded;
    if (uploaded)
        os::NativeMessageBox::information(this, QCoreApplication::applicationName(),
                                          tr("Successfully uploaded %1!").arg(name));
    else
        os::NativeMessageBox::warning(this, QCoreApplication::applicationName(),
                                      tr("Failed to upload %1.").arg(name));
}
