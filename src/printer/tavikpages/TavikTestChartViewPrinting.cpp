// Printing and saving the pages of the Tavik chart page, and the second chart's progress.
#include "printer/tavikpages/TavikTestChartView.h"

#include "ui_TavikTestChartForm.h"

#include "printer/chartpages/PrinterListUtil.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/patchsets/TavikPatchSetModel.h"
#include "printer/printing/PrintPageFiles.h"
#include "printer/printing/SaveTestChart.h"
#include "printer/printing/TestChartPrint.h"
#include "services/Utilities.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QCoreApplication>
#include <QDir>

TavikTestChartView::~TavikTestChartView() = default;

void TavikTestChartView::createChartPrinter()
{
    if (!m_chartPrinter)
        m_chartPrinter = std::make_unique<TestChartPrint>();
}

void TavikTestChartView::setChartPrinter(std::unique_ptr<TestChartPrint> printer)
{
    m_chartPrinter = std::move(printer);
}

void TavikTestChartView::onResetTestChartPrinter(bool forSourceProfile)
{
    if (forSourceProfile != m_clientPrinterMode)
        m_chartPrinter.reset();
    m_clientPrinterMode = forSourceProfile;
    createChartPrinter();
}

// A failed print says once what failed and what to try.
QStringList TavikTestChartView::writePrintImages(PrintPageFiles& pages)
{
    if (pages.write(*m_chartModel))
        return pages.files();
    NativeMessageBox::showNativeWarning(
        this, QCoreApplication::applicationName(),
        tr("The chart could not be printed: its pages could not be written to a temporary folder. Check "
           "that the disk holding the temporary folder has free space and try again."),
        QMessageBox::Ok, QMessageBox::Ok);
    return {};
}

bool TavikTestChartView::hasPrinter(const QString& printerName) const
{
    return !printerName.isEmpty() && printers()->getPrinterNames().contains(printerName);
}

// The pages go to a folder of this job's own, which only this user can read
// and which is gone once the pages were handed to the printer.
bool TavikTestChartView::printChart(const QString& printerName)
{
    if (!hasPrinter(printerName)) {
        NativeMessageBox::showNativeWarning(
            this, QCoreApplication::applicationName(),
            tr("No printer is set up on this computer. Set up the printer in the system's printer settings "
               "and choose it here, or tick \"Data Save Workflow\" and press \"Create Session\" to save "
               "the chart's pages as TIFF images and print them from another computer."),
            QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    createChartPrinter();
    PrintPageFiles pages;
    const QStringList files = writePrintImages(pages);
    if (files.isEmpty())
        return false;
    m_chartPrinter->print(files, WorkflowModel::colorSpace(), false, printerName);
    return true;
}

// The step is done, and Next glows, only once pages were written and printing began.
void TavikTestChartView::on__btnPrint_clicked()
{
    const bool started = printChart(m_chartModel->printerName());
    Utilities::resetWidgetHighlight(m_form->_btnPrint);
    if (!started)
        return;
    if (isSecondChartPage())
        m_secondChartHandedOut = true;
    emit sgGlowNext(true);
    emit sgWorkflowStepSetGreen(WorkflowModel::workflowStep(), true);
}

void TavikTestChartView::on__btnSaveTestChart_clicked()
{
    const QString name = isSecondChartPage() ? tr("Second Test Chart.tif") : tr("First Test Chart.tif");
    SaveTestChart(m_chartModel, this).saveWithDialog(name);
    emit sgGlowNext(true);
    Utilities::resetWidgetHighlight(m_form->_btnSaveTestChart);
}
