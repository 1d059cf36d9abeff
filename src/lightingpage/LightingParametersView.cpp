/*
 * Shows the shared light as a curve with controls for its source, and passes the user's choices on
 * to the model. The model answers a change with sgUpdateView, and onUpdateView() then rebuilds
 * lists, curve and left-hand page from the model's state, so handlers seldom set widgets
 * themselves. New ambient measurements go through a device panel that is connected only while the
 * page is visible and attached to the instrument only during a measurement. Dropped and imported
 * lighting files and profiles meet in showLoadResult(), which sets the title or warns the user.
 */
#include "lightingpage/LightingParametersView.h"

#include "ui_LightingParametersForm.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/MeasuredColorValue.h"
#include "devices/DeviceStatusControlBase.h"
#include "display/pages/OculanIlluminant.h"
#include "engine/QuarzelSDKWrapper.h"
#include "lightingpage/LightingParametersModel.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "profilepages/SpectralCurvePlot.h"
#include "records/lighting/LightingInfo.h"
#include "services/Customization.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardItemModel>
#include <QUrl>

namespace {

constexpr int kSpectralColorSpace = 12;
constexpr int kAmbientCondition = 4;
// Holds the source's key in each entry of the type list. The entry also sits in the row of the
// same number, which selectSourceRow() depends on.
constexpr int kSourceKeyRole = Qt::UserRole + 1;
const QString kLightingSuffix = QStringLiteral(".lxf");

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

// The form has to be set up first, then the plot made, because initControls() uses both. The setup
// also joins the on_widget_signal handlers by name, so renaming a form widget or its handler
// breaks the link without a compile error.
LightingParametersView::LightingParametersView(LightingParametersModel* model, QWidget* parent, int plotType)
    : QWidget(parent), m_form(std::make_unique<Ui::LightingParametersForm>()), m_model(model),
      m_titleString(tr("Default Lighting"))
{
    m_form->setupUi(this);
    m_plot = new SpectralCurvePlot(this);
    setObjectName(QStringLiteral("_lightingParametersView"));
    setAcceptDrops(true);
    initControls(plotType);
    m_form->_reflectionContainerWidget->setWidget(m_plot);
    m_form->illuminantStackedWidget->setCurrentWidget(m_form->illuminantCurvePage);
    connect(m_model, &LightingParametersModel::sgUpdateView, this, &LightingParametersView::onUpdateView);
}

LightingParametersView::~LightingParametersView()
{
    // A page that never took a measurement has no panel and nothing to release.
    if (!m_panel)
        return;
    m_panel->detachDevice();
    // The status control lives in the page's layout, apart from the panel that owns it.
    delete m_panel->statusControl();
}

// The panel is made on the first ambient measurement: most sessions never take one, and an instrument
// panel costs its pictures and its status control.
OculanIlluminant* LightingParametersView::illuminantPanel()
{
    if (m_panel)
        return m_panel;
    m_panel = new OculanIlluminant;
    // The layout gives the panel its parent, and the status control goes to a different page of
    // the form in the same way.
    m_form->devicePage->layout()->addWidget(m_panel);
    if (QWidget* status = m_panel->statusControl())
        m_form->deviceStatusPageLayout->addWidget(status);
    // On a hidden page the connection waits for showEvent().
    if (isVisible())
        connectPanel();
    return m_panel;
}

void LightingParametersView::initControls(int plotType)
{
    m_plot->setGradientBackground(true);
    m_plot->setPlotType(plotType, false);
    m_form->_reflectionContainerWidget->updateReflection();
    // CIE daylight is defined from 4000 K up: a cooler temperature would name
    // a light that neither the page nor a profile build can make.
    m_form->colorTempTss->setLowerLimit(4000);
    m_form->colorTempTss->setUpperLimit(9500);
    m_form->colorTempTss->setData(5000);
    m_form->cbCieIlluminants->clear();
    const auto& lights = m_model->standardIlluminants();
    // Each entry carries its illuminant type as data, so the type is found again without relying
    // on the name or position.
    for (auto it = lights.cbegin(); it != lights.cend(); ++it)
        m_form->cbCieIlluminants->addItem(it.value().name(), it.key());
    m_typeItemModel = new QStandardItemModel(this);
    const QMap<int, QString> sources = IlluminantTables::illuminantSourceNames();
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        // There is nothing to choose here until a spectrum was measured; onUpdateView() adds this
        // entry when the model has one.
        if (it.key() == FromMeasurementSource)
            continue;
        auto* item = new QStandardItem(it.value());
        item->setData(it.key(), kSourceKeyRole);
        m_typeItemModel->setItem(it.key(), item);
    }
    m_form->cbIlluminantType->setModel(m_typeItemModel);
    // No source is selected until the first refresh reads the real one from the model.
    m_form->cbIlluminantType->setCurrentIndex(-1);
}

