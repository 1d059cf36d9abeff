/*
 * Sends two jobs to the printer of a measured chart: the calibration data first, then a reference
 * page. sendPrinterCalibration() only starts the first job; the shared PrintSender reports its
 * result through sgDone, and the slot connected to that signal sends the second. The chart keeps
 * its measurements until the user confirms the end of the run, after which sgGoHome is emitted.
 */
#include "clientprinter/TavikMeasurementModel.h"

#include "clientprinter/PrintSender.h"
#include "clientprinter/PrinterMessageBox.h"
#include "clientprinter/VCDUtil.h"
#include "engine/TestChartWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/ModelFactory.h"

#include <QCoreApplication>
#include <QMessageBox>

TavikMeasurementModel::TavikMeasurementModel(TestChartWrapper* generator, TestChartInfo* chart,
                                             QObject* parent)
    : MeasurementModel(generator, chart, parent)
{
}

void TavikMeasurementModel::registerMaker()
{
    ModelFactory::registerMeasurementModel(true, [](ModelFactory& factory) -> QObject* {
        auto* chart = qobject_cast<TestChartInfo*>(factory.record(ModelFactory::Record::ChartDefinition));
        auto* generator = qobject_cast<TestChartWrapper*>(factory.chartWrapper());
        // Without a TestChartInfo as the chart record the maker returns null. The model gets no
        // parent here, so its lifetime is up to whoever receives it.
        return chart ? new TavikMeasurementModel(generator, chart) : nullptr;
    });
}

KcCT::PatchList_t& TavikMeasurementModel::patchesInMeasuringOrder()
{
    // This is a reference into the chart and not a copy, so the measuring order is the order of
    // the list itself.
    return chart()->currentPatches();
}

QString TavikMeasurementModel::printerIpAddress() const
{
    return PrinterListUtil::getInstance()->getIPAddress(chart()->printerName());
}

bool TavikMeasurementModel::sendPrinterCalibration()
{
    const QString address = printerIpAddress();
    if (address.isEmpty()) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral("Failed to get IP for Printer %1").arg(chart()->printerName()));
        return false;
    }
    QString data;
    if (!VCDUtil::getInstance()->makeCalibrationData(chart()->currentPatches(), data)) {
        NativeMessageBox::showNativeCritical(
            NativeMessageBox::parentFor(nullptr), QCoreApplication::applicationName(),
            tr("Failed to get Calibration data to send to the printer."), QMessageBox::Ok);
        return false;
    }
    PrintSender* sender = PrintSender::getInstance();
    // Connected before sending, so a result signalled during the call is not missed. The unique
    // connection keeps a repeated call from running the slot twice for one result.
    connect(sender, &PrintSender::sgDone, this, &TavikMeasurementModel::onDoneSendingCalibration,
            Qt::UniqueConnection);
    sender->sendToPrinter(address, data, QStringLiteral("QuillonCalibration.txt"), true);
    // True means handed to the sender; onDoneSendingCalibration() learns whether it was sent.
    return true;
}

void TavikMeasurementModel::onDoneSendingCalibration(bool sentStatus)
{
    PrintSender* sender = PrintSender::getInstance();
    // The reference page below goes through the same sender. If the slot stayed connected, it
    // would take that page's result for the calibration's and send the page again.
    disconnect(sender, &PrintSender::sgDone, this, &TavikMeasurementModel::onDoneSendingCalibration);
    if (!sentStatus) {
        NativeMessageBox::showNativeInformation(
            NativeMessageBox::parentFor(nullptr), QCoreApplication::applicationName(),
            tr("Unable to send calibration page to printer") + QStringLiteral("\n") +
                PrintSender::outcomeText(sender->lastOutcome()),
            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QString page;
    if (!VCDUtil::getInstance()->getPrintRefPage(page)) {
        NativeMessageBox::showNativeCritical(
            NativeMessageBox::parentFor(nullptr), QCoreApplication::applicationName(),
            tr("Failed to get after reference page PS to send to the printer."), QMessageBox::Ok);
        return;
    }
    sender->sendToPrinter(printerIpAddress(), page, QStringLiteral("PrintReferenceAfter.txt"), false);
    // Without the confirmation the measurements stay and sgGoHome is not emitted.
    if (!PrinterMessageBox::ask(nullptr, QMessageBox::NoIcon, QCoreApplication::applicationName(),
                                tr("Calibration sent to %1").arg(chart()->printerName()), tr("Done"), false))
        return;
    // Cleared before the signal, so directly connected receivers find the measurements already
    // gone.
    chart()->clearMeasurements();
    emit sgGoHome();
}
