/*
 * Leads the page from a chosen display to editable sliders, one event at a time. A selection goes
 * to the workflow, a timer then starts the connection thread, and its finished signal leads to the
 * preset box, which stays disabled until the feature check succeeds. Choosing a preset makes the
 * workflow read the monitor, and the values it hands back fill the sliders. Questions are signals
 * with reference arguments, so the workflow has to answer before emit returns.
 */
#include "display/editor/AdvancedEditorView.h"

#include "ui_AdvancedEditorForm.h"

#include "display/controller/MonitorRequest.h"
#include "display/editor/AdvancedEditorWorkflow.h"
#include "services/Customization.h"
#include "widgets/OverrideCursor.h"

#include <QDebug>
#include <QTimer>

namespace {

constexpr int kAxes = 6;
constexpr unsigned char kDefaultValue = 50;
constexpr int kConnectionPage = 0;
constexpr int kLoadPage = 1;
constexpr int kTestImagePage = 2;
// Item data of the placeholder entry; loadPresetValues then shows the defaults and keeps the
// sliders locked.
constexpr int kNoPreset = -1;
const QSize kConnectionImageSize(468, 487);

const char* const kMessageHead = "<html><head></head><body><br/><table>";
const char* const kMessageRow = "<tr><td style=\"%1\">%2</td></tr>";
const char* const kMessageTail = "</table></body></html>";
const char* const kWarningCell = "padding-left:   20px; padding-right:  20px; padding-bottom:  3px; "
                                 "color:          rgb(255,128,0); font-weight:    bold; ";
const char* const kCentredBox = "<table><tr><td align=\"center\">%1</td></tr></table>";

AdvancedEditorWorkflow* editorWorkflow()
{
    return WorkFlow::currentAs<AdvancedEditorWorkflow>();
}

} // namespace

// m_defaults holds twelve values of 50, one per slider, and its size is also the length
// loadPresetValues demands of the workflow's answer.
AdvancedEditorView::AdvancedEditorView(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AdvancedEditorForm>()), m_defaults(2 * kAxes, kDefaultValue)
{
    // The pictures live in this static library, which nothing else would make the linker keep.
    Q_INIT_RESOURCE(advancededitor);
    m_connectionImage.load(QStringLiteral(":/Qavrin/USB-connect.png"));
    m_testImage.load(QStringLiteral(":/TestImageComposition.jpg"));
    m_ui->setupUi(this);
    // The position in this list is the only link between a slider and its axis: the handlers below
    // and setSliderValues both go by index.
    m_sliders = {m_ui->gssHueRed,         m_ui->gssHueGreen,          m_ui->gssHueBlue,
                 m_ui->gssHueCyan,        m_ui->gssHueMagenta,        m_ui->gssHueYellow,
                 m_ui->gssSaturationRed,  m_ui->gssSaturationGreen,   m_ui->gssSaturationBlue,
                 m_ui->gssSaturationCyan, m_ui->gssSaturationMagenta, m_ui->gssSaturationYellow};
    // Every step of a slider goes to the monitor at once.
    for (int i = 0; i < m_sliders.size(); ++i) {
        connect(m_sliders[i], &GlintStyleSliderWidget::dataChanged, this, [this, i](float value) {
            if (i < kAxes) {
                emit sgSetHue(i, value);
            } else {
                // Slider 8, saturation blue, is sent as colour 8 - 6 = 2.
                emit sgSetSaturation(i - kAxes, value);
            }
        });
    }
    m_ui->edConnectedDisplay->setReadOnly(true);
    m_ui->edConnectedDisplay_2->setReadOnly(true);
    m_ui->txtSelectedFileData->setReadOnly(true);
    m_ui->txtErrorHelp->setReadOnly(true);
}

AdvancedEditorView::~AdvancedEditorView()
{
    // The thread is a member, and Qt aborts the program when a QThread is destroyed while still
    // running.
    m_connectionThread.wait();
}

// A filled m_connections marks the page as connected, so showEvent and a display selection can
// both ask for the connection without a signal arriving twice.
void AdvancedEditorView::connectWorkflow(bool connectIt)
{
    AdvancedEditorWorkflow* workflow = editorWorkflow();
    if (!workflow) {
        return;
    }
    if (connectIt && m_connections.isEmpty()) {
        using W = AdvancedEditorWorkflow;
        m_connections = {
            connect(this, &AdvancedEditorView::sgSelectPreset, workflow, &W::onSelectPreset),
            connect(this, &AdvancedEditorView::sgSetHue, workflow, &W::onSetHue),
            connect(this, &AdvancedEditorView::sgSetSaturation, workflow, &W::onSetSaturation),
            connect(this, &AdvancedEditorView::sgSelectDisplay2, workflow, &W::onSelectDisplay),
            connect(this, &AdvancedEditorView::sgGetFeatureSupport, workflow, &W::onGetFeatureSupport),
            connect(this, &AdvancedEditorView::sgSetHueSaturation, workflow, &W::onSetHueSaturation),
            connect(this, &AdvancedEditorView::sgGetHueSaturation, workflow, &W::onGetHueSaturation),
            connect(this, &AdvancedEditorView::sgEditingDone, workflow, &W::onEditingDone),
            connect(&m_connectionThread, &DisplayControllerThread::sgConnectFinished, this,
                    &AdvancedEditorView::onConnectionFinished)};
    } else if (!connectIt) {
        for (const QMetaObject::Connection& connection : qAsConst(m_connections)) {
            disconnect(connection);
        }
        m_connections.clear();
    }
}