void LightingParametersView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_form->label_4->setVisible(WorkflowModel::workflowType() != eWorkflowType::PrinterProfileEasy);
    // The light may have changed while the page was hidden, so the controls are filled again each
    // time it appears.
    onUpdateView();
    updateCurveAreaWidth();
    connectPanel();
}

void LightingParametersView::hideEvent(QHideEvent* event)
{
    // Disconnecting comes first, so that nothing the panel sends while it is being detached
    // reaches this page.
    disconnectPanel();
    stopAmbientMeasurement();
    QWidget::hideEvent(event);
}

// The panel's results reach the page only while it is shown, so a measurement taken for another page
// never changes this page's light.
void LightingParametersView::connectPanel()
{
    // Qt would deliver a signal twice if it were connected twice. Both illuminantPanel() and
    // showEvent() can come here for the same panel, so the flag lets only the first one through.
    if (m_panelConnected || !m_panel)
        return;
    connect(m_panel, &DeviceDisplayMeasurementBase::sgSavedMeasurements, this,
            &LightingParametersView::onSavedMeasurements);
    // onDone() has two forms, one with a measurement and one for cancelling; qOverload picks the
    // one that fits the signal.
    connect(m_panel, &DeviceDisplayMeasurementBase::sgMeasurementKept, this,
            qOverload<KcCT::MeasuredColorValue, bool>(&LightingParametersView::onDone));
    connect(m_panel, &DeviceDisplayMeasurementBase::sgCancelled, this,
            qOverload<bool>(&LightingParametersView::onDone));
    m_panelConnected = true;
}

void LightingParametersView::disconnectPanel()
{
    if (!m_panelConnected)
        return;
    // Drops every connection from the panel to this page at once, so a connection added in
    // connectPanel() needs no counterpart here.
    m_panel->disconnect(this);
    m_panelConnected = false;
}

// The panel steers the spectrophotometer only from the choice of a new measurement to its end.
void LightingParametersView::startAmbientMeasurement()
{
    showLeftPage(m_form->deviceStatusPage);
    m_form->illuminantStackedWidget->setCurrentWidget(m_form->devicePage);
    // This call makes the panel if need be, so m_panel can be used directly on the next line.
    illuminantPanel()->preparePanel();
    m_panel->attachDevice();
    emit sgMeasurementInProgress(true);
}

// Also runs when no measurement was started, as in hideEvent(); then it merely brings back the
// curve.
void LightingParametersView::stopAmbientMeasurement()
{
    m_form->illuminantStackedWidget->setCurrentWidget(m_form->illuminantCurvePage);
    if (m_panel)
        m_panel->detachDevice();
}

void LightingParametersView::onSavedMeasurements(const QString& fileName, bool)
{
    // The model loads the new file and refreshes the page through its signal before the panel is
    // closed.
    m_model->onIlluminantSaveAsFilename(fileName);
    endAmbientMeasurement();
}

void LightingParametersView::onDone(KcCT::MeasuredColorValue measurement, bool)
{
    m_model->onDone(measurement);
    endAmbientMeasurement();
}

void LightingParametersView::onDone(bool)
{
    stopAmbientMeasurement();
    // Cancelling changes nothing in the model, so no signal comes from there. The refresh has to
    // be made here, to put the type list back from the measuring entry to the light in use.
    onUpdateView();
    emit sgMeasurementInProgress(false);
}

void LightingParametersView::endAmbientMeasurement()
{
    stopAmbientMeasurement();
    emit sgMeasurementInProgress(false);
}

void LightingParametersView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateCurveAreaWidth();
}

// Makes the curve area as wide as the plot is high, but at least 30 pixels narrower than the area
// around it and never below 100. With a plot height of 300 and a surrounding width of 250 the
// result is 220; with a width of 80 it is 100.
void LightingParametersView::updateCurveAreaWidth()
{
    QWidget* shown = m_form->_reflectionContainerWidget->widget();
    const int height = shown ? shown->height() : 0;
    m_form->_reflectionContainerWidget->setFixedWidth(
        qMax(100, qMin(height, m_form->_blackCurveWidget->width() - 30)));
    m_form->_reflectionContainerWidget->updateReflection();
}

void LightingParametersView::dragEnterEvent(QDragEnterEvent* event)
{
    // Every drag is accepted here; what it carries is looked at only in dropEvent().
    event->acceptProposedAction();
}

