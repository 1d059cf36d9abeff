// The device-link page in the client-printer edition: the network printers to send a new link to, the
// link sent as a colour correction to the one chosen, and nothing sent with "None".
#include "ClientPrinterFixtures.h"
#include "LocalPrinter.h"
#include "devicelinkpage/LinkProfileModel.h"
#include "devicelinkpage/LinkProfileView.h"
#include "os/PrinterList.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "profiling/devicelink/LinkProfileInfo.h"
#include "quarzel/LinkFixtures.h"
#include "records/charts/TestChartInfo.h"
#include "support/TemporaryHome.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

// Runs the link page once with a printer chosen and once with "None", against one local printer
// and one link written beforehand. Each row empties the job list, builds a new model and page,
// picks the entry and loads the link into the model. Then it reports the build as finished, and
// that call sets off the sending. The row's flag decides whether a job is awaited or its absence
// checked after a pause.
class TestClientPrinterLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newLinkGoesToTheChosenPrinter_data();
    void newLinkGoesToTheChosenPrinter();

private:
    TemporaryHome home;
    ClientPrinterEdition edition;
    os::RecordingMessageBoxAnswerer boxes;
    QTemporaryDir folder;
    LocalPrinter printer;
};

void TestClientPrinterLink::initTestCase()
{
    Customization::setInstance(&edition);
    os::PrinterList::injectPrinters({clientPrinterQueue("Hall", "127.0.0.1")});
    QVERIFY(sendToLocalPrinter(printer.port()));
    // Four input channels with 17 grid points each.
    QVERIFY(enginetest::writePassThroughLink(folder.filePath("Proof.icc"), 4, 17, 1.0, 1.0));
}

void TestClientPrinterLink::cleanupTestCase()
{
    Customization::setInstance(nullptr);
}

void TestClientPrinterLink::newLinkGoesToTheChosenPrinter_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("sent");
    QTest::newRow("the printer") << QStringLiteral("Hall") << true;
    QTest::newRow("none") << QStringLiteral("None") << false;
}

void TestClientPrinterLink::newLinkGoesToTheChosenPrinter()
{
    QFETCH(QString, choice);
    QFETCH(bool, sent);
    printer.jobs.clear();
    printer.replyPieces = {"true\n"};
    TestChartInfo chart;
    LinkProfileInfo info;
    LinkProfileModel model(&chart, &info);
    LinkProfileView page(&model);
    auto* printers = page.findChild<QComboBox*>(QStringLiteral("cbPrinters"));
    QVERIFY(printers);
    // "None" comes first, then the one injected queue, whose address is kept as the item's data.
    QCOMPARE(printers->count(), 2);
    QCOMPARE(printers->itemText(0), QStringLiteral("None"));
    QCOMPARE(printers->itemData(1).toString(), QStringLiteral("127.0.0.1"));
    printers->setCurrentIndex(printers->findText(choice));
    // The link as the build leaves it: the page's model knows its path.
    model.loadProfile(folder.filePath("Proof.icc"));
    // The arguments carry no path, so the link must be loaded into the model before this call.
    page.onProfileCreationFinish(true, QString(), 0);
    if (sent) {
        // A table of 17 to the fourth power, 83521 nodes, makes a large job, hence the longer
        // limit.
        QTRY_VERIFY_WITH_TIMEOUT(printer.hasWholeJob(0), 10000);
    } else {
        QTest::qWait(200);
        QVERIFY(printer.jobs.isEmpty());
    }
}

QTEST_MAIN(TestClientPrinterLink)
#include "tst_client_printer_link.moc"
