/*
 * Shows one data set of the compare tool, with its file name, its conditions and a preview of its
 * patches, and passes the user's choices on. Data comes from the shared DataAnalysisModel: its
 * update signal for this page's set, or the page being shown, runs onUpdateView, which refreshes
 * the condition widgets, draws the patches and then empties the widgets of a set without a file
 * name. In the other direction, a chosen file leaves as a load signal, while a chosen illumination
 * is written straight into the model.
 */
#include "analysis/DataSetView.h"

#include "analysis/DataAnalysisModel.h"
#include "assets/WorkspaceUtilities.h"
#include "base/CheckedConnect.h"
#include "ui_DataSetForm.h"
#include "widgets/ColorChart.h"
#include "widgets/ColorChartView.h"
#include "widgets/ColorSample.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QFileDialog>
#include <QFileInfo>

#include <cmath>

using namespace KcCT;

namespace {

// The scene keeps this fixed size for any number of patches; previewGrid divides the same 10000
// units into cells, and the view scales the result to the window.
const QRectF kChartRect(0, 0, 10000, 10000);

// A function-local static holds the chooser, so one replacement counts for all the pages at once.
DataSetView::FileChooser& fileChooser()
{
    static DataSetView::FileChooser chooser = [](QWidget* parent, const QString& caption,
                                                 const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    };
    return chooser;
}

} // namespace

DataSetView::DataSetView(DataAnalysisModel* model, DataSetType set, QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::DataSetForm>()), m_model(model),
      m_chart(new ColorChart(this)), m_view(new ColorChartView(this)), m_set(set)
{
    m_form->setupUi(this);
    setObjectName(set == kDataSetB ? QStringLiteral("DataSetViewB") : QStringLiteral("DataSetViewA"));
    m_view->setInteractive(true);
    m_view->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_form->_reflectionContainerWidget->setWidget(m_view);
    m_chart->setSceneRect(kChartRect);
    m_chart->setBackgroundBrush(Qt::transparent);
    m_view->setScene(m_chart);
    m_view->setBackgroundBrush(Qt::black);
    for (MeasurementConditionWidget* w :
         {m_form->measurementConditionAWidget, m_form->measurementConditionBWidget})
        w->setMismatchCheckEnabled(false);
    for (IlluminationConditionWidget* w :
         {m_form->illuminationConditionAWidget, m_form->illuminationConditionBWidget})
        w->setMeasurementConditions({});
    // Each page listens to its own set's signal only, so a change of set A does not redraw page B.
    checkedConnect(m_model, set == kDataSetB ? SIGNAL(sgUpdateDataSetB()) : SIGNAL(sgUpdateDataSetA()), this,
                   SLOT(onUpdateView()));
    // These connections are matched by their text, so the enum has to be written with its
    // namespace here just as in the slot declarations.
    checkedConnect(m_form->illuminationConditionAWidget,
                   SIGNAL(sgActiveIllumination(KcCT::eIlluminationMode)), this,
                   SLOT(onSetIlluminationA(KcCT::eIlluminationMode)));
    checkedConnect(m_form->illuminationConditionBWidget,
                   SIGNAL(sgActiveIllumination(KcCT::eIlluminationMode)), this,
                   SLOT(onSetIlluminationB(KcCT::eIlluminationMode)));
}

// Defined here rather than in the header because the unique_ptr needs the full type of the form to
// delete it, and the header only declares that type.
DataSetView::~DataSetView() = default;

DataSetView::FileChooser DataSetView::setFileChooser(FileChooser chooser)
{
    // The earlier chooser is copied out before it is overwritten, so the caller can put it back
    // later.
    FileChooser before = fileChooser();
    fileChooser() = std::move(chooser);
    return before;
}

QString DataSetView::measurementFileFilter()
{
    // Only the kinds the data sets load: a plain CxF document has no branch in the loader.
    return tr("Measurement files (*%1);;CGATS files (*%2);;ICC Profiles (*%3);;ICC Profiles "
              "(*%4);;Measurement "
              "files (*%5);;Measurement files (*%6)")
        .arg(QStringLiteral(".mxf"), QStringLiteral(".txt"), QStringLiteral(".icc"), QStringLiteral(".icm"),
             QStringLiteral(".cmxf"), QStringLiteral(".rmxf"));
}

