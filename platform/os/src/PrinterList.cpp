/*
 * Lists the print queues with their driver, colour and PostScript abilities and network host.
 * Names come from the desktop part, abilities from each queue's PPD file, and hosts from the
 * output of a device list program. Two process-wide lists sit beside this: an injected one that
 * replaces the system's queues, and the held queues, which are added to either. Both are guarded
 * by one mutex, which is released before the slow work on files and processes starts.
 */
#include "os/PrinterList.h"

#include "DesktopPart.h"
#include "OsLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>

#include <optional>

namespace os {

namespace {

// Enough for a local scheduler; a hung one must not hold up start-up.
constexpr int deviceListTimeoutMs = 2000;

QString defaultPpdFolder()
{
    // An empty variable counts as unset.
    const QString fromEnvironment = qEnvironmentVariable("TINTORRA_PPD_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral("/etc/cups/ppd") : fromEnvironment;
}

// A queue name becomes part of a path: one that could step out of the folder is refused.
bool isPlainQueueName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('.'));
}

QString unquoted(const QString& value)
{
    if (!value.startsWith(QLatin1Char('"')))
        return value;
    // For "abc" in quotes the closing quote is at 4, so three characters are taken from 1. Text
    // after the closing quote is dropped, and a value that never closes its quote keeps all that
    // follows the opening one.
    const int end = value.indexOf(QLatin1Char('"'), 1);
    return end < 0 ? value.mid(1) : value.mid(1, end - 1);
}

bool containsCmyk(const QString& text)
{
    return text.contains(QLatin1String("CMYK"), Qt::CaseInsensitive);
}

// A filter line tells whether PostScript reaches the device as it is: the two-type form names
// the type the printer takes, the older form only passes PostScript through when its program is "-".
bool filterKeepsPostScript(const QString& keyword, const QString& value)
{
    // For cupsFilter2, "application/vnd.cups-postscript application/postscript 0 -" passes because
    // its second word names PostScript. For cupsFilter, "application/vnd.cups-postscript 0 -"
    // passes, while the same line ending in a program name does not.
    const QStringList words = value.simplified().split(QLatin1Char(' '));
    if (keyword == QLatin1String("cupsFilter2"))
        return words.size() >= 2 && words.at(1).contains(QLatin1String("postscript"), Qt::CaseInsensitive);
    return words.size() >= 2 && words.first().contains(QLatin1String("postscript"), Qt::CaseInsensitive) &&
           words.last() == QLatin1String("-");
}

// What the lines of one PPD have told so far. The defaults stand for keywords that never appear,
// so an empty PPD describes a printer with no abilities.
struct PpdFacts
{
    bool colorDevice = false;
    bool defaultCmyk = false;
    bool cmykChoice = false;
    bool postScriptDeclared = false;
    bool hasFilters = false;
    bool filterKeepsPostScript = false;
    QString nickName;
    QString modelName;
};

void takeLine(PpdFacts& facts, const QString& line)
{
    // Only lines starting with an asterisk hold a keyword, and "*%" starts a comment.
    if (!line.startsWith(QLatin1Char('*')) || line.startsWith(QLatin1String("*%")))
        return;
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    // For "*ColorModel CMYK/Four Inks: ..." the head is "ColorModel CMYK/Four Inks", the keyword
    // "ColorModel" and the option "CMYK"; the text after the slash is only a label and is cut off.
    const QString head = line.mid(1, colon - 1).trimmed();
    const QString value = unquoted(line.mid(colon + 1).trimmed());
    const QString keyword = head.section(QLatin1Char(' '), 0, 0);
    const QString option = head.section(QLatin1Char(' '), 1).section(QLatin1Char('/'), 0, 0);
    if (keyword == QLatin1String("ColorDevice"))
        facts.colorDevice = value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    else if (keyword == QLatin1String("DefaultColorModel") || keyword == QLatin1String("DefaultColorSpace"))
        facts.defaultCmyk = facts.defaultCmyk || containsCmyk(value);
    else if (keyword == QLatin1String("ColorModel"))
        facts.cmykChoice = facts.cmykChoice || containsCmyk(option);
    else if (keyword == QLatin1String("LanguageLevel") || keyword == QLatin1String("PSVersion"))
        facts.postScriptDeclared = true;
    else if (keyword == QLatin1String("cupsFilter") || keyword == QLatin1String("cupsFilter2")) {
        facts.hasFilters = true;
        facts.filterKeepsPostScript = facts.filterKeepsPostScript || filterKeepsPostScript(keyword, value);
    } else if (keyword == QLatin1String("NickName"))
        facts.nickName = value;
    else if (keyword == QLatin1String("ModelName"))
        facts.modelName = value;
}

// The print-support module brings the widget libraries with it, which the engine and the
// command-line programs never need otherwise: the desktop part lists the queues.
using PrinterNames = void (*)(QStringList*);

QStringList availablePrinterNames()
{
    // Looked up once per process. If the function is not found, the result stays null and the list
    // of names is empty from then on.
    static const auto names = reinterpret_cast<PrinterNames>(desktopFunction("tintorraOsPrinterNames"));
    QStringList listed;
    if (names)
        names(&listed);
    return listed;
}

// Guards both injected() and held(). Neither accessor locks by itself, so callers take this first;
// it is not recursive, so code holding it must not call the public functions that lock it again.
QMutex injectedLock;

// The stand-in list of a test; unset on the real system.
std::optional<QVector<PrinterList::Printer>>& injected()
{
    static std::optional<QVector<PrinterList::Printer>> printers;
    return printers;
}

QVector<PrinterList::Printer>& held()
{
    static QVector<PrinterList::Printer> printers;
    return printers;
}

QString shownNameOf(const PrinterList::Printer& printer)
{
    // With a context, the queue's name is the source text of a translation. The shown name can
    // thus change with the language, while printerName stays the key for look-ups.
    if (printer.nameContext.isEmpty())
        return printer.printerName;
    return QCoreApplication::translate(printer.nameContext.toUtf8().constData(),
                                       printer.printerName.toUtf8().constData());
}

// The caller must hold injectedLock, also for as long as it uses the index; -1 means no such
// queue.
int heldIndex(const QString& name)
{
    for (int index = 0; index < held().size(); ++index)
        if (held().at(index).printerName == name)
            return index;
    return -1;
}

} // namespace

