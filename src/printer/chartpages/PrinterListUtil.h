#pragma once

#include "os/PrinterList.h"

#include <QStringList>
#include <QVector>
#include <functional>

// The installed printers, learnt once per process: the chart pages and the main window's
// colour-space selector take their printer lists from here, and ask it which printers are CMYK.
class PrinterListUtil
{
public:
    using Printer = os::PrinterList::Printer;
    using NameSource = std::function<QStringList()>;

    // The process-wide list over the system's print queues; made on first use, never deleted.
    static PrinterListUtil* getInstance();

    PrinterListUtil(NameSource names, os::PrinterList system);

    // Searched on the first call and kept; a search that finds nothing is repeated next time.
    QVector<Printer> printers();
    // Asked afresh from the queue's driver description, so it is right even for a queue
    // installed after the list was made.
    bool isCMYKPrinter(const QString& printerName) const;

    // The queue names the print-support module lists.
    static QStringList systemPrinterNames();

private:
    NameSource m_names;
    os::PrinterList m_system;
    QVector<Printer> m_cache;
};