void LightingParametersView::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Only the first of several dropped files is used. A URL that is not local gives an empty
    // path, which fails the suffix test.
    const QString path = urls.first().toLocalFile();
    if (path.endsWith(kLightingSuffix))
        onLightingParametersDropped(path);
}

// Sorts by suffix, ignoring case: a lighting file or an ICC profile is loaded, and other files are
// ignored without a message.
void LightingParametersView::onLoadInLightingParametersPage(const QString& filePath)
{
    if (filePath.endsWith(kLightingSuffix, Qt::CaseInsensitive))
        onLightingParametersDropped(filePath);
    else if (filePath.endsWith(QLatin1String(".icc"), Qt::CaseInsensitive) ||
             filePath.endsWith(QLatin1String(".icm"), Qt::CaseInsensitive))
        onIccProfileDropped(filePath);
}

// Handles two kinds of file. A lighting file is offered to the assets folder and then becomes the
// shared light. Any other file is read as plain numbers and only adds a curve to the plot, leaving
// the light unchanged.
void LightingParametersView::onLightingParametersDropped(const QString& fileName)
{
    if (fileName.endsWith(kLightingSuffix, Qt::CaseInsensitive)) {
        if (WorkspaceUtilities::copyFileToAssets(WorkspaceUtilities::lightingParametersPath(), fileName))
            emit sgRebuildAssetView(WorkflowModel::workflowType());
        OverrideCursor wait(Qt::WaitCursor);
        // The load reads the file at its original place, so it does not depend on whether the copy
        // was made.
        showLoadResult(m_model->loadFromFile(fileName), fileName);
        return;
    }
    m_plot->setGradientBackground(true);
    m_plot->setPlotType(2, false);
    KcCT::MeasuredColorValue measurement(kAmbientCondition, nullptr);
    if (!m_model->readMeasurementFromAscii(fileName, measurement)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("LightingParametersView::onLightingParametersDropped(%1): File open error.")
                .arg(fileName));
        return;
    }
    KcCT::ColorValue* value = nullptr;
    auto* spectrum = measurement.getColorValue(kSpectralColorSpace, value)
                         ? dynamic_cast<KcCT::SpectralColorValue*>(value)
                         : nullptr;
    // A file with three numbers is read without error but holds an XYZ value, so it ends here.
    if (!spectrum) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("LightingParametersView::onLightingParametersDropped(%1): No spectral data.")
                .arg(fileName));
        return;
    }
    m_plot->setUvOverlay(false);
    m_plot->setTitle(fileName.section(QDir::separator(), -1));
    // The spectrum is copied, because the measurement it belongs to is local to this call.
    m_droppedSpectra.append(*spectrum);
    redrawDroppedSpectra();
    m_form->_reflectionContainerWidget->updateReflection();
}

void LightingParametersView::onIccProfileDropped(const QString& fullFilePath)
{
    // Anything but RGB is checked as CMYK. A profile that fails the check leaves light and title
    // alone.
    const bool cmyk = WorkflowModel::colorSpace() != ColorSpaceRGB;
    if (!QuarzelSDKWrapper::instance()->checkProfileForWorkflow(fullFilePath, cmyk,
                                                                toInt(WorkflowModel::workflowType())))
        return;
    OverrideCursor wait(Qt::WaitCursor);
    showLoadResult(m_model->updateFromProfile(fullFilePath), fullFilePath);
}

// Ends a load from a file or a profile. On failure the old title stays, and the model's reason,
// when there is one, follows on a second line of the warning.
void LightingParametersView::showLoadResult(bool ok, const QString& path)
{
    if (ok) {
        m_titleString = QFileInfo(path).completeBaseName();
        // The model's refresh ran during the load, while the old title was still stored, so the
        // label has to be set here as well.
        m_form->_lightingParametersLabel->setText(m_titleString);
        emit sgRefreshAssetView(WorkflowModel::workflowType(), eWorkflowStep::LightingParameters);
        return;
    }
    const QString failure = tr("Failed to load %1 Lighting Settings file.").arg(QFileInfo(path).fileName());
    const QString& refusal = m_model->loadRefusal();
    NativeMessageBox::showNativeWarning(this, Customization::instance()->applicationName(),
                                        refusal.isEmpty() ? failure : failure + QLatin1Char('\n') + refusal,
                                        QMessageBox::Ok, QMessageBox::Ok);
}

void LightingParametersView::on_cbCieIlluminants_activated(int index)
{
    // With no entry selected, the data converts to 0, which is not in the model's table, and the
    // light is reset.
    m_model->setCieIlluminant(m_form->cbCieIlluminants->itemData(index).toInt());
    emit sgUpdateWhitePointValues();
}

