/*
 * Runs the page where a measured chart is loaded, its grey chart computed and shown, and a letter
 * matched in each column. The model holds the state: handlers write the user's choices there, and
 * refreshChart and updateControls bring the chart and the widgets back in line with it. Showing
 * the page, or a view update from the model, draws the chart before updating the controls, because
 * marks need drawn patches to sit on. A computation ends in onOBCGreyChartThreadFinished, which
 * unlocks printing and saving or reports the failure. Signals tell the outside which workflow
 * steps are done and when the asset view needs rebuilding.
 */
#include "printer/obc/OBCParametersView.h"

#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "cxf/Cxf3OBCParametersFile.h"
#include "engine/QuarzelSDKWrapper.h"
#include "engine/TestChartWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/PrintWatch.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/obc/OBCOculanGen2TestChartScene.h"
#include "printer/obc/OBCParametersModel.h"
#include "printer/printing/TestChartPrint.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/ReflectionContainerWidget.h"
#include "workflow/WorkflowModel.h"

#include "ui_OBCParametersForm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QTemporaryDir>

#include <functional>

namespace {

constexpr int kObcWorkflow = 8;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

int colorSpace()
{
    return int(WorkflowModel::colorSpace());
}

// Loads run under the wait cursor; any exception cancels the command and is logged, not shown.
bool guardedLoad(const std::function<bool()>& load)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Stays false when load throws, so callers treat an exception just like a load that reported
    // failure.
    bool loaded = false;
    try {
        loaded = load();
    } catch (const Exception&) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("CMD caught exception; command canceled."));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("CMD caught unexpected exception; command canceled."));
    }
    // Override cursors form a stack, so the one set above needs its restore; the catch blocks
    // swallow the exception, so a throwing load gets here too.
    QApplication::restoreOverrideCursor();
    return loaded;
}

} // namespace

// The page's pictures live in this static library; the resource must be named outside any namespace.
static void initObcResources()
{
    Q_INIT_RESOURCE(obc);
}

OBCParametersView::OBCParametersView(MeasurementModel* measurementModel, OBCParametersModel* model,
                                     QWidget* parent)
    : QWidget(parent), form(std::make_unique<Ui::OBCParametersForm>()), model(model),
      measurementModel(measurementModel)
{
    // Has to run before setupUi, since a picture in an unregistered resource cannot be found when
    // the form is built.
    initObcResources();
    // Besides building the widgets, setupUi connects slots by name: on__btnPrint_clicked belongs
    // to the widget _btnPrint. That is why the buttons have no connect below, and renaming only
    // the widget or only the slot cuts the link without a build error.
    form->setupUi(this);
    graphicsView = new QGraphicsView(this);
    graphicsView->setBackgroundBrush(QColor(0, 0, 0, 0));
    graphicsView->setLineWidth(0);
    graphicsView->setFrameStyle(0);
    graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window's wiring table publishes the page under this name.
    setObjectName(QStringLiteral("OBCParametersView"));
    chartPrinter = std::make_unique<TestChartPrint>();
    form->_reflectionContainerWidget->setWidget(graphicsView);
    // A letter's position in the box is the number kept in the model: "-" is 0, "A" is 1, "C" is
    // 3. Reordering the list would shift every stored match.
    const QStringList letters = [] {
        QStringList list{QStringLiteral("-")};
        for (int row = 0; row < OBCTestChartScene::kRows; ++row)
            list << QString(QChar('A' + row));
        return list;
    }();
    for (OBCColumnIndex column = 0; column < OBCTestChartScene::kColumns; ++column) {
        letterCombo(column)->addItems(letters);
        letterCombo(column)->setCurrentIndex(0);
    }
    form->_generateGreyChartButton->setEnabled(false);
    rebuildScene();
    connect(model, &OBCParametersModel::sgOBCGreyChartThreadFinished, this,
            &OBCParametersView::onOBCGreyChartThreadFinished);
    connect(model, &OBCParametersModel::sgUpdateView, this, &OBCParametersView::onUpdateView);
    connect(this, &OBCParametersView::sgSetN8Index, this, &OBCParametersView::on__N8ComboBox_activated);
    connect(this, &OBCParametersView::sgSetN65Index, this, &OBCParametersView::on__N65ComboBox_activated);
    connect(this, &OBCParametersView::sgSetN5Index, this, &OBCParametersView::on__N5ComboBox_activated);
    connect(this, &OBCParametersView::sgSetN35Index, this, &OBCParametersView::on__N35ComboBox_activated);
}

