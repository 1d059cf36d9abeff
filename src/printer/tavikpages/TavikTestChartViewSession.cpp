// The data save workflow of the Tavik chart page: remote printer entries and saved sessions.
#include "printer/tavikpages/TavikTestChartView.h"

#include "ui_TavikTestChartForm.h"

#include "assets/LoadSaveSession.h"
#include "printer/chartpages/ChartSession.h"
#include "printer/chartpages/TestChartModel.h"
#include "services/PalvixSettings.h"
#include "services/Utilities.h"
#include "workflow/WorkflowModel.h"

// Changes the selection only. The activated signal is not emitted, so callers that need the
// printer's settings applied call on_cbPrinter_activated() themselves. An index of -1 clears the
// selection.
void TavikTestChartView::selectPrinterIndex(int index)
{
    m_form->cbPrinter->setCurrentIndex(index);
}

// The argument is a Qt::CheckState, where anything but 0 counts as ticked. Both branches set the
// remote flag before calling on_cbPrinter_activated(), which uses it to choose the setting that
// stores the name; the other way round, a remote entry would be saved as the local printer.
void TavikTestChartView::on__chkRemotePrintingWorkflow_stateChanged(int checked)
{
    const QString remoteRgb = remotePrinterEntry(QStringLiteral("RGB"));
    const QString remoteCmyk = remotePrinterEntry(QStringLiteral("CMYK"));
    emit sgGlowNext(false);
    PalvixSettings* settings = PalvixSettings::instance();
    QComboBox* printers = m_form->cbPrinter;
    if (checked) {
        settings->setRemotePrintingEnabled(true);
        QString printer = settings->remotePrinterName();
        if (printer.isEmpty())
            printer = remoteRgb;
        // The index is taken before the remote entries are added, so on a first tick it is -1 and
        // the selection is cleared for the moment. on_cbPrinter_activated() then selects the entry
        // by name at its end, when it is in the list.
        const int index = printerIndex(printer);
        for (const QString& entry : {remoteRgb, remoteCmyk}) {
            // Entries already present are not added twice.
            if (printers->findText(entry) < 0)
                printers->addItem(entry);
        }
        selectPrinterIndex(index);
        on_cbPrinter_activated(printer);
    } else {
        settings->setRemotePrintingEnabled(false);
        QString printer = settings->localPrinterName();
        // With no local printer remembered, the first entry of the list is used.
        if (printer.isEmpty())
            printer = printers->itemText(0);
        for (const QString& entry : {remoteRgb, remoteCmyk}) {
            const int at = printers->findText(entry);
            if (at >= 0)
                printers->removeItem(at);
        }
        // The lookup comes after the removal, since removing an entry shifts those behind it. A
        // remembered printer that is gone gives -1 and so an empty name, and
        // on_cbPrinter_activated() then lays the chart out without a printer.
        const int index = printerIndex(printer);
        selectPrinterIndex(index);
        on_cbPrinter_activated(printerNameAt(index));
    }
    m_form->btnLoadSavedSession->setVisible(checked);
    // The buttons for creating and saving are only rearranged on the step that prints the first
    // chart; on other steps just the load button follows the check box.
    if (WorkflowModel::workflowStep() == eWorkflowStep::EasyModePrinterSelect) {
        m_form->btnCreateWorkflow->setVisible(checked);
        m_form->_btnSaveTestChart->hide();
        const bool sessions = LoadSaveSession::hasSessions(LoadSaveSession::sessionNamePrefix());
        m_form->btnLoadSavedSession->setEnabled(sessions);
        if (checked) {
            // The glow marks the likely next action: loading if saved sessions exist, otherwise
            // creating one. With the box cleared it moves to the print button.
            Utilities::resetWidgetHighlight(sessions ? m_form->btnCreateWorkflow
                                                     : m_form->btnLoadSavedSession);
            Utilities::highlightWidget(sessions ? m_form->btnLoadSavedSession : m_form->btnCreateWorkflow);
            Utilities::resetWidgetHighlight(m_form->_btnPrint);
        } else {
            Utilities::resetWidgetHighlight(m_form->btnLoadSavedSession);
            Utilities::resetWidgetHighlight(m_form->btnCreateWorkflow);
            Utilities::highlightWidget(m_form->_btnPrint);
        }
        m_form->btnSaveRemotePrintingSession->hide();
    }
    m_chartModel->setHasActiveSession(checked);
    m_form->activeSessionWidget->setVisible(checked);
    if (checked)
        LoadSaveSession::showSession(m_form->lblActiveSession, m_chartModel->sessionName());
    settings->setRemotePrintingEnabled(checked);
}

