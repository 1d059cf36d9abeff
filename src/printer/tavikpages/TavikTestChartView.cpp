/*
 * Shows the laid-out pages of a profiling test chart and the printer controls around them, in one
 * of two roles chosen by the page's step. Showing the page connects it to the two shared models,
 * sets up the controls for its role and ends in one refresh; hiding it disconnects them again.
 * While shown, model signals lead to onUpdateView or onModelChanged, which redraw the controls and
 * the preview unless updates are suppressed. The second chart's state, held by the patch-set
 * model, decides whether pages, a progress page or an empty page appears: 1 is a finished chart, 0
 * one being calculated, any other value none.
 */
#include "printer/tavikpages/TavikTestChartView.h"

#include "ui_TavikTestChartForm.h"

#include "assets/LoadSaveSession.h"
#include "base/CheckedConnect.h"
#include "logging/Logger.h"
#include "os/PrinterList.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/patchsets/TavikPatchSetModel.h"
#include "printer/printing/TestChartPrint.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/PaperFormats.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "services/Utilities.h"
#include "widgets/ReflectionContainerWidget.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QLabel>
#include <QResizeEvent>
#include <QTimer>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// The callback is optional; when none is set, no switch counts as running.
bool workflowSwitchInProgress()
{
    const auto& changing = WorkflowEnvironment::instance().workflowTypeChanging;
    return changing && changing();
}

} // namespace

// One signal-to-slot link in Qt's string form, so that the same list can serve both connecting and
// disconnecting.
struct TavikTestChartView::Connection
{
    QObject* sender;
    const char* signal;
    const char* slot;
};

TavikTestChartView::TavikTestChartView(TavikPatchSetModel* patchSetModel, TestChartModel* chartModel,
                                       int step, bool clientPrinterMode, QWidget* parent)
    : QWidget(parent), m_patchSetModel(patchSetModel), m_chartModel(chartModel),
      m_form(std::make_unique<Ui::TavikTestChartForm>()), m_pageStep(step),
      m_clientPrinterMode(clientPrinterMode)
{
    m_form->setupUi(this);
    // The filter lets eventFilter swallow the Return key in this field.
    m_form->lineEditPaperDescription->installEventFilter(this);
    m_form->fileLoadedLabel->hide();
    m_form->stackedWidget->setCurrentWidget(m_form->chartGeneratedPage);
    m_chartImageLabel = new QLabel(this);
    m_chartImageLabel->setAlignment(Qt::AlignCenter);
    m_form->_reflectionContainerWidget->setWidget(m_chartImageLabel);
    connect(m_form->_reflectionContainerWidget, &ReflectionContainerWidget::sgContentResized, this,
            &TavikTestChartView::fitPreview);
    m_form->testChartWidget->hide();
    m_form->measurementDeviceWidget->hide();
    if (ChartEnvironment::current()->isSimpleEdition()) {
        m_form->rbCMYK->hide();
        m_form->rbRGB->hide();
        m_form->_paperDescriptionWidget->show();
    } else {
        m_form->_paperDescriptionWidget->hide();
    }
    // The colour space is a choice on the first chart's page only; the second chart's page and
    // client printer mode show it as a fixed display instead.
    const bool firstChart = !clientPrinterMode && step == toInt(eWorkflowStep::EasyModePrinterSelect);
    m_form->colorSpaceWidget->setVisible(clientPrinterMode || isSecondChartPage());
    m_form->chooseColorSpaceWidget->setVisible(firstChart);
}

// Only stores the step. The colour space widgets keep the visibility the constructor gave them,
// while code that asks isSecondChartPage() follows the new step from its next run.
void TavikTestChartView::setPageStep(int step)
{
    m_pageStep = step;
}

// The fallback is looked up on each call, so a list set after construction takes effect at once,
// and setting null returns to the process-wide one.
PrinterListUtil* TavikTestChartView::printers() const
{
    return m_printers ? m_printers : PrinterListUtil::getInstance();
}