// Defaulted here and not in the header, because the unique_ptr members need the complete form,
// printer and folder types to delete them.
OBCParametersView::~OBCParametersView() = default;

// Fixes the column order for the page: 0 is N8, 1 N65, 2 N5, 3 N35. modelComboIndex,
// storeComboIndex and the four activated slots use the same numbers, so a change here has to be
// made there too. The column is not range-checked and must be 0 to 3.
QComboBox* OBCParametersView::letterCombo(OBCColumnIndex column) const
{
    QComboBox* const combos[] = {form->_N8ComboBox, form->_N65ComboBox, form->_N5ComboBox,
                                 form->_N35ComboBox};
    return combos[column];
}

int OBCParametersView::modelComboIndex(OBCColumnIndex column) const
{
    switch (column) {
    case 0:
        return model->n8ComboIndex();
    case 1:
        return model->n65ComboIndex();
    case 2:
        return model->n5ComboIndex();
    default:
        return model->n35ComboIndex();
    }
}

void OBCParametersView::storeComboIndex(OBCColumnIndex column, int index)
{
    switch (column) {
    case 0:
        model->setN8ComboIndex(index);
        break;
    case 1:
        model->setN65ComboIndex(index);
        break;
    case 2:
        model->setN5ComboIndex(index);
        break;
    default:
        model->setN35ComboIndex(index);
        break;
    }
}

// The chart type decides the scene class, so a new type needs a new scene. The replacement is
// empty and remembers no letters; it has to be drawn, and its marks set from the model, before it
// shows a chart.
void OBCParametersView::rebuildScene()
{
    // Null on the first call, which delete allows. Later the old scene takes its patches, marks
    // and signal connection with it, hence the connect below on each rebuild.
    delete scene;
    scene = model->grayChartType() == 1 ? new OBCOculanGen2TestChartScene(graphicsView)
                                        : new OBCTestChartScene(graphicsView);
    graphicsView->setScene(scene);
    connect(scene, &OBCTestChartScene::sgGrayPatchLetterClicked, this,
            &OBCParametersView::onGrayPatchLetterClicked);
}

// Only while shown: sizing the scene lays the shared chart generator out for the grey chart, which
// would change the chart another step prints and measures.
void OBCParametersView::refreshChart()
{
    if (!isVisible())
        return;
    const QSize size = model->chartSceneSize(graphicsView->width(), graphicsView->height());
    // This deletes the marks the scene still points to; drawChart drops those pointers in
    // finishState, so nothing may select a letter in between.
    scene->clear();
    scene->setSceneRect(0, 0, size.width(), size.height());
    scene->drawChart(model->grayPatches(), model->grayChartState());
    form->_reflectionContainerWidget->updateReflection();
}

void OBCParametersView::updateControls()
{
    form->_obcParametersLabel->setText(model->chartTitle());
    form->_highGlossRadioButton->setChecked(model->glossLevel() == 0);
    form->_matteRadioButton->setChecked(model->glossLevel() != 0);
    if (model->canGenerateGrayChart())
        form->_generateGreyChartButton->setEnabled(true);
    // A negative index would leave the box blank, so it is raised to 0, the "-" entry; 4 stays 4
    // and shows "D".
    for (OBCColumnIndex column = 0; column < OBCTestChartScene::kColumns; ++column)
        setMatchingIndex(column, qMax(0, modelComboIndex(column)));
    for (OBCColumnIndex column = 0; column < OBCTestChartScene::kColumns; ++column)
        letterCombo(column)->setEnabled(model->hasGrayPatches());
    emit sgWorkflowStepSetGreen(eWorkflowStep::OBC, model->hasGrayPatches() && model->isN8Selected());
    QString paper;
    QString printer;
    model->paperAndPrinterNames(paper, printer);
    // A condition not chosen yet reads as such, not as an empty caption.
    form->_lblPaperName->setText(paper.isEmpty() ? tr("None") : paper);
    form->_lblPrinterName->setText(printer.isEmpty() ? tr("None") : printer);
    form->_btnPrint->setVisible(colorSpace() == 0 || colorSpace() == 1);
}

// Catches up on what refreshChart skipped while the page was hidden. Qt marks the widget visible
// before it sends this event, so the chart is really drawn here. The scene is rebuilt because the
// chart type may have changed meanwhile; updateControls follows the drawing because the marks
// exist only afterwards.
void OBCParametersView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (model->canGenerateGrayChart())
        form->_generateGreyChartButton->setEnabled(true);
    rebuildScene();
    refreshChart();
    updateControls();
    form->_matteRadioButton->setFocus();
    const bool generated = model->grayChartState() == 1;
    form->_btnPrint->setEnabled(generated);
    form->_btnSaveAs->setEnabled(generated);
    if (model->grayChartState() == -1)
        form->_grayChartTypeComboBox->setCurrentIndex(model->grayChartType() == 1 ? 1 : 0);
}