QString DataSetView::selectMeasurementFile()
{
    const QString folder = WorkspaceUtilities::measurementsPath(int(WorkflowModel::colorSpace()));
    return fileChooser()(this, tr("Select measurement data"), folder, measurementFileFilter());
}

// Qt's connect-by-name, run by setupUi, finds this slot by its name, so the double underscore
// matters: one belongs to the pattern, the other to the button's own name. Renaming the slot would
// break the link without a compile error.
void DataSetView::on__dataSetAButton_clicked(bool checked)
{
    m_form->dataSetAWidget->setVisible(checked);
}

void DataSetView::on__dataSetBButton_clicked(bool checked)
{
    m_form->dataSetBWidget->setVisible(checked);
}

void DataSetView::onImportButtonPressed(eWorkflowStep step)
{
    // The step tells which page the button press is meant for. A page acts only if both the step
    // and its own set match, so one press does not open two dialogs.
    const bool mine = (m_set == kDataSetA && step == eWorkflowStep::DataSetA) ||
                      (m_set == kDataSetB && step == eWorkflowStep::DataSetB);
    if (!mine)
        return;
    const QString path = selectMeasurementFile();
    // An empty path means the dialog was cancelled, and the current data set stays as it is.
    if (path.isEmpty())
        return;
    // The page does not load the file itself. It only announces the path; the preview changes
    // later, when the model signals its update.
    if (m_set == kDataSetA)
        emit sgLoadInDataSetAPage(path);
    else
        emit sgLoadInDataSetBPage(path);
}

void DataSetView::onSaveButtonPressed(eWorkflowStep) {}

void DataSetView::reset()
{
    emit sgWorkflowStepSetGreen(m_set == kDataSetB ? eWorkflowStep::DataSetB : eWorkflowStep::DataSetA,
                                false);
    // Both labels are cleared although a page shows one section, because resetEmptySets reads an
    // empty label as a set without data.
    m_form->_dataSetAFileNameLabel->clear();
    m_form->_dataSetBFileNameLabel->clear();
    for (MeasurementConditionWidget* w :
         {m_form->measurementConditionAWidget, m_form->measurementConditionBWidget})
        w->reset();
    for (IlluminationConditionWidget* w :
         {m_form->illuminationConditionAWidget, m_form->illuminationConditionBWidget}) {
        w->setMeasurementConditions({});
        w->clearWarning();
    }
}

void DataSetView::refreshConditions(DataSetType set)
{
    MeasurementConditionWidget* calibration =
        set == kDataSetB ? m_form->measurementConditionBWidget : m_form->measurementConditionAWidget;
    IlluminationConditionWidget* condition =
        set == kDataSetB ? m_form->illuminationConditionBWidget : m_form->illuminationConditionAWidget;
    calibration->onUpdateWidget();
    IlluminationModeList choices;
    // Without choices from the model the condition widget keeps what it had; resetEmptySets is
    // what empties it for a set with no file.
    if (!m_model->getIlluminationChoices(set, choices))
        return;
    condition->setMeasurementConditions(choices);
    condition->setMeasurementConditionSelection(m_model->getSelectedMeasurementCondition(set));
    if (WorkFlow::hasInstance()) {
        WorkFlow* w = WorkFlow::getInstance();
        condition->setWarning(w->getMismatchMessage(), w->getLabelA(), w->textA(), w->getLabelB(),
                              w->textB());
    }
}

// The order matters: showDataSet fills in the file names, and resetEmptySets decides by those
// names, so it has to come last for the page's own set. On page A the label of set B is not filled
// in, so B's widgets are emptied again after being refreshed. Page B shows set B before the
// conditions of A are refreshed.
void DataSetView::onUpdateView()
{
    const bool b = m_set == kDataSetB;
    refreshConditions(kDataSetB);
    if (b) {
        showDataSet(kDataSetB);
        resetEmptySets();
    }
    m_form->dataSetAHeader->setVisible(!b);
    m_form->dataSetAWidget->setVisible(!b);
    m_form->dataSetBHeader->setVisible(b);
    m_form->dataSetBWidget->setVisible(b);
    refreshConditions(kDataSetA);
    if (!b) {
        showDataSet(kDataSetA);
        resetEmptySets();
    }
}