QList<TavikTestChartView::Connection> TavikTestChartView::listenerConnections() const
{
    return {
        {m_patchSetModel, SIGNAL(sgUpdateView()), SLOT(onModelChanged())},
        {m_patchSetModel, SIGNAL(sgUpdateColorPatchesView()), SLOT(onUpdateView())},
        {m_patchSetModel, SIGNAL(sgWorkFlowTypeChanged()), SLOT(onWorkFlowTypeChanged())},
        {m_chartModel, SIGNAL(sgUpdateView()), SLOT(onUpdateView())},
        {m_chartModel, SIGNAL(sgModelChanged()), SLOT(onModelChanged())},
        {m_chartModel, SIGNAL(sgUpdateColorPatchesView()), SLOT(onUpdateView())},
        {m_form->lineEditPaperDescription, SIGNAL(textChanged(QString)),
         SLOT(onPaperDescriptionChanged(QString))},
    };
}

void TavikTestChartView::registerListeners()
{
    // Qt would add a second connection for a repeated connect, and each slot would then run twice
    // per signal; the flag keeps it to one set of links.
    if (m_listenersRegistered)
        return;
    for (const Connection& c : listenerConnections())
        checkedConnect(c.sender, c.signal, this, c.slot);
    m_listenersRegistered = true;
}

void TavikTestChartView::unregisterListeners()
{
    if (!m_listenersRegistered)
        return;
    for (const Connection& c : listenerConnections())
        disconnect(c.sender, c.signal, this, c.slot);
    m_listenersRegistered = false;
}

// The order matters: listeners are connected first, the role's controls are set up next, and only
// then are updates allowed and the single refresh made. Installing the filter again on the same
// parent at a later show does not double it, since Qt keeps one entry per filter object.
void TavikTestChartView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    registerListeners();
    m_form->label_4->hide();
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool remotePrinting = PalvixSettings::instance()->remotePrintingEnabled();
    // showActiveSession reads this flag in the refresh below, so it has to be set beforehand.
    m_chartModel->setHasActiveSession(remotePrinting);
    if (isSecondChartPage())
        showSecondChartPage();
    else
        showOtherPage(remotePrinting);
    m_form->lineEditPaperDescription->setText(m_chartModel->paperDescription());
    // Lifts both the suppression a new page starts with and the one showOtherPage sets during a
    // workflow switch.
    m_updatesSuppressed = false;
    onUpdateView();
    m_form->lblTestChartSize->setWhatsThis(QStringLiteral("selecttestchartsize"));
    m_form->cbTestChartSize->setWhatsThis(QStringLiteral("selecttestchartsize"));
    const QString printerHelp = type == eWorkflowType::StralePrinterProfile ? QStringLiteral("printertype")
                                                                            : QStringLiteral("selectprinter");
    m_form->lblPrinter->setWhatsThis(printerHelp);
    m_form->cbPrinter->setWhatsThis(printerHelp);
    // Stands last because the steps above may have ticked the box or shown the session button
    // according to the remote-printing setting; outside the simple edition neither is offered.
    if (!ChartEnvironment::current()->isSimpleEdition()) {
        m_form->_chkRemotePrintingWorkflow->setChecked(false);
        m_form->_remotePrintingWorkflowWidget->hide();
        m_form->btnSaveRemotePrintingSession->hide();
    }
}

void TavikTestChartView::showSecondChartPage()
{
    const bool remotePrinting = PalvixSettings::instance()->remotePrintingEnabled();
    m_form->lblTestChart->setText(tr("Print second profiling test chart"));
    // The chart is requested a second after the page is set up. With this page as context object,
    // the call is dropped if the page is destroyed first.
    QTimer::singleShot(1000, this, &TavikTestChartView::onShowSecondChart);
    m_form->btnCancelChartGen->hide();
    m_form->lineEditPaperDescription->setEnabled(false);
    m_form->_remotePrintingWorkflowWidget->hide();
    m_form->_btnSaveTestChart->hide();
    m_form->btnSaveRemotePrintingSession->setVisible(remotePrinting);
    if (remotePrinting) {
        // The model's name is compared with the translated word for "none", so this test depends
        // on both being in the same language.
        m_form->btnSaveRemotePrintingSession->setText(
            m_chartModel->sessionName() == tr("none") ? tr("Create Session") : tr("Save Session"));
        Utilities::resetWidgetHighlight(m_form->_btnPrint);
    } else {
        Utilities::highlightWidget(m_form->_btnPrint);
    }
}