// Redraws at the new size rather than scaling. The scene object stays, so the letters it remembers
// put the marks back without help from updateControls.
void OBCParametersView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refreshChart();
}

void OBCParametersView::onUpdateView()
{
    refreshChart();
    updateControls();
}

// Level 0 is high gloss and 1 is matte. Only a click gets here: setChecked does not emit clicked,
// so setting the buttons in updateControls stores nothing.
void OBCParametersView::on__highGlossRadioButton_clicked(bool checked)
{
    form->_matteRadioButton->setChecked(!checked);
    model->setGlossLevel(checked ? 0 : 1);
}

void OBCParametersView::on__matteRadioButton_clicked(bool checked)
{
    form->_highGlossRadioButton->setChecked(!checked);
    model->setGlossLevel(checked ? 1 : 0);
}

void OBCParametersView::on_basicConditionsButton_clicked(bool checked)
{
    form->basicConditionsWidget->setVisible(checked);
}

void OBCParametersView::on_glossLevelButton_clicked(bool checked)
{
    form->glossLevelWidget->setVisible(checked);
}

void OBCParametersView::on_uvConditionButton_clicked(bool checked)
{
    form->uvConditionWidget->setVisible(checked);
}

// The model must have the type before rebuildScene, which reads it from there. The new scene knows
// no letters, so each column's index is read from the model and sent through the same slots a
// user's choice takes, setting box and mark again.
void OBCParametersView::on__grayChartTypeComboBox_activated(int index)
{
    model->setGrayChartType(index);
    rebuildScene();
    refreshChart();
    emit sgSetN8Index(model->n8ComboIndex());
    emit sgSetN65Index(model->n65ComboIndex());
    emit sgSetN5Index(model->n5ComboIndex());
    emit sgSetN35Index(model->n35ComboIndex());
}

// Sets box, model and mark together: with a chart present, index 3 shows "C", stores 3 and moves
// the column's mark to patch C. setCurrentIndex does not emit activated, so this is not called
// again through the slots.
void OBCParametersView::setMatchingIndex(OBCColumnIndex column, int index)
{
    QComboBox* combo = letterCombo(column);
    combo->setCurrentIndex(index);
    storeComboIndex(column, index);
    // "-" names no patch, so the column's mark goes.
    if (model->grayChartState() == 1)
        scene->selectLetter(combo->currentText(), column);
}

// Shared end of the four activated slots. Whatever column changed, the step's green state hangs on
// the N8 letter alone.
void OBCParametersView::letterActivated(OBCColumnIndex column, int index)
{
    setMatchingIndex(column, index);
    form->_reflectionContainerWidget->updateReflection();
    emit sgWorkflowStepSetGreen(eWorkflowStep::OBC, model->isN8Selected());
}

void OBCParametersView::on__N8ComboBox_activated(int index)
{
    letterActivated(0, index);
}

void OBCParametersView::on__N65ComboBox_activated(int index)
{
    letterActivated(1, index);
}

void OBCParametersView::on__N5ComboBox_activated(int index)
{
    letterActivated(2, index);
}

void OBCParametersView::on__N35ComboBox_activated(int index)
{
    letterActivated(3, index);
}

// The scene has moved its mark before sending the signal, so only box and model have to follow;
// setMatchingIndex would select the patch a second time.
void OBCParametersView::onGrayPatchLetterClicked(const QString& letter, OBCColumnIndex column)
{
    QComboBox* combo = letterCombo(column);
    const int index = combo->findText(letter, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index);
    storeComboIndex(column, index);
    emit sgWorkflowStepSetGreen(eWorkflowStep::OBC, model->isN8Selected());
}

void OBCParametersView::on__generateGreyChartButton_clicked()
{
    // Off first, so a quick second click cannot ask for another computation. The outcome arrives
    // later in onOBCGreyChartThreadFinished.
    form->_generateGreyChartButton->setEnabled(false);
    model->generateGrayChart();
}

