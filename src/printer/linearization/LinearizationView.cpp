/*
 * Runs the page that loads, shows and saves the linearization measurements held in the measurement
 * model. Imported and dropped files take one path: the file is probed, loaded according to its
 * suffix, and the outcome leads to the finishing signals, an error message or silence. Both ways
 * of saving meet in saveResults(), which announces success by signals. The controls are refreshed
 * from the model whenever it signals an update and when the page is shown.
 */
#include "printer/linearization/LinearizationView.h"

#include "ui_LinearizationForm.h"

#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/measurement/MeasurementModel.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/FileChoice.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>

#include <memory>

namespace {

constexpr eWorkflowStep kLinearizationStep = eWorkflowStep::Linearization;

// For saving, path is a complete proposed file name, which is split into the start folder and the
// name; for opening it is the start folder itself. A cancelled open dialog gives an empty string.
QString chooseFile(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                   bool save)
{
    const QFileInfo proposed(path);
    QFileDialog dialog(parent, caption, save ? proposed.path() : path, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
        dialog.selectFile(proposed.fileName());
    else
        dialog.setFileMode(QFileDialog::ExistingFile);
    const int answer = ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); });
    // value(0) yields an empty string if the selection is empty, where an index would be out of
    // range.
    const QString chosen = answer == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    return save ? FileChoice::withSuffix(chosen, filter) : chosen;
}

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

LinearizationView::LinearizationView(MeasurementModel* model, QWidget* parent)
    : QWidget(parent), m_measurementModel(model), m_form(new Ui::LinearizationForm)
{
    m_form->setupUi(this);
    // The window's wiring finds the page under this name.
    setObjectName(QStringLiteral("LinearizationView"));
    QFont bold = m_form->_linearizationNameButton->font();
    bold.setBold(true);
    m_form->_linearizationNameButton->setFont(bold);
    // The icon has to match m_namePanelExpanded, which starts as true.
    m_form->_linearizationNameButton->setIcon(QIcon(QStringLiteral(":/Expert close.png")));
    // Signal and slot are matched by their text at run time here, so renaming either one breaks
    // the connection without a compile error.
    connect(m_measurementModel, SIGNAL(sgUpdateView()), this, SLOT(onUpdateView()));
    connect(m_form->_btnCreate, &QPushButton::clicked, this, &LinearizationView::onCreateButtonClicked);
    onClearLinearizationMessage();
}

// Only the form structure is deleted by hand; the widgets it points to are children of this page
// and go with it.
LinearizationView::~LinearizationView()
{
    delete m_form;
}

// Both save paths append the file name directly to this folder, so it has to end with a separator.
QString LinearizationView::resultsFolder() const
{
    return WorkspaceUtilities::linearizationResultsPath(int(WorkflowModel::colorSpace()));
}

void LinearizationView::onImportButtonPressed(eWorkflowStep workflowStep)
{
    if (workflowStep != kLinearizationStep)
        return;
    const QString path = chooseFile(this, tr("Select Linearization Result"), resultsFolder(),
                                    tr("Linearization Result (*.rxf )"), false);
    if (!path.isEmpty())
        onLinearizationMeasurementDropped(path);
}

void LinearizationView::onLinearizationMeasurementDropped(QString fileName)
{
    // Opening is only a probe: an unreadable file gets its own message before a loader runs or a
    // copy is made in the assets.
    QFile probe(fileName);
    if (!probe.open(QIODevice::ReadOnly | QIODevice::Text)) {
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(this), QCoreApplication::applicationName(),
            tr("Unable to load linearization Results"), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    probe.close();
    QString error;
    Load result = Load::Quiet;
    // Exceptions must not leave a slot, as Qt does not support throwing through its signal and
    // event handling; they are logged and the load ends.
    try {
        result = loadMeasurements(fileName, error);
    } catch (const Exception&) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("CMD caught exception; command canceled."));
        return;
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("CMD caught unexpected exception; command canceled."));
        return;
    }
    // Quiet matches neither test, so a cancelled load ends without a signal or a second message.
    if (result == Load::Loaded)
        loaded(fileName);
    else if (result == Load::Failed)
        WorkFlow::getInstance()->showCritical(
            tr("Invalid measurement file: \n\n%1\n\n%2").arg(fileName, error));
}

// The suffix alone picks the loader, ignoring case: "A.TXT" is read as CGATS text, "a.rxf" as a
// CxF file, and other names fail. Only the .rxf path passes error on to be filled, so other
// failures leave it as it came.
LinearizationView::Load LinearizationView::loadMeasurements(const QString& fileName, QString& error)
{
    if (fileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        OverrideCursor wait(Qt::WaitCursor);
        // 1: the user cancelled; 5: the model could not open the file and said so.
        switch (m_measurementModel->loadCgatsFile(fileName)) {
        case 1:
        case 5:
            return Load::Quiet;
        case 2:
            return Load::Failed;
        // All codes without a case count as success, so a new failure code in the model needs its
        // own case here.
        default:
            return Load::Loaded;
        }
    }
    if (!fileName.endsWith(QLatin1String(".rxf"), Qt::CaseInsensitive))
        return Load::Failed;
    const eWorkflowType type = WorkflowModel::workflowType();
    // The copy is for the asset view; the load below still reads the file from its original place.
    if (WorkspaceUtilities::copyFileToAssets(
            WorkspaceUtilities::linearizationMeasurementsPath(int(WorkflowModel::colorSpace())), fileName))
        emit sgRebuildAssetView(type);
    OverrideCursor wait(Qt::WaitCursor);
    int version = 0;
    // The unique_ptr deletes the opened file on each way out, including a failed update.
    std::unique_ptr<Cxf3MeasurementFile> file(openMeasurementFile(fileName, version));
    if (!file || !m_measurementModel->deSerializeAndUpdate(file.get(), error))
        return Load::Failed;
    // onIterativeLinearizationClicked() reads this path back under the workflow type, so the two
    // must use the same key.
    WorkflowSettings::instance()->setLastMeasurements(int(type), fileName);
    emit sgWorkflowStepSetGreen(kLinearizationStep, true);
    m_form->_linearizationSuccessLabel->show();
    return Load::Loaded;
}