QVector<PrinterList::Printer> PrinterList::systemPrinters()
{
    // An optional tells an injected empty list, which means a system without printers, from no
    // injection at all.
    std::optional<QVector<Printer>> standIn;
    QVector<Printer> ours;
    {
        QMutexLocker locker(&injectedLock);
        standIn = injected();
        ours = held();
    }
    // Done on copies outside the lock, because describing the system's queues reads files and may
    // wait for another program.
    const QVector<Printer> listed = standIn ? *standIn : PrinterList().describe(availablePrinterNames());
    return listed + ours;
}

void PrinterList::addHeldQueue(const Printer& printer)
{
    QMutexLocker locker(&injectedLock);
    // A queue with the same name is replaced in its place, so held names stay unique and keep
    // their order.
    const int index = heldIndex(printer.printerName);
    if (index < 0)
        held().append(printer);
    else
        held()[index] = printer;
}

void PrinterList::removeHeldQueue(const QString& name)
{
    QMutexLocker locker(&injectedLock);
    const int index = heldIndex(name);
    if (index >= 0)
        held().remove(index);
}

QVector<PrinterList::Printer> PrinterList::heldQueues()
{
    QMutexLocker locker(&injectedLock);
    return held();
}

bool PrinterList::isHeldQueue(const QString& name)
{
    QMutexLocker locker(&injectedLock);
    return heldIndex(name) >= 0;
}

QString PrinterList::shownName(const QString& printerName)
{
    for (const Printer& printer : heldQueues())
        if (printer.printerName == printerName)
            return shownNameOf(printer);
    return printerName;
}

QString PrinterList::queueOfShownName(const QString& shown)
{
    // Compares with the names as translated now, so a text kept from before a change of language
    // may not match. An unknown text is returned as it came, and the first match wins if two
    // queues show the same name.
    for (const Printer& printer : heldQueues())
        if (shownNameOf(printer) == shown)
            return printer.printerName;
    return shown;
}

void PrinterList::injectPrinters(const QVector<Printer>& printers)
{
    QMutexLocker locker(&injectedLock);
    injected() = printers;
}

void PrinterList::clearInjectedPrinters()
{
    QMutexLocker locker(&injectedLock);
    injected().reset();
}

