/*
 * Turns a workflow step into what the window shows: the page in the scroll area, its title and
 * buttons, the step list, the wizard buttons and the help topic. onWorkflowButtonPressed drives
 * this. It sets defaults for the title strip and buttons, pageForStep finds the page and refines
 * them, showPage swaps the page in, and the step list and wizard buttons follow. Pages are
 * addressed by method name through the meta-object system, so a page without a given method is
 * passed over. The remaining code locks the window while a page is busy and feeds pointer movement
 * to the help pane and the switch icons.
 */
#include "shell/MainFrame.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/chartpages/TestChartModel.h"
#include "services/Customization.h"
#include "shell/LandingsView.h"
#include "shell/pages/PageRegistry.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/iPhotoButton.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>

#include "ui_MainFrameForm.h"

namespace {

using T = eWorkflowType;

} // namespace

// ---- Step pages ------------------------------------------------------------

QString MainFrame::titleFor(eWorkflowStep step) const
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool projector =
        type == T::ProjectorProfile || type == T::ProjectorProfileEasy || type == T::ProjectorQA;
    // Only titles that depend on the workflow type or the edition are decided here; the page
    // registry supplies the others. The type is read from WorkflowModel, so it must be set there
    // before a title is asked for.
    switch (step) {
    case eWorkflowStep::DisplayProfileOptions:
    case eWorkflowStep::ProjectorProfileOptions:
        return projector ? tr("Projector Settings") : tr("Display Settings");
    case eWorkflowStep::DisplayQAMeasurement:
    case eWorkflowStep::ProjectorQAMeasurement:
        return type == T::ProjectorQA ? tr("Projector QA Measurement") : tr("Display QA Measurement");
    case eWorkflowStep::PatchSet:
        return type == T::PrinterQA ? tr("Control Wedge") : tr("Patch Set");
    case eWorkflowStep::TestChart:
        return type == T::PrinterQA ? tr("Wedge Layout") : tr("Test Chart");
    case eWorkflowStep::SecondChartMeasurement:
        // The optimization measures its one chart on the second chart's page.
        return type == T::PrinterProfileOptimization ? tr("Measurement") : m_pages->title(step);
    case eWorkflowStep::DeviceLinkProfile:
    case eWorkflowStep::LinkProfile:
        return isEditions() ? m_pages->title(step) : tr("Create and Save Device Link Profile");
    case eWorkflowStep::DeviceLinkProfileSettings:
    case eWorkflowStep::LinkProfileSettings:
        return isEditions() ? m_pages->title(step) : tr("Select DeviceLink Profile Settings");
    default:
        return m_pages->title(step);
    }
}

// Swaps the centre page without destroying the old one. Passing null just empties the area, after
// which currentPage() returns null.
void MainFrame::showPage(QWidget* page)
{
    if (QWidget* leaving = m_scrollArea->widget()) {
        // Pages finish their work when they are left (event 1001 is what they listen for).
        QEvent leave(static_cast<QEvent::Type>(QEvent::User + 1));
        // Sent synchronously while the page is still in place and visible, so its closing work is
        // done before it is detached.
        QCoreApplication::sendEvent(leaving, &leave);
        // QScrollArea deletes its current widget when setWidget gets another one. Taking the page
        // out first keeps it alive for its next showing, and the setParent below gives it an owner
        // again.
        m_scrollArea->takeWidget();
        leaving->hide();
        leaving->setParent(this);
    }
    if (page) {
        m_scrollArea->setWidget(page);
        // The explicit show is needed: a page shown before was hidden when it was left, and a
        // visible scroll area does not show a widget newly set on it.
        page->show();
        // The page area claims this page's width from the panes beside it.
        m_scrollArea->updateGeometry();
    }
}

// Asks the page itself first, then all its descendants, and returns the first non-empty answer. A
// widget that has the method but answers with an empty string does not end the search. Without a
// page the only candidate is null, which objectAnswer turns into an empty string.
QString MainFrame::pageAnswer(const char* method) const
{
    QWidget* page = currentPage();
    QList<QWidget*> candidates{page};
    if (page)
        candidates << page->findChildren<QWidget*>();
    for (QWidget* candidate : candidates) {
        const QString answer = objectAnswer(candidate, method);
        if (!answer.isEmpty())
            return answer;
    }
    return QString();
}

