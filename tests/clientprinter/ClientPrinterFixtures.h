#pragma once

#include "assets/FileUtilities.h"
#include "clientprinter/PrintSender.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"
#include "os/PrinterList.h"
#include "services/TintorraCustomization.h"
#include "support/PatientWait.h"

#include <QPair>
#include <QVector>

// The product with the client-printer edition switched on.
class ClientPrinterEdition : public TintorraCustomization
{
public:
    bool isClientPrinterEdition() const override { return true; }
};

// A patch with a CMYK target (percent) and Lab measurements under the given conditions.
inline KcCT::Patch cmykPatch(const QVector<double>& cmyk,
                             const QList<QPair<int, QVector<double>>>& labByCondition)
{
    KcCT::Patch p;
    KcCT::ColorValue* target = KcCT::ColorValue::create(9);
    target->setCoordinates(cmyk);
    p.addTargetColor(target);
    for (const auto& measured : labByCondition) {
        KcCT::ColorValue* lab = KcCT::ColorValue::create(1);
        lab->setCoordinates(measured.second);
        p.addMeasurement(measured.first, lab);
    }
    return p;
}

// A print queue of the client printer model at that address (none when empty).
inline os::PrinterList::Printer clientPrinterQueue(const QString& name, const QString& host)
{
    os::PrinterList::Printer queue;
    queue.printerName = name;
    queue.driverName = QStringLiteral("Quillon Q700");
    queue.host = host;
    queue.isCMYK = true;
    queue.isPostScript = true;
    return queue;
}

// The sender talks to the local printer port and keeps its copies in the user-data folder. A printer that
// answers is waited for as long as a busy machine needs; only a test that keeps its printer silent gives
// up on the answer sooner, since then nothing comes to race the short wait.
inline bool sendToLocalPrinter(quint16 port, int replyTimeoutMs = kPatientWaitMs)
{
    PrintSender* sender = PrintSender::getInstance();
    sender->setPort(port);
    sender->setReplyTimeout(replyTimeoutMs);
    sender->setConnectTimeout(kPatientWaitMs);
    return FileUtilities::instance()->ensureFolderExists(FileUtilities::instance()->userDataPath());
}