void OBCParametersView::onOBCGreyChartThreadFinished(bool result)
{
    if (result && model->hasGrayPatches()) {
        form->_btnPrint->setEnabled(true);
        form->_btnSaveAs->setEnabled(true);
        emit sgWorkflowStepSetGreen(eWorkflowStep::OBC, model->isN8Selected());
        // A progress message emptied the scene's remembered letters, but the patches beneath it
        // are still items of the scene. So selectLetter finds them and notes each letter again,
        // and refreshChart below redraws with those notes. Columns at "-" have nothing to note.
        for (OBCColumnIndex column = 0; column < OBCTestChartScene::kColumns; ++column) {
            if (modelComboIndex(column) > 0)
                scene->selectLetter(letterCombo(column)->currentText(), column);
        }
        model->renderGrayChart(1800, 2400);
        form->_reflectionContainerWidget->updateReflection();
        refreshChart();
        return;
    }
    // The worker could not show its reason itself; it is shown here, on the GUI thread.
    if (!model->failureReason().isEmpty())
        NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(this),
                                             QCoreApplication::applicationName(), model->failureReason(),
                                             QMessageBox::Ok);
    NativeMessageBox::showNativeCritical(
        NativeMessageBox::parentFor(this), QCoreApplication::applicationName(),
        tr("An error occurred while generating the gray values.\nThere may be a "
           "problem with the measurement data.\nPlease check the logfile for "
           "details."),
        QMessageBox::Ok);
    refreshChart();
}

bool OBCParametersView::loadParametersFile(const QString& path)
{
    return guardedLoad([&] {
        int version = 0;
        // The file lives only until this lambda returns, so the model has to take what it needs
        // during the call and keep no pointer to it.
        std::unique_ptr<Cxf3OBCParametersFile> file(openOBCParametersFile(path, version));
        return model->loadMeasurementFileWithOBC(file.get());
    });
}

void OBCParametersView::inform(const QString& caption, const QString& text)
{
    NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), caption, text, QMessageBox::Ok,
                                            QMessageBox::NoButton);
}

void OBCParametersView::onMeasurementDropped(QString fullfilePath)
{
    if (int(WorkflowModel::workflowType()) != kObcWorkflow)
        return;
    // The asset view is rebuilt only if the copy succeeded. Loading goes ahead either way and
    // reads the dropped path, not the copy.
    if (WorkspaceUtilities::copyFileToAssets(WorkspaceUtilities::obcParametersPath(colorSpace()),
                                             fullfilePath))
        emit sgRebuildAssetView(WorkflowModel::workflowType());
    const bool loaded = loadParametersFile(fullfilePath);
    if (loaded) {
        for (eWorkflowStep step :
             {eWorkflowStep::PatchSet, eWorkflowStep::TestChart, eWorkflowStep::Measurement})
            emit sgWorkflowStepSetGreen(step, true);
        emit sgOBCMeasurementDropped(fullfilePath);
    }
    form->_generateGreyChartButton->setEnabled(loaded);
    refreshChart();
    if (!loaded) {
        emit sgWorkflowStepSetGreen(eWorkflowStep::TestChart, true);
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
        emit sgWorkflowStepSetGreen(eWorkflowStep::OBC, false);
        inform(QCoreApplication::applicationName(), tr("Please load a valid measurement file"));
        return;
    }
    // Without a measurement model the chart comes from the page's own model, and the brightener
    // check below is skipped. That check also waits for M0 data, so at most one notice appears,
    // and neither notice undoes the load.
    TestChartInfo* chart = measurementModel ? measurementModel->chart() : model->testChartInfo();
    if (!chart->hasM0Measurements())
        inform(tr("No M0 (UV-included) measurements detected"),
               tr("Please load a measurement file containing M0 and M2 measurements"));
    else if (measurementModel && !measurementModel->isOpticalBrightenerPresent())
        inform(tr("No optical brighteners detected"), tr("OBC is not necessary for this paper."));
}

// Presses meant for another step are ignored, and an empty path means the user cancelled. Unlike a
// drop, the chosen file is read where it lies, without a copy to the assets.
void OBCParametersView::onImportButtonPressed(eWorkflowStep step)
{
    if (step != eWorkflowStep::OBC)
        return;
    const QString path = FileChoice::openFile(this, tr("Open OBC Parameters"),
                                              WorkspaceUtilities::obcParametersPath(colorSpace()),
                                              tr("OBC Parameters Files (*.oxf)"));
    if (path.isEmpty())
        return;
    if (loadParametersFile(path)) {
        updateControls();
        emit sgWorkflowStepSetGreen(eWorkflowStep::TestChart, true);
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
        form->_generateGreyChartButton->setEnabled(false);
        emit sgOBCMeasurementDropped(path);
    } else {
        emit sgWorkflowStepSetGreen(eWorkflowStep::OBC, false);
        form->_generateGreyChartButton->setEnabled(true);
    }
    refreshChart();
}