// During a workflow switch the page starts afresh, without the refreshes each
// of these steps would cause on its own.
void TavikTestChartView::showOtherPage(bool remotePrinting)
{
    m_form->lineEditPaperDescription->setEnabled(true);
    m_form->lblTestChart->setText(tr("Print profiling test chart"));
    m_updatesSuppressed = workflowSwitchInProgress();
    if (m_updatesSuppressed) {
        m_chartModel->setSessionName(QString());
        fillPrinterList();
        fillUnits();
        // Blocking the box's signal and calling the slot directly makes it run exactly once, even
        // when the box already had the wanted state and would have emitted nothing.
        const QSignalBlocker blocker(m_form->_chkRemotePrintingWorkflow);
        m_form->_chkRemotePrintingWorkflow->setChecked(remotePrinting);
        on__chkRemotePrintingWorkflow_stateChanged(remotePrinting);
    } else {
        m_form->_chkRemotePrintingWorkflow->setChecked(remotePrinting);
    }
}

void TavikTestChartView::hideEvent(QHideEvent* event)
{
    // Both chart pages share the models, so a hidden page must not react to their signals;
    // showEvent refreshes it when it returns.
    unregisterListeners();
    QWidget::hideEvent(event);
}

// Either picks the placeholder for an unfinished second chart or draws the current page at the
// size that fits the preview. The placeholder branch returns early and leaves the last drawn
// pixmap as it was.
void TavikTestChartView::updateChartPreview()
{
    const QSize area = m_form->_reflectionContainerWidget->contentSize();
    if (isSecondChartPage() && m_patchSetModel->secondChartState() != 1) {
        const bool calculating = m_patchSetModel->secondChartState() == 0;
        m_form->stackedWidget->setCurrentWidget(calculating ? m_form->chartGeneratingPage
                                                            : m_form->chartNotGeneratedPage);
        m_form->_pageLabel->setText(calculating ? tr("Calculating...") : tr("No test chart available"));
        m_form->pageBackButton->setEnabled(false);
        m_form->pageForwardButton->setEnabled(false);
        m_form->btnCancelChartGen->setEnabled(calculating);
        return;
    }
    m_form->btnCancelChartGen->setEnabled(true);
    m_form->stackedWidget->setCurrentWidget(m_form->chartGeneratedPage);
    const QSize fitted = m_chartModel->fitPageSize(area.width(), area.height());
    m_pagePixmap = m_chartModel->pagePixmap(m_chartModel->currentPage(), fitted.width(), fitted.height());
    // Recording the room here keeps fitPreview from rescaling a picture just drawn for it.
    m_fittedRoom = area;
    m_chartImageLabel->setPixmap(m_pagePixmap);
    m_form->_reflectionContainerWidget->updateReflection();
    m_form->pageBackButton->setEnabled(m_chartModel->canGoBack());
    m_form->pageForwardButton->setEnabled(m_chartModel->canGoForward());
    // A page count of 0 is shown as 1, so the label does not read "of 0".
    m_form->_pageLabel->setText(
        tr("Page %1 of %2").arg(m_chartModel->currentPage()).arg(qMax(1, m_chartModel->pageCount())));
}

// Pages count from 1: page 3 leads to 2, and page 1 stays at 1.
void TavikTestChartView::on_pageBackButton_clicked()
{
    const int current = m_chartModel->currentPage();
    m_chartModel->setCurrentPage(current > 1 ? current - 1 : 1);
}

void TavikTestChartView::on_pageForwardButton_clicked()
{
    const int current = m_chartModel->currentPage();
    // The last page is the upper bound: from page 2 of 3 it goes to 3, and from 3 it stays there.
    const int count = m_chartModel->pageCount();
    m_chartModel->setCurrentPage(current < count ? current + 1 : count);
}

