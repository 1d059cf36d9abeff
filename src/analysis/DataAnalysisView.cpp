/*
 * Runs the analysis page: it loads two patch sets, checks that they belong together, fills the
 * detail table and patch grid, and shows statistics with pass or fail marks. Dropped files go
 * through loadDataSet and acceptDataSets and wait for the Analyze button, while printer and
 * display QA hand over their patches directly; these paths meet in canCompare and runAnalysis. The
 * sets, conditions and converters live in the shared DataAnalysisModel. The flags m_analysed and
 * m_comparable steer the buttons, and a change of sets, illuminant or observer goes through
 * onClearResults, which drops the old result.
 */
#include "analysis/DataAnalysisView.h"

#include "analysis/AnalysisLog.h"
#include "analysis/CriteriaPassFailWidget.h"
#include "analysis/CriteriaSelectorWidget.h"
#include "analysis/DataAnalysisModel.h"
#include "analysis/DataComparePatchGrid.h"
#include "analysis/IndexMaskProxyModel.h"
#include "analysis/MeasurementDetailModel.h"
#include "analysis/PatchMetaType.h"
#include "analysis/QADataReportWriter.h"
#include "analysis/QAReportFile.h"
#include "base/CheckedConnect.h"
#include "base/Exception.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "display/qa/trends/DisplayQATrendingFile.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/PrinterQAInfo.h"
#include "records/qa/StandardCriteria.h"
#include "records/qa/Tolerance.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "ui_DataAnalysisForm.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

using namespace KcCT;

