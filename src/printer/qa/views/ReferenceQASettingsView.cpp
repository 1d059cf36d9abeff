/*
 * Lets the user choose or import the reference measurement for the wedge and shows its patches,
 * conditions and print data. List choices, imports and name changes from the model meet in
 * onMeasurementDropped(), which runs loadReference() under a wait cursor and logs exceptions. A
 * file refused there ends in showErrorAndReset(), which brings the page back to no reference.
 * m_currentFileName keeps the chosen file's bare name, and m_refilling stops index changes made by
 * code from starting a load. The model's update signal is heard between show and hide, its reset
 * signal for the page's whole life.
 */
#include "printer/qa/views/ReferenceQASettingsView.h"

#include "assets/AssetsModel.h"
#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/PrinterQAInfo.h"
#include "services/Customization.h"
#include "ui_ReferenceQASettingsForm.h"
#include "widgets/ColorChart.h"
#include "widgets/ColorChartView.h"
#include "widgets/ColorSample.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/SquarePatchGrid.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace KcCT;

namespace {

constexpr int kCmyk = 1;
Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

QString caption()
{
    return Customization::instance() ? Customization::instance()->applicationName() : QString();
}

QString referenceFolder()
{
    // Ends with a separator, because callers append a bare file name.
    return QDir(WorkspaceUtilities::referenceMeasurementsPath(kCmyk)).path() + QDir::separator();
}

// The application's wait cursor for one load, taken away once on every way out.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { release(); }
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. After an early
    // release the destructor finds m_on false and does not take away a cursor that someone else
    // has set.
    void release()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = true;
};

// Points to the cursor of the load in progress and is null otherwise, so that an error message
// deep inside the load can take the cursor away first.
WaitCursor* g_cursor = nullptr;

QString methodText(int wedgeType)
{
    switch (wedgeType) {
    case 0:
        return ReferenceQASettingsView::tr("IDEAlliance");
    case 11:
    case 12:
        return ReferenceQASettingsView::tr("Japan Color Control Strip");
    case 13:
    case 14:
        return ReferenceQASettingsView::tr("Japan Color Proof Equip/Operation Coated");
    // Types 1 to 10 arrive here, as does a number outside 0 to 14.
    default:
        return ReferenceQASettingsView::tr("ISO 12647-7");
    }
}

} // namespace

ReferenceQASettingsView::ReferenceQASettingsView(ReferenceQASettingsModel* model, AssetsModel* assets,
                                                 QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::ReferenceQASettingsForm>()), m_model(model),
      m_assets(assets)
{
    m_form->setupUi(this);
    m_form->label_4->setText(QString());
    // An index of -1 sends an empty text at most, which the change slot ignores, so no load starts
    // during construction.
    m_form->_referenceMeasurementComboBox->setCurrentIndex(-1);
    setObjectName(QStringLiteral("ReferenceQASettingsView"));
    m_scene = new ColorChart(this);
    m_view = new ColorChartView(this);
    SquarePatchGrid::prepareView(m_scene, m_view);
    m_form->_reflectionContainerWidget->setWidget(m_view);
    // Joined once for the page's whole life, unlike the update signal, so a reset reaches a hidden
    // page as well.
    connect(m_model, &ReferenceQASettingsModel::sgResetReferenceChart, this,
            &ReferenceQASettingsView::onResetReferenceChart);
}

ReferenceQASettingsView::~ReferenceQASettingsView() = default;

void ReferenceQASettingsView::connectModelSignals()
{
    // A second show event can come without a hide between. Without this guard the slots would be
    // connected twice and run twice for each update.
    if (m_connected)
        return;
    // One signal feeds both slots in this order: the view is brought up to date, then the chosen
    // file is forgotten and the list refilled. The stored handles let a hide cut just these two
    // and leave the reset connection alone.
    m_updateConnection = connect(m_model, &ReferenceQASettingsModel::sgUpdateView, this,
                                 &ReferenceQASettingsView::onUpdateView);
    m_initializeConnection = connect(m_model, &ReferenceQASettingsModel::sgUpdateView, this,
                                     &ReferenceQASettingsView::onInitializeReferenceFile);
    m_connected = true;
}

void ReferenceQASettingsView::disconnectModelSignals()
{
    if (!m_connected)
        return;
    disconnect(m_updateConnection);
    disconnect(m_initializeConnection);
    m_connected = false;
}

