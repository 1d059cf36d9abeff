/*
 * Asks the colour engine's printer finder for the installed printers and answers questions about
 * them. enumerate walks the finder by index and fills m_cache with one entry per printer whose
 * name can be read; getPrinters starts it when the cache is empty, and the name, client printer
 * and address lookups filter that list. isCMYKPrinter and enumeratePrinterNames ask the engine
 * directly instead.
 */
#include "printer/chartpages/PrinterListUtil.h"

#include "KcPrinterFinder.h"
#include "KcUniString.h"
#include "engine/EngineString.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/Utilities.h"

#include <QRegularExpression>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// An engine string the enumeration took; released with the holder.
class OwnedString
{
public:
    explicit OwnedString(KcUniStringRef handle = nullptr) : m_handle(handle) {}
    ~OwnedString() { KcUniStringRelease(m_handle); }
    // Copying is ruled out because two holders of one handle would release it twice.
    OwnedString(const OwnedString&) = delete;
    OwnedString& operator=(const OwnedString&) = delete;

    KcUniStringRef get() const { return m_handle; }
    QString text() const { return EngineString(m_handle).text(); }

private:
    KcUniStringRef m_handle;
};

// One finder for one enumeration or query.
class Finder
{
public:
    // The handle is created in the body, after both members have their defaults. Created in a
    // member initializer, it would write a status that m_status's own initialization, which comes
    // later, resets to 0, and a failure would go unseen.
    Finder() { m_handle = KcPrinterFinderObjectCreate(&m_status); }
    ~Finder() { KcPrinterFinderObjectRelease(m_handle); }
    Finder(const Finder&) = delete;
    Finder& operator=(const Finder&) = delete;

    // Both signs of success are required: a handle and a zero status.
    bool isValid() const { return m_handle && m_status == 0; }
    KcPrinterFinderRef get() const { return m_handle; }

private:
    KcPrinterFinderRef m_handle = nullptr;
    int m_status = 0;
};

// The host name on newer systems, the address on older ones; on the oldest kind of all the
// host name is the second try.
QString addressOf(const Finder& finder, KcUniStringRef name, const QString& printerName, bool byHostName)
{
    int status = 0;
    OwnedString address(byHostName ? KcPrinterFinderGetHostName(finder.get(), name, &status)
                                   : KcPrinterFinderGetIPAddress(finder.get(), name, &status));
    // A zero status with a null string counts as a failure too, so text is read only from a real
    // handle.
    if (status != 0 || !address.get()) {
        // Just version class 0 goes on to a second try. enumerate asks by host name for classes 1
        // and 2, so for class 0 the first try was the address and the host name is still untried.
        if (Utilities::instance()->windowsVersionClass() != 0) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Failed to get host name / ip address for %1). Error Code: %2")
                                 .arg(printerName)
                                 .arg(status));
            return QString();
        }
        status = 0;
        OwnedString host(KcPrinterFinderGetHostName(finder.get(), name, &status));
        if (status != 0 || !host.get()) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Failed to get host name and IP address on XP for %1). Error Code: %2")
                    .arg(printerName)
                    .arg(status));
            return QString();
        }
        const QString text = host.text();
        mainLog()->info(QStringLiteral("Printer: %1 -> IP address: %2").arg(printerName, text));
        return text;
    }
    const QString text = address.text();
    mainLog()->info(QStringLiteral("Printer: %1 -> IP address: %2").arg(printerName, text));
    return text;
}

// A yes-or-no query of one printer; false, logged, when it fails.
bool ask(int (*query)(KcPrinterFinderRef, KcUniStringRef, int*), const Finder& finder, KcUniStringRef name,
         const QString& message, const QString& printerName)
{
    int status = 0;
    const int answer = query(finder.get(), name, &status);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, message.arg(printerName).arg(status));
        return false;
    }
    return answer != 0;
}

} // namespace

PrinterListUtil* PrinterListUtil::getInstance()
{
    // Callers keep the pointer to the end of the process, so it is never destroyed.
    static auto* instance = new PrinterListUtil;
    return instance;
}

QList<PrinterInfo> PrinterListUtil::getPrinters()
{
    // An empty result is not remembered: after a failed enumeration, or with no printers
    // installed, the next call tries again. A filled cache is returned as it stands, without
    // asking the engine.
    if (m_cache.isEmpty())
        enumerate();
    return m_cache;
}

QStringList PrinterListUtil::getPrinterNames()
{
    QStringList names;
    for (const PrinterInfo& printer : getPrinters())
        names.append(printer.printerName);
    return names;
}

QStringList PrinterListUtil::getClientPrinterNames()
{
    QStringList names;
    for (const PrinterInfo& printer : getPrinters())
        if (isClientPrinterDriver(printer.driverName))
            names.append(printer.printerName);
    return names;
}