QString MainFrame::objectAnswer(QObject* object, const char* method)
{
    // indexOfMethod matches full signatures, so "name" is looked up as "name()". Checking first
    // also avoids the warning invokeMethod prints for a method that does not exist. An empty
    // result therefore means no object, no such method, a failed call or a truly empty answer.
    const QByteArray signature = QByteArray(method) + "()";
    QString answer;
    if (!object || object->metaObject()->indexOfMethod(signature.constData()) < 0 ||
        !QMetaObject::invokeMethod(object, method, Qt::DirectConnection, Q_RETURN_ARG(QString, answer)))
        return QString();
    return answer;
}

QWidget* MainFrame::currentPage() const
{
    return m_scrollArea->widget();
}

QString MainFrame::currentTitle() const
{
    // isVisibleTo ignores whether the window itself is on screen, so a minimised or not yet shown
    // frame still reports its title; only a hidden title strip gives an empty one.
    return m_titleWidget->isVisibleTo(this) ? m_titleLabel->text() : QString();
}

void MainFrame::onWorkflowButtonPressed(eWorkflowStep step)
{
    // Stored before anything else because updateHelpForStep, at the end, reads the step back from
    // the model.
    WorkflowModel::setWorkflowStep(step);
    m_pageStep = step;
    m_titleWidget->show();
    m_resultsWidget->hide();
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool editions = isEditions();
    // The basic kinds and Lighting start without page buttons, as do the editions; the others
    // start with all of them. This is only the default: a registry entry with its own actions
    // replaces it in pageForStep.
    const bool quietKind = type == T::DisplayProfileEasy || type == T::ProjectorProfileEasy ||
                           type == T::PrinterProfileEasy || type == T::ScannerProfileEasy ||
                           type == T::Lighting;
    m_form->frame->hide();
    m_form->frame_2->hide();
    if (quietKind || editions) {
        setPageActions(false, false, false);
    } else {
        // Puts back the plain caption, which the printer QA reference step changes to "Import
        // Reference".
        m_importButton->setText(tr("Load"));
        setPageActions(true, true, true);
        leaveSelectorPage(step);
    }
    const bool backVisible = type != T::Lighting;
    m_form->_lockButton->hide();
    m_form->_lblWriteProtect->hide();
    m_workflowView->show();
    m_actionFrame->show();

    // The landing page belongs to no workflow step, so the strips shown above are hidden again and
    // the step list, wizard buttons and help are left untouched.
    if (step == eWorkflowStep::LandingsPage) {
        showPage(m_landingsView);
        setPageActions(false, false, false);
        m_titleWidget->hide();
        m_workflowView->hide();
        m_actionFrame->hide();
        return;
    }
    if (step == eWorkflowStep::LoadCalibration || step == eWorkflowStep::AdvancedEditor) {
        // These kinds have no page in this product; the centre stays empty.
        showPage(nullptr);
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         step == eWorkflowStep::LoadCalibration
                             ? QStringLiteral("LoadCalibrationView is not defined for this configuration.")
                             : QStringLiteral("AdvancedEditorView is not defined for this configuration."));
    } else {
        showPage(pageForStep(step, editions));
    }
    // The list is rebuilt before the step is selected in it, and the wizard buttons come after
    // both because they ask the view for its step count and whether it can go forward or back.
    m_workflowView->rebuildStepList();
    updateWorkflowFileButtons(type);
    m_workflowView->selectStep(step);
    updateWizardButtons();
    m_backButton->setVisible(backVisible);
    m_backLabel->setVisible(backVisible);
    updateHelpForStep();
}