void ReferenceQASettingsView::updateReferenceList(bool warnWhenEmpty)
{
    // Clearing and filling the box changes its index, which would otherwise look like a choice by
    // the user and start a load.
    m_refilling = true;
    const QStringList files = m_assets ? m_assets->referenceMeasurementFiles() : QStringList();
    QComboBox* combo = m_form->_referenceMeasurementComboBox;
    combo->clear();
    if (files.isEmpty()) {
        // The guard stays set until a refill finds files: an empty list has nothing to choose.
        if (warnWhenEmpty)
            NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this), caption(),
                                                tr("No Reference measurements available"), QMessageBox::Ok,
                                                QMessageBox::Ok);
        return;
    }
    // This entry must stay at index 0, where onResetReferenceChart() returns to; its text is what
    // the change slot takes as no choice.
    combo->addItem(tr("Select..."), QVariant());
    combo->addItems(files);
    const int index = combo->findText(m_currentFileName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Without a remembered file, or when it is no longer listed, the box stays on "Select...".
    if (!m_currentFileName.isEmpty() && index >= 0)
        combo->setCurrentIndex(index);
    m_refilling = false;
}

void ReferenceQASettingsView::on__referenceMeasurementComboBox_currentIndexChanged(const QString& fileName)
{
    // Three kinds of change are no choice: one made by code during a refill, the "Select..."
    // entry, and the empty text of a box without a current entry. The comparison needs the same
    // translated text that the refill inserted.
    if (m_refilling || fileName == tr("Select...") || fileName.isEmpty())
        return;
    onMeasurementDropped(referenceFolder() + fileName);
}

void ReferenceQASettingsView::onMeasurementDropped(const QString& fullFilePath)
{
    WaitCursor cursor;
    g_cursor = &cursor;
    // Exceptions end here because this is also run as a slot, and Qt does not support throwing out
    // of a slot into its signal delivery.
    try {
        loadReference(fullFilePath);
    } catch (const Exception&) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("CMD caught exception; command canceled."));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("CMD caught unexpected exception; command canceled."));
    }
    // The cursor object is about to leave scope, so the global pointer must not keep its address.
    g_cursor = nullptr;
}

bool ReferenceQASettingsView::loadReference(const QString& path)
{
    // Opened just to find out whether the file can be read, which gives its own message; the
    // reader below works from the path.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        showErrorAndReset(tr("Unable to open %1 file").arg(path));
        return false;
    }
    file.close();
    // The case of the suffix does not matter: "proof.MXF" passes, "proof.txt" is refused.
    if (!path.endsWith(QLatin1String(".mxf"), Qt::CaseInsensitive)) {
        showErrorAndReset(tr("Invalid measurement file"));
        return false;
    }
    std::unique_ptr<Cxf3MeasurementFile> measurements = readMeasurements(path);
    // A failed read stops before the model is called. The model gets a plain pointer while
    // ownership stays here, so the measurements are destroyed when this function returns.
    if (!measurements || !m_model->loadReferenceMeasurement(measurements.get())) {
        showErrorAndReset(tr("Invalid measurement file"));
        return false;
    }
    // Only a file the page could read joins the workspace's references.
    if (WorkspaceUtilities::copyFileToAssets(
            WorkspaceUtilities::referenceMeasurementsPath(WorkflowModel::colorSpace()), path))
        emit sgRebuildAssetView(WorkflowModel::workflowType());
    if (WorkFlow::hasInstance())
        WorkFlow::getInstance()->removeMeasurementCondition(1);
    // A second hurdle after reading: a well-formed file can still lack colours of the selected
    // wedge.
    if (!m_model->applyReferenceFile(path)) {
        showErrorAndReset(tr("The selected reference file does not include all colors found in the selected "
                             "control wedge."));
        return false;
    }
    // The labels show what the model took from the file, so they are filled after both model calls
    // have succeeded.
    m_form->lblPrinterInformation->setText(m_model->referencePrinterName());
    m_form->lblPrinterType->setText(m_model->referencePrinterType());
    m_form->lblPaperInformation->setText(m_model->referencePaperName());
    m_form->lblPaperType->setText(m_model->referencePaperType());
    const QString fileName = QFileInfo(path).fileName();
    // Selecting the entry changes the index, which would call the change slot and load the same
    // file again.
    m_refilling = true;
    selectListEntry(fileName);
    m_refilling = false;
    m_currentFileName = fileName;
    emit sgReferenceFileSelected(m_currentFileName);
    // The step turns green after the last check that can refuse the file; each earlier exit has
    // left it reset.
    emit sgWorkflowStepSetGreen(eWorkflowStep::PrinterQAReference, true);
    emit sgAnimateUpdate(eWorkflowStep::PrinterQAReference);
    drawMeasurementFilePatches();
    return true;
}