// The translated word "none" stands for a session without a name. The save slot compares with the
// same text and clears it, so saveSession() receives an empty name.
void TavikTestChartView::on_btnCreateWorkflow_clicked()
{
    m_chartModel->setSessionName(tr("none"));
    on_btnSaveRemotePrintingSession_clicked();
}

// The session is written with the step that follows the chart just saved, so
// that a loaded session goes on with measuring it.
void TavikTestChartView::on_btnSaveRemotePrintingSession_clicked()
{
    // The step is changed only while the session is written and put back from this copy at the
    // end. A return added in between would leave the page on the measuring step. Steps other than
    // the two printing ones are saved as they are.
    const eWorkflowStep current = WorkflowModel::workflowStep();
    if (current == eWorkflowStep::EasyModePrinterSelect)
        WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
    else if (current == eWorkflowStep::SecondChartPrint)
        WorkflowModel::setWorkflowStep(eWorkflowStep::SecondChartMeasurement);
    QString name = m_chartModel->sessionName();
    if (name == tr("none"))
        name.clear();
    LoadSaveSession session(sessionChartOf(m_chartModel));
    const QString saved = session.saveSession(this, name, LoadSaveSession::sessionNamePrefix(), false);
    // An empty result means nothing was saved: the session name and the step's mark stay as they
    // were, and the button offers to create a session again.
    if (!saved.isEmpty()) {
        m_chartModel->setSessionName(saved);
        LoadSaveSession::showSession(m_form->lblActiveSession, saved);
        // The session just saved can be opened again at once.
        m_form->btnLoadSavedSession->setEnabled(true);
        // Its pages are the chart, saved for printing elsewhere: the step is done.
        if (current == eWorkflowStep::SecondChartPrint)
            m_secondChartHandedOut = true;
        // The mark goes to the printing step kept in current, as the workflow itself stands on the
        // measuring step at this point.
        emit sgWorkflowStepSetGreen(current, true);
    }
    m_form->btnSaveRemotePrintingSession->setText(saved.isEmpty() ? tr("Create Session")
                                                                  : tr("Save Session"));
    updateChartPreview();
    for (QWidget* button :
         {m_form->btnCreateWorkflow, m_form->btnLoadSavedSession, m_form->btnSaveRemotePrintingSession})
        Utilities::resetWidgetHighlight(button);
    Utilities::highlightWidget(m_form->_btnPrint);
    WorkflowModel::setWorkflowStep(current);
    Utilities::resetWidgetHighlight(m_form->btnSaveRemotePrintingSession);
}

// Uses the same name prefix as saving does. The name that comes back becomes the model's session
// name, which the next save passes on to saveSession().
void TavikTestChartView::on_btnLoadSavedSession_clicked()
{
    LoadSaveSession session(sessionChartOf(m_chartModel));
    const QString loaded = session.loadSession(this, LoadSaveSession::sessionNamePrefix());
    Utilities::resetWidgetHighlight(m_form->btnCreateWorkflow);
    Utilities::resetWidgetHighlight(m_form->btnLoadSavedSession);
    Utilities::highlightWidget(m_form->_btnPrint);
    m_chartModel->setSessionName(loaded);
}