void LightingParametersView::on_colorTempTss_dataChanged(float data)
{
    // A temperature the model cannot make a light of changes nothing and sends no refresh.
    m_model->setColorTemperature(data);
}

void LightingParametersView::on_cbAmbientMeasurements_activated(const QString& text)
{
    // The model ignores an empty text, so an empty list does no harm to the light.
    m_model->selectSavedMeasurement(text);
}

void LightingParametersView::on_removeMeasurementButton_clicked()
{
    m_model->removeSavedMeasurement(m_form->cbAmbientMeasurements->currentText());
}

void LightingParametersView::onIlluminantSaveAsFilename(const QString& illuminantFileName)
{
    m_model->onIlluminantSaveAsFilename(illuminantFileName);
}

void LightingParametersView::onSetLightingParametersTitleString(const QString& titleString)
{
    // Only stores the title; the label shows it at the next refresh.
    m_titleString = titleString;
}

// Rebuilds the controls from the model. Setting a combo box from code does not send its activated
// signal, so the selections made here do not come back as choices of the user.
void LightingParametersView::onUpdateView()
{
    m_form->_lightingParametersLabel->setText(m_titleString);
    const QString fromMeasurement = IlluminantTables::illuminantSourceNames().value(FromMeasurementSource);
    // The search for an existing entry keeps later refreshes from adding it again.
    if (m_model->hasMeasuredSpectrum() && m_typeItemModel->findItems(fromMeasurement).isEmpty()) {
        auto* item = new QStandardItem(fromMeasurement);
        item->setData(FromMeasurementSource, kSourceKeyRole);
        m_typeItemModel->setItem(FromMeasurementSource, item);
    }
    const QStringList saved = m_model->savedMeasurementNames();
    // Removal needs at least two files, so that one is left to become the light.
    m_form->removeMeasurementButton->setEnabled(saved.size() >= 2);
    m_plot->clearCurves();
    addSpectrumCurve(m_model->lightingInfo().spectrum().coordinates(),
                     m_form->cbCieIlluminants->currentText());
    m_form->cbAmbientMeasurements->clear();
    m_form->cbAmbientMeasurements->addItems(saved);
    // A name that is no longer among the files gives index -1, which leaves the box without a
    // selection.
    m_form->cbAmbientMeasurements->setCurrentIndex(saved.indexOf(m_model->currentSavedMeasurementName()));
    const QString savedName = IlluminantTables::illuminantSourceNames().value(SavedMeasurementSource);
    // Entries are found by their displayed text, so the name must come from the same table that
    // filled the list.
    for (QStandardItem* item : m_typeItemModel->findItems(savedName))
        item->setEnabled(!saved.isEmpty());
    selectSourceRow(m_model->illuminantSource());
    showSourcePage(m_model->illuminantSource());
}

void LightingParametersView::showSourcePage(int source)
{
    if (source == StandardIlluminantSource) {
        m_form->cbCieIlluminants->setCurrentIndex(
            m_form->cbCieIlluminants->findData(m_model->cieIlluminant()));
        showLeftPage(m_form->ciePage);
    } else if (source == DaylightTemperatureSource) {
        m_form->colorTempTss->setData(float(m_model->colorTemperature()));
        showLeftPage(m_form->colorTempPage);
    } else if (source == SavedMeasurementSource) {
        // An empty name means the spectrum was measured but not saved, so the row set by
        // onUpdateView() is corrected to the measurement's own entry.
        if (m_model->currentSavedMeasurementName().isEmpty()) {
            selectSourceRow(FromMeasurementSource);
            showLeftPage(m_form->fromMeasurementPage);
        } else if (m_model->savedMeasurementNames().isEmpty()) {
            // The light has a name but no file is left, so the standard illuminant in the box is
            // used instead. This changes the model, whose signal runs onUpdateView() again from
            // within this call.
            on_cbCieIlluminants_activated(m_form->cbCieIlluminants->currentIndex());
        } else {
            showLeftPage(m_form->saveMeasurementsPage);
        }
    }
}

void LightingParametersView::selectSourceRow(int row)
{
    m_form->cbIlluminantType->setCurrentIndex(row);
}

// A stacked widget takes its size from all its pages. Ignoring the size of the outgoing page lets
// the stack fit the one shown. When the page is already the current one, the last policy set
// simply replaces the first.
void LightingParametersView::showLeftPage(QWidget* page)
{
    m_form->stackedWidget->currentWidget()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_form->stackedWidget->setCurrentWidget(page);
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_form->stackedWidget->adjustSize();
}