PrinterList::PrinterList(const QString& ppdFolder, const QString& deviceListProgram)
    : m_ppdFolder(ppdFolder.isEmpty() ? defaultPpdFolder() : ppdFolder),
      m_deviceListProgram(deviceListProgram)
{
}

QVector<PrinterList::Printer> PrinterList::describe(const QStringList& names) const
{
    QVector<Printer> printers;
    if (names.isEmpty())
        return printers;
    // The device list is fetched once for all names, and not at all for an empty list, since it
    // may start a process.
    const QHash<QString, QString> addresses = deviceAddresses();
    for (const QString& name : names) {
        Printer printer = describeOne(name);
        printer.host = hostOfDevice(addresses.value(name));
        printers.append(printer);
    }
    return printers;
}

PrinterList::Printer PrinterList::describeOne(const QString& name) const
{
    // A refused name still gives an entry, with the name set and no abilities, so the result of
    // describe() matches its input one to one.
    if (!isPlainQueueName(name))
        return fromPpd(name, QByteArray());
    QFile file(QDir(m_ppdFolder).filePath(name + QStringLiteral(".ppd")));
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcOs) << "No readable PPD for printer" << name << "in" << m_ppdFolder;
        return fromPpd(name, QByteArray());
    }
    return fromPpd(name, file.readAll());
}

PrinterList::Printer PrinterList::fromPpd(const QString& name, const QByteArray& ppd)
{
    PpdFacts facts;
    for (const QByteArray& line : ppd.split('\n'))
        takeLine(facts, QString::fromUtf8(line).trimmed());
    Printer printer;
    printer.printerName = name;
    printer.driverName = facts.nickName.isEmpty() ? facts.modelName : facts.nickName;
    // A CMYK default is enough by itself; a mere CMYK choice counts only on a colour device.
    printer.isCMYK = facts.defaultCmyk || (facts.colorDevice && facts.cmykChoice);
    // Once a PPD names any filter, the filters decide alone: a declared language level does not
    // help if every filter converts the PostScript.
    printer.isPostScript = facts.hasFilters ? facts.filterKeepsPostScript : facts.postScriptDeclared;
    return printer;
}

QHash<QString, QString> PrinterList::parseDeviceList(const QByteArray& output)
{
    static const QLatin1String prefix("device for ");
    QHash<QString, QString> addresses;
    for (const QByteArray& raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.startsWith(prefix))
            continue;
        // In "device for Office: " followed by an address, the prefix is 11 characters long and
        // the separator is found at 17, so the name is the 6 characters "Office" and the address
        // starts at 19. Lines of another form are skipped, and a repeated name keeps its last
        // address.
        const int separator = line.indexOf(QLatin1String(": "), prefix.size());
        if (separator < 0)
            continue;
        addresses.insert(line.mid(prefix.size(), separator - prefix.size()),
                         line.mid(separator + 2).trimmed());
    }
    return addresses;
}

QString PrinterList::hostOfDevice(const QString& deviceUri)
{
    static const QStringList networkSchemes = {
        QStringLiteral("ipp"),    QStringLiteral("ipps"), QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("socket"), QStringLiteral("lpd"),  QStringLiteral("smb"),  QStringLiteral("dnssd")};
    const QUrl url(deviceUri, QUrl::StrictMode);
    // Local devices, such as a USB printer, have no host to name and give an empty string, as does
    // a queue without an address.
    if (!url.isValid() || !networkSchemes.contains(url.scheme().toLower()))
        return QString();
    return url.host();
}

QHash<QString, QString> PrinterList::deviceAddresses() const
{
    if (m_deviceListProgram.isEmpty())
        return {};
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The parser reads the untranslated wording.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(m_deviceListProgram, {QStringLiteral("-v")}, QIODevice::ReadOnly);
    // A program that cannot be started also ends up here, as waitForFinished() then returns false.
    // The exit code is not looked at: after a normal end, whatever was printed is parsed.
    if (!process.waitForFinished(deviceListTimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        qCInfo(lcOs) << "No printer device addresses from" << m_deviceListProgram << process.errorString();
        process.kill();
        // Gives the killed process time to be reaped before its QProcess is destroyed.
        process.waitForFinished(deviceListTimeoutMs);
        return {};
    }
    return parseDeviceList(process.readAllStandardOutput());
}

} // namespace os
