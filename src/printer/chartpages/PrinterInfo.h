#pragma once

#include <QString>

// One installed printer as the colour engine's printer finder reports it.
struct PrinterInfo
{
    QString printerName;
    // Empty when the engine gave none.
    QString driverName;
    // An address or host name; only for printers of the client printer model, in its edition.
    QString ipAddress;
    bool isPostScript = false;
    bool isCMYK = false;
};
