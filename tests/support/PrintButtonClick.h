#pragma once

#include "os/PrintDialogs.h"

#include <QAbstractButton>

// Clicks a print button with every print dialog accepted; the number of dialogs shown.
inline int clickAcceptingPrintDialogs(QAbstractButton* print)
{
    int dialogs = 0;
    os::PrintDialogs::setAnswerer([&dialogs](os::PrintDialogs::Kind, QPrinter&) { return ++dialogs > 0; });
    print->click();
    os::PrintDialogs::setAnswerer({});
    return dialogs;
}