// The columns value is the last column's index, not a count: showDataSet puts columns + 1 cells in
// a row. For 10 patches the root is cut to 3, the cell is 10000 / 4 = 2500, and the patches take 3
// rows of up to 4. As (columns + 1) squared is always greater than n, the rows fit the square too.
// For n of 0 the divisor is still 1.
void DataSetView::previewGrid(int n, int& columns, int& cell)
{
    columns = int(std::sqrt(double(n)));
    cell = 10000 / (columns + 1);
}

void DataSetView::showDataSet(DataSetType set)
{
    const PatchList_t& list = set == kDataSetA ? m_model->getDataSetA() : m_model->getDataSetB();
    const int n = list.size();
    // Clearing and reporting the count come before the empty check, so an empty set leaves a blank
    // chart and a count of 0.
    m_chart->clear();
    emit sgUpdateMetaInfo(QStringLiteral("%1").arg(n));
    if (n == 0)
        return;
    m_form->_dataSetAFileNameLabel->setText(QFileInfo(m_model->getDataSetAName()).fileName());
    if (m_set == kDataSetB)
        m_form->_dataSetBFileNameLabel->setText(QFileInfo(m_model->getDataSetBName()).fileName());
    ColorValue* target = nullptr;
    // The first patch decides for the whole set: if it has no target colour but has measurements,
    // all samples show the measurement alone. The check for an empty list above makes first()
    // valid here.
    const bool measuredOnly =
        !list.first().firstTargetColor(target) && !list.first().measurements().isEmpty();
    const int source = measuredOnly ? ColorSample::MeasurementOnly : ColorSample::TargetAndMeasurement;
    int c = 0;
    int cell = 0;
    previewGrid(n, c, cell);
    int k = 0;
    int r = 0;
    for (const Patch& patch : list) {
        // The column index runs from 0 to c inclusive. With c of 3, the fifth patch finds k at 4
        // and starts row 1.
        if (k > c) {
            k = 0;
            ++r;
        }
        auto* sample = new ColorSample(patch, cell, this);
        sample->setDisplayMode(source);
        sample->setPos(k * cell, r * cell);
        ++k;
        m_chart->addItem(sample);
    }
    fitChart();
    m_form->_reflectionContainerWidget->updateReflection();
    // Set A takes the measurement calibration and set B the reference calibration, each through
    // its own setter.
    if (set == kDataSetA)
        m_form->measurementConditionAWidget->setMeasurementCalibration(m_model->measurementCalibration());
    else
        m_form->measurementConditionBWidget->setReferenceCalibration(m_model->referenceCalibration());
}

// The file name label stands for the data set here: no text means no data, and the set's condition
// widgets are emptied. This relies on showDataSet having run before.
void DataSetView::resetEmptySets()
{
    if (m_form->_dataSetAFileNameLabel->text().isEmpty()) {
        m_form->measurementConditionAWidget->reset();
        m_form->illuminationConditionAWidget->setMeasurementConditions({});
    }
    if (m_form->_dataSetBFileNameLabel->text().isEmpty()) {
        m_form->measurementConditionBWidget->reset();
        m_form->illuminationConditionBWidget->setMeasurementConditions({});
    }
}

void DataSetView::setIllumination(DataSetType set, eIlluminationMode mode)
{
    WorkFlow* w = WorkFlow::hasInstance() ? WorkFlow::getInstance() : nullptr;
    // The workflow's flag is lowered while the model takes the new condition and raised again
    // afterwards, so the model call must stay between the two. Without a workflow only the model
    // is changed.
    if (w)
        w->setMeasurementConditionFlag(0, false);
    m_model->setSelectedMeasurementCondition(set, mode);
    if (w)
        w->setMeasurementConditionFlag(0, true);
}

void DataSetView::onSetIlluminationA(eIlluminationMode mode)
{
    setIllumination(kDataSetA, mode);
}

void DataSetView::onSetIlluminationB(eIlluminationMode mode)
{
    setIllumination(kDataSetB, mode);
}

// The scale depends on the size of the view at the moment of the call, so this is repeated after
// each resize and each redraw.
void DataSetView::fitChart()
{
    m_view->fitInView(kChartRect, Qt::KeepAspectRatio);
}

void DataSetView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitChart();
}

void DataSetView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The constructor does not fill the page, so its first content comes from here, and every
    // later showing reads the model again.
    onUpdateView();
}