void TavikTestChartView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The height bound is set before the picture is fitted, so a change it causes is already under
    // way when the room is read.
    keepWithinPageArea();
    fitPreview();
}

// The page never grows past the window's page area, which holds it. The bound follows the area as it
// grows as well: the page held to an earlier, lower area would not be resized again to lift it.
void TavikTestChartView::keepWithinPageArea()
{
    if (parentWidget())
        setMaximumHeight(parentWidget()->height());
}

// The chart's picture takes the room of the preview itself, which the page buttons below it and the
// controls beside it leave, and follows it when those change without the page's size.
void TavikTestChartView::fitPreview()
{
    // The page's resize and the preview's both ask for the picture; it is scaled once for a room.
    const QSize room = m_form->_reflectionContainerWidget->contentSize();
    // A null pixmap means no page has been drawn yet, so there is nothing to scale.
    if (m_pagePixmap.isNull() || room == m_fittedRoom)
        return;
    m_fittedRoom = room;
    // Scaling starts from the pixmap as updateChartPreview drew it, not from the label's scaled
    // copy, so repeated resizes do not add up their losses. A 300 by 400 page in a room of 800 by
    // 600 becomes 450 by 600, the height being the limit.
    m_chartImageLabel->setPixmap(m_pagePixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_form->_reflectionContainerWidget->updateReflection();
}

// Sets visibility, texts and highlights of the printer area. Which chart applies is taken from the
// workflow's current step here, not from the page's own step as in the preview.
void TavikTestChartView::updatePrinterControls()
{
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOptimization) {
        m_form->_easyModePrinterSelectWidget->hide();
        return;
    }
    m_form->_easyModePrinterSelectWidget->show();
    const bool second = WorkflowModel::workflowStep() == eWorkflowStep::SecondChartPrint;
    const bool remotePrinting = PalvixSettings::instance()->remotePrintingEnabled();
    m_form->cbPrinter->setVisible(!second && m_form->cbPrinter->count() > 0);
    // Reads the hidden flag that the line above has just set, so the two must stay in this order:
    // with no printers in the list, the name label takes the list's place. isHidden() tells the
    // widget's own flag, even while its parent is not visible.
    m_form->lblPrinterName->setVisible(second || m_form->cbPrinter->isHidden());
    if (second) {
        m_form->lblPrinter->setText(tr("Selected printer:"));
        m_form->lblPrinterName->setText(os::PrinterList::shownName(m_chartModel->printerName()));
        const bool available = m_patchSetModel->secondChartState() == 1;
        m_form->_btnPrint->setEnabled(available);
        m_form->_btnSaveTestChart->setEnabled(available);
        // The highlight marks the next thing to do: printing in the ordinary case, saving the
        // session when remote printing is on.
        if (available && !remotePrinting)
            Utilities::highlightWidget(m_form->_btnPrint);
        else
            Utilities::resetWidgetHighlight(m_form->_btnPrint);
        m_chartColorSpace = WorkflowModel::colorSpace();
        updateColorSpaceIcon();
        if (ChartEnvironment::current()->isSimpleEdition() && remotePrinting) {
            // A session is worth saving for the second chart only once its patches exist.
            const bool hasSecond = m_chartModel->info()->hasSecondaryPatches();
            m_form->btnSaveRemotePrintingSession->setEnabled(hasSecond);
            if (hasSecond)
                Utilities::highlightWidget(m_form->btnSaveRemotePrintingSession);
            else
                Utilities::resetWidgetHighlight(m_form->btnSaveRemotePrintingSession);
        }
    } else {
        m_form->lblPrinter->setText(tr("Select printer:"));
        if (!remotePrinting)
            Utilities::highlightWidget(m_form->_btnPrint);
    }
    const Customization* customization = Customization::instance();
    m_form->chartSizeWidget->setVisible(customization->showTavikChartSizeChoice() && !second &&
                                        m_chartColorSpace != 0);
    m_form->_paperSizeWidget->setVisible(customization->offersPaperSizeChoice() && !second);
    m_form->_unitWidget->setVisible(customization->showTavikUnitChoice() && !second);
    showActiveSession();
}

