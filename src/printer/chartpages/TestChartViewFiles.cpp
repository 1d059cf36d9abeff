// The file side of the test chart page: charts loaded, built from a profile, saved, printed.
#include "printer/chartpages/TestChartView.h"

#include "ui_TestChartForm.h"

#include "assets/WorkspaceUtilities.h"
#include "engine/QuarzelSDKWrapper.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/printing/PrintPageFiles.h"
#include "printer/printing/SaveTestChart.h"
#include "printer/printing/TestChartPrint.h"
#include "services/Utilities.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

using T = eWorkflowType;

// What a file dialog needs for one workflow: the folder it starts in, the file filter and the
// title.
struct ChartFolder
{
    QString folder;
    QString filter;
    QString title;
};

// Picks the chart folder by workflow and colour space. Linearization, QA and optimization have
// folders of their own; every other workflow shares the general test chart folder.
ChartFolder chartFolder(T type, int colorSpace)
{
    // QT_TRANSLATE_NOOP only marks a text for translation and leaves it as it is; tr looks it up
    // when the result is built. The context named here has to match the class whose tr is called,
    // or the translation isn't found.
    const char* charts = QT_TRANSLATE_NOOP("TestChartView", "Test Charts (*.txf )");
    const char* select = QT_TRANSLATE_NOOP("TestChartView", "Select Test Chart");
    const char* selectOptimization = QT_TRANSLATE_NOOP("TestChartView", "Select Optimization Test Chart");
    switch (type) {
    case T::PrinterProfileLinearization:
        return {WorkspaceUtilities::linearizationTestChartsPath(colorSpace), TestChartView::tr(charts),
                TestChartView::tr(select)};
    case T::PrinterQA:
        return {WorkspaceUtilities::wedgeLayoutsPath(colorSpace), TestChartView::tr("Wedge Layouts (*.txf )"),
                TestChartView::tr("Select Wedge Layout")};
    case T::PrinterProfileOptimization:
        return {WorkspaceUtilities::optimizationTestChartsPath(colorSpace), TestChartView::tr(charts),
                TestChartView::tr(selectOptimization)};
    default:
        return {WorkspaceUtilities::testChartsPath(colorSpace), TestChartView::tr(charts),
                TestChartView::tr(select)};
    }
}

QString applicationName()
{
    return QCoreApplication::applicationName();
}

} // namespace

// Loads a chart file and brings the page in line with it. Import, drag and drop and
// onLoadInTestChartPage all end here, so messages and step marks for a loaded chart file belong in
// this method.
void TestChartView::onTestChartDropped(const QString& fileName)
{
    const T type = WorkflowModel::workflowType();
    // The copy goes to the general test chart folder whatever the workflow, and the asset view is
    // rebuilt only if the copy succeeded. A failed copy does not stop the load, which reads the
    // file from its original place.
    if (WorkspaceUtilities::copyFileToAssets(WorkspaceUtilities::testChartsPath(WorkflowModel::colorSpace()),
                                             fileName))
        emit sgRebuildAssetView(type);
    int result = TestChartModel::Loaded;
    {
        // The inner block ends the wait cursor's life before any message box below can open.
        OverrideCursor wait(Qt::WaitCursor);
        result = m_model->loadTestChart(fileName);
    }
    QWidget* parent = NativeMessageBox::parentFor(this);
    // Each failure returns after its message, so the label, the step marks and the warnings keep
    // the state they had before the attempt.
    switch (result) {
    case TestChartModel::Loaded:
        break;
    case TestChartModel::WrongInstrument:
        NativeMessageBox::showNativeWarning(parent, applicationName(),
                                            tr("Cannot load test chart for any other device than Scandor, "
                                               "ScandorXL or Oculan 2 in OBC Workflow."),
                                            QMessageBox::Ok, QMessageBox::Ok);
        return;
    case TestChartModel::NoControlWedge:
        NativeMessageBox::showNativeInformation(parent, tr("Cannot load control wedge"),
                                                tr("No valid control wedge patches detected"),
                                                QMessageBox::Ok, QMessageBox::Ok);
        return;
    default:
        NativeMessageBox::showNativeWarning(parent, applicationName(), tr("Cannot load test chart file"),
                                            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (type == T::PrinterQA)
        emit sgUpdatePatchWedgeView();
    // completeBaseName drops only the last suffix: "a.b.txf" shows as "a.b". Saving later proposes
    // this label as the file name.
    m_form->_testChartLabel->setText(QFileInfo(fileName).completeBaseName());
    emit sgWorkflowStepSetGreen(eWorkflowStep::PatchSet, true);
    emit sgWorkflowStepSetGreen(eWorkflowStep::TestChart, true);
    updateWarnings();
}

void TestChartView::onLoadInTestChartPage(const QString& fileName)
{
    // Profiles are told from charts by suffix alone, in either case. Anything else goes to the
    // chart loader, which reports a file it can't read.
    if (fileName.endsWith(QLatin1String(".icc"), Qt::CaseInsensitive) ||
        fileName.endsWith(QLatin1String(".icm"), Qt::CaseInsensitive))
        onProfileDropped(fileName);
    else
        onTestChartDropped(fileName);
}

void TestChartView::onProfileDropped(const QString& profileName)
{
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    // A missing engine or a profile that does not fit the colour space and workflow ends the call
    // without a message.
    if (!engine || !engine->checkProfileForWorkflow(profileName, WorkflowModel::colorSpace() != ColorSpaceRGB,
                                                    toInt(WorkflowModel::workflowType())))
        return;
    int result = 0;
    {
        OverrideCursor wait(Qt::WaitCursor);
        result = m_model->loadChartFromProfile(profileName);
    }
    // Here 0 means success. Both outcomes reach updateWarnings, but only a loaded chart turns the
    // steps green.
    if (result != 0) {
        NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this), applicationName(),
                                            tr("Cannot load test chart file"), QMessageBox::Ok,
                                            QMessageBox::Ok);
    } else {
        emit sgWorkflowStepSetGreen(eWorkflowStep::PatchSet, true);
        emit sgWorkflowStepSetGreen(eWorkflowStep::TestChart, true);
    }
    updateWarnings();
}