void OBCParametersView::onProfileDropped(QString profilePath)
{
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    // A profile the engine turns down for this workflow is passed over without a message here; the
    // warning below is for one that was accepted but did not load.
    if (!engine->checkProfileForWorkflow(profilePath, colorSpace() != 0, kObcWorkflow))
        return;
    if (!guardedLoad([&] { return model->loadFromProfilePath(profilePath); })) {
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(this), QCoreApplication::applicationName(),
            tr("Cannot load OBC measurement data from profile."), QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    refreshChart();
    for (eWorkflowStep step :
         {eWorkflowStep::PatchSet, eWorkflowStep::TestChart, eWorkflowStep::Measurement, eWorkflowStep::OBC})
        emit sgWorkflowStepSetGreen(step, true);
}

void OBCParametersView::onSaveButtonPressed(eWorkflowStep step)
{
    if (step != eWorkflowStep::OBC)
        return;
    const QString title = form->_obcParametersLabel->text();
    const QString name = (title.isEmpty() ? tr("My OBC parameters") : title) + QStringLiteral(".oxf");
    QString chosenFilter;
    const QString path =
        FileChoice::saveFile(this, tr("Save OBC parameters"),
                             QDir(WorkspaceUtilities::obcParametersPath(colorSpace())).filePath(name),
                             tr("OBC parameters files (*.oxf)"), &chosenFilter);
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = model->saveOBCFile(path);
    QApplication::restoreOverrideCursor();
    if (saved)
        emit sgRebuildAssetView(WorkflowModel::workflowType());
    else
        inform(QCoreApplication::applicationName(), tr("Error saving file: %1").arg(path));
}

void OBCParametersView::on__btnPrint_clicked()
{
    if (model->chartPageCount() != 1) {
        inform(QCoreApplication::applicationName(), tr("Please regenerate the gray chart before printing"));
        return;
    }
    // The pages live in a private folder until the next print or the page goes.
    printFolder = std::make_unique<QTemporaryDir>();
    // The assignment above deletes the former folder with its pages, because QTemporaryDir removes
    // its directory when destroyed.
    if (!printFolder->isValid()) {
        inform(tr("Error"), tr("Unable to save images to %1.").arg(QDir::tempPath()));
        return;
    }
    const QString base = QDir(printFolder->path()).filePath(QStringLiteral("Nqchart"));
    const QString file = QDir::toNativeSeparators(base + QStringLiteral(".tif"));
    const int pages = model->saveChartImages(file, 0);
    if (pages <= 0) {
        inform(tr("Error"), tr("Unable to save images to %1.").arg(file));
        return;
    }
    QStringList pageFiles;
    // The names have to be those saveChartImages wrote. One page keeps the plain name,
    // Nqchart.tif; three would be Nqchart_1_3.tif, Nqchart_2_3.tif and Nqchart_3_3.tif.
    if (pages == 1)
        pageFiles << file;
    for (int i = 1; pages > 1 && i <= pages; ++i)
        pageFiles << QDir::toNativeSeparators(base + QStringLiteral("_%1_%2.tif").arg(i).arg(pages));
    printedPages = pageFiles;
    chartPrinter->print(pageFiles, colorSpace(), false, model->printerName());
}

void OBCParametersView::on__btnSaveAs_clicked()
{
    if (model->chartPageCount() != 1) {
        inform(QCoreApplication::applicationName(),
               tr("Please regenerate the gray chart before saving the image"));
        return;
    }
    const QString filter =
        TestChartEnums::chartImageFormatFilters(colorSpace(), false).join(QStringLiteral("\n"));
    const QString title = form->_obcParametersLabel->text();
    const QString name = (title.isEmpty() ? tr("Default gray chart") : title) + QStringLiteral(".tif");
    QString chosenFilter;
    const QString path = FileChoice::saveFile(
        nullptr, tr("Save gray chart image as"),
        QDir(WorkspaceUtilities::testChartsPath(colorSpace())).filePath(name), filter, &chosenFilter);
    if (path.isEmpty())
        return;
    // For "grey.tif" this gives "tif". Without a dot lastIndexOf returns -1, so mid starts at 0
    // and the whole path is looked up; a key that is not found falls back to format 0.
    const QString extension = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
    const int format = TestChartEnums::imageFormatSuffixes().key(extension, 0);
    if (model->saveChartImages(path, format) == 0)
        inform(tr("Error"), tr("Unable to save images to %1.").arg(path));
    else
        os::PrintWatch::tellSavedPages({path});
}