namespace {

// Passed to getColorValue in labOf, whose result must then also convert through asLab.
constexpr int kLabSpace = 1;

QString applicationName()
{
    return Customization::instance()->applicationName();
}

void warn(QWidget* parent, const QString& text)
{
    NativeMessageBox::showNativeWarning(parent, applicationName(), text, QMessageBox::Ok, QMessageBox::Ok);
}

void critical(QWidget* parent, const QString& text)
{
    NativeMessageBox::showNativeCritical(parent, applicationName(), text, QMessageBox::Ok);
}

// The reader's own words, on a paragraph of their own under the file's name.
QString withReason(const QString& failure, const QString& reason)
{
    return reason.isEmpty() ? failure : failure + QStringLiteral("\n\n") + reason;
}

// Compares without regard to case, so "CHART.TXT" matches ".txt". The dot in an ending matters:
// "x.cmxf" does not end in ".mxf", because its last four characters are "cmxf". That keeps the
// related CxF endings apart whatever order they are tested in.
bool endsWithAny(const QString& name, std::initializer_list<const char*> endings)
{
    for (const char* ending : endings) {
        if (name.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

eWorkflowType currentType()
{
    return WorkflowModel::workflowType();
}

bool isDisplayType(eWorkflowType type)
{
    return type == eWorkflowType::DisplayQA || type == eWorkflowType::ProjectorQA;
}

// Leaves target untouched when the list is empty, so callers start from a null pointer and use it
// only after a true result.
bool firstTarget(const PatchList_t& set, ColorValue*& target)
{
    return !set.isEmpty() && set.first().firstTargetColor(target);
}

// Three steps must all succeed: the patch has a reading under this condition, the reading yields a
// colour in the requested space, and that colour is a Lab value. The lab pointer is meaningful
// only when the result is true.
bool labOf(const Patch& patch, int condition, LabColorValue*& lab)
{
    MeasuredColorValue* measurement = nullptr;
    ColorValue* value = nullptr;
    return patch.measuredColor(condition, measurement) && measurement->getColorValue(kLabSpace, value) &&
           value->asLab(lab);
}

} // namespace

// Builds the form, wires the scene and sliders, and leaves the page on the display standard with
// tolerances hidden. The criteria widget comes later through setCriteriaWidget, and until then
// setWorkflowType does nothing.
DataAnalysisView::DataAnalysisView(DataAnalysisModel* model)
    : m_form(std::make_unique<Ui::DataAnalysisForm>()), m_model(model), m_notAvailable(tr("N/A")),
      m_passed(QStringLiteral(":/Nqg2style/printerqa/Passed-Icon-Small-13x13.png")),
      m_failed(QStringLiteral(":/Nqg2style/printerqa/Failed-Icon-Small-13x13.png"))
{
    registerPatchMetaTypes();
    m_form->setupUi(this);
    m_form->lblDataAnalysisIcon->setPixmap(
        QPixmap(QStringLiteral(":/Nqg2style/workflowbuttons/IconQAReport.png")));
    m_form->_measurementCompleteLbl->setText(m_notAvailable);
    m_form->_referenceFileLbl->setText(m_notAvailable);
    setShowDataSetSelector(true);
    m_form->_dataViewStackedWidget->setCurrentIndex(1);
    m_scene = new DataComparePatchGrid(m_form->_graphicsView);
    m_form->_graphicsView->setScene(m_scene);
    m_form->_graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_form->_graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // SIGNAL and SLOT connections are matched by their text at run time. Renaming one of these
    // slots or changing a parameter type still compiles, so the strings here have to be changed
    // along with it.
    checkedConnect(m_scene, SIGNAL(sgPatchMouseHover(const QAbstractItemModel*, int)), this,
                   SLOT(onPatchMouseHover(const QAbstractItemModel*, int)));
    checkedConnect(m_scene, SIGNAL(sgPatchMouseExit()), this, SLOT(onPatchMouseExit()));
    checkedConnect(this, SIGNAL(sgAnnotationsChanged()), m_scene, SLOT(onModelAnnotationsChanged()));
    connect(m_form->_aveargeDeltaEThresholdSlider, &GlintStyleSliderWidget::dataChanged, this,
            &DataAnalysisView::onAverageDeltaEThresholdChanged);
    connect(m_form->_maxDeltaEThresholdSlider, &GlintStyleSliderWidget::dataChanged, this,
            &DataAnalysisView::onMaxDeltaEThresholdChanged);
    checkedConnect(m_form->_cbxQADeltaE, SIGNAL(currentIndexChanged(int)), this,
                   SLOT(onDeltaESelectionChanged(int)));
    m_form->_deltaEExtraStatWidget->hide();
    m_form->_deltaHExtraStatWidget->hide();
    // The row a standard names shows with its statistic, never with the form's stand-in name.
    m_form->_deMaxWidgetLine3->hide();
    setShowTolerances(false);
    selectDisplayStandard();
    updateButtons();
    m_deltaEType = preferredDeltaEType(QStringLiteral("2000"), kDeltaE76);
    fillDeltaETypeBox();
}

// Defined here, where the generated form header is included, because deleting the form through its
// unique_ptr needs the complete type.
DataAnalysisView::~DataAnalysisView() = default;

QAbstractItemModel* DataAnalysisView::detailTable() const
{
    return m_form->_measurementDetailControl->detailModel();
}

// Groups colour space numbers into three kinds: 5 gives 2; 9 and 13 to 16 give 1; the rest give 0.
// canCompare compares kinds rather than numbers, so sets in spaces 9 and 14 may be compared while
// 5 and 9 may not. The same result goes to the detail control as its device colour mode.
int DataAnalysisView::deviceColorKind(int colorSpace)
{
    if (colorSpace == 5)
        return 2;
    return colorSpace == 9 || (colorSpace >= 13 && colorSpace <= 16) ? 1 : 0;
}

// ---- Set-up ------------------------------------------------------------------------------------

void DataAnalysisView::setCriteriaWidget(QWidget* widget)
{
    m_criteria = widget;
    // A widget accepts one layout, so this is meant to be called once per page. Adding the
    // criteria widget to the layout also makes the container its parent.
    auto* layout = new QVBoxLayout(m_form->_criteriaWidgetContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(widget);
    widget->show();
    // The page takes either kind of criteria widget. A selector sends settings into the page and
    // model, while a pass/fail bar receives the verdict from the page. Another type of widget is
    // shown but stays unconnected.
    if (auto* selector = qobject_cast<CriteriaSelectorWidget*>(widget)) {
        checkedConnect(selector, SIGNAL(sgSetDeltaEType(eDeltaEType)), this,
                       SLOT(onSetDeltaEType(eDeltaEType)));
        // Slots run in the order they were connected, so the model holds the new illuminant before
        // onIlluminantChanged clears the results. The observer pair below relies on the same
        // order.
        connect(selector, &CriteriaSelectorWidget::sgSetIlluminant, m_model,
                &DataAnalysisModel::setIlluminant);
        connect(selector, &CriteriaSelectorWidget::sgSetIlluminant, this,
                &DataAnalysisView::onIlluminantChanged);
        connect(selector, &CriteriaSelectorWidget::sgSetObserverAngle, m_model,
                &DataAnalysisModel::setObserverAngle);
        connect(selector, &CriteriaSelectorWidget::sgSetObserverAngle, this,
                &DataAnalysisView::onObserverChanged);
    } else if (auto* bar = qobject_cast<CriteriaPassFailWidget*>(widget)) {
        connect(this, &DataAnalysisView::sgSetCriteriaResult, bar,
                &CriteriaPassFailWidget::onSetCriteriaResult);
        connect(this, &DataAnalysisView::sgClearCriteriaResult, bar,
                &CriteriaPassFailWidget::onClearCriteriaResult);
    }
}

void DataAnalysisView::setQAReferencePositions(std::function<QList<KcCT::Patch*>()> source)
{
    m_scene->setQAReferencePositions(std::move(source));
}

void DataAnalysisView::setPageTitle(const QString& title)
{
    m_form->_pageTitleLbl->setText(title);
}

// Besides hiding the tolerance cells, the flag kept here decides whether onUpdateStats reports the
// overall verdict to the criteria bar. The statistics are computed either way.
void DataAnalysisView::setShowTolerances(bool show)
{
    for (QWidget* w :
         {m_form->_toleranceHdrWidget, m_form->_avgDeltaETotalTolWidget, m_form->_avgDeltaEPaperTolWidget,
          m_form->_avgDeltaEPrimariesWidget, m_form->_avgDeltaEOuterGamutWidget,
          m_form->_avgDeltaEHigh10Widget, m_form->_maxDeltaELow90Widget, m_form->_avgDeltaEMaxWidget,
          m_form->_avgDeltaHTotalWidget, m_form->_avgDeltaHPrimariesWidget})
        w->setVisible(show);
    m_showTolerances = show;
}

// The data set selector and the reference/measurement labels exclude each other: showing one hides
// the other.
void DataAnalysisView::setShowDataSetSelector(bool show)
{
    m_form->_dataCompareSelectorWidget->setVisible(show);
    m_form->_refMeasurementWidget->setVisible(!show);
}

// Kind 0 hides the Delta-E selector and makes showEvent start an analysis by itself when there is
// no result yet. Kind 1 shows the selector, goes back to Delta-E 76 and lets clearResultCells show
// the extra tolerance and test cells. Other values are stored without changing the form here.
void DataAnalysisView::setReportKind(int kind)
{
    m_reportKind = kind;
    if (kind == 0) {
        m_form->deltaESelectorWidget->hide();
        // updateCalibrationWarning writes to this same label, so the text lasts only until that
        // method next has a warning sentence to set.
        m_form->_KcGAwarningLabel->setText(
            tr("You are comparing data with different device calibration standards. Some of the differences "
               "you will see in the report are related to this fact."));
    } else if (kind == 1) {
        m_form->deltaESelectorWidget->show();
        m_deltaEType = kDeltaE76;
        // The box shows the formula the report is computed with.
        selectDeltaEItem();
    }
}

// The values are kept for the next drawPatches call; a grid already drawn does not change.
// runAnalysis may itself set the kind to 0 for certain wedges, so callers that need a particular
// layout set it again before their run.
void DataAnalysisView::setPatchLayout(int kind, int count)
{
    m_layoutKind = kind;
    m_layoutCount = count;
}

// Forgets that the sets were accepted but leaves the patches in the model alone. It clears neither
// table nor scene, which is why callers pair it with onClearResults.
void DataAnalysisView::resetReferenceAndMeasurement()
{
    for (QLabel* label : {m_form->_referenceFileLbl, m_form->_measurementCompleteLbl, m_form->_deltaETolLbl,
                          m_form->_avgDeltaEMaxTolLbl})
        label->setText(m_notAvailable);
    m_acceptedA = false;
    m_acceptedB = false;
    updateButtons();
}

// Every entry into a QA tool starts from the page's own standard and the rows it shows, whatever
// standard and results the run before left.
void DataAnalysisView::reset()
{
    // Results go first, then labels and flags, then the standard. showRowsOfStandard has to come
    // last because it asks the statistics which rows the newly selected standard has.
    onClearResults();
    resetReferenceAndMeasurement();
    selectDisplayStandard();
    showRowsOfStandard();
}

// Also hides the extra Delta-E and Delta-H blocks that showPrinterQAStatistics reveals, so a
// caller wanting both must show them after this call.
void DataAnalysisView::selectDisplayStandard()
{
    m_statistics.selectDisplayStandard();
    m_printerQA = false;
    m_form->_deltaEExtraStatWidget->hide();
    m_form->_deltaHExtraStatWidget->hide();
}

void DataAnalysisView::selectPrinterQAStandard()
{
    const PrinterQAInfo* qa = m_model->printerQAInfo();
    // A wedge type of -1 stands for no wedge, whether there is no printer QA at all or its type is
    // not set. In that case the standard selected before stays in force.
    const int wedge = qa ? qa->controlWedgeType() : -1;
    if (wedge == -1)
        return;
    m_statistics.selectPrinterQAStandard(wedge);
    showPrinterQAStatistics();
}

void DataAnalysisView::showPrinterQAStatistics()
{
    m_printerQA = true;
    m_form->_deltaEExtraStatWidget->show();
    m_form->_deltaHExtraStatWidget->show();
}

// The wedge of the QA before is not this one's: the wedge's standard is taken once this QA's reference
// is chosen.
void DataAnalysisView::prepareForPrinterQA()
{
    // reset() selects the display standard and hides the extra statistic blocks, so they can only
    // be shown after it. The layout is set last, replacing whatever an earlier run left.
    reset();
    showPrinterQAStatistics();
    setPatchLayout(1, 0);
}

int DataAnalysisView::observerAngle() const
{
    return m_model->getObserverAngle();
}

QString DataAnalysisView::illuminantName() const
{
    return m_model->illuminantName();
}

// Returns an empty name when there is no model; other methods use m_model without such a check.
QString DataAnalysisView::dataSetAName() const
{
    return m_model ? m_model->getDataSetAName() : QString();
}

QString DataAnalysisView::dataSetBName() const
{
    return m_model ? m_model->getDataSetBName() : QString();
}

void DataAnalysisView::showAnalyzeButton(bool show)
{
    m_form->_AnalyzeButton->setVisible(show);
}

// The argument is ignored and the type is taken from WorkflowModel, so that must already hold the
// new workflow. Nothing happens before a criteria widget is set, which means the display
// thresholds are not read then either.
void DataAnalysisView::setWorkflowType(eWorkflowType)
{
    if (!m_criteria)
        return;
    const eWorkflowType type = currentType();
    QString criteriaKey = QStringLiteral("undefinedCriteriaHelp");
    QString referenceKey = QStringLiteral("undefinedRefHelp");
    QString measurementKey = QStringLiteral("undefinedMeasHelp");
    if (isDisplayType(type)) {
        criteriaKey = QStringLiteral("dispqaresultfordisplayqa");
        referenceKey = QStringLiteral("dispreferencedataanalysis");
        measurementKey = QStringLiteral("dispmeasurementdataanalysis");
        // For a projector the two help topics trade places, so the reference labels get the
        // measurement help and the measurement labels get the reference help.
        if (type == eWorkflowType::ProjectorQA)
            std::swap(referenceKey, measurementKey);
        PalvixSettings* settings = PalvixSettings::instance();
        // The thresholds fall back to 15.0 and 50.0 when the settings hold no value. hideEvent
        // writes them back under the same keys, so a key has to be changed in both places.
        m_averageThreshold =
            settings->value(QStringLiteral("DisplayQAAverageDeltaEThreshold"), 15.0).toDouble();
        m_maximumThreshold = settings->value(QStringLiteral("DisplayQAMaxDeltaEThreshold"), 50.0).toDouble();
        // Display and printer QA each drop the other's information from the shared model.
        // printerQAInfo() is consulted for the wedge type in runAnalysis and showRowsOfStandard,
        // where a leftover wedge would change the layout and the Delta-H heading.
        m_model->clearPrinterQAInfo();
    } else if (type == eWorkflowType::PrinterQA) {
        criteriaKey = QStringLiteral("qaresultforprinter");
        referenceKey = QStringLiteral("measurementdataanalysis");
        measurementKey = QStringLiteral("referencedataanalysis");
        m_model->clearDisplayQAReferenceInfo();
    }
    updateButtons();
    m_criteria->setWhatsThis(criteriaKey);
    m_form->measLbl->setWhatsThis(measurementKey);
    m_form->_measurementCompleteLbl->setWhatsThis(measurementKey);
    m_form->_referenceFileLbl->setWhatsThis(referenceKey);
    m_form->refLbl->setWhatsThis(referenceKey);
}

// ---- Delta-E type ------------------------------------------------------------------------------

void DataAnalysisView::onIlluminantChanged(int)
{
    // The numbers on the page were computed under the previous illuminant. Clearing them also
    // resets m_analysed, so the Analyze button can become available again for the same sets.
    onClearResults();
}

void DataAnalysisView::onObserverChanged(int)
{
    onClearResults();
}

// ---- Loading and accepting data sets -----------------------------------------------------------

void DataAnalysisView::onDataset_A_Dropped(const QString& fileName)
{
    emit sgAnimateUpdate(eWorkflowStep::DataSetA);
    loadDataSet(fileName, kDataSetA);
}

void DataAnalysisView::onDataset_B_Dropped(const QString& fileName)
{
    // A file dropped on B while A is empty becomes set A, because B is checked against A when it
    // is accepted. The choice is taken once, before loading, since loading changes whether A is
    // empty.
    const bool toB = !m_model->getDataSetA().isEmpty();
    emit sgAnimateUpdate(toB ? eWorkflowStep::DataSetB : eWorkflowStep::DataSetA);
    loadDataSet(fileName, toB ? kDataSetB : kDataSetA);
    // The user on set B's step hears where the file went, and what is still to load.
    if (!toB && m_acceptedA && m_model->getDataSetAName() == fileName)
        NativeMessageBox::showNativeInformation(
            NativeMessageBox::parentFor(this), applicationName(),
            tr("Data Set A was still empty, so %1 was loaded as data set A.\nLoad the file to compare "
               "it with as data set B.")
                .arg(QFileInfo(fileName).fileName()),
            QMessageBox::Ok, QMessageBox::Ok);
}

// A new set A ends the old pair: set B, its name, its label and its green step are all cleared.
// loadDataSet takes its snapshot before calling this, as the old B could not be brought back
// otherwise.
void DataAnalysisView::resetForNewSetA()
{
    // The singleton is fetched only if it already exists. Its condition flag is down while both
    // selections go back to unknown and is raised again afterwards, the same bracket restoreSets
    // uses around its changes.
    if (WorkFlow* workflow = WorkFlow::hasInstance() ? WorkFlow::getInstance() : nullptr) {
        workflow->removeMeasurementCondition(0);
        workflow->removeMeasurementCondition(1);
        workflow->clearMismatchMessage();
        workflow->setMeasurementConditionFlag(0, false);
        m_model->setSelectedMeasurementCondition(kDataSetA, kIlluminationUnknown);
        m_model->setSelectedMeasurementCondition(kDataSetB, kIlluminationUnknown);
        workflow->setMeasurementConditionFlag(0, true);
    }
    m_model->setDataSetBName(QString());
    m_model->clearDataSetB();
    m_acceptedB = false;
    m_form->_datasetBLabel->clear();
    emit sgUpdateMetaInfoB(QStringLiteral("0"));
    emit sgWorkflowStepSetGreen(eWorkflowStep::DataSetB, false);
}

// The file ending alone picks the loader. A non-empty failure text marks the error; a file of
// unknown type never reaches the model and gets a message listing the accepted endings. The CGATS
// loader is the one that supplies a reason of its own.
bool DataAnalysisView::loadIntoModel(const QString& fileName, DataSetType set)
{
    const QString name = QFileInfo(fileName).fileName();
    QString failure;
    QString reason;
    if (endsWithAny(fileName, {".mxf", ".rmxf"})) {
        if (!m_model->loadCxfMeasurementFile(fileName, set))
            failure = tr("Error loading CxF measurement file: \n\n%1");
    } else if (endsWithAny(fileName, {".icc", ".icm"})) {
        if (!m_model->loadProfile(fileName, set))
            failure = tr("Error loading profile file: \n\n%1");
    } else if (endsWithAny(fileName, {".txt"})) {
        if (!m_model->loadCgatsFile(fileName, set)) {
            failure = tr("Error loading CGATS measurement file: \n\n%1");
            reason = m_model->loadFailureReason();
        }
    } else if (endsWithAny(fileName, {".cmxf"})) {
        if (!m_model->loadCxfMeasurementOnlyFile(fileName, set))
            failure = tr("Error loading CxF measurements-only file: \n\n%1");
    } else {
        failure = tr("Invalid file type: \n\n%1");
        reason = tr("A data set is read from a CxF measurement file (.mxf, .rmxf, .cmxf), a CGATS "
                    "measurement file (.txt) or an ICC profile (.icc, .icm).");
    }
    if (failure.isEmpty())
        return true;
    // The wait cursor set by loadDataSet is taken off before the message opens. The reason is
    // appended after arg() has filled in the file name, so a percent sign in the reason cannot be
    // mistaken for a placeholder.
    QGuiApplication::restoreOverrideCursor();
    critical(this, withReason(failure.arg(name), reason));
    return false;
}

// Snapshot of both sets together with the page's view of them, taken before a load changes
// anything. Both are needed even when only A is loaded, because a new A clears B as well.
struct DataAnalysisView::KeptSets
{
    DataAnalysisModel::KeptDataSet a;
    DataAnalysisModel::KeptDataSet b;
    bool acceptedA = false;
    bool acceptedB = false;
    QString labelA;
    QString labelB;
};

// Loads one file as set A or B, and either completes the change or puts back the state from
// before. Three outcomes lead to restoreSets: a refused or unreadable file, a library Exception
// and anything else thrown. The two checks at the top return before anything has changed and need
// no restoring.
void DataAnalysisView::loadDataSet(const QString& fileName, DataSetType set)
{
    if (!QFileInfo::exists(fileName)) {
        critical(this, tr("Could not open file: \n\n%1").arg(fileName));
        return;
    }
    // Set A's own file never replaces the set B shown.
    if (set == kDataSetB && fileName == m_model->getDataSetAName()) {
        refuseSameFiles();
        // Set B is still the one loaded before, so its own patch count is announced again.
        emit sgUpdateMetaInfoB(QString::number(m_model->getDataSetB().size()));
        return;
    }
    // A set B refused, or a file that fails to load, leaves the sets before it in place, set A with
    // the condition it was read under.
    const KeptSets kept{
        m_model->keepDataSet(kDataSetA), m_model->keepDataSet(kDataSetB), m_acceptedA, m_acceptedB,
        m_form->_datasetALabel->text(),  m_form->_datasetBLabel->text()};
    if (set == kDataSetA)
        resetForNewSetA();
    try {
        // Called before the wait cursor is set, since it may put a question to the user. It is
        // inside the try block, so an exception from the copy also ends in restoreSets.
        offerCopyToAssets(fileName);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The order counts: adoptLoadedSet runs only after a successful load, because for set B it
        // compares the patches now in the model. Both calls have shown their own message when they
        // return false.
        if (!loadIntoModel(fileName, set) || !adoptLoadedSet(fileName, set)) {
            restoreSets(kept, set);
            return;
        }
        emit sgWorkflowStepSetGreen(eWorkflowStep::DataSetA, true);
        // The result on the page belongs to the previous pair. Clearing it drops m_analysed, and
        // the updateButtons call that follows can then offer Analyze for the new pair.
        onClearResults();
        updateButtons();
        QGuiApplication::restoreOverrideCursor();
    } catch (const Exception&) {
        restoreSets(kept, set);
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("CMD caught exception; command canceled."));
    } catch (...) {
        // Nothing a loader throws may escape the drop into the event loop.
        restoreSets(kept, set);
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("CMD caught unexpected exception; command canceled."));
    }
}

// Set A is taken as it is, since there is no partner to check it against yet. Set B must pass
// acceptDataSets before its label, flag and green step change, so a refused B leaves those three
// as they were.
bool DataAnalysisView::adoptLoadedSet(const QString& fileName, DataSetType set)
{
    const QString name = QFileInfo(fileName).fileName();
    if (set == kDataSetA) {
        m_model->setDataSetAName(fileName);
        m_form->_datasetALabel->setText(name);
        m_acceptedA = true;
        return true;
    }
    // acceptDataSets reads both names from the model, so B's name has to be there before the
    // check. If the check fails, restoreSets puts back the kept set.
    m_model->setDataSetBName(fileName);
    if (!acceptDataSets())
        return false;
    m_form->_datasetBLabel->setText(name);
    m_acceptedB = true;
    emit sgWorkflowStepSetGreen(eWorkflowStep::DataSetB, true);
    return true;
}

void DataAnalysisView::restoreSets(const KeptSets& kept, DataSetType loaded)
{
    // The conditions the workflow recorded for the pair come back with the sets; the pair was settled
    // when it was loaded, so no question is asked again.
    WorkFlow* workflow = WorkFlow::hasInstance() ? WorkFlow::getInstance() : nullptr;
    if (workflow)
        workflow->setMeasurementConditionFlag(0, false);
    // Loading A also cleared B, so a failed A needs both sets restored, while a failed B never
    // touched A.
    if (loaded == kDataSetA)
        m_model->restoreDataSet(kDataSetA, kept.a);
    m_model->restoreDataSet(kDataSetB, kept.b);
    if (workflow)
        workflow->setMeasurementConditionFlag(0, true);
    if (loaded == kDataSetA) {
        m_acceptedA = kept.acceptedA;
        m_form->_datasetALabel->setText(kept.labelA);
        m_form->_datasetBLabel->setText(kept.labelB);
        // resetForNewSetA had turned B's step off. It becomes green again only if the old B had
        // been accepted.
        emit sgWorkflowStepSetGreen(eWorkflowStep::DataSetB, kept.acceptedB);
    }
    m_acceptedB = kept.acceptedB;
    // Balances the wait cursor of loadDataSet. Qt ignores the call when no override cursor is
    // active, so it does no harm if an error message has already taken the cursor off.
    QGuiApplication::restoreOverrideCursor();
    emit sgUpdateMetaInfoB(QString::number(kept.b.patches.size()));
}

// The three CxF endings each have their own asset folder; for other files the folder stays empty
// and no copy is offered. The asset view is rebuilt only when the offer returns true.
void DataAnalysisView::offerCopyToAssets(const QString& fileName)
{
    QString folder;
    if (endsWithAny(fileName, {".mxf"}))
        folder = QStringLiteral("Measurements");
    else if (endsWithAny(fileName, {".cmxf"}))
        folder = QStringLiteral("MeasureChartMeasurements");
    else if (endsWithAny(fileName, {".rmxf"}))
        folder = QStringLiteral("MeasureReferenceMeasurements");
    if (!folder.isEmpty() &&
        WorkflowEnvironment::instance().offerCopyToAssets(folder, WorkflowModel::colorSpace(), fileName))
        emit sgRebuildAssetView(currentType());
}

// Returns false so that a check can end with "return refuse(...)". The override cursor comes off
// first, so the message box appears with the normal pointer.
bool DataAnalysisView::refuse(const QString& text)
{
    QGuiApplication::restoreOverrideCursor();
    warn(this, text);
    return false;
}

bool DataAnalysisView::refuseSameFiles()
{
    return refuse(tr("Cannot accept data set.\nPlease select two different files to compare"));
}

// Compares position by position and stops at the first difference. A patch without a target counts
// as a difference. Two empty lists would give true, but acceptDataSets has already turned empty
// sets away.
bool DataAnalysisView::sameTargetsInOrder(const PatchList_t& a, const PatchList_t& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        ColorValue* ta = nullptr;
        ColorValue* tb = nullptr;
        if (!a.at(i).firstTargetColor(ta) || !b.at(i).firstTargetColor(tb) || !ta->withinTolerance(*tb, 0.1))
            return false;
    }
    return true;
}

// Decides whether sets A and B form a pair, going from file type through empty sets to the target
// colours. The first failed check shows its message and ends the method. On success the patch
// counts of both sets are announced, except for measurement-only pairs, which return earlier.
bool DataAnalysisView::acceptDataSets()
{
    const QString nameA = m_model->getDataSetAName();
    const QString nameB = m_model->getDataSetBName();
    const QString fileA = QFileInfo(nameA).fileName();
    const QString fileB = QFileInfo(nameB).fileName();
    const auto dataFile = [](const QString& name) {
        return endsWithAny(name, {".mxf", ".cmxf", ".rmxf", ".txt", ".cxf", ".icc", ".icm"});
    };
    PatchList_t& a = m_model->getDataSetA();
    PatchList_t& b = m_model->getDataSetB();
    if (!dataFile(nameA))
        return refuse(
            tr("Cannot accept data set A\n%1\n must be a measurement file or a profile").arg(fileA));
    if (!dataFile(nameB))
        return refuse(
            tr("Cannot accept data set B\n%1\n must be a measurement file or a profile").arg(fileB));
    if (a.isEmpty())
        return refuse(tr("Cannot accept data set A\n%1\ndoes not contain any measurements").arg(nameA));
    if (b.isEmpty())
        return refuse(tr("Cannot accept data set B\n%1\ndoes not contain any measurements").arg(fileB));
    // Both files must be .cmxf for this shortcut. Such a pair is compared by position, so equal
    // patch counts suffice and no target colours are looked at. The flag is kept because
    // runAnalysis then skips the call that shows device colours.
    m_measurementsOnly = endsWithAny(nameA, {".cmxf"}) && endsWithAny(nameB, {".cmxf"});
    if (m_measurementsOnly) {
        if (a.size() == b.size())
            return true;
        return refuse(
            tr("Data Set A has %1 patches.\nData Set B has %2 patches.\nData sets must have the same "
               "number of patches.")
                .arg(a.size())
                .arg(b.size()));
    }
    // matchDataSets is tried only when the targets do not already line up. With 24 patches in A
    // and 30 in B, sameTargetsInOrder fails on the sizes at once and the decision falls to
    // matchDataSets.
    if (!sameTargetsInOrder(a, b) && !m_model->matchDataSets(a, b))
        return refuse(
            tr("Cannot accept file for comparison because\nData Set A and Data set B\nare not subsets "
               "of each other"));
    ColorValue* targetA = nullptr;
    ColorValue* targetB = nullptr;
    if (!firstTarget(a, targetA) || !firstTarget(b, targetB))
        return refuse(tr("Cannot accept data set: its first patch has no target colour."));
    // The number of coordinates in the first patch stands for the whole set. If A has 4 channels
    // and B has 3, B is refused with the message that it should contain CMYK patches. If the
    // counts differ and A's is not between 3 and 8, the message blames set A instead.
    const int channels = targetA->coordinates().size();
    if (channels != targetB->coordinates().size()) {
        static const QMap<int, QString> names{{3, QStringLiteral("RGB")},    {4, QStringLiteral("CMYK")},
                                              {5, QStringLiteral("CMYK+1")}, {6, QStringLiteral("CMYK+2")},
                                              {7, QStringLiteral("CMYK+3")}, {8, QStringLiteral("CMYK+4")}};
        if (!names.contains(channels))
            return refuse(tr("Invalid color space in Data Set A"));
        return refuse(tr("Cannot accept data set B\n%1 should contain\n%2 target patches")
                          .arg(fileB, names.value(channels)));
    }
    emit sgUpdateMetaInfoA(QStringLiteral("%1").arg(a.size()));
    emit sgUpdateMetaInfoB(QStringLiteral("%1").arg(b.size()));
    return true;
}

// ---- Analysis ----------------------------------------------------------------------------------

bool DataAnalysisView::canCompare(const PatchList_t& a, const QString& labelA, const PatchList_t& b,
                                  const QString& labelB)
{
    OverrideCursor wait(Qt::WaitCursor);
    // Empty sets are turned down without a message, whereas unequal sizes or colour kinds are
    // reported. These early returns leave m_comparable as it was.
    if (a.isEmpty() || b.isEmpty())
        return false;
    // arg() fills the lowest remaining number first, so the later calls must come in the order
    // size, label, size. With 24 and 30 patches the lines read "label A: 24" and "label B: 30".
    const QString format = QStringLiteral("Can't compare data sets:\n%1.\n\n%2:\t%3\n%4:\t%5\n");
    if (a.size() != b.size()) {
        WorkFlow::getInstance()->showCritical(
            format.arg(tr("Sizes must be equal"), labelA).arg(a.size()).arg(labelB).arg(b.size()));
        return false;
    }
    ColorValue* ta = nullptr;
    ColorValue* tb = nullptr;
    const bool hasA = firstTarget(a, ta);
    const bool hasB = firstTarget(b, tb);
    // Two sets that both lack target colours still count as comparable. If just one has them, the
    // analysis goes ahead, but updateButtons keeps the report button disabled.
    m_comparable = hasA == hasB;
    if (hasA && hasB && deviceColorKind(ta->colorSpace()) != deviceColorKind(tb->colorSpace())) {
        WorkFlow::getInstance()->showCritical(format.arg(tr("Colorspaces must be equal"), labelA)
                                                  .arg(ta->colorSpace())
                                                  .arg(labelB)
                                                  .arg(tb->colorSpace()));
        return false;
    }
    updateCalibrationWarning();
    return true;
}

void DataAnalysisView::on__AnalyzeButton_clicked(bool)
{
    if (isDataIncomplete())
        return;
    // The analysis starts 50 ms later from the event loop, after this click has been handled. The
    // sets may change in between, which is why onPerformDataAnalysis asks about completeness
    // again.
    QTimer::singleShot(50, this, &DataAnalysisView::onPerformDataAnalysis);
    m_form->btnSaveReport->setEnabled(m_comparable);
}

// Analyses the two sets held by the model. If they cannot be compared, both acceptances are
// withdrawn. The device colour kind comes from A's first target and is 0 when there is none;
// canCompare has already matched it with B's where both have targets.
void DataAnalysisView::onPerformDataAnalysis()
{
    if (isDataIncomplete())
        return;
    const PatchList_t a = m_model->getDataSetA();
    const PatchList_t b = m_model->getDataSetB();
    if (!canCompare(a, tr("Data set A"), b, tr("Data set B"))) {
        m_acceptedA = m_acceptedB = false;
        return;
    }
    ColorValue* target = nullptr;
    const int kind = firstTarget(a, target) ? deviceColorKind(target->colorSpace()) : 0;
    m_acceptedA = m_acceptedB = true;
    runAnalysis(a, b, kind);
}

// Compares the measured control wedge with a chosen reference chart. The reference takes the place
// of set A and the wedge that of set B in both adoptConditions and runAnalysis, although
// canCompare gets the wedge first. Without printer QA information the wedge list is empty and the
// comparison ends without an analysis.
void DataAnalysisView::onQAReferenceFileSelected(const TestChartInfo& info)
{
    OverrideCursor wait(Qt::WaitCursor);
    const PatchList_t reference = info.cachedPatches();
    const PrinterQAInfo* qa = m_model->printerQAInfo();
    const PatchList_t wedge = qa ? qa->controlWedgePatches() : PatchList_t();
    // Clearing resets the reference and measurement labels, so the texts that belong to this run
    // have to be written after it. The wedge's standard is selected before runAnalysis, which
    // computes the statistics with it.
    onClearResults();
    selectPrinterQAStandard();
    adoptConditions(reference, info.selectedMeasurementCondition(), wedge);
    if (!canCompare(wedge, tr("Device measurement"), reference, tr("Reference measurement"))) {
        m_acceptedA = m_acceptedB = false;
        m_form->_measurementCompleteLbl->setText(measurementState());
        return;
    }
    m_acceptedA = m_acceptedB = true;
    runAnalysis(reference, wedge, 1);
}

// Here the display's measured patches act as set A and the reference as set B, the reverse of
// printer QA. Sets that do not match leave the page cleared and unaccepted.
void DataAnalysisView::onDisplayQAMeasurements(const DisplayQAReferenceInfo& info)
{
    OverrideCursor wait(Qt::WaitCursor);
    if (!canCompare(info.measuredPatches, tr("Display measurement"), info.referencePatches,
                    tr("Reference measurement"))) {
        m_acceptedA = m_acceptedB = false;
        onClearResults();
        return;
    }
    m_form->_referenceFileLbl->setText(info.referenceName);
    m_trendDisplay = DisplayQATrendingFile::displayKey(info.displayHardwareId, info.displayName);
    // A display run's readings are emissive, whatever condition an earlier print analysis left.
    m_model->setSelectedMeasurementCondition(kDataSetA, kIlluminationEmissive);
    // Set A's condition was set just above, so this call leaves A alone and can only fill in B's,
    // and that only if it is still unknown.
    adoptConditions(info.measuredPatches, kIlluminationEmissive, info.referencePatches);
    m_acceptedA = m_acceptedB = true;
    selectDisplayStandard();
    setPatchLayout(1, 0);
    runAnalysis(info.measuredPatches, info.referencePatches, 2);
}

void DataAnalysisView::onPrintMeasurementForgotten()
{
    onClearResults();
    m_acceptedA = m_acceptedB = false;
    m_form->_measurementCompleteLbl->setText(measurementState());
}

// An accepted B gives "Completed" whatever the workflow. Otherwise "Not measured" appears for a
// printer QA whose wedge has no patches yet, and the N/A text in the remaining cases.
QString DataAnalysisView::measurementState() const
{
    if (m_acceptedB)
        return tr("Completed");
    const PrinterQAInfo* qa = m_model->printerQAInfo();
    if (currentType() == eWorkflowType::PrinterQA && qa && qa->controlWedgePatches().isEmpty())
        return tr("Not measured");
    return m_notAvailable;
}

void DataAnalysisView::onClearDisplayQAMeasurements()
{
    onClearResults();
    resetReferenceAndMeasurement();
}

void DataAnalysisView::onAnalysisConditionSelected(int dataSet, KcCT::eIlluminationMode mode)
{
    // The number is cast to DataSetType without a range check, so callers must pass the value of
    // one of the two data sets.
    m_model->setSelectedMeasurementCondition(DataSetType(dataSet), mode);
}

// A set whose condition nobody chose yet is read in the reference's chosen condition when its first
// patch was measured so, else in the first condition its first patch was measured in.
void DataAnalysisView::adoptConditions(const PatchList_t& reference, int chosen, const PatchList_t& wedge)
{
    // If the chosen condition is 2, a first patch measured under 0 and 2 gives 2, while one
    // measured under 0 and 1 gives 0. An empty set, or a first patch without readings, gives
    // unknown.
    const auto conditionOf = [chosen](const PatchList_t& set) {
        const QList<int> measured = set.isEmpty() ? QList<int>() : set.first().measurementConditions();
        if (measured.contains(chosen))
            return eIlluminationMode(chosen);
        return measured.isEmpty() ? kIlluminationUnknown : eIlluminationMode(measured.first());
    };
    const QList<std::pair<DataSetType, const PatchList_t*>> sets{{kDataSetA, &reference},
                                                                 {kDataSetB, &wedge}};
    // A condition that is already set is kept, so a choice made through
    // onAnalysisConditionSelected survives a later reference selection.
    for (const auto& [set, patches] : sets) {
        if (m_model->getSelectedMeasurementCondition(set) == kIlluminationUnknown)
            m_model->setSelectedMeasurementCondition(set, conditionOf(*patches));
    }
}

void DataAnalysisView::onReferenceFileSelected(const QString& fileName)
{
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // enteredWorkflowType is a callback that may not be set, so it is tested before being called.
    // In display QA the old result and labels go first; the file name has to be written after that
    // or it would be replaced by N/A.
    if (environment.enteredWorkflowType && environment.enteredWorkflowType() == eWorkflowType::DisplayQA) {
        onClearResults();
        resetReferenceAndMeasurement();
    }
    if (!fileName.isEmpty())
        m_form->_referenceFileLbl->setText(fileName);
    updateButtons();
}

// Shared last stage of the three ways into an analysis. It fills the table with both sets, adds
// Lab values, shows the differences, draws the grid and computes the statistics. List a becomes
// column 0 and list b column 1, matching kDataSetA and kDataSetB.
void DataAnalysisView::runAnalysis(const PatchList_t& a, const PatchList_t& b, int kind)
{
    if (isDataIncomplete() || a.isEmpty() || a.size() != b.size())
        return;
    MeasuredColorValue* measurement = nullptr;
    const QVector<int> reflective = ColorValue::reflectiveColorSpaces();
    // Only the first patch of each set is examined, standing for the rest. One with no measurement
    // in a reflective colour space stops the run before the table is changed.
    if (!a.first().findMeasurementWithColorSpaces(reflective, measurement) ||
        !b.first().findMeasurementWithColorSpaces(reflective, measurement)) {
        QGuiApplication::restoreOverrideCursor();
        critical(this, tr("Internal error: measurement data is empty."));
        return;
    }
    m_form->_measurementCompleteLbl->setText(tr("Completed"));
    MeasurementDetailControl* control = m_form->_measurementDetailControl;
    if (!control->setMeasurements({a, b})) {
        QGuiApplication::restoreOverrideCursor();
        critical(this, tr("The measurement sets must be the same size."));
        return;
    }
    MeasurementDetailModel* table = control->detailModel();
    const int illuminant = m_model->getIlluminant();
    // The converters use their own numbering: model values 0 to 3 become 1 to 4, and anything else
    // becomes 0. An observer angle of 2 becomes 0 and other angles become 1.
    const int illuminantCode = illuminant >= 0 && illuminant <= 3 ? illuminant + 1 : 0;
    const int observerCode = m_model->getObserverAngle() == 2 ? 0 : 1;
    for (DataSetType set : {kDataSetA, kDataSetB}) {
        LabDataMapper& converter = m_model->getLabConverter(set);
        converter.setIlluminant(illuminantCode);
        converter.setObserver(observerCode);
    }
    // Lab values are stored for both columns before Delta-E and Delta-H are shown, and after the
    // converters have received illuminant and observer. Moving this loop ahead of the converter
    // set-up would store values for the previous settings.
    for (int row = 0; row < table->rowCount(); ++row) {
        for (DataSetType set : {kDataSetA, kDataSetB})
            storeLab(*table, row, set);
    }
    control->showDeltaE(m_deltaEType, true, m_model);
    control->showDeltaH(true, m_model);
    control->setDeviceColorMode(kind);
    if (!m_measurementsOnly)
        control->showDeviceColor(true);
    control->header()->resizeSection(0, 50);
    control->header()->resizeSection(1, 50);
    const PrinterQAInfo* qa = m_model->printerQAInfo();
    // These two wedge types use layout kind 0 whatever setPatchLayout asked for. The change stays
    // in m_layoutKind until that method is called again.
    if (qa && (qa->controlWedgeType() == 13 || qa->controlWedgeType() == 14))
        m_layoutKind = 0;
    QList<Patch*> patches;
    for (int row = 0; row < table->rowCount(); ++row)
        patches.append(table->patchForIndex(table->index(row, 0)));
    // The old items go before the new ones are drawn. fitView comes after drawPatches because it
    // scales the view to m_sceneRect.
    m_scene->clear();
    // Two columns of the table, data sets A and B, give each item its colours and its row.
    m_scene->drawPatches(patches, table, m_model, 2, m_layoutKind, m_layoutCount, m_sceneRect);
    fitView();
    onUpdateStats();
    // Set before updateButtons, which then disables Analyze and enables the trending button, and
    // the report button too if the sets are comparable.
    m_analysed = true;
    updateButtons();
    updateCalibrationWarning();
}

// Converts one cell's patch to Lab and stores the value under the condition selected for that set,
// the same condition onPatchMouseHover later asks for. A missing cell or a failed conversion
// leaves the patch as it was, and hovering then may report that there is no Lab data.
void DataAnalysisView::storeLab(MeasurementDetailModel& table, int row, DataSetType set)
{
    const int column = set == kDataSetA ? 0 : 1;
    QStandardItem* cell = table.item(row, column);
    Patch* held = table.patchForIndex(table.index(row, column));
    if (!cell || !held)
        return;
    LabDataMapper& converter = m_model->getLabConverter(set);
    QVector<double> lab;
    if (!converter.labOf(*held, lab))
        return;
    held->setMeasuredColorValue(
        m_model->getSelectedMeasurementCondition(set),
        new LabColorValue(lab.at(0), lab.at(1), lab.at(2), converter.illuminant(), converter.observer()));
    // The patch was changed through a pointer, so it is also written back to its cell as a variant
    // holding a copy.
    cell->setData(QVariant::fromValue(*held), Qt::DisplayRole);
}

// Maps the row numbers used by QualityStatistics to the labels on the form, so the order is part
// of the contract. Row 0 is a placeholder of null pointers, and usable rows run from 1 to 15.
// Adding a row means extending the array size and the numbers in showRowsOfStandard too.
std::array<DataAnalysisView::ResultCells, 16> DataAnalysisView::resultCells() const
{
    const Ui::DataAnalysisForm& f = *m_form;
    return {
        {{nullptr, nullptr, nullptr, nullptr},
         {f._meanDELabelLine1, f._deltaEValLbl, f._deltaETolLbl, f._deltaETotalTestLbl},
         {f._meanDELabelLine2, f._avgDeltaEPaperValLbl, f._avgDeltaEPaperTolLbl, f._deltaEPaperTotalTestLbl},
         {f._meanDELabelLine3, f._avgDeltaEPrimariesValLbl, f._avgDeltaEPrimariesTolLbl,
          f._avgDeltaEPrimariesTestLbl},
         {f._meanDELabelLine4, f._avgDeltaEOuterGamutValLbl, f._avgDeltaEOuterGamutTolLbl,
          f._avgDeltaEOuterGamutTestLbl},
         {f._deltaEBest90Label, f._avgDeltaEBest90ValLbl, f._avgDeltaEBest90TolLbl,
          f._avgDeltaEBest90TestLbl},
         {f._deltaEWorst10Label, f._avgDeltaEWorst10ValLbl, f._avgDeltaEWorst10TolLbl,
          f._avgDeltaEWorst10TestLbl},
         {f._sdevLabelLine1, f._sigmaTotalValLabel, f._avgDeltaEOuterGamutTolLbl_4,
          f._avgDeltaEOuterGamutTestLbl_4},
         {f._sigmaBest90Label, f._sigmaBest90ValLabel, f._avgDeltaEOuterGamutTolLbl_5,
          f._avgDeltaEOuterGamutTestLbl_5},
         {f._sigmaWorst10Label, f._sigmaWorst10ValLabel, f._avgDeltaEOuterGamutTolLbl_6,
          f._avgDeltaEOuterGamutTestLbl_6},
         {f._maxDELabelLine1, f._avgDeltaEMaxValLbl, f._avgDeltaEMaxTolLbl, f._avgDeltaEMaxTestLbl},
         {f._maxBest90Label, f._maxBest90ValLbl, f._maxBest90TolLbl, f._maxBestTestLbl},
         {f._deMaxLabelLine3, f._deMaxLine3ValLbl, f._deMaxLine3TolLbl, f._deMaxLine3TestLbl},
         {f._dhLabelLine1, f._avgDeltaHValLbl, f._avgDeltaHTolLbl, f._avgDeltaHTestLbl},
         {f._dhLabelLine2, f._avgDeltaHPrimariesValLbl, f._avgDeltaHPrimariesTolLbl,
          f._avgDeltaHPrimariesTestLbl},
         {f._dhLabelLine3, f._avgDeltaHGraysValLbl, f._avgDeltaHGraysTolLbl, f._avgDeltaHGraysTestLbl}}};
}

// Recomputes the statistics from the table and writes them into the result cells. It runs at the
// end of an analysis and again when a display QA page is shown with its thresholds.
void DataAnalysisView::onUpdateStats()
{
    // A threshold moved after a new set A was dropped must not judge the old pair.
    if (isDataIncomplete())
        return;
    QAbstractItemModel* table = detailTable();
    if (!table)
        return;
    const auto cells = resultCells();
    // Hidden first because showRowsOfStandard reveals this line only for a standard that uses it.
    // With no result rows, it stays hidden.
    m_form->_dhWidgetLine3->hide();
    OverrideCursor wait(Qt::WaitCursor);
    const QList<QualityStatistics::ResultRow> rows = m_statistics.update(table);
    if (!rows.isEmpty())
        showRowsOfStandard();
    for (const QualityStatistics::ResultRow& r : rows) {
        // at() checks the index, so a row number above 15 throws instead of reading past the
        // array.
        const ResultCells& c = cells.at(r.row);
        if (!r.name.isEmpty())
            c.label->setText(r.name);
        c.value->setText(r.value);
        // Rows 7 to 9 hold the sigma values, which get no tolerance or verdict. Their remaining
        // cells are left alone.
        if (r.row >= 7 && r.row <= 9)
            continue;
        c.tolerance->setText(r.hasLimit ? r.limit : QStringLiteral("-"));
        // A QLabel shows either a pixmap or a text, and setting one removes the other. A dash
        // therefore replaces an icon left from an earlier standard that had a limit for this row.
        if (r.hasLimit)
            c.test->setPixmap(r.passed ? m_passed : m_failed);
        else
            c.test->setText(QStringLiteral("-"));
    }
    m_overallPass = m_statistics.overallPass();
    // The message comes half a second later from the event loop. On a hidden page it is only
    // noted, and showEvent starts the timer once the page appears.
    if (m_statistics.lastHighlight() == QualityStatistics::kTooManyTies) {
        if (isVisible())
            QTimer::singleShot(500, this, &DataAnalysisView::onShowDeltaEWarning);
        else
            m_deltaEWarningPending = true;
    }
    if (m_showTolerances)
        emit sgSetCriteriaResult(m_overallPass);
    emit sgAnnotationsChanged();
}

// A row of the result column shows only when the current standard has a statistic for it; the
// paper and the two always-computed rows have no wrapper of their own.
void DataAnalysisView::showRowsOfStandard()
{
    const Ui::DataAnalysisForm& f = *m_form;
    // Pairs a row number from resultCells with the widget that wraps its line. One wrapper can
    // cover several rows: the one listed for row 5 stands under that number alone, so the
    // tolerance of row 5 decides for it.
    const QList<std::pair<int, QWidget*>> wrappers{
        {1, f._deltaETotalLineWidget}, {3, f._avgDeltaEPrimariesWidget}, {4, f._avgDeltaEOuterGamutWidget},
        {5, f._avgDeltaE9010Widget},   {8, f._stdDev9010Widget},         {11, f._deMaxWidgetLine2},
        {12, f._deMaxWidgetLine3},     {13, f._deltaHExtraStatWidget}};
    for (const auto& [row, wrapper] : wrappers)
        wrapper->setVisible(m_statistics.rowTolerance(row) != 0);
    // The third Delta-H line sits under the condition of row 13, so row 15 is consulted only when
    // the Delta-H block itself is shown.
    if (m_statistics.rowTolerance(13) != 0)
        f._dhWidgetLine3->setVisible(m_statistics.rowTolerance(15) != 0);
    const PrinterQAInfo* qa = m_model->printerQAInfo();
    const int wedge = qa ? qa->controlWedgeType() : -1;
    // The heading reads "Maximum ∆H results" for printer QA with wedge type 13 or 14, and "Average
    // ∆H results" otherwise. QChar(0x2206) is the increment sign.
    const bool maximum = currentType() == eWorkflowType::PrinterQA && (wedge == 13 || wedge == 14);
    f._deltaHResultsLbl->setText(QStringLiteral("%1 %2H %3")
                                     .arg(maximum ? tr("Maximum") : tr("Average"))
                                     .arg(QChar(0x2206))
                                     .arg(tr("results")));
}

// Resets texts and icons but leaves the table and scene to onClearResults. It also sets the
// reference file and measurement labels to N/A, so a caller that wants to name a reference must do
// so afterwards.
void DataAnalysisView::clearResultCells()
{
    const Ui::DataAnalysisForm& f = *m_form;
    const bool qa = m_reportKind == 1;
    for (QLabel* cell :
         {f._avgDeltaEBest90TolLbl, f._avgDeltaEWorst10TolLbl, f._avgDeltaEOuterGamutTolLbl_4,
          f._avgDeltaEOuterGamutTolLbl_5, f._avgDeltaEOuterGamutTolLbl_6, f._avgDeltaEBest90TestLbl,
          f._avgDeltaEWorst10TestLbl, f._avgDeltaEOuterGamutTestLbl_4, f._avgDeltaEOuterGamutTestLbl_5,
          f._avgDeltaEOuterGamutTestLbl_6})
        cell->setVisible(qa);
    f._deMaxWidgetLine3->hide();
    for (QLabel* cell :
         {f._referenceFileLbl, f._measurementCompleteLbl, f._deltaEValLbl, f._avgDeltaEPaperValLbl,
          f._avgDeltaEPrimariesValLbl, f._avgDeltaEOuterGamutValLbl, f._avgDeltaEBest90ValLbl,
          f._avgDeltaEWorst10ValLbl, f._sigmaTotalValLabel, f._sigmaBest90ValLabel, f._sigmaWorst10ValLabel,
          f._avgDeltaEMaxValLbl, f._maxBest90ValLbl, f._avgDeltaHValLbl, f._avgDeltaHPrimariesValLbl,
          f._avgDeltaHGraysValLbl})
        cell->setText(m_notAvailable);
    for (QLabel* cell : {f._deltaETotalTestLbl, f._avgDeltaEMaxTestLbl, f._deltaEPaperTotalTestLbl,
                         f._avgDeltaEPrimariesTestLbl, f._avgDeltaHTestLbl, f._avgDeltaHPrimariesTestLbl,
                         f._avgDeltaEOuterGamutTestLbl, f._avgDeltaHGraysTestLbl})
        cell->setPixmap(QPixmap());
}

// Removes the whole result: cells, grid, criteria verdict and table rows. The loaded sets and
// their acceptance remain, so the same pair can be analysed again. The grid is emptied before the
// rows, since its items were drawn from them.
void DataAnalysisView::onClearResults()
{
    clearResultCells();
    m_scene->clear();
    emit sgClearCriteriaResult();
    m_analysed = false;
    updateButtons();
    if (MeasurementDetailModel* table = m_form->_measurementDetailControl->detailModel())
        table->removeRows(0, table->rowCount());
}

// Derives button states from the flags, so it has to be called after a flag changes. Analyze needs
// complete data and no current result; saving a report needs a result and comparable sets;
// trending needs just the result.
void DataAnalysisView::updateButtons()
{
    m_form->_AnalyzeButton->setEnabled(!isDataIncomplete() && !m_analysed);
    m_form->btnSaveReport->setEnabled(m_analysed && m_comparable);
    m_form->btnAddToTrending->setEnabled(m_analysed);
    // The quality-report XML is exported from the QA tool's own step; the page keeps the button hidden.
    m_form->btnIDEAlliance->setEnabled(m_analysed && m_comparable);
    m_form->btnIDEAlliance->hide();
}

void DataAnalysisView::updateCalibrationWarning()
{
    const int measured = m_model->measurementCalibration();
    const int reference = m_model->referenceCalibration();
    QString sentence;
    if (currentType() == eWorkflowType::PrinterQA)
        sentence =
            tr("The control wedge and the reference measurement use different calibration standards. ");
    else if (currentType() == eWorkflowType::DataAnalysis)
        sentence = tr("The measurement sets use different calibration standards. ");
    // A value of -1 on either side means the calibration is not known, and no warning is given.
    // Workflows other than printer QA and data analysis have no sentence and show none. With 0 and
    // 1 the warning appears; with 1 and 1 it stays hidden.
    if (measured == -1 || reference == -1 || sentence.isEmpty()) {
        m_form->calibrationWarningWidget->hide();
        return;
    }
    m_form->_KcGAwarningLabel->setText(
        sentence + tr("Reported differences will be slightly higher because of this. For best "
                      "results, all measurements must use the same standard."));
    m_form->calibrationWarningWidget->setVisible(measured != reference);
}

void DataAnalysisView::fitView()
{
    // Before the first drawing the rectangle is empty, and resize or show events can arrive that
    // early. There is nothing to scale to then.
    if (!m_sceneRect.isEmpty())
        m_form->_graphicsView->fitInView(m_sceneRect, Qt::KeepAspectRatio);
}

// ---- Hover -------------------------------------------------------------------------------------

void DataAnalysisView::onPatchMouseHover(const QAbstractItemModel* model, int row)
{
    // These templates are static, so their translated parts are fixed the first time a patch is
    // hovered over. %L placeholders format numbers by the default locale.
    static const QString head =
        QStringLiteral("<head><style type=\"text/css\">TABLE {width:100%}TD    "
                       "{width:5.5cm;}</style></head><table cellpadding=\"2\"><tr><td>");
    static const QString left = head + tr("Data Set A ") +
                                QStringLiteral("</td><td>L: <b>%L1</b></td><td>a: <b>%L2</b></td><td>b: "
                                               "<b>%L3</b></td></tr><tr><td>") +
                                tr("Data Set B ") +
                                QStringLiteral("</td><td>L: <b>%L4</b></td><td>a: <b>%L5</b></td><td>b: "
                                               "<b>%L6</b></td></tr></table>");
    static const QString right = head + QStringLiteral("%1:</td><td><b>%L2</b></td></tr>%3</table>");
    static const QString location = QStringLiteral("<tr><td>%1:</td><td><b>%2  %3  %4</b></td></tr>");
    const Patch a = model->index(row, 0).data(Qt::UserRole).value<Patch>();
    const Patch b = model->index(row, 1).data(Qt::UserRole).value<Patch>();
    LabColorValue* labA = nullptr;
    LabColorValue* labB = nullptr;
    // Both sets need a Lab value under their selected condition. If either lacks one, the left
    // field says so and the right one is emptied, so no figures from the previous patch remain.
    if (!labOf(a, m_model->getSelectedMeasurementCondition(kDataSetA), labA) ||
        !labOf(b, m_model->getSelectedMeasurementCondition(kDataSetB), labB)) {
        m_form->_currentPatchDataLeft->setText(tr("No Lab data."));
        m_form->_currentPatchDataRight->clear();
        return;
    }
    // Width -9 aligns to the left and pads with spaces to nine characters, with two decimals:
    // 54.321 becomes "54.32" and four spaces.
    m_form->_currentPatchDataLeft->setText(left.arg(labA->L(), -9, 'f', 2)
                                               .arg(labA->a(), -9, 'f', 2)
                                               .arg(labA->b(), -9, 'f', 2)
                                               .arg(labB->L(), -9, 'f', 2)
                                               .arg(labB->a(), -9, 'f', 2)
                                               .arg(labB->b(), -9, 'f', 2));
    // Column 2 holds the Delta-E value, after the two patch columns.
    const double deltaE = model->index(row, 2).data(Qt::DisplayRole).toDouble();
    const PatchLocation& at = a.location();
    // A location is shown only if row, column and page are all known, with -1 marking an unknown
    // one. Otherwise the empty string removes the whole table row.
    const QString place = at.row() != -1 && at.column() != -1 && at.page() != -1
                              ? location.arg(tr("Location")).arg(at.row()).arg(at.column()).arg(at.page())
                              : QString();
    m_form->_currentPatchDataRight->setText(right.arg(tr("DeltaE")).arg(deltaE, -9, 'f', 3).arg(place));
}

void DataAnalysisView::onPatchMouseExit()
{
    m_form->_currentPatchDataLeft->clear();
    m_form->_currentPatchDataRight->clear();
}

// ---- Showing -----------------------------------------------------------------------------------

void DataAnalysisView::showEvent(QShowEvent* event)
{
    // Brings the page up to date each time it appears. Kind 0 without a result analyses at once;
    // otherwise the existing drawing is refitted and, for display QA, the statistics are judged
    // again.
    QWidget::showEvent(event);
    m_form->_pageTitleLbl->setText(m_model->referenceTitle());
    m_form->_measurementCompleteLbl->setText(measurementState());
    updateButtons();
    const eWorkflowType type = currentType();
    m_form->_deltaESettingsWidget->setVisible(isDisplayType(type));
    m_form->btnAddToTrending->setVisible(isDisplayType(type));
    if (m_reportKind == 0 && !m_analysed) {
        onPerformDataAnalysis();
    } else {
        fitView();
        if (isDisplayType(type)) {
            m_form->_aveargeDeltaEThresholdSlider->setData(float(m_averageThreshold));
            m_form->_maxDeltaEThresholdSlider->setData(float(m_maximumThreshold));
            // The thresholds go into the current standard before onUpdateStats, so rows and
            // verdict are judged by the values the sliders show.
            if (StandardCriteria* criteria = m_statistics.currentStandard()) {
                criteria->setTolerance(1, m_averageThreshold);
                criteria->setTolerance(8, m_maximumThreshold);
            }
            onUpdateStats();
        }
    }
    updateCalibrationWarning();
    updateButtons();
    // The flag is cleared before the timer starts, so one noted warning leads to one message.
    if (m_deltaEWarningPending) {
        m_deltaEWarningPending = false;
        QTimer::singleShot(500, this, &DataAnalysisView::onShowDeltaEWarning);
    }
}

void DataAnalysisView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Other workflows do not load the thresholds, so writing from them could replace the stored
    // values with ones the user never set.
    if (!isDisplayType(currentType()))
        return;
    PalvixSettings* settings = PalvixSettings::instance();
    settings->setValue(QStringLiteral("DisplayQAAverageDeltaEThreshold"), m_averageThreshold);
    settings->setValue(QStringLiteral("DisplayQAMaxDeltaEThreshold"), m_maximumThreshold);
}

void DataAnalysisView::resizeEvent(QResizeEvent* event)
{
    // The scene is scaled to the view's size, so each resize needs a new fit.
    QWidget::resizeEvent(event);
    fitView();
}

void DataAnalysisView::onShowDeltaEWarning()
{
    QGuiApplication::restoreOverrideCursor();
    // The warning speaks of the analysis on this page: once the user has left the page before it came,
    // it would stand over whatever page followed.
    if (!isVisible())
        return;
    QAbstractItemModel* table = detailTable();
    // Ten percent of fewer than 10 rows is less than one patch, so the message would make no
    // sense. The table may also have been cleared during the half second before this runs.
    if (!table || table->rowCount() < 10)
        return;
    warn(
        this,
        tr("The highest 10% of DeltaE values\nselected more than 10% of the data set measurements.\n\nDeltaE "
           "highlighting is therefore disabled for this analysis.\n\nThis can occur if the datasets contain "
           "multiple measurements\nwith the same DeltaE value (e.g., if all DeltaE values equal 0.00)."));
}
