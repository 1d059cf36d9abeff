#include "printer/measurepages/MeasurementWidgetForm.h"

#include "base/CheckedConnect.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementViewBase.h"
#include "printer/measurepages/MeasurementViewRegistry.h"
#include "records/charts/TestChartInfo.h"
#include "ui_MeasurementWidgetForm.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QGridLayout>
#include <QMetaMethod>

MeasurementWidgetForm::MeasurementWidgetForm(MeasurementModel* model, QWidget* parent)
    : QWidget(parent), m_form(new Ui::MeasurementWidgetForm), m_model(model),
      m_registry(std::make_unique<MeasurementViewRegistry>(model))
{
    m_form->setupUi(this);
    CGATSLoadQuestions::setCurrent(&m_conditionQuestion);
}

MeasurementWidgetForm::~MeasurementWidgetForm()
{
    if (CGATSLoadQuestions::current() == &m_conditionQuestion)
        CGATSLoadQuestions::setCurrent(nullptr);
    if (m_currentView)
        m_form->gridLayout_2->removeWidget(m_currentView);
    for (MeasurementViewBase* view : m_registry->views())
        delete view;
    delete m_form;
}

// The live workflow's model when it has one, else the one the host was made with.
MeasurementModel* MeasurementWidgetForm::workflowModel() const
{
    if (WorkFlow::hasInstance()) {
        if (auto* model = qobject_cast<MeasurementModel*>(WorkFlow::getInstance()->measurementModel()))
            return model;
    }
    return m_model;
}

void MeasurementWidgetForm::setChartIndex(int chart)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    m_twoCharts = type == eWorkflowType::StralePrinterProfile || type == eWorkflowType::TavikPrinterProfile ||
                  type == eWorkflowType::TavikBWPrinterProfile;
    m_chartIndex = chart;
}

// The current view may already show its note: it hears at once.
void MeasurementWidgetForm::setChartPrinted(bool printed)
{
    m_chartPrinted = printed;
    if (m_currentView)
        passChartIndex(m_currentView);
}

QString MeasurementWidgetForm::forwardRefusal() const
{
    MeasurementModel* model = workflowModel();
    if (!model || !model->hasUnmeasuredPatches())
        return QString();
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterQA)
        return tr("Measure every row of the control wedge on this print before going on.");
    // A chart printed in this run is read whole before the steps that use its readings; the two-chart
    // kinds print their second chart before either is read.
    if (m_chartPrinted && !m_twoCharts)
        return tr("Measure every patch of the test chart just printed before going on.");
    return QString();
}

QString MeasurementWidgetForm::leaveQuestion() const
{
    MeasurementModel* model = workflowModel();
    TestChartInfo* chart = model ? model->chart() : nullptr;
    if (!chart || !chart->hasUnmeasuredPatches())
        return QString();
    if (chart->hasAnyMeasurement())
        return tr("The test chart is measured only in part; its readings are lost when you leave.\nLeave "
                  "this workflow?");
    // A chart printed in this run is made for this run alone: it is read from its first strip on, and
    // its print is of no use to another run.
    if (!m_chartPrinted)
        return QString();
    return tr("The printed test chart has not been read yet; the print is of no use once you leave.\nLeave "
              "this workflow?");
}

void MeasurementWidgetForm::holdReading(bool hold)
{
    if (m_currentView)
        m_currentView->holdReading(hold);
}

void MeasurementWidgetForm::passChartIndex(MeasurementViewBase* view) const
{
    view->setChartIndex(m_twoCharts, m_chartIndex);
    view->setChartPrinted(m_chartPrinted);
}

void MeasurementWidgetForm::connectModel()
{
    if (!m_currentView)
        return;
    m_currentView->setModel(workflowModel());
    m_currentView->connectModel();
}

void MeasurementWidgetForm::disconnectModel()
{
    if (m_currentView)
        m_currentView->disconnectModel();
}

// A view lays out and connects its model as it is shown, which happens before the host's own show
// event; so the view takes the current workflow's model first, or a chart-measuring workflow would
// measure into the chart the page showed before.
void MeasurementWidgetForm::setVisible(bool visible)
{
    if (visible && !isVisible() && m_currentView)
        m_currentView->setModel(workflowModel());
    QWidget::setVisible(visible);
}

void MeasurementWidgetForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    onUpdateDeviceView();
}

