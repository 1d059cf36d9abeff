#pragma once

#include "printer/chartpages/PrinterInfo.h"

#include <QList>
#include <QMap>
#include <QStringList>

// The installed printers, learnt once per process from the colour engine's printer finder: the
// chart pages and the main window's colour-space selector take their printer lists from here,
// the client-printer pages their client printers and addresses.
class PrinterListUtil
{
public:
    // The process-wide list; made on first use, never deleted.
    static PrinterListUtil* getInstance();
    // A list of its own (tests); it enumerates like the process-wide one.
    PrinterListUtil() = default;

    // A copy of the cache, enumerated first while the cache is empty.
    QList<PrinterInfo> getPrinters();
    // Drops the cache, so that the next question lists the queues afresh (one added since).
    void forget() { m_cache.clear(); }
    QStringList getPrinterNames();
    QStringList getClientPrinterNames();
    // By name; of two with one name the later one.
    QMap<QString, PrinterInfo> getClientPrinters();
    // Of the first printer of exactly that name; empty when there is none.
    QString getIPAddress(const QString& printerName);
    // Asked afresh of the engine: right even for a queue installed after the list was made.
    bool isCMYKPrinter(const QString& printerName) const;

    static bool isClientPrinterDriver(const QString& driverName);
    // Fresh and unchecked: every name the finder lists.
    static QStringList enumeratePrinterNames();

private:
    void enumerate();

    QList<PrinterInfo> m_cache;
};
