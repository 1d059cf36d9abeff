#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace os {

// What the system tells about its print queues beyond their names: the queue's
// PPD file says whether it is driven as CMYK and whether it speaks PostScript,
// the device address says which host it sits on. The queue names themselves
// come from the caller (the print-support module lists them), so this layer
// needs nothing but the files and the CUPS command-line client.
class PrinterList
{
public:
    struct Printer
    {
        QString printerName;
        // A held queue's translation context: its name is then an untranslated text, kept and stored as
        // it stands, and read by the user in the program's language (shownName). Empty for the name as
        // it stands.
        QString nameContext;
        // The PPD's nickname of the driver; empty when there is no readable PPD.
        QString driverName;
        // Host name or address from the device address; empty for local devices.
        QString host;
        bool isPostScript = false;
        bool isCMYK = false;
    };

    // An empty folder means the one named by TINTORRA_PPD_DIR, else the CUPS folder.
    // The device-list program answers `-v` the way lpstat does; empty skips addresses.
    explicit PrinterList(const QString& ppdFolder = QString(),
                         const QString& deviceListProgram = QStringLiteral("lpstat"));

    QString ppdFolder() const { return m_ppdFolder; }

    // The named queues, in the given order, with their flags and hosts.
    QVector<Printer> describe(const QStringList& names) const;
    // One queue from its PPD only; no host.
    Printer describeOne(const QString& name) const;

    // The flags and driver of a queue from the text of its PPD.
    static Printer fromPpd(const QString& name, const QByteArray& ppd);
    // Queue name -> device address, from the text `lpstat -v` prints in the C locale.
    static QHash<QString, QString> parseDeviceList(const QByteArray& output);
    // The host of a network device address; empty for local devices and bad addresses.
    static QString hostOfDevice(const QString& deviceUri);

    // The queues the system lists now (the print-support module's names, described). A list
    // a test injects stands in for them process-wide, for the engine and the suite alike.
    static QVector<Printer> systemPrinters();
    static void injectPrinters(const QVector<Printer>& printers);
    static void clearInjectedPrinters();

    // Queues the program holds itself (the simulated world's printer): listed after the system's
    // (or a test's) queues, known to no print server; a job for one is finished in the process and
    // never submitted. Adding a queue of a name already held replaces it.
    static void addHeldQueue(const Printer& printer);
    static void removeHeldQueue(const QString& name);
    static bool isHeldQueue(const QString& name);
    // The held queues alone, in the order they were added.
    static QVector<Printer> heldQueues();
    // The name the user reads for a queue: a held queue's in the program's language at the time of
    // asking, any other as it stands.
    static QString shownName(const QString& printerName);
    // The queue a name the user read stands for: a held queue's shown name gives that queue's own
    // name, any other name stands for itself.
    static QString queueOfShownName(const QString& shown);

private:
    QHash<QString, QString> deviceAddresses() const;

    QString m_ppdFolder;
    QString m_deviceListProgram;
};

} // namespace os