void LightingParametersView::on_cbIlluminantType_activated(int index)
{
    // The curve comes back for every choice; startAmbientMeasurement() then swaps it for the
    // device page.
    m_form->illuminantStackedWidget->setCurrentWidget(m_form->illuminantCurvePage);
    const QStandardItem* item = m_typeItemModel->item(index);
    // A row without an item gives -1, which matches none of the sources below.
    const int key = item ? item->data(kSourceKeyRole).toInt() : -1;
    if (key == MeasureAmbientSource)
        startAmbientMeasurement();
    else
        emit sgMeasurementInProgress(false);
    if (key == StandardIlluminantSource) {
        on_cbCieIlluminants_activated(m_form->cbCieIlluminants->currentIndex());
    } else if (key == DaylightTemperatureSource) {
        on_colorTempTss_dataChanged(m_form->colorTempTss->value());
    } else if (key == SavedMeasurementSource) {
        // With files present but none selected, the first is taken, so the choice leads to a light
        // at once.
        if (m_form->cbAmbientMeasurements->currentIndex() < 0 && m_form->cbAmbientMeasurements->count() > 0)
            m_form->cbAmbientMeasurements->setCurrentIndex(0);
        on_cbAmbientMeasurements_activated(m_form->cbAmbientMeasurements->currentText());
    } else if (key == FromMeasurementSource) {
        showLeftPage(m_form->fromMeasurementPage);
        m_model->useMeasuredSpectrum();
    }
    // Sent after the model was changed, so that receivers read the new light.
    emit sgUpdateWhitePointValues();
}

void LightingParametersView::addSpectrumCurve(const QVector<double>& values, const QString& title)
{
    // The plot takes a fixed number of samples; a spectrum of another length, also an empty one,
    // is left out.
    if (values.size() != SpectralCurvePlot::kSampleCount)
        return;
    double curve[SpectralCurvePlot::kSampleCount];
    for (int i = 0; i < SpectralCurvePlot::kSampleCount; ++i) {
        // The maximum only grows, so curves stay comparable: after peaks of 80 and 120, a curve
        // peaking at 50 is still drawn on an axis reaching at least 120.
        m_curveMaximum = qMax(m_curveMaximum, values[i]);
        // Negative samples are drawn as 0; the spectrum itself keeps them.
        curve[i] = qMax(0.0, values[i]);
    }
    m_plot->setYAxisMaximum(m_curveMaximum);
    m_plot->addCurve(curve, title);
    m_form->_reflectionContainerWidget->updateReflection();
}

void LightingParametersView::redrawDroppedSpectra()
{
    for (const KcCT::SpectralColorValue& spectrum : m_droppedSpectra)
        addSpectrumCurve(spectrum.coordinates(), QString());
}

void LightingParametersView::onSaveButtonPressed(eWorkflowStep step)
{
    if (step != eWorkflowStep::LightingParameters)
        return;
    const QString title = m_form->_lightingParametersLabel->text();
    // The title shown serves as the suggested name: Studio gives Studio.lxf, and an empty title
    // gives the translated default.
    const QString name = (title.isEmpty() ? tr("My lighting parameters") : title) + kLightingSuffix;
    const QString path = FileChoice::saveFile(
        this, tr("Save Lighting Settings"), QDir(WorkspaceUtilities::lightingParametersPath()).filePath(name),
        tr("Lighting Settings files (*%1)").arg(kLightingSuffix));
    if (path.isEmpty())
        return;
    // The inner block ends the wait cursor before a warning can open and wait for the user.
    bool saved = false;
    {
        OverrideCursor wait(Qt::WaitCursor);
        saved = m_model->saveToFile(path);
    }
    if (!saved) {
        NativeMessageBox::showNativeWarning(this, tr("Error"), tr("Unable to save Lighting Settings."),
                                            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    m_form->_lightingParametersLabel->setText(QFileInfo(path).completeBaseName());
    // The new file may lie in the assets folder, so the asset view is built again.
    emit sgRebuildAssetView(WorkflowModel::workflowType());
}

void LightingParametersView::onImportButtonPressed(eWorkflowStep step)
{
    if (step != eWorkflowStep::LightingParameters)
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Lighting Settings"),
                                                      WorkspaceUtilities::lightingParametersPath(),
                                                      tr("Lighting Settings (*.lxf )"));
    // A chosen file takes the same way as a dropped one, including the copy to the assets; a
    // cancelled dialog gives an empty path.
    if (!path.isEmpty())
        onLightingParametersDropped(path);
}
