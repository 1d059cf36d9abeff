#pragma once

#include "os/PrinterList.h"

#include <QString>

// The simulated world's CMYK queue as the program holds it: kept by its untranslated name, shown in
// the program's language from the translations of that context.
struct SimulatedCmykQueue
{
    const QString name = QStringLiteral("Simulated printer (CMYK PostScript)");
    const QString germanName = QStringLiteral("Simulierter Drucker (CMYK-PostScript)");

    SimulatedCmykQueue()
    {
        os::PrinterList::Printer queue;
        queue.printerName = name;
        queue.nameContext = QStringLiteral("PrintedChartSheets");
        queue.isCMYK = true;
        queue.isPostScript = true;
        os::PrinterList::addHeldQueue(queue);
    }
    ~SimulatedCmykQueue() { os::PrinterList::removeHeldQueue(name); }
    SimulatedCmykQueue(const SimulatedCmykQueue&) = delete;
    SimulatedCmykQueue& operator=(const SimulatedCmykQueue&) = delete;
};
