/*
 * Answers questions about print queues by index or by name from a list read once in the
 * constructor. The name queries all go through named, and ipAddress builds on hostName, so an
 * unknown name fails as PR_ID_NOT_FOUND before a missing detail can fail as PR_NOT_PRESENT.
 */
#include "printers/PrinterFinder.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <arpa/inet.h>

namespace quarzel::printers {

PrinterFinder::PrinterFinder() : Object(kKind), m_printers(os::PrinterList::systemPrinters()) {}

const os::PrinterList::Printer& PrinterFinder::at(int index) const
{
    if (index < 0 || index >= m_printers.size())
        core::fail(PR_OUT_OF_RANGE, "printer index " + std::to_string(index) + " outside the list");
    return m_printers.at(index);
}

// The match is exact and case-sensitive, and the first of two equal names wins. The reference
// points into the finder's own list, so it must not outlive the finder.
const os::PrinterList::Printer& PrinterFinder::named(const QString& name) const
{
    for (const os::PrinterList::Printer& printer : m_printers)
        if (printer.printerName == name)
            return printer;
    core::fail(PR_ID_NOT_FOUND, "no printer named \"" + name.toStdString() + "\"");
}

QString PrinterFinder::driverName(const QString& name) const
{
    const QString driver = named(name).driverName;
    if (driver.isEmpty())
        core::fail(PR_NOT_PRESENT, "no driver description for \"" + name.toStdString() + "\"");
    return driver;
}

QString PrinterFinder::hostName(const QString& name) const
{
    const QString host = named(name).host;
    if (host.isEmpty())
        core::fail(PR_NOT_PRESENT, "\"" + name.toStdString() + "\" is no network printer");
    return host;
}

QString PrinterFinder::ipAddress(const QString& name) const
{
    const QString host = hostName(name);
    QString literal = host;
    // inet_pton does not accept the brackets that may surround an IPv6 literal, so they come off
    // first; the result is returned without them.
    if (literal.startsWith(QLatin1Char('[')) && literal.endsWith(QLatin1Char(']')))
        literal = literal.mid(1, literal.size() - 2);
    const QByteArray text = literal.toLatin1();
    // Sized for IPv6, which also holds the shorter IPv4 form. The parsed bytes are not used: only
    // whether parsing succeeds matters, and no name is looked up.
    unsigned char address[sizeof(in6_addr)];
    if (inet_pton(AF_INET, text.constData(), address) == 1 ||
        inet_pton(AF_INET6, text.constData(), address) == 1)
        return literal;
    core::fail(PR_NOT_PRESENT, "the device of \"" + name.toStdString() + "\" names its host by name only");
}

} // namespace quarzel::printers
