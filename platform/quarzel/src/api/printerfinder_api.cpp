// C entry points of the printer finder.
#include "KcPrinterFinder.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "printers/PrinterFinder.h"

using namespace quarzel::core;
using quarzel::printers::PrinterFinder;

namespace {

// Turns the caller's string handle into the QString by which the finder looks up a printer. The
// per-printer queries below share it, so they treat a bad handle alike.
QString nameOf(KcUniStringRef printer)
{
    return resolve<UniString>(printer, "printer").toQString();
}

// Wraps a Qt string in a new string object owned by the C caller, who has to release it.
KcUniStringRef newString(const QString& text)
{
    return toHandle<KcUniStringRef>(UniString::fromQString(text).detach());
}

} // namespace

extern "C" {

// The caller owns the finder and passes it to the other functions here, until
// KcPrinterFinderObjectRelease takes the reference back.
KcPrinterFinderRef KcPrinterFinderObjectCreate(int* status)
{
    return guardedCall("KcPrinterFinderObjectCreate", status, KcPrinterFinderRef(nullptr),
                       [] { return toHandle<KcPrinterFinderRef>(makeRef<PrinterFinder>().detach()); });
}

void KcPrinterFinderObjectRelease(KcPrinterFinderRef finder)
{
    // Null is accepted and ignored. With no status argument, other failures stay unreported.
    if (!finder) {
        return;
    }
    guardedCall("KcPrinterFinderObjectRelease", nullptr,
                [&] { resolve<PrinterFinder>(finder, "finder").release(); });
}

int KcPrinterFinderGetPrinterCount(KcPrinterFinderRef finder, int* status)
{
    // A result of 0 can mean an empty list or a failed call; status tells them apart.
    return guardedCall("KcPrinterFinderGetPrinterCount", status, 0,
                       [&] { return resolve<PrinterFinder>(finder, "finder").count(); });
}

KcUniStringRef KcPrinterFinderGetPrinterName(KcPrinterFinderRef finder, int index, int* status)
{
    return guardedCall("KcPrinterFinderGetPrinterName", status, KcUniStringRef(nullptr), [&] {
        // The index goes to at() unchecked. The name obtained here is what the functions below
        // expect as their printer argument.
        return newString(resolve<PrinterFinder>(finder, "finder").at(index).printerName);
    });
}

KcUniStringRef KcPrinterFinderGetDriverName(KcPrinterFinderRef finder, KcUniStringRef printer, int* status)
{
    return guardedCall("KcPrinterFinderGetDriverName", status, KcUniStringRef(nullptr), [&] {
        // Looks the driver up by printer name rather than by index, so a caller can ask without
        // knowing the position in the list.
        return newString(resolve<PrinterFinder>(finder, "finder").driverName(nameOf(printer)));
    });
}

int KcPrinterFinderIsCMYKPrinter(KcPrinterFinderRef finder, KcUniStringRef printer, int* status)
{
    return guardedCall("KcPrinterFinderIsCMYKPrinter", status, 0, [&] {
        // The flag becomes 1 or 0 for C callers. Since 0 is also the value given for a failed
        // call, a caller has to look at status before reading 0 as "not CMYK".
        return int(resolve<PrinterFinder>(finder, "finder").named(nameOf(printer)).isCMYK);
    });
}

int KcPrinterFinderIsPostScriptPrinter(KcPrinterFinderRef finder, KcUniStringRef printer, int* status)
{
    return guardedCall("KcPrinterFinderIsPostScriptPrinter", status, 0, [&] {
        // Same lookup through named() as the CMYK query, reading a different flag of the entry;
        // here too 0 is ambiguous without status.
        return int(resolve<PrinterFinder>(finder, "finder").named(nameOf(printer)).isPostScript);
    });
}

KcUniStringRef KcPrinterFinderGetHostName(KcPrinterFinderRef finder, KcUniStringRef printer, int* status)
{
    return guardedCall("KcPrinterFinderGetHostName", status, KcUniStringRef(nullptr), [&] {
        // The text is passed on as the finder gives it, in a new string on each call.
        return newString(resolve<PrinterFinder>(finder, "finder").hostName(nameOf(printer)));
    });
}

KcUniStringRef KcPrinterFinderGetIPAddress(KcPrinterFinderRef finder, KcUniStringRef printer, int* status)
{
    return guardedCall("KcPrinterFinderGetIPAddress", status, KcUniStringRef(nullptr), [&] {
        // The address comes back as text, not as a number, and like the host name it is the
        // caller's to release.
        return newString(resolve<PrinterFinder>(finder, "finder").ipAddress(nameOf(printer)));
    });
}

} // extern "C"
