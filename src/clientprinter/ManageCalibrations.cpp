/*
 * Turns a click on the reset button into a chain of at most two jobs for the selected printer: the
 * reset and then, if the box is ticked, the reference page. Both job templates are loaded once at
 * construction and go out through the shared PrintSender, which reports back later with sgDone.
 * The page listens to that signal only while it waits for a job of its own, and
 * m_printingAfterReset tells onPostscriptSent which of the two jobs has ended.
 */
#include "clientprinter/ManageCalibrations.h"

#include "ui_ManageCalibrationsForm.h"

#include "clientprinter/PrintSender.h"
#include "clientprinter/PrinterMessageBox.h"
#include "clientprinter/VCDUtil.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "widgets/NativeMessageBox.h"

#include <QCoreApplication>

ManageCalibrations::ManageCalibrations(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::ManageCalibrationsForm>())
{
    m_form->setupUi(this);
    fillPrinterList();
    VCDUtil* util = VCDUtil::getInstance();
    m_referencePageJob = util->loadTemplate(QStringLiteral(":/text/PrintRefPage.ps"));
    m_resetJob = util->loadTemplate(QStringLiteral(":/text/ResetCals.ps"));
}

ManageCalibrations::~ManageCalibrations()
{
    disconnectSender();
}

void ManageCalibrations::fillPrinterList()
{
    m_printers = PrinterListUtil::getInstance()->getClientPrinters();
    m_form->cbPrinter->clear();
    for (auto it = m_printers.cbegin(); it != m_printers.cend(); ++it) {
        if (!it.value().ipAddress.isEmpty())
            m_form->cbPrinter->addItem(it.key());
    }
    const bool none = m_form->cbPrinter->count() == 0;
    m_form->pushButton->setVisible(!none);
    m_form->cbPrinter->setVisible(!none);
    m_form->lblError->setVisible(none);
    m_form->btnReset->setEnabled(!none);
    if (!none) {
        m_form->cbPrinter->setCurrentIndex(0);
        // Setting the index in code does not emit activated, so the first printer's address is
        // taken here and not in on_cbPrinter_activated.
        m_printerAddress = m_printers.value(m_form->cbPrinter->currentText()).ipAddress;
    }
}

void ManageCalibrations::on_cbPrinter_activated(const QString& printerName)
{
    m_printerAddress = m_printers.value(printerName).ipAddress;
}

void ManageCalibrations::on_btnReset_clicked()
{
    const QString text = tr("You are about to reset the calibration on %1 to your last calibration!")
                             .arg(m_form->cbPrinter->currentText());
    if (!PrinterMessageBox::ask(nullptr, QMessageBox::Warning, QCoreApplication::applicationName(), text,
                                tr("OK"), true))
        return;
    m_printingAfterReset = false;
    send(m_resetJob, QStringLiteral("ResetCal.txt"));
}

void ManageCalibrations::send(const QString& job, const QString& copyName)
{
    PrintSender* sender = PrintSender::getInstance();
    if (!m_senderConnected) {
        connect(sender, &PrintSender::sgDone, this, &ManageCalibrations::onPostscriptSent);
        m_senderConnected = true;
    }
    // The last argument asks for a reply, so sgDone(true) means that the printer confirmed the
    // job. A false return means that no address is known and the job was not queued, so the page
    // stops listening.
    if (!sender->sendToPrinter(m_printerAddress, job, copyName, true))
        disconnectSender();
}

void ManageCalibrations::disconnectSender()
{
    if (!m_senderConnected)
        return;
    disconnect(PrintSender::getInstance(), &PrintSender::sgDone, this, &ManageCalibrations::onPostscriptSent);
    m_senderConnected = false;
}

// The reset is reported as done only when the printer confirmed it; the
// reference page follows only a confirmed reset.
void ManageCalibrations::onPostscriptSent(bool sentStatus)
{
    // The sender is shared and signals the end of each job, so the page stops listening before a
    // message box runs its event loop; send() connects again for the reference page.
    disconnectSender();
    const QString printer = m_form->cbPrinter->currentText();
    const bool afterReset = m_printingAfterReset;
    m_printingAfterReset = false;
    // A failed reference page does not count as a failed reset: with afterReset true and
    // sentStatus false the code goes on to the closing message, because the reset was confirmed
    // one job earlier.
    if (!sentStatus && !afterReset) {
        NativeMessageBox::showNativeCritical(
            this, QCoreApplication::applicationName(),
            tr("%1 could not be reset.").arg(printer) + QStringLiteral("\n") +
                PrintSender::outcomeText(PrintSender::getInstance()->lastOutcome()),
            QMessageBox::Ok);
        return;
    }
    if (!afterReset && m_form->chkPrintRefPage->isChecked()) {
        m_printingAfterReset = true;
        send(m_referencePageJob, QStringLiteral("PrintAfterReset.txt"));
        return;
    }
    NativeMessageBox::showNativeInformation(
        this, QCoreApplication::applicationName(),
        tr("%1 has been reset to the last user calibration settings").arg(printer), QMessageBox::Ok,
        QMessageBox::Ok);
}