void TavikTestChartView::showActiveSession()
{
    m_form->activeSessionWidget->setVisible(m_chartModel->hasActiveSession());
    if (m_chartModel->hasActiveSession())
        LoadSaveSession::showSession(m_form->lblActiveSession, m_chartModel->sessionName());
}

// The common refresh. Controls come first, then the preview; during suppression it does nothing,
// as showEvent refreshes at the end.
void TavikTestChartView::onUpdateView()
{
    if (m_updatesSuppressed)
        return;
    updatePrinterControls();
    updateChartPreview();
}

// Takes over everything the chart model now holds, such as after a restored session: printer,
// colour space, paper size and description.
void TavikTestChartView::onModelChanged()
{
    if (m_updatesSuppressed)
        return;
    const int unit = m_chartModel->dimensionUnit();
    mainLog()->info(QStringLiteral("Session Restored: Printer %1").arg(m_chartModel->printerName()));
    mainLog()->info(QStringLiteral("Session Restored: Units:  %2")
                        .arg(unit != 0 ? QStringLiteral("mm") : QStringLiteral("in")));
    mainLog()->info(QStringLiteral("Session Restored: Size:   %3")
                        .arg(PaperFormats::instance()->paperName(m_chartModel->paperFormat(), unit != 0)));
    selectPrinter(m_chartModel->printerName());
    m_chartColorSpace = WorkflowModel::colorSpace();
    updateColorSpaceIcon();
    updateChartPreview();
    fillPaperSizes();
    mainLog()->info(
        QStringLiteral("Session Restored: Paper Description:  %1").arg(m_chartModel->paperDescription()));
    m_form->lineEditPaperDescription->setText(m_chartModel->paperDescription());
    // Measured core patches together with secondary patches mean that the second chart already
    // exists. Marking it as finished before the final refresh lets the second page show it instead
    // of a placeholder.
    TestChartInfo* chart = m_chartModel->info();
    if (chart->coreHasMeasurements() && chart->hasSecondaryPatches())
        m_patchSetModel->setSecondChartState(1);
    onUpdateView();
}

// The patches are tested before the chart is requested, so the test sees what existed until now.
// Coming back to a chart that already has its patches keeps the printed mark, and forwardRefusal
// stays empty.
void TavikTestChartView::onShowSecondChart()
{
    // A chart generated anew has not been printed yet.
    if (!m_chartModel->info()->hasSecondaryPatches())
        m_secondChartHandedOut = false;
    m_patchSetModel->createSecondChart();
}

QString TavikTestChartView::forwardRefusal() const
{
    // A chart already handed out passes whatever its state is now. Otherwise state 0 asks the user
    // to wait, a state other than 1 reports a missing chart, and state 1 leaves printing as the
    // open step.
    if (!isSecondChartPage() || m_secondChartHandedOut)
        return QString();
    if (m_patchSetModel->secondChartState() == 0)
        return tr("The second test chart is still being generated. Print it once it is shown, then measure "
                  "it.");
    if (m_patchSetModel->secondChartState() != 1)
        return tr("There is no second test chart to print and measure.");
    return tr("Print the second test chart before measuring it.");
}

// The button is disabled at once; the refresh then sets the page and its buttons from the state
// the model reports after the cancel.
void TavikTestChartView::on_btnCancelChartGen_clicked()
{
    m_patchSetModel->cancelSecondChart();
    m_form->btnCancelChartGen->setEnabled(false);
    onUpdateView();
}

bool TavikTestChartView::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is only observed and still reaches the parent, since the function goes on to the
    // base class.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        keepWithinPageArea();
    // Returning true stops the key press before the line edit handles it. Only Key_Return is
    // caught; the keypad's Key_Enter passes through.
    if (watched == m_form->lineEditPaperDescription && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
        return true;
    return QWidget::eventFilter(watched, event);
}