// Runs after either kind of load and marks the measurement step. The linearization step is marked
// elsewhere, by the .rxf load and by onCreateButtonClicked(). Only the last suffix is cut from the
// name: "paper.v2.rxf" shows as "paper.v2".
void LinearizationView::loaded(const QString& fileName)
{
    emit sgEnableIterativeWorkflow(true);
    // The field shows the name from its start, however long it is.
    m_form->_linearizationNameLineEdit->setText(QFileInfo(fileName).completeBaseName());
    m_form->_linearizationNameLineEdit->setCursorPosition(0);
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
}

bool LinearizationView::saveResults(const QString& path)
{
    // The inner block ends the wait cursor's scope before any receiver of the signals below runs.
    bool saved = false;
    {
        OverrideCursor wait(Qt::WaitCursor);
        saved = m_measurementModel->saveAsCxf(path);
    }
    if (saved) {
        emit sgEnableIterativeWorkflow(true);
        emit sgRebuildAssetView(WorkflowModel::workflowType());
    }
    return saved;
}

void LinearizationView::onSaveButtonPressed(eWorkflowStep step)
{
    if (step != kLinearizationStep)
        return;
    // The label holds the chart title that onUpdateView() put there; it only proposes a name,
    // which the user can change in the dialog.
    QString name = m_form->_linearizationLabel->text();
    if (name.isEmpty())
        name = tr("My linearization");
    const QString path =
        chooseFile(this, tr("Save linearization results"), resultsFolder() + name + QStringLiteral(".rxf"),
                   tr("Linearization results files (*%1)").arg(QStringLiteral(".rxf")), true);
    // The order of the test matters: an empty path returns before saveResults() is called.
    if (path.isEmpty() || saveResults(path))
        return;
    NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                            tr("Unable to save linearization Results"), QMessageBox::Ok,
                                            QMessageBox::Ok);
}

// Saves without a dialog, under the name in the line edit, which loaded() fills from the last
// loaded file. Unlike the save button's slot, it also marks the linearization step and shows the
// success label.
void LinearizationView::onCreateButtonClicked()
{
    const QString path =
        resultsFolder() + m_form->_linearizationNameLineEdit->text() + QStringLiteral(".rxf");
    if (!saveResults(path)) {
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                                tr("Unable to save linearization results"), QMessageBox::Ok,
                                                QMessageBox::Ok);
        return;
    }
    emit sgWorkflowStepSetGreen(kLinearizationStep, true);
    m_form->_linearizationSuccessLabel->show();
}

// The name argument of the signal carries the stored measurement file entry, not a bare profile
// name.
void LinearizationView::onIterativeLinearizationClicked()
{
    emit sgStartIterativeProfileWithProfileName(
        WorkflowSettings::instance()->lastMeasurements(int(WorkflowModel::workflowType())),
        eWorkflowType::PrinterProfilePro);
}

void LinearizationView::onClearLinearizationMessage()
{
    m_form->_linearizationSuccessLabel->hide();
}

void LinearizationView::onUpdateView()
{
    m_form->_btnCreate->setEnabled(m_measurementModel->hasMeasurements());
    m_form->_linearizationLabel->setText(m_measurementModel->testChartTitle());
    adjustReflection();
}

void LinearizationView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    adjustReflection();
}

void LinearizationView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit sgEnableStartButton(true);
    onUpdateView();
}

// The width is the content's height, limited to the curve widget's width less 30 and never
// negative. With a content height of 200, a curve width of 180 gives 150, and a curve width of 20
// gives 0 instead of -10. It depends on the current layout, so resizing runs it again.
void LinearizationView::adjustReflection()
{
    ReflectionContainerWidget* reflection = m_form->_reflectionContainerWidget;
    reflection->setFixedWidth(
        qMax(0, qMin(reflection->contentSize().height(), m_form->_linearizationCurveWidget->width() - 30)));
    reflection->updateReflection();
}

// setupUi() connects this slot by its name, which must stay on_, the button's object name and
// _clicked; a further connect() would toggle the panel twice for each click.
void LinearizationView::on__linearizationNameButton_clicked()
{
    m_namePanelExpanded = !m_namePanelExpanded;
    m_form->_linearizationNameButton->setIcon(QIcon(
        m_namePanelExpanded ? QStringLiteral(":/Expert close.png") : QStringLiteral(":/Expert open.png")));
    if (m_namePanelExpanded)
        m_form->_linearizationNameWidget->onShow();
    else
        m_form->_linearizationNameWidget->onHide();
}
