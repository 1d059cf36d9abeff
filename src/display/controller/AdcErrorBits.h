#pragma once

#include <QStringList>

// The outcome of an automatic display control run from the error bits its
// library reports: 1 success, 3 no capability string, 4 no saturation
// controls, 12 no colour preset, 13 failure. Bits the table does not name
// are only logged.
namespace AdcErrorBits {

int ddcStatusFromError(unsigned int bits);
int eizoStatusFromError(unsigned int bits);
// One line per set bit in increasing order, each name with the library's prefix ("DDC_" or
// "EIZOIF_"), as the display log gets them.
QStringList errorLines(unsigned int bits, const QString& prefix);

} // namespace AdcErrorBits
