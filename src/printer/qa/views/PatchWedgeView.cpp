/*
 * Turns a list choice, a dropped wedge or a model update into one state: the model's wedge type,
 * the drawn grid, the title and the green marks of the workflow steps. Choices and drops go
 * through selectControlWedge(), which reloads only when the type differs from m_currentType, while
 * onUpdateView() mirrors a valid type the model already holds. An m_currentType of -1 means that
 * no wedge is taken over, so the next valid choice counts as new. The shared chart info carries
 * the title and the chosen mark; the wedge's own chart info supplies the patches to draw.
 */
#include "printer/qa/views/PatchWedgeView.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeTables.h"
#include "services/Customization.h"
#include "ui_PatchWedgeForm.h"
#include "widgets/ColorChart.h"
#include "widgets/ColorChartView.h"
#include "widgets/OverrideCursor.h"
#include "widgets/SquarePatchGrid.h"

PatchWedgeView::PatchWedgeView(ReferenceQASettingsModel* model, TestChartModel* chartModel, QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::PatchWedgeForm>()), m_model(model),
      m_chartModel(chartModel)
{
    m_form->setupUi(this);
    setObjectName(QStringLiteral("PatchWedgeView"));
    m_scene = new ColorChart(this);
    m_view = new ColorChartView(this);
    SquarePatchGrid::prepareView(m_scene, m_view);
    m_form->_reflectionContainerWidget->setWidget(m_view);
}

PatchWedgeView::~PatchWedgeView() = default;

void PatchWedgeView::resetControlWedgeSteps()
{
    // No valid type equals -1, so choosing even the former wedge again runs the full selection.
    m_currentType = -1;
    emit sgWorkflowStepSetGreen(eWorkflowStep::PatchSet, false);
    emit sgWorkflowStepSetGreen(eWorkflowStep::TestChart, true);
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
    emit sgWorkflowStepSetGreen(eWorkflowStep::PrinterQAReference, false);
}

void PatchWedgeView::fillControlWedgeComboBox()
{
    QComboBox* combo = m_form->_controlWedgeComboBox;
    combo->clear();
    const QMap<int, QString> names = ControlWedgeTables::controlWedgeNames();
    // A QMap is walked in ascending key order, so entries stand by rising type. Each keeps its
    // type as item data, which selectControlWedge() reads back.
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        combo->addItem(it.value(), it.key());
    selectControlWedge(indexOfType(m_model->getControlWedgeType()), true);
    // Applying the chart's instrument again lays the chart out for the wedge.
    if (m_chartModel)
        m_chartModel->refreshMeasurementDevice();
}

