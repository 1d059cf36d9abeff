// The raw TCP sender against a local printer port: the bytes on the wire, how
// replies are rated, failures that end a job and the order of queued jobs; and
// the address dialog that supplies a missing address.
#include "LocalPrinter.h"
#include "assets/FileUtilities.h"
#include "clientprinter/NoIpAddressView.h"
#include "clientprinter/PrintSender.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using Outcome = PrintSender::Outcome;
Q_DECLARE_METATYPE(Outcome)

class TestPrintSender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jobGoesOnTheWireWithTheExitSequence();
    void repliesAreRated_data();
    void repliesAreRated();
    void failuresEndTheJobOnce_data();
    void failuresEndTheJobOnce();
    void queuedJobsGoOneConnectionEachInOrder();
    void addressDialogKeepsOnlyConfirmedHosts();
    void hostAddresses_data();
    void hostAddresses();

private:
    PrintSender* sender = nullptr;
};

void TestPrintSender::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(FileUtilities::instance()->ensureFolderExists(FileUtilities::instance()->userDataPath()));
    sender = PrintSender::getInstance();
    sender->setReplyTimeout(300);
    sender->setConnectTimeout(300);
}

void TestPrintSender::jobGoesOnTheWireWithTheExitSequence()
{
    LocalPrinter printer;
    sender->setPort(printer.port());
    QSignalSpy done(sender, &PrintSender::sgDone);
    QVERIFY(sender->sendToPrinter(QStringLiteral("127.0.0.1"), QStringLiteral("%!\r\n"),
                                  QStringLiteral("PrintReferenceAfter.txt"), false));
    QVERIFY(done.wait(3000));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), true);
    QTRY_COMPARE(printer.jobs, QList<QByteArray>{QByteArray::fromHex("25210d0a1b252d313233343558")});
    QFile copy(FileUtilities::instance()->userDataPath() + QStringLiteral("PrintReferenceAfter.txt"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("%!\r\n"));
}

void TestPrintSender::repliesAreRated_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<Outcome>("outcome");
    using L = QList<QByteArray>;
    QTest::newRow("zero and newline") << L{"0\n"} << false << Outcome::Confirmed;
    QTest::newRow("zero alone, then close") << L{"0"} << true << Outcome::Refused;
    QTest::newRow("zero, CR LF") << L{"0\r\n"} << false << Outcome::Refused;
    QTest::newRow("true inside text") << L{"%%[ result: true ]%%"} << true << Outcome::Confirmed;
    QTest::newRow("capitals") << L{"TRUE\n"} << false << Outcome::Refused;
    QTest::newRow("split reply") << L{"tr", "ue\n"} << false << Outcome::Confirmed;
    QTest::newRow("close without reply") << L{""} << true << Outcome::NotConfirmed;
}

void TestPrintSender::repliesAreRated()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, closes);
    QFETCH(Outcome, outcome);
    LocalPrinter printer;
    printer.replyPieces = pieces;
    printer.closeAfterReply = closes;
    sender->setPort(printer.port());
    QSignalSpy done(sender, &PrintSender::sgDone);
    QVERIFY(sender->sendToPrinter(QStringLiteral("127.0.0.1"), QStringLiteral("%!\r\n"),
                                  QStringLiteral("CSCE.txt"), true));
    QVERIFY(done.wait(3000));
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), outcome == Outcome::Confirmed);
    QCOMPARE(sender->lastOutcome(), outcome);
}

void TestPrintSender::failuresEndTheJobOnce_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("refused port") << false << Outcome::NotConnected;
    QTest::newRow("silent peer") << true << Outcome::NotConfirmed;
}

void TestPrintSender::failuresEndTheJobOnce()
{
    QFETCH(bool, listening);
    QFETCH(Outcome, outcome);
    quint16 port = 0;
    {
        LocalPrinter closed;
        port = closed.port();
    }
    LocalPrinter printer;
    sender->setPort(listening ? printer.port() : port);
    QSignalSpy done(sender, &PrintSender::sgDone);
    QVERIFY(sender->sendToPrinter(QStringLiteral("127.0.0.1"), QStringLiteral("%!\r\n"),
                                  QStringLiteral("ResetCal.txt"), true));
    QVERIFY(done.wait(3000));
    QTest::qWait(400);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(sender->lastOutcome(), outcome);
    QVERIFY(!PrintSender::outcomeText(outcome).isEmpty());
}

void TestPrintSender::queuedJobsGoOneConnectionEachInOrder()
{
    LocalPrinter printer;
    printer.replyPieces = {"true\n"};
    sender->setPort(printer.port());
    QSignalSpy done(sender, &PrintSender::sgDone);
    QVERIFY(sender->sendToPrinter(QStringLiteral("127.0.0.1"), QStringLiteral("first"),
                                  QStringLiteral("Manage.txt"), true));
    QVERIFY(sender->sendToPrinter(QStringLiteral("127.0.0.1"), QStringLiteral("second"),
                                  QStringLiteral("Manage.txt"), true));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 3000);
    QTRY_COMPARE(printer.jobs,
                 (QList<QByteArray>{QByteArray("first\x1b%-12345X"), QByteArray("second\x1b%-12345X")}));
    QVERIFY(done.at(0).first().toBool() && done.at(1).first().toBool());
}

void TestPrintSender::addressDialogKeepsOnlyConfirmedHosts()
{
    LocalPrinter printer;
    printer.replyPieces = {"0\n"};
    sender->setPort(printer.port());
    NoIpAddressView* dialog = sender->addressDialog();
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("txtIP"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOK"));
    auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"));
    QSignalSpy done(sender, &PrintSender::sgDone);

    QVERIFY(!sender->sendToPrinter(QString(), QStringLiteral("pending"), QStringLiteral("CSCE.txt"), false));
    QVERIFY(dialog->isVisible());
    field->setText(QStringLiteral("10.0.0.9"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(sender->confirmedAddress().isEmpty());
    QVERIFY(field->text().isEmpty());

    QVERIFY(!sender->sendToPrinter(QString(), QStringLiteral("pending"), QStringLiteral("CSCE.txt"), false));
    field->setText(QStringLiteral("printer/../../admin"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    field->setText(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(done.wait(3000));
    QCOMPARE(done.first().first().toBool(), true);
    QCOMPARE(printer.jobs, QList<QByteArray>{QByteArray("pending\x1b%-12345X")});
    QVERIFY(QFile::exists(FileUtilities::instance()->userDataPath() + QStringLiteral("NoIP.txt")));

    // A later job without an address goes to the confirmed one.
    QVERIFY(sender->sendToPrinter(QString(), QStringLiteral("later"), QStringLiteral("CSCE.txt"), true));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 3000);
    QCOMPARE(printer.jobs.size(), 2);
}

void TestPrintSender::hostAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("host");
    QTest::newRow("IPv4") << "192.168.1.20" << true;
    QTest::newRow("IPv6") << "fe80::1" << true;
    QTest::newRow("host name") << "printer-7.office.example" << true;
    QTest::newRow("path") << "printer/x" << false;
    QTest::newRow("credentials") << "user@printer" << false;
    QTest::newRow("blank inside") << "my printer" << false;
    QTest::newRow("leading hyphen") << "-printer" << false;
}

void TestPrintSender::hostAddresses()
{
    QFETCH(QString, text);
    QFETCH(bool, host);
    QCOMPARE(NoIpAddressView::isHostAddress(text), host);
}

QTEST_MAIN(TestPrintSender)
#include "tst_print_sender.moc"