void AdvancedEditorView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    connectWorkflow(true);
    resetPage();
}

void AdvancedEditorView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    OverrideCursor wait(Qt::WaitCursor);
    // Has to come before the disconnect below, or the workflow would not hear it and the monitor's
    // own controls would not be enabled again.
    emit sgEditingDone();
    connectWorkflow(false);
}

void AdvancedEditorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_ui->lblConnectUsb->setPixmap(
        m_connectionImage.scaled(kConnectionImageSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The label gets its new size from the layout, so the test image is scaled a little later,
    // when that size can be read.
    QTimer::singleShot(50, this, &AdvancedEditorView::onResizeTestImage);
}

void AdvancedEditorView::onResizeTestImage()
{
    m_ui->lblTestImage->setPixmap(
        m_testImage.scaled(m_ui->lblTestImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Locks the controls and clears the texts but leaves the current page and the slider values alone.
// The preset box opens again in checkFeatureSupport, the sliders in loadPresetValues.
void AdvancedEditorView::resetPage()
{
    m_ui->connectErrorWidget->hide();
    m_ui->edSelectedDisplay->clear();
    m_ui->txtSelectedFileData->setHtml(QString());
    m_ui->cbxCalPreset->setEnabled(false);
    setEditingEnabled(false);
}

void AdvancedEditorView::setEditingEnabled(bool enabled)
{
    for (GlintStyleSliderWidget* slider : qAsConst(m_sliders)) {
        slider->setEnabled(enabled);
    }
    m_ui->btnSetDefaultValues->setEnabled(enabled);
    m_ui->btnEditingDone->setEnabled(enabled);
}

void AdvancedEditorView::showStatus(const QString& text)
{
    m_ui->connectErrorWidget->hide();
    m_ui->lblConnectingToDisplay->setText(text);
    m_ui->edSelectedDisplay->clear();
    m_ui->btnConnectRetry2->setText(tr("Connect"));
    m_ui->stackedWidget->setCurrentIndex(kConnectionPage);
}

QString AdvancedEditorView::displayLabel() const
{
    AdvancedEditorWorkflow* workflow = editorWorkflow();
    if (!workflow) {
        throw Exception(QStringLiteral("AdvancedEditorWorkflow error."));
    }
    DisplayInfo* display = nullptr;
    if (!workflow->selectedDisplay(display)) {
        throw Exception(QStringLiteral("No selected display."));
    }
    // The two-argument arg() fills both places in one pass, so a percent sign and digit inside a
    // display name is not taken for a place marker.
    return QStringLiteral("%1 [ %2 ]").arg(display->displayName, display->serialNumber);
}

void AdvancedEditorView::setSliderValues(const std::vector<unsigned char>& values)
{
    for (int i = 0; i < m_sliders.size() && std::size_t(i) < values.size(); ++i) {
        m_sliders[i]->setData(float(values[std::size_t(i)]));
    }
}

void AdvancedEditorView::on_displaySelectorWidget2_displaySelected(DisplayInfo di)
{
    // Qt shows children before their parent, so the selector can report a display before this
    // page's showEvent has connected the workflow.
    connectWorkflow(true);
    AdvancedEditorWorkflow* workflow = editorWorkflow();
    if (!workflow) {
        return;
    }
    // With a choice of displays the selector's own first pick does not connect; the user's does.
    if (workflow->isFirstDisplaySelection()) {
        // The flag lives in the workflow, so it outlasts hiding the page. With two displays the
        // first report ends at the prompt below and the second connects; a single display connects
        // at once.
        workflow->setFirstDisplaySelection(false);
        if (m_ui->displaySelectorWidget2->displayCount() > 1) {
            showStatus(tr("Select a display to load."));
            return;
        }
    }
    // The workflow must store the display first: the delayed slot reads it back through
    // displayLabel and fetches the controller that belongs to it.
    emit sgSelectDisplay2(di);
    QTimer::singleShot(300, this, &AdvancedEditorView::onConnectToSelectedDisplay);
}

void AdvancedEditorView::on_displaySelectorWidget2_noDisplaysFound()
{
    qDebug() << "No displays found.";
}

void AdvancedEditorView::on_btnConnectRetry2_clicked()
{
    onConnectToSelectedDisplay();
}

void AdvancedEditorView::onConnectToSelectedDisplay()
{
    // A request during a running attempt is dropped, so the controller is not exchanged while the
    // thread uses it.
    if (m_connectionThread.isRunning()) {
        return;
    }
    try {
        resetPage();
        showStatus(tr("Connecting to display:"));
        // Follows showStatus, which clears this field. It throws without a workflow or a display,
        // and then the thread is not started.
        m_ui->edSelectedDisplay->setText(displayLabel());
        m_connectionThread.setController(Customization::instance()->currentDisplayController());
        m_connectionThread.start(QThread::InheritPriority);
    } catch (const Exception& failure) {
        logRequestFailure(failure);
    }
}

void AdvancedEditorView::onConnectionFinished(bool success)
{
    qDebug() << "Connection finished " << success;
    if (!success) {
        m_ui->connectErrorWidget->show();
        m_ui->txtErrorHelp->setHtml(
            QString::fromLatin1(kCentredBox)
                .arg(Customization::instance()->connectionErrorText(m_connectionThread.connectStatus())));
        // The same button starts the next attempt, again for the display stored in the workflow;
        // showStatus gives it back its usual text.
        m_ui->btnConnectRetry2->setText(tr("Retry"));
        return;
    }
    fillPresets();
    m_ui->stackedWidget->setCurrentIndex(kLoadPage);
    try {
        const QString label = displayLabel();
        m_ui->edConnectedDisplay->setText(label);
        m_ui->edConnectedDisplay_2->setText(label);
        // The delay lets the event loop paint the load page before the monitor is asked.
        QTimer::singleShot(50, this, &AdvancedEditorView::checkFeatureSupport);
    } catch (const Exception& failure) {
        logRequestFailure(failure);
    }
}

void AdvancedEditorView::fillPresets()
{
    QComboBox* presets = m_ui->cbxCalPreset;
    // The entries are added once and kept for later connections, which only go back to the
    // placeholder. Setting the index in code does not emit activated, so no preset is loaded by
    // it.
    if (presets->count() == 0) {
        presets->addItem(tr("-- Select calibration preset --"), kNoPreset);
        presets->addItem(tr("Calibration 1"), 1);
        presets->addItem(tr("Calibration 2"), 2);
        if (Customization::instance()->offersThreeCalibrationPresets()) {
            presets->addItem(tr("Calibration 3"), 3);
        }
    }
    presets->setCurrentIndex(0);
}

void AdvancedEditorView::checkFeatureSupport()
{
    OverrideCursor wait(Qt::WaitCursor);
    bool supported = false;
    // The answer comes back in the local variable. If no workflow is connected it stays false, and
    // the page reports the feature as unsupported.
    emit sgGetFeatureSupport(supported);
    m_ui->txtSelectedFileData->setHtml(supported
                                           ? QString()
                                           : QString::fromLatin1(kMessageHead) +
                                                 QString::fromLatin1(kMessageRow)
                                                     .arg(QString::fromLatin1(kWarningCell),
                                                          tr("This display does not support this feature.")) +
                                                 QString::fromLatin1(kMessageTail));
    m_ui->cbxCalPreset->setEnabled(supported);
}

void AdvancedEditorView::on_cbxCalPreset_activated(int index)
{
    // The delayed slot reads the member when it runs, so two quick choices both end with the
    // preset chosen last.
    m_selectedPreset = m_ui->cbxCalPreset->itemData(index).toInt();
    QTimer::singleShot(100, this, &AdvancedEditorView::loadPresetValues);
}

void AdvancedEditorView::loadPresetValues()
{
    OverrideCursor wait(Qt::WaitCursor);
    std::vector<unsigned char> values = m_defaults;
    const bool editing = m_selectedPreset != kNoPreset;
    if (editing) {
        // The order matters: this makes the workflow read the preset's values from the monitor,
        // and sgGetHueSaturation below only copies what the workflow holds.
        emit sgSelectPreset(m_selectedPreset);
        values.clear();
        emit sgGetHueSaturation(values);
        // A monitor that never gave its values back shows the defaults.
        if (values.size() != m_defaults.size()) {
            values = m_defaults;
        }
    }
    setSliderValues(values);
    setEditingEnabled(editing);
    m_ui->stackedWidget->setCurrentIndex(kTestImagePage);
}

void AdvancedEditorView::on_btnHueControls_clicked(bool checked)
{
    m_ui->hueWidget->setVisible(checked);
}

void AdvancedEditorView::on_btnSaturationControls_clicked(bool checked)
{
    m_ui->saturationWidget->setVisible(checked);
}

void AdvancedEditorView::on_btnSetDefaultValues_clicked()
{
    OverrideCursor wait(Qt::WaitCursor);
    std::vector<unsigned char> values = m_defaults;
    // Returns after the workflow has gone through its commands; a full write with the default
    // pause takes at least 12 times 500 ms, six seconds. The sliders move to the defaults after
    // that.
    emit sgSetHueSaturation(values);
    setSliderValues(m_defaults);
}

void AdvancedEditorView::on_btnEditingDone_clicked()
{
    OverrideCursor wait(Qt::WaitCursor);
    emit sgEditingDone();
    // The sliders stay enabled; the button itself comes back when a preset is loaded.
    m_ui->btnEditingDone->setEnabled(false);
}