QMap<QString, PrinterInfo> PrinterListUtil::getClientPrinters()
{
    // The map is sorted by printer name, and of two entries with the same name the later one
    // stays.
    QMap<QString, PrinterInfo> printers;
    for (const PrinterInfo& printer : getPrinters())
        if (isClientPrinterDriver(printer.driverName))
            printers.insert(printer.printerName, printer);
    return printers;
}

QString PrinterListUtil::getIPAddress(const QString& printerName)
{
    for (const PrinterInfo& printer : getPrinters())
        if (printer.printerName == printerName)
            return printer.ipAddress;
    // An empty string means either an unknown printer or one without a recorded address; callers
    // cannot tell the two apart.
    return QString();
}

// Asks the engine anew on each call and leaves the cache alone. A finder or query that fails
// answers false, so the basic chart page then treats the printer as RGB.
bool PrinterListUtil::isCMYKPrinter(const QString& printerName) const
{
    const Finder finder;
    if (!finder.isValid())
        return false;
    const OwnedString name(EngineString(printerName).createUniString());
    int status = 0;
    const int answer = KcPrinterFinderIsCMYKPrinter(finder.get(), name.get(), &status);
    return status == 0 && answer != 0;
}

bool PrinterListUtil::isClientPrinterDriver(const QString& driverName)
{
    // Built once and kept for later calls. The model may stand anywhere in the driver's name and
    // in any case, so "QUILLON Q700 PS" matches, while an empty driver name does not.
    static const QRegularExpression model(QStringLiteral("Quillon Q700"),
                                          QRegularExpression::CaseInsensitiveOption);
    return driverName.contains(model);
}

// Builds a fresh list with a finder of its own, neither reading nor filling m_cache. Each name is
// released at the end of its loop pass, before the finder goes.
QStringList PrinterListUtil::enumeratePrinterNames()
{
    QStringList names;
    int status = 0;
    KcPrinterFinderRef finder = KcPrinterFinderObjectCreate(&status);
    const int count = KcPrinterFinderGetPrinterCount(finder, &status);
    for (int index = 0; index < count; ++index) {
        const OwnedString name(KcPrinterFinderGetPrinterName(finder, index, &status));
        names.append(name.text());
    }
    KcPrinterFinderObjectRelease(finder);
    return names;
}

void PrinterListUtil::enumerate()
{
    Logger* log = mainLog();
    const Finder finder;
    if (!finder.isValid())
        return;
    // Each call starts from a cleared status, so one failure does not make every later query look failed.
    int status = 0;
    const int count = KcPrinterFinderGetPrinterCount(finder.get(), &status);
    // Returning here leaves the cache empty, so the next getPrinters call enumerates again.
    if (status != 0) {
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("Failed to get number of printers. Error Code: %1").arg(status));
        return;
    }
    const int versionClass = Utilities::instance()->windowsVersionClass();
    const bool byHostName = versionClass == 1 || versionClass == 2;
    const bool clientEdition =
        Customization::instance() && Customization::instance()->isClientPrinterEdition();
    for (int index = 0; index < count; ++index) {
        status = 0;
        const OwnedString name(KcPrinterFinderGetPrinterName(finder.get(), index, &status));
        if (status != 0 || !name.get()) {
            log->error(TINTORRA_LOG_LOCATION,
                       QStringLiteral("Failed to get printer name (index: %1). Error Code: %2")
                           .arg(index)
                           .arg(status));
            // A printer without a readable name is left out and the loop goes on, so one bad entry
            // does not cost the others.
            continue;
        }
        PrinterInfo printer;
        printer.printerName = name.text();
        log->info(QStringLiteral("%1 PrinterName: %2").arg(index).arg(printer.printerName));
        status = 0;
        const OwnedString driver(KcPrinterFinderGetDriverName(finder.get(), name.get(), &status));
        // A missing driver name is logged but does not drop the printer. The name stays empty,
        // which matches no client model, so no address is asked for either.
        if (status != 0 || !driver.get()) {
            log->error(TINTORRA_LOG_LOCATION,
                       QStringLiteral("Failed to get driver name (index: %1). Error Code: %2")
                           .arg(index)
                           .arg(status));
        } else {
            printer.driverName = driver.text();
            log->info(QStringLiteral("%1 DriverName: %2").arg(index).arg(printer.driverName));
        }
        // The address lookup is limited to the client model in its own edition; other printers
        // keep an empty address.
        if (clientEdition && isClientPrinterDriver(printer.driverName))
            printer.ipAddress = addressOf(finder, name.get(), printer.printerName, byHostName);
        printer.isCMYK =
            ask(KcPrinterFinderIsCMYKPrinter, finder, name.get(),
                QStringLiteral("Failed to query printer %1 for CMYK. Error Code: %2"), printer.printerName);
        printer.isPostScript =
            ask(KcPrinterFinderIsPostScriptPrinter, finder, name.get(),
                QStringLiteral("Failed to query printer %1 for PS. Error Code: %2"), printer.printerName);
        // Added once the queries are done, whatever they returned: a failed one leaves its flag
        // false and the printer still listed.
        m_cache.append(printer);
    }
}
