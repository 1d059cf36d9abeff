#include "printer/chartpages/PrinterListUtil.h"

#include <QPrinterInfo>

PrinterListUtil* PrinterListUtil::getInstance()
{
    // Callers keep the pointer to the end of the process, so it is never destroyed.
    static auto* instance = new PrinterListUtil(&PrinterListUtil::systemPrinterNames, os::PrinterList());
    return instance;
}

PrinterListUtil::PrinterListUtil(NameSource names, os::PrinterList system)
    : m_names(std::move(names)), m_system(std::move(system))
{
}

QVector<PrinterListUtil::Printer> PrinterListUtil::printers()
{
    if (m_cache.isEmpty() && m_names)
        m_cache = m_system.describe(m_names());
    return m_cache;
}

bool PrinterListUtil::isCMYKPrinter(const QString& printerName) const
{
    return m_system.describeOne(printerName).isCMYK;
}

QStringList PrinterListUtil::systemPrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}