std::unique_ptr<Cxf3MeasurementFile> ReferenceQASettingsView::readMeasurements(const QString& path)
{
    // A file without a readable version is no measurement file to the user, not a silent failure.
    int version = 0;
    try {
        // The unique_ptr takes ownership of the reader's result. Just the application's Exception
        // becomes null; another type of exception travels on to the caller.
        return std::unique_ptr<Cxf3MeasurementFile>(openMeasurementFile(path, version));
    } catch (const Exception&) {
        return nullptr;
    }
}

bool ReferenceQASettingsView::acceptsImport(const QString& path)
{
    // The suffix is tested before the file is read, so a file of another kind gets a message that
    // names it and says what is expected.
    if (!path.endsWith(QLatin1String(".mxf"), Qt::CaseInsensitive)) {
        showErrorAndReset(
            tr("%1 is not a measurement file: the reference is the measurement file (.mxf) of the "
               "approved print's control wedge.")
                .arg(QFileInfo(path).fileName()));
        return false;
    }
    // The reader says itself why a measurement file cannot be read.
    if (!readMeasurements(path)) {
        onResetReferenceChart();
        return false;
    }
    return true;
}

void ReferenceQASettingsView::selectListEntry(const QString& fileName)
{
    QComboBox* combo = m_form->_referenceMeasurementComboBox;
    const int index = combo->findText(fileName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A name that is not listed leaves the selection alone. The index change can reach the change
    // slot, so loadReference() sets m_refilling around the call.
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void ReferenceQASettingsView::showErrorAndReset(const QString& message)
{
    // The wait cursor must be gone before the message box waits for the user. There is none to
    // release when the error comes from an import that has not begun to load.
    if (g_cursor)
        g_cursor->release();
    NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this), caption(), message,
                                        QMessageBox::Ok, QMessageBox::Ok);
    onResetReferenceChart();
}