void MeasurementWidgetForm::onUpdateDeviceView()
{
    MeasurementModel* model = workflowModel();
    MeasurementViewBase* chosen = m_registry->currentView(model);
    if (chosen && chosen == m_currentView) {
        m_currentView->setModel(model);
        passChartIndex(m_currentView);
        return;
    }
    if (m_currentView) {
        m_currentView->setModel(model);
        // Hidden while still relayed: a measurement it began gives the window's lock back through us.
        m_currentView->hide();
        relay(m_currentView, false);
        m_currentView->disconnectModel();
        m_form->gridLayout_2->removeWidget(m_currentView);
    }
    m_currentView = chosen;
    if (!m_currentView)
        return;
    passChartIndex(m_currentView);
    m_currentView->setModel(model);
    relay(m_currentView, true);
    m_form->gridLayout_2->addWidget(m_currentView, 0, 0);
    m_currentView->show();
}

// The view's signals become the host's own; a view without the glow signal simply gets no relay.
void MeasurementWidgetForm::relay(MeasurementViewBase* view, bool make)
{
    struct Relay
    {
        const char* from;
        const char* to;
    };
    static const Relay relays[] = {
        {SIGNAL(sgRefreshAssetView(eWorkflowType, eWorkflowStep)),
         SIGNAL(sgRefreshAssetView(eWorkflowType, eWorkflowStep))},
        {SIGNAL(sgRebuildAssetView(eWorkflowType)), SIGNAL(sgRebuildAssetView(eWorkflowType))},
        {SIGNAL(sgWorkflowStepSetGreen(eWorkflowStep, bool)),
         SIGNAL(sgWorkflowStepSetGreen(eWorkflowStep, bool))},
        {SIGNAL(sgEnableIterativeWorkflow(bool)), SIGNAL(sgEnableIterativeWorkflow(bool))},
        {SIGNAL(sgMeasurementInProgress(bool)), SIGNAL(sgMeasurementInProgress(bool))},
        {SIGNAL(sgEnableWorkflowButton(int, bool)), SIGNAL(sgEnableWorkflowButton(int, bool))},
        {SIGNAL(sgGlowNext(bool)), SIGNAL(sgGlowNext(bool))},
    };
    for (const Relay& entry : relays) {
        if (view->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(entry.from + 1)) < 0)
            continue;
        if (make)
            checkedConnect(view, entry.from, this, entry.to);
        else
            checkedDisconnect(view, entry.from, this, entry.to);
    }
    if (make)
        checkedConnect(view, SIGNAL(sgUpdateDeviceView()), this, SLOT(onUpdateDeviceView()));
    else
        checkedDisconnect(view, SIGNAL(sgUpdateDeviceView()), this, SLOT(onUpdateDeviceView()));
}

// The file requests reach the view when it handles them.
void MeasurementWidgetForm::forward(const char* method, QGenericArgument argument)
{
    if (!m_currentView)
        return;
    const QByteArray name(method);
    for (int i = 0; i < m_currentView->metaObject()->methodCount(); ++i) {
        if (m_currentView->metaObject()->method(i).name() == name) {
            QMetaObject::invokeMethod(m_currentView, method, Qt::DirectConnection, argument);
            return;
        }
    }
}

void MeasurementWidgetForm::onImportButtonPressed(eWorkflowStep step)
{
    if (step == eWorkflowStep::Measurement)
        forward("onImportButtonPressed", Q_ARG(eWorkflowStep, step));
}

void MeasurementWidgetForm::onProfileDropped(QString profileName)
{
    forward("onProfileDropped", Q_ARG(QString, profileName));
}

void MeasurementWidgetForm::onMeasurementDropped(QString fileName)
{
    forward("onMeasurementDropped", Q_ARG(QString, fileName));
}

void MeasurementWidgetForm::onMeasurementsDropped(QStringList fileNames)
{
    forward("onMeasurementsDropped", Q_ARG(QStringList, fileNames));
}

void MeasurementWidgetForm::onLoadInMeasurementPage(QString fileName)
{
    if (fileName.endsWith(QLatin1String(".icc"), Qt::CaseInsensitive) ||
        fileName.endsWith(QLatin1String(".icm"), Qt::CaseInsensitive))
        onProfileDropped(fileName);
    else
        onMeasurementDropped(fileName);
}

void MeasurementWidgetForm::onSaveButtonPressed(eWorkflowStep step)
{
    forward("onSaveButtonPressed", Q_ARG(eWorkflowStep, step));
}

void MeasurementWidgetForm::onUpdateView()
{
    if (m_currentView)
        m_currentView->onUpdateView();
}
