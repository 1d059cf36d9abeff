// The print-support module's queue names, for the list of print queues in the base library, which
// loads this library only when it is asked for them.
#include <QPrinterInfo>
#include <QStringList>

extern "C" void tintorraOsPrinterNames(QStringList* names)
{
    *names = QPrinterInfo::availablePrinterNames();
}