// The page of a step with its title and page-data buttons; null, with the title strip hidden, for a
// step without a page.
QWidget* MainFrame::pageForStep(eWorkflowStep step, bool editions)
{
    const bool chartStep =
        step == eWorkflowStep::EasyModePrinterSelect || step == eWorkflowStep::SecondChartPrint;
    // Printer QA reuses the patch set and test chart steps for its control wedge, so these two
    // must be caught before the general lookup, which would fetch the step's ordinary page.
    const bool qaStep = WorkflowModel::workflowType() == T::PrinterQA &&
                        (step == eWorkflowStep::PatchSet || step == eWorkflowStep::TestChart);
    QWidget* page = nullptr;
    if (qaStep)
        page =
            m_pages->chartPage(step == eWorkflowStep::PatchSet ? PageRegistry::ChartPage::PrinterQAWedge
                                                               : PageRegistry::ChartPage::PrinterQAWedgeChart,
                               step, m_scrollArea);
    else if (chartStep && (editions || step == eWorkflowStep::SecondChartPrint))
        page = tavikChartPage(step);
    else
        page = m_pages->page(step, m_scrollArea);
    // Done before the page is shown, so it appears with the right chart. A null page is ignored
    // there.
    tellMeasuringPage(page, step, editions);
    const PageRegistry::Entry* entry = m_pages->entry(step);
    // A chart step with a registry entry but no page for the current workflow type gets past this
    // check: it keeps its title and buttons, and the null returned leaves the centre empty. Other
    // steps without a page end here, and only a missing entry is logged.
    if (!entry || (!page && !chartStep)) {
        m_pageStep = eWorkflowStep::Unknown;
        m_titleLabel->clear();
        m_titleWidget->hide();
        if (!entry)
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("No page is defined for step %1.").arg(toInt(step)));
        return nullptr;
    }
    m_titleLabel->setText(titleFor(step));
    // Overrides the defaults of onWorkflowButtonPressed; without actions of its own, the entry
    // leaves them standing.
    if (entry->hasActions)
        setPageActions(entry->actions.save, entry->actions.load, entry->actions.settingsLabel);
    if (step == eWorkflowStep::PrinterQAReference)
        m_importButton->setText(tr("Import Reference"));
    if (step == eWorkflowStep::QAReport || step == eWorkflowStep::Comparison)
        m_resultsWidget->show();
    return page;
}

// The printer measuring page serves both charts and is told which one it shows and whether that one
// has been printed in this run: the chart page's print says so on the chart model, the editions' own
// chart pages and the second chart's page mark their print steps done.
void MainFrame::tellMeasuringPage(QWidget* page, eWorkflowStep step, bool editions) const
{
    const bool measuringStep =
        step == eWorkflowStep::Measurement || step == eWorkflowStep::SecondChartMeasurement;
    // Measuring steps can be served by pages that know nothing of chart numbers; lacking this
    // slot, they are left alone.
    if (!page || !measuringStep || page->metaObject()->indexOfMethod("setChartIndex(int)") < 0)
        return;
    const bool first = step == eWorkflowStep::Measurement;
    QMetaObject::invokeMethod(page, "setChartIndex", Qt::DirectConnection, Q_ARG(int, first ? 1 : 2));
    const eWorkflowStep print =
        first ? eWorkflowStep::EasyModePrinterSelect : eWorkflowStep::SecondChartPrint;
    // Looks only for a chart model that already exists; if there is none, the model's side counts
    // as not printed.
    const auto* charts = qobject_cast<TestChartModel*>(madeWiringObject(QStringLiteral("TestChartModel")));
    const bool ownChartPage = editions || !first;
    // The second chart counts as printed only when its print step is done. The first counts when
    // the model says so or, in the editions, also when its print step is done.
    const bool printed =
        (ownChartPage && m_workflowView->isStepDone(print)) || (first && charts && charts->chartPrinted());
    if (page->metaObject()->indexOfMethod("setChartPrinted(bool)") >= 0)
        QMetaObject::invokeMethod(page, "setChartPrinted", Qt::DirectConnection, Q_ARG(bool, printed));
}

// A step's page that is not shown answers as it would when shown, once told what it would be told.
QString MainFrame::stepAnswer(eWorkflowStep step, const char* method) const
{
    QWidget* page = m_pages->madePage(step);
    // The page on display is excluded, and so is one that was never made: asking must not create a
    // page. Unlike pageAnswer, this does not search the page's children.
    if (!page || page == currentPage())
        return QString();
    tellMeasuringPage(page, step, isEditions());
    return objectAnswer(page, method);
}

// Chooses the chart page by workflow type, then by first or second chart; calibration has one page
// for both. Types without such a page get null.
QWidget* MainFrame::tavikChartPage(eWorkflowStep step)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool second = step == eWorkflowStep::SecondChartPrint;
    PageRegistry::ChartPage kind;
    if (type == T::StralePrinterCalibration)
        kind = PageRegistry::ChartPage::ClientCalibrationChart;
    else if (type == T::StralePrinterProfile)
        kind =
            second ? PageRegistry::ChartPage::ClientSecondChart : PageRegistry::ChartPage::ClientFirstChart;
    else if (type == T::TavikPrinterProfile || type == T::TavikBWPrinterProfile)
        kind = second ? PageRegistry::ChartPage::TavikSecondChart : PageRegistry::ChartPage::TavikFirstChart;
    else
        return nullptr;
    if (second && type != T::StralePrinterCalibration)
        m_titleLabel->setText(tr("Print Second Chart"));
    return m_pages->chartPage(kind, type == T::StralePrinterCalibration ? toWorkflowStep(64) : step,
                              m_scrollArea);
}