void TestChartView::onImportButtonPressed(eWorkflowStep step)
{
    // The pressed button may belong to another workflow step, and such a call is ignored.
    if (step != eWorkflowStep::TestChart)
        return;
    const ChartFolder place = chartFolder(WorkflowModel::workflowType(), WorkflowModel::colorSpace());
    const QString path = FileChoice::openFile(this, place.title, place.folder, place.filter);
    // An empty path does not exist as a file, so a dialog closed without a choice loads nothing.
    if (QFileInfo::exists(path) && path.endsWith(QLatin1String(".txf")))
        onTestChartDropped(path);
}

void TestChartView::onSaveButtonPressed(eWorkflowStep step)
{
    if (step != eWorkflowStep::TestChart)
        return;
    const T type = WorkflowModel::workflowType();
    const ChartFolder place = chartFolder(type, WorkflowModel::colorSpace());
    QString name = m_form->_testChartLabel->text();
    if (name.isEmpty())
        name = tr("My test chart");
    QString selectedFilter;
    // Folder and name are joined as they stand, so the folder text has to bring its own trailing
    // separator.
    const QString path = FileChoice::saveFile(
        this, tr("Save test chart"), place.folder + name + QStringLiteral(".txf"),
        tr("Test chart files (*.txf);;CxF files (*.cxf);;Palvix CGATS(*.txt);;Custom CGATS(*.txt);;Tessaly5 "
           "CGATS(*.txt)"),
        &selectedFilter);
    if (path.isEmpty())
        return;
    bool saved = false;
    {
        OverrideCursor wait(Qt::WaitCursor);
        // The chosen filter goes along with the path because three of the CGATS formats share the
        // suffix .txt, and the path alone can't tell them apart.
        saved = m_model->saveTestChart(path, selectedFilter);
    }
    // On failure the label keeps the old name and the step is not marked as done.
    if (!saved) {
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                                tr("Unable to save test chart"), QMessageBox::Ok,
                                                QMessageBox::Ok);
        return;
    }
    m_form->_testChartLabel->setText(QFileInfo(path).completeBaseName());
    emit sgWorkflowStepSetGreen(eWorkflowStep::TestChart, true);
    emit sgRebuildAssetView(type);
}

void TestChartView::on__btnPrint_clicked()
{
    // The highlight and the glow change before printing starts, so they do not depend on its
    // outcome.
    Utilities::resetWidgetHighlight(m_form->_btnPrint);
    emit sgGlowNext(true);
    onPrintButton_clicked();
}

// The page images go to a folder of this print job's own, readable only by this user and removed
// once the pages were handed to the printer, so no other program can replace or read them.
void TestChartView::onPrintButton_clicked()
{
    // This object has to outlive the print call below, which works on the files it lists.
    PrintPageFiles pages;
    // If the images can't be written, nothing is sent to the printer and the chart is not marked
    // as printed.
    if (!pages.write(*m_model)) {
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                                tr("Unable to save images to %1.").arg(pages.folder()),
                                                QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // A chart on paper is the step done: the next step measures it.
    if (m_printer->print(pages.files(), WorkflowModel::colorSpace(), m_model->paperOrientation() == 1,
                         m_model->printerName())) {
        emit sgWorkflowStepSetGreen(eWorkflowStep::TestChart, true);
        onChartPrinted();
    }
}

void TestChartView::onChartPrinted()
{
    m_model->markChartPrinted();
}

void TestChartView::onPageSetupButton_clicked()
{
    // Takes the same colour space, landscape flag and printer name as the print call, so both
    // speak of the same printer and page. Orientation 1 is landscape.
    m_printer->pageSetup(WorkflowModel::colorSpace(), m_model->paperOrientation() == 1,
                         m_model->printerName(), this);
}

void TestChartView::on__btnSaveAs_clicked()
{
    // Works on the model directly and offers the label's text as the name; the helper object lives
    // just for this statement.
    SaveTestChart(m_model, this).saveWithDialog(m_form->_testChartLabel->text());
}

void TestChartView::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only where the drag was accepted on entering. Every drag is accepted
    // here, and dropEvent sorts out what can be used.
    event->acceptProposedAction();
}

void TestChartView::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Only the first of several dropped files is considered. A local URL is turned into a file
    // path, another one into its full text, and the suffix then decides.
    const QString path = urls.first().isLocalFile() ? urls.first().toLocalFile() : urls.first().toString();
    if (!path.isEmpty() && path.endsWith(QLatin1String(".txf"), Qt::CaseInsensitive))
        onTestChartDropped(path);
}
