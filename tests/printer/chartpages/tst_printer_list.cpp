/*
 * Runs PrinterListUtil against made-up print queues that os::PrinterList is told to report. Apart
 * from the table of driver names, a case injects a set of queues, builds its own PrinterListUtil
 * and queries it. Some then inject a second set, which tells what the object has kept from what it
 * asks the system again. The injected set is shared by the whole process and outlives the object,
 * so it is cleared after each case.
 */
#include "printer/chartpages/PrinterListUtil.h"

#include "os/PrinterList.h"

#include <QtTest>

class TestPrinterList : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void theFirstFindIsKept();
    void anEmptyFindIsRepeated();
    void aPrinterWithoutDriverIsListed();
    void clientPrintersGoByDriver_data();
    void clientPrintersGoByDriver();
    void clientPrintersOfOneNameKeepTheLater();
    void cmykIsAskedAfresh();
    void addressesOutsideTheClientEditionAreEmpty();

private:
    // Only the name and driver must be given; a case spells out the other facts when its checks
    // depend on them.
    static os::PrinterList::Printer printer(const QString& name, const QString& driver, bool cmyk = false,
                                            bool postScript = false, const QString& host = QString());
};

os::PrinterList::Printer TestPrinterList::printer(const QString& name, const QString& driver, bool cmyk,
                                                  bool postScript, const QString& host)
{
    os::PrinterList::Printer p;
    p.printerName = name;
    p.driverName = driver;
    p.isCMYK = cmyk;
    p.isPostScript = postScript;
    p.host = host;
    return p;
}

void TestPrinterList::cleanup()
{
    // Qt Test runs this even after a failed check, so a case that returns early cannot leave its
    // queues to the next one.
    os::PrinterList::clearInjectedPrinters();
}

void TestPrinterList::theFirstFindIsKept()
{
    os::PrinterList::injectPrinters(
        {printer(QStringLiteral("Office"), QStringLiteral("Office Laser")),
         printer(QStringLiteral("Proof"), QStringLiteral("Proof PS"), true, true)});
    PrinterListUtil list;
    const QList<PrinterInfo> first = list.getPrinters();
    QCOMPARE(first.size(), 2);
    QCOMPARE(first.at(0).printerName, QStringLiteral("Office"));
    QCOMPARE(first.at(0).driverName, QStringLiteral("Office Laser"));
    QVERIFY(!first.at(0).isCMYK);
    QVERIFY(!first.at(0).isPostScript);
    QVERIFY(first.at(1).isCMYK);
    QVERIFY(first.at(1).isPostScript);

    // A queue added later is not seen: the list is learnt once.
    os::PrinterList::injectPrinters({printer(QStringLiteral("Later"), QString())});
    QCOMPARE(list.getPrinterNames(), (QStringList{QStringLiteral("Office"), QStringLiteral("Proof")}));
}

void TestPrinterList::anEmptyFindIsRepeated()
{
    os::PrinterList::injectPrinters({});
    PrinterListUtil list;
    QVERIFY(list.getPrinters().isEmpty());
    QVERIFY(list.getClientPrinterNames().isEmpty());
    QVERIFY(list.getIPAddress(QStringLiteral("Office")).isEmpty());
    // The same object is asked again. Had the empty find been kept like a filled one, it would
    // stay without printers for the rest of its life.
    os::PrinterList::injectPrinters({printer(QStringLiteral("Office"), QString())});
    QCOMPARE(list.getPrinterNames(), QStringList{QStringLiteral("Office")});
}