int PatchWedgeView::indexOfType(int type) const
{
    // The way from type to list position goes through the name, so the list must be filled before
    // this is called. A type without a name gives -1 instead of a search for an empty text.
    const QString name = ControlWedgeTables::controlWedgeNames().value(type);
    return name.isEmpty()
               ? -1
               : m_form->_controlWedgeComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void PatchWedgeView::selectControlWedge(int index, bool keepDevice)
{
    QComboBox* combo = m_form->_controlWedgeComboBox;
    TestChartInfo* shared = m_model->chartInfo();
    if (index < ControlWedgeTables::FirstType || index > ControlWedgeTables::LastType ||
        index >= combo->count()) {
        shared->setControlWedgeSelected(false);
        emit sgWorkflowStepSetGreen(eWorkflowStep::PatchSet, false);
        return;
    }
    const int type = combo->itemData(index).toInt();
    // The chosen wedge becomes the list's current entry, so that the title taken from the list is
    // the chosen wedge's also when the choice comes from code.
    combo->setCurrentIndex(index);
    // Choosing the current wedge again must not make finished measurements stale: with
    // m_currentType at 3, another choice of type 3 skips this block and just renews the chosen
    // mark.
    if (type != m_currentType) {
        OverrideCursor wait(Qt::WaitCursor);
        // The model has to hold the new wedge before the drawing, which takes its patches from
        // wedgeChartInfo().
        m_model->setControlWedgeType(type, keepDevice);
        onDrawControlWedgePatches();
        m_currentType = type;
        // A chosen wedge is this step's whole work; its layout is ready to print with it.
        emit sgWorkflowStepSetGreen(eWorkflowStep::PatchSet, true);
        emit sgWorkflowStepSetGreen(eWorkflowStep::TestChart, true);
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
        emit sgWorkflowStepSetGreen(eWorkflowStep::PrinterQAReference, false);
        // The drawing above showed the title still stored in the shared info; this replaces it
        // there and on the label with the new entry's text.
        takeTitleFromList();
    }
    shared->setControlWedgeSelected(true);
}

void PatchWedgeView::on__controlWedgeComboBox_activated(int index)
{
    // A choice by hand does not insist on the chart's instrument, whereas filling the list and
    // dropping a wedge pass true to keep it.
    selectControlWedge(index, false);
}

void PatchWedgeView::takeTitleFromList()
{
    // Relies on the list's current entry, so callers set that entry first.
    const QString title = m_form->_controlWedgeComboBox->currentText();
    m_model->chartInfo()->setTitle(title);
    m_form->_patchWedgeTitleLabel->setText(title);
}

void PatchWedgeView::onDrawControlWedgePatches()
{
    OverrideCursor wait(Qt::WaitCursor);
    const KcCT::PatchList_t patches = m_model->wedgeChartInfo().currentPatches();
    m_form->_patchWedgeTitleLabel->setText(m_model->chartInfo()->title());
    // Sends the bare patch count as text: a wedge of 72 patches gives "72".
    emit sgUpdateMetaInfo(QStringLiteral("%1").arg(patches.size()));
    SquarePatchGrid::draw(m_scene, patches, m_view, [](int index) {
        loggerForFile(Customization::mainLogFileName())
            ->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("PatchWedgeView::onDrawControlWedgePatches(): Couldn't set target color %1.")
                    .arg(index));
    });
    fitView();
    m_form->_reflectionContainerWidget->updateReflection();
}

void PatchWedgeView::onUpdateView()
{
    const int type = m_model->getControlWedgeType();
    if (type < ControlWedgeTables::FirstType || type > ControlWedgeTables::LastType) {
        // A QA model without a valid wedge gets the first one.
        m_currentType = -1;
        // With m_currentType just set to -1, type 0 counts as new and passes through the whole
        // selection, step marks included.
        on__controlWedgeComboBox_activated(indexOfType(0));
    } else {
        m_currentType = type;
        // Setting the index from code does not send activated(), so mirroring the model's type
        // does not start a new selection.
        m_form->_controlWedgeComboBox->setCurrentIndex(indexOfType(type));
        onDrawControlWedgePatches();
    }
    takeTitleFromList();
}

void PatchWedgeView::onControlWedgeDropped(int, KcCT::PatchList_t&)
{
    // The signal's arguments are ignored: the model is connected to the drop before this page, so
    // its type is already the one to show.
    const int type = m_model->getControlWedgeType();
    if (type >= ControlWedgeTables::FirstType && type <= ControlWedgeTables::LastType) {
        selectControlWedge(indexOfType(type), true);
    } else {
        m_currentType = -1;
        selectControlWedge(indexOfType(0), true);
    }
    takeTitleFromList();
}

void PatchWedgeView::onControlWedgeMeasurementDropped(int, KcCT::PatchList_t&)
{
    // A measured wedge with a valid type just refreshes the page; the step marks stay as they are,
    // unlike after a dropped layout of a new type.
    onUpdateView();
}

void PatchWedgeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    TestChartInfo* shared = m_model->chartInfo();
    TestChartInfo& wedge = m_model->wedgeChartInfo();
    // The patch counts decide. With 0 shared patches and 72 in the wedge, the wedge's patches and
    // instrument are copied to the shared chart; with equal counts the shared chart stays as it
    // is.
    if (shared->currentPatches().size() != wedge.currentPatches().size()) {
        shared->setCorePatches(wedge.currentPatches());
        shared->setMeasurementDevice(wedge.measurementDevice());
    }
    onUpdateView();
}

void PatchWedgeView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The grid's scale depends on the widget's size, so it is fitted again after each resize.
    fitView();
}

void PatchWedgeView::fitView()
{
    SquarePatchGrid::fitView(m_view);
}
