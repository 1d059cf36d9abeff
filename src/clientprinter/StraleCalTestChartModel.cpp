/*
 * Restricts the chart's printer to known client printers and sends the reference page job to the
 * address looked up for that printer.
 */
#include "clientprinter/StraleCalTestChartModel.h"

#include "clientprinter/PrintSender.h"
#include "clientprinter/VCDUtil.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "records/charts/StraleCalTestChartTypes.h"
#include "services/Customization.h"

StraleCalTestChartModel::StraleCalTestChartModel(TestChartWrapper* wrapper, CxfWrapper* cxf,
                                                 TestChartInfo* chart)
    : TestChartModel(wrapper, cxf, chart)
{
}

void StraleCalTestChartModel::printerSelectedHook(const QString& printer)
{
    // An unknown name is ignored and the earlier printer stays selected.
    if (PrinterListUtil::getInstance()->getClientPrinters().contains(printer))
        setPrinterName(printer);
}

bool StraleCalTestChartModel::sendReferencePage()
{
    const QString address = PrinterListUtil::getInstance()->getIPAddress(printerName());
    if (address.isEmpty()) {
        loggerForFile(Customization::linkLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral("Failed to get IP for Printer %1").arg(printerName()));
        return false;
    }
    // Of the failures in this method, only the missing address is logged here; a job that cannot
    // be built or sent is reported just by the return value.
    QString job;
    if (!VCDUtil::getInstance()->getPrintRefPage(job))
        return false;
    return PrintSender::getInstance()->sendToPrinter(address, job, QStringLiteral("PrintReferenceBefore.txt"),
                                                     true);
}

void StraleCalTestChartModel::setPrintReferencePage(bool on)
{
    // The choice is not stored in this class; whoever needs it must listen to the signal.
    emit sgPrintReferencePage(on);
}