void MainFrame::leaveSelectorPage(eWorkflowStep step)
{
    if (Customization::instance()->isTintorraEdition() || toInt(step) <= 2)
        return;
    // Entering a step from the saved workflows page moves the column to the assets and brings back
    // the buttons that showWorkflowSelector hid.
    if (m_leftStack->currentIndex() == MyWorkflowPage) {
        m_leftStack->slideInIdx(AssetsPage);
        m_assetsButton->show();
        m_homeButton->show();
        m_helpButton->show();
        s_helpShown = false;
        return;
    }
    // These steps leave an open help page in place; others give the column back to the assets.
    const bool chartSteps = step == eWorkflowStep::PatchSet || step == eWorkflowStep::TestChart ||
                            step == eWorkflowStep::Measurement;
    // The flag follows the column: left set, the next Help press would only clear it and show nothing.
    if (!chartSteps && m_leftStack->currentIndex() == HelpPage) {
        m_leftStack->slideInIdx(AssetsPage);
        s_helpShown = false;
    }
}

void MainFrame::setPageActions(bool save, bool load, bool settingsLabel)
{
    // Under automation every action is offered, whatever the page asked for.
    save = save || m_automation;
    load = load || m_automation;
    settingsLabel = settingsLabel || m_automation;
    // Side by side the two buttons are drawn as halves of one control; alone, either takes the
    // single style.
    if (save && load) {
        m_importButton->setStyleSheet(QStringLiteral("mac_btn_left"));
        m_saveButton->setStyleSheet(QStringLiteral("mac_btn_right"));
    } else if (load) {
        m_importButton->setStyleSheet(QStringLiteral("mac_btn_single"));
    } else if (save) {
        m_saveButton->setStyleSheet(QStringLiteral("mac_btn_single"));
    }
    // The workflow file buttons may not exist yet, hence the null checks. Only their enabled state
    // is set here; updateWorkflowFileButtons decides whether they are visible.
    if (m_saveWorkflowButton)
        m_saveWorkflowButton->setEnabled(save);
    if (m_loadWorkflowButton)
        m_loadWorkflowButton->setEnabled(load);
    m_saveButton->setVisible(save);
    m_importButton->setVisible(load);
    m_settingsLabel->setVisible(settingsLabel);
}

void MainFrame::updateWizardButtons()
{
    m_nextButton->setVisible(m_workflowView->stepCount() >= 2);
    m_nextLabel->setVisible(m_workflowView->stepCount() >= 2);
    // With no step ahead, Next turns into Home, and Previous does the same with no step behind.
    // The glow only adds a suffix to the style name, for example "wizard_btn_next_active".
    const bool forward = m_workflowView->canGoForward();
    const QString word = forward ? QStringLiteral("wizard_btn_next") : QStringLiteral("wizard_btn_home");
    m_nextButton->setStyleSheet(m_glow ? word + QStringLiteral("_active") : word);
    // The glow that is shown stays: a new one on every update would repaint the button for nothing.
    if (m_glow && !qobject_cast<QGraphicsDropShadowEffect*>(m_nextButton->graphicsEffect())) {
        auto* shadow = new QGraphicsDropShadowEffect(m_nextButton);
        // Without an offset the shadow spreads evenly around the button and reads as a halo.
        shadow->setOffset(0);
        shadow->setBlurRadius(20);
        shadow->setColor(QColor(255, 165, 50, 255));
        m_nextButton->setGraphicsEffect(shadow);
    } else if (!m_glow) {
        // The button owns its effect, so setting null also deletes the shadow.
        m_nextButton->setGraphicsEffect(nullptr);
    }
    m_nextLabel->setText(forward ? tr("Next") : tr("Home"));
    const bool back = m_workflowView->canGoBack();
    m_backButton->setStyleSheet(back ? QStringLiteral("wizard_btn_back") : QStringLiteral("wizard_btn_home"));
    m_backLabel->setText(back ? tr("Previous") : tr("Home"));
}

void MainFrame::onGlowNext(bool glow)
{
    m_glow = glow;
    updateWizardButtons();
}

void MainFrame::on__nextButton_clicked()
{
    // Cleared before moving on, so that a button update caused by the step change already draws
    // without the glow.
    m_glow = false;
    m_workflowView->nextStep();
}

void MainFrame::on__backButton_clicked()
{
    m_workflowView->previousStep();
}

void MainFrame::onGlowNext()
{
    onGlowNext(false);
}