void TestPrinterList::aPrinterWithoutDriverIsListed()
{
    // The queue without a driver comes first, so the second entry also shows that the missing
    // driver does not end the enumeration.
    os::PrinterList::injectPrinters(
        {printer(QStringLiteral("Quillon Q700 in the hall"), QString(), true, true),
         printer(QStringLiteral("Next"), QStringLiteral("Next PS"), true, true)});
    PrinterListUtil list;
    const QList<PrinterInfo> printers = list.getPrinters();
    QCOMPARE(printers.size(), 2);
    QVERIFY(printers.at(0).driverName.isEmpty());
    // The queries after the failed driver query still answer.
    QVERIFY(printers.at(0).isCMYK);
    QVERIFY(printers.at(1).isPostScript);
    // Its own name holds the model text, its driver does not.
    QVERIFY(list.getClientPrinterNames().isEmpty());
}

void TestPrinterList::clientPrintersGoByDriver_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<bool>("client");
    QTest::newRow("exact") << QStringLiteral("Quillon Q700") << true;
    // The model text may stand anywhere in the driver name; it need not be the whole of it.
    QTest::newRow("among other words") << QStringLiteral("Acme Quillon Q700 PS v2") << true;
    QTest::newRow("capitals") << QStringLiteral("QUILLON q700") << true;
    // Shares all but the number with the model, so a match on the maker or the start of the name
    // would fail here.
    QTest::newRow("other model") << QStringLiteral("Quillon Q800") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestPrinterList::clientPrintersGoByDriver()
{
    QFETCH(QString, driver);
    QFETCH(bool, client);
    QCOMPARE(PrinterListUtil::isClientPrinterDriver(driver), client);
}

void TestPrinterList::clientPrintersOfOneNameKeepTheLater()
{
    os::PrinterList::injectPrinters({printer(QStringLiteral("Hall"), QStringLiteral("Quillon Q700")),
                                     printer(QStringLiteral("Office"), QStringLiteral("Office Laser")),
                                     printer(QStringLiteral("Hall"), QStringLiteral("Quillon Q700"))});
    PrinterListUtil list;
    // Three queues give two names, since the list has one entry for each matching queue, but only
    // one map entry, since the map is keyed by name.
    QCOMPARE(list.getClientPrinterNames(), (QStringList{QStringLiteral("Hall"), QStringLiteral("Hall")}));
    const QMap<QString, PrinterInfo> clients = list.getClientPrinters();
    QCOMPARE(clients.size(), 1);
    QVERIFY(clients.contains(QStringLiteral("Hall")));
}

void TestPrinterList::cmykIsAskedAfresh()
{
    os::PrinterList::injectPrinters({printer(QStringLiteral("Proof"), QString(), false)});
    PrinterListUtil list;
    // This find is kept with isCMYK false, so the true expected after the second injection can
    // only come from a new query of the queue.
    QVERIFY(!list.getPrinters().at(0).isCMYK);
    os::PrinterList::injectPrinters({printer(QStringLiteral("Proof"), QString(), true)});
    QVERIFY(list.isCMYKPrinter(QStringLiteral("Proof")));
    // An unknown name and an empty one both answer false.
    QVERIFY(!list.isCMYKPrinter(QStringLiteral("Unknown")));
    QVERIFY(!list.isCMYKPrinter(QString()));
    // A static call has no kept list to use. The single name also shows that the second injection
    // replaced the first instead of adding to it.
    QCOMPARE(PrinterListUtil::enumeratePrinterNames(), QStringList{QStringLiteral("Proof")});
}

void TestPrinterList::addressesOutsideTheClientEditionAreEmpty()
{
    // The queue has both a matching driver and a host, so the empty answers below are not due to
    // missing data.
    os::PrinterList::injectPrinters({printer(QStringLiteral("Hall"), QStringLiteral("Quillon Q700"), true,
                                             true, QStringLiteral("10.0.0.7"))});
    PrinterListUtil list;
    QVERIFY(list.getIPAddress(QStringLiteral("Hall")).isEmpty());
    QVERIFY(list.getIPAddress(QStringLiteral("hall")).isEmpty());
}

// Nothing here opens a window, so the cases run without a GUI application.
QTEST_GUILESS_MAIN(TestPrinterList)
#include "tst_printer_list.moc"