void ReferenceQASettingsView::onImportButtonPressed(eWorkflowStep step)
{
    if (step != eWorkflowStep::PrinterQAReference)
        return;
    const QString chosen = FileChoice::openFile(this, tr("Load reference measurement file"),
                                                WorkspaceUtilities::measurementsPath(kCmyk),
                                                tr("Measurement files (*%1)").arg(QStringLiteral(".mxf")));
    // A cancelled dialog gives an empty name and leaves the present reference untouched.
    if (chosen.isEmpty() || !QFileInfo::exists(chosen))
        return;
    // A file of another kind is refused with its reason before anything is copied.
    if (!acceptsImport(chosen))
        return;
    // The copy keeps the file's name: "proof.mxf" from another folder becomes "proof.mxf" in the
    // reference folder, which is why an existing file there has to be asked about.
    const QString target = referenceFolder() + QFileInfo(chosen).fileName();
    if (QFileInfo::exists(target)) {
        // No is the default answer, and an answer other than Yes ends the import with the old file
        // and the present reference kept.
        const int answer = NativeMessageBox::showNativeQuestion(
            NativeMessageBox::parentFor(this), caption(),
            tr("<%1> already exists.\nOverwite?").arg(QFileInfo(chosen).fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    // The copy replaces the old reference only once it is whole.
    if (!os::CheckedFileWriter::copyFile(chosen, target)) {
        showErrorAndReset(tr("Unable to copy file from %1 to %2").arg(chosen, target));
        return;
    }
    emit sgRebuildAssetView(eWorkflowType::PrinterQA);
    // The list must know the new file before the load, because loadReference() selects the entry
    // by its name.
    updateReferenceList(true);
    onMeasurementDropped(target);
}

void ReferenceQASettingsView::onResetReferenceChart()
{
    // Forgotten first, so that a later refill of the list does not select the old file again.
    m_currentFileName.clear();
    drawMeasurementFilePatches();
    emit sgWorkflowStepSetGreen(eWorkflowStep::PrinterQAReference, false);
    // Index 0 is the "Select..." entry, whose text the change slot ignores, so the reset does not
    // start a load. In an empty box the call selects nothing.
    m_form->_referenceMeasurementComboBox->setCurrentIndex(0);
    for (QLabel* label : {m_form->lblPrinterInformation, m_form->lblPrinterType, m_form->lblPaperInformation,
                          m_form->lblPaperType})
        label->setText(tr("N/A"));
}

void ReferenceQASettingsView::onInitializeReferenceFile()
{
    m_currentFileName.clear();
    // No warning about an empty list here, since this answers a model signal; showing the page or
    // importing a file gives that warning.
    updateReferenceList(false);
    drawMeasurementFilePatches();
}

void ReferenceQASettingsView::onReferenceChartNameChanged(const QString& fileName)
{
    // The signal may carry a path, of which just the last part counts: "a/b/proof.mxf" becomes
    // "proof.mxf" and is looked up in the reference folder.
    m_currentFileName = QFileInfo(fileName).fileName();
    updateReferenceList(false);
    // The refill kept its own index change from loading, so the slot is called directly. With an
    // empty list m_refilling is still set, and the call returns without loading.
    on__referenceMeasurementComboBox_currentIndexChanged(m_currentFileName);
}

void ReferenceQASettingsView::onUpdateView()
{
    TestChartInfo& reference = m_model->referenceChartInfo();
    const PatchList_t& patches = reference.currentPatches();
    QList<eIlluminationMode> conditions;
    // The first patch speaks for the whole reference. The test is needed because first() must not
    // be called on an empty list; without patches the widget gets no conditions.
    if (!patches.isEmpty()) {
        for (int condition : patches.first().measurementConditions())
            conditions << eIlluminationMode(condition);
    }
    IlluminationConditionWidget* illum = m_form->illumWidget;
    illum->setMeasurementConditions(conditions);
    illum->setMeasurementConditionSelection(eIlluminationMode(reference.selectedMeasurementCondition()));
    if (WorkFlow::hasInstance()) {
        const WorkFlow* current = WorkFlow::getInstance();
        illum->setWarning(current->getMismatchMessage(), current->getLabelA(), current->textA(),
                          current->getLabelB(), current->textB());
    }
    m_form->calWidget->setMismatchCheckEnabled(!patches.isEmpty());
    m_form->calWidget->updateFromTestChart(reference);
    m_form->lblAnalysisCriteria->setText(methodText(m_model->getControlWedgeType()));
    drawMeasurementFilePatches();
}

void ReferenceQASettingsView::on_illumWidget_sgActiveIllumination(eIlluminationMode mode)
{
    WorkFlow* current = WorkFlow::hasInstance() ? WorkFlow::getInstance() : nullptr;
    // The flag is down while the model switches to the new mode and is raised again afterwards.
    // Without a workflow just the model changes.
    if (current)
        current->setMeasurementConditionFlag(0, false);
    m_model->setActiveIllumination(mode);
    if (current)
        current->setMeasurementConditionFlag(0, true);
}

void ReferenceQASettingsView::drawMeasurementFilePatches()
{
    const PatchList_t wedge = m_model->wedgeChartInfo().currentPatches();
    const PatchList_t reference = m_model->printerQAInfo()->referencePatches();
    m_form->_referenceQATitleLabel->setText(m_model->chartInfo()->title());
    const QList<ColorSample*> samples = SquarePatchGrid::draw(m_scene, reference, m_view, [](int index) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral(
                "ReferenceQASettingsView::drawMeasurementFilePatches(): Couldn't set target color %1.")
                .arg(index));
    });
    // A reference colour the wedge does not hold is shown faint.
    for (ColorSample* sample : samples) {
        Patch found;
        const bool matched = ControlWedgeCatalogue::findPatchWithinTolerance(wedge, sample->patch(), found);
        sample->setOpacity(matched ? 1.0 : 0.1);
    }
    // Fitted after the drawing, since the new grid may have another size than the one before.
    fitView();
    m_form->_reflectionContainerWidget->updateReflection();
}

void ReferenceQASettingsView::on__referenceDataButton_clicked(bool checked)
{
    m_form->_qaReferenceWidget->setVisible(checked);
}

void ReferenceQASettingsView::on__analysisCriteriaBtn_clicked(bool checked)
{
    m_form->_analysisCriteriaWidget->setVisible(checked);
}

void ReferenceQASettingsView::on_btnMeasurementConditions_clicked(bool checked)
{
    m_form->mConWidget->setVisible(checked);
}

void ReferenceQASettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A hidden page hears no updates, so each show joins the signals again and then catches up by
    // refilling the list and renewing the view.
    connectModelSignals();
    updateReferenceList(true);
    onUpdateView();
}

void ReferenceQASettingsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Model updates no longer redraw the page until it is shown again.
    disconnectModelSignals();
}

void ReferenceQASettingsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitView();
}

void ReferenceQASettingsView::fitView()
{
    SquarePatchGrid::fitView(m_view);
}