// While a page measures or computes, nothing that changes the step or the workflow may be used.
void MainFrame::onLockUI(bool lock)
{
    m_leftStack->setEnabled(!lock);
    m_form->_assetView->setEnabled(!lock);
    m_workflowView->setEnabled(!lock);
    m_actionFrame->setEnabled(!lock);
    statusBar()->setEnabled(!lock);
    menuBar()->setEnabled(!lock);
}

// Home asks before the readings are lost and, left, the page stops its instrument; the workflow files
// wait for the reading's end.
void MainFrame::onLockForReading(bool lock)
{
    onLockUI(lock);
    // Must follow onLockUI, which has just disabled the status bar along with the rest.
    statusBar()->setEnabled(true);
    m_assetsButton->setEnabled(!lock);
    // Disabling the parent covers everything that shares it with the load button.
    m_loadWorkflowButton->parentWidget()->setEnabled(!lock);
}

void MainFrame::onUpdateWriteProtection(bool, bool isWriteProtected)
{
    m_form->_lblWriteProtect->setVisible(isWriteProtected);
}

void MainFrame::onLockButtonToggled(bool checked)
{
    QObject* patchSet = wiringObject(QStringLiteral("PatchSetModel"));
    if (!patchSet)
        return;
    // Remains false if the call does not go through; the lock request is then passed on as for an
    // unprotected file.
    bool writeProtected = false;
    QMetaObject::invokeMethod(patchSet, "isWriteProtected", Qt::DirectConnection,
                              Q_RETURN_ARG(bool, writeProtected));
    if (writeProtected) {
        NativeMessageBox::showNativeInformation(
            NativeMessageBox::parentFor(this), tr("Cannot unlock write protection"),
            tr("This file is locked against editing"), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QMetaObject::invokeMethod(patchSet, "setLocked", Qt::DirectConnection, Q_ARG(bool, checked));
}

void MainFrame::onInfoButtonClicked()
{
    m_form->splitter_2->setSizes({m_form->splitter_2->height()});
}

// ---- Help --------------------------------------------------------------------

void MainFrame::updateHelpForStep()
{
    const QString definePageName =
        WorkFlow::hasInstance() ? WorkFlow::getInstance()->defineChartPageName() : QString();
    const QString topic = StepRules::helpTopic(WorkflowModel::workflowType(), WorkflowModel::workflowStep(),
                                               edition(), definePageName);
    // A step without a topic leaves the previous help text in place.
    if (topic.isEmpty())
        return;
    m_helpView->showTopic(topic);
}

void MainFrame::updateHelp()
{
    if (!m_hovered)
        return;
    const QString topic = m_hovered->whatsThis();
    // The patch viewer's text names its own panel, not a help topic of this product.
    if (Customization::instance()->isTintorraEdition() && topic == QLatin1String("patchviewer"))
        return;
    m_helpView->showTopic(topic);
}

void MainFrame::trackPointer(QWidget* widget)
{
    if (widget && !widget->whatsThis().isEmpty()) {
        // Only a change of widget restarts the 500 ms timer, so moving within one widget does not
        // delay its help, while quickly crossing several keeps pushing the timeout back.
        if (widget != m_hovered) {
            m_helpTimer->start(500);
            if (m_automation)
                widget->setToolTip(widget->whatsThis());
            m_hovered = widget;
        }
        return;
    }
    // Reached over a widget without help text or with no widget at all. The pending request is
    // dropped, but the topic already shown stays.
    m_helpTimer->stop();
    m_hovered = nullptr;
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and Leave reach every widget the pointer crosses, with or without mouse tracking.
    if ((event->type() == QEvent::Enter || event->type() == QEvent::Leave) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Leaving a child is treated as entering its parent, because Qt sends the parent no new
        // Enter event when the pointer returns to it. Widgets of other windows, such as dialogs,
        // are ignored.
        if (widget->window() == this)
            trackPointer(event->type() == QEvent::Enter ? widget : widget->parentWidget());
    }
    // The application's filters see every move, also over widgets without mouse tracking.
    if (event->type() == QEvent::MouseMove && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        followPointerOverSwitches(static_cast<QMouseEvent*>(event)->globalPos());
    // Leaving the window straight from a switch button brings no further move.
    if (event->type() == QEvent::Leave &&
        (watched == m_form->btnSwitchToSavedWorkflow || watched == m_form->btnSwitchToPresetWorkflow))
        followPointerOverSwitches(QCursor::pos());
    // The filter only observes: events are passed on to the base class, so none is swallowed here.
    return QMainWindow::eventFilter(watched, event);
}
