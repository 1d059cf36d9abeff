// The raw TCP sender against a local printer port: the bytes on the wire, how
// replies are rated, failures that end a job and the order of queued jobs; and
// the address dialog that supplies a missing address.
#include "LocalPrinter.h"
#include "assets/FileUtilities.h"
#include "clientprinter/NoIpAddressView.h"
#include "clientprinter/PrintSender.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The longest the test waits for a signal it expects; it goes on as soon as the signal comes, so the
// limit only has to outlast a sanitized build on a busy machine.
constexpr int kSignalLimit = 30000;

using Outcome = PrintSender::Outcome;
Q_DECLARE_METATYPE(Outcome)

namespace {

// A printer that takes the connection and then reads almost nothing: its side
// buffers only a byte, so a large job stays with the sender.
class StoppedPrinter : public QObject
{
public:
    StoppedPrinter()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                socket->setReadBufferSize(1);
        });
    }
    quint16 port() const { return server.serverPort(); }

private:
    QTcpServer server;
};

// A printer that answers a job with bytes and never a newline, in chunks, until
// the sender closes or 128 MB have gone out.
class StreamingPrinter : public QObject
{
public:
    StreamingPrinter()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    job += socket->readAll();
                    if (job.endsWith("\x1b%-12345X"))
                        stream(socket);
                });
                connect(socket, &QTcpSocket::disconnected, this, [this] { closedAt = sent; });
            }
        });
    }
    quint16 port() const { return server.serverPort(); }
    QByteArray job;
    qint64 sent = 0;
    qint64 closedAt = -1;

private:
    void stream(QTcpSocket* socket)
    {
        const QByteArray chunk(65536, 'x');
        for (int i = 0; i < 2048 && socket->state() == QAbstractSocket::ConnectedState; ++i) {
            if (socket->bytesToWrite() > 4 * chunk.size() && !socket->waitForBytesWritten(50))
                continue;
            sent += socket->write(chunk);
            QCoreApplication::processEvents();
        }
    }

    QTcpServer server;
};

// A printer that takes the connection and closes it at once, reading nothing.
class ClosingPrinter : public QObject
{
public:
    ClosingPrinter()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                socket->close();
                socket->deleteLater();
            }
        });
    }
    quint16 port() const { return server.serverPort(); }

private:
    QTcpServer server;
};

QStringList gMessages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    gMessages.append(text);
}

} // namespace

class TestPrintSender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void jobGoesOnTheWireWithTheExitSequence();
    void theCopyOfAJobMakesItsFolder();
    void repliesAreRated_data();
    void repliesAreRated();
    void failuresEndTheJobOnce_data();
    void failuresEndTheJobOnce();
    void queuedJobsGoOneConnectionEachInOrder();
    void printerClosingUnreadConfirmsNothing_data();
    void printerClosingUnreadConfirmsNothing();
    void stalledPrinterEndsTheJobAndTheNextStarts_data();
    void stalledPrinterEndsTheJobAndTheNextStarts();
    void endlessReplyIsReadUpToItsLimit();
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
}

// The sender's waits outlast the test's own, so that a busy machine cannot turn a printer's late answer
// into silence; a test whose printer stays silent or stops reading shortens that wait itself.
void TestPrintSender::init()
{
    sender->setReplyTimeout(2 * kSignalLimit);
    sender->setConnectTimeout(2 * kSignalLimit);
    sender->setStallTimeout(2 * kSignalLimit);
}

void TestPrintSender::jobGoesOnTheWireWithTheExitSequence()
{
    LocalPrinter printer;
    sender->setPort(printer.port());
    QSignalSpy done(sender, &PrintSender::sgDone);
    QVERIFY(sender->sendToPrinter(QStringLiteral("127.0.0.1"), QStringLiteral("%!\r\n"),
                                  QStringLiteral("PrintReferenceAfter.txt"), false));
    QVERIFY(done.wait(kSignalLimit));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), true);
    QCOMPARE(sender->lastOutcome(), Outcome::Sent);
    QTRY_COMPARE(printer.jobs, QList<QByteArray>{QByteArray::fromHex("25210d0a1b252d313233343558")});
    QFile copy(FileUtilities::instance()->userDataPath() + QStringLiteral("PrintReferenceAfter.txt"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("%!\r\n"));
}

// The first copy a user's program keeps finds no data folder yet; the program here has no
// organisation name, so the folder's path must not hold an empty part either.
void TestPrintSender::theCopyOfAJobMakesItsFolder()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray ownHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    gMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    sender->saveBytesToFile("%!\n", QStringLiteral("after.txt"));
    qInstallMessageHandler(previous);
    const QString folder = FileUtilities::instance()->userDataPath();
    qputenv("HOME", ownHome);
    QVERIFY2(gMessages.isEmpty(), qPrintable(gMessages.join('\n')));
    QVERIFY2(folder.startsWith(home.path() + '/') && !folder.contains(QStringLiteral("//")),
             qPrintable(folder));
    QFile copy(folder + QStringLiteral("after.txt"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("%!\n"));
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
    QTest::newRow("true and newline") << L{"true\n"} << false << Outcome::Confirmed;
    QTest::newRow("true, CR LF") << L{"true\r\n"} << false << Outcome::Confirmed;
    // Only the answer the printer's procedures write counts, not the word inside other text.
    QTest::newRow("true inside text") << L{"%%[ result: true ]%%"} << true << Outcome::Refused;
    QTest::newRow("true inside a line") << L{"%%[ Error: true ]%%\n"} << false << Outcome::Refused;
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
    QVERIFY(done.wait(kSignalLimit));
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
    // The silent peer never answers, so the short wait for its answer races nothing.
    sender->setReplyTimeout(300);
    QSignalSpy done(sender, &PrintSender::sgDone);
    QVERIFY(sender->sendToPrinter(QStringLiteral("127.0.0.1"), QStringLiteral("%!\r\n"),
                                  QStringLiteral("ResetCal.txt"), true));
    QVERIFY(done.wait(kSignalLimit));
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
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, kSignalLimit);
    QTRY_COMPARE(printer.jobs,
                 (QList<QByteArray>{QByteArray("first\x1b%-12345X"), QByteArray("second\x1b%-12345X")}));
    QVERIFY(done.at(0).first().toBool() && done.at(1).first().toBool());
}

void TestPrintSender::printerClosingUnreadConfirmsNothing_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("replyExpected");
    QTest::addColumn<QList<Outcome>>("outcomes");
    using L = QList<Outcome>;
    // A small job may have gone whole before the printer closed: sent, at most.
    QTest::newRow("small job, no reply") << 16 << false << L{Outcome::Sent, Outcome::NotTaken};
    // One far larger than the connection's buffers cannot have gone whole.
    QTest::newRow("large job, no reply") << (32 << 20) << false << L{Outcome::NotTaken};
    QTest::newRow("large job, reply expected") << (32 << 20) << true << L{Outcome::NotTaken};
}

// A printer that closes the connection without reading confirms nothing: a job needing no answer is at
// most sent, and one too large to have gone whole is not taken.
void TestPrintSender::printerClosingUnreadConfirmsNothing()
{
    QFETCH(int, size);
    QFETCH(bool, replyExpected);
    QFETCH(QList<Outcome>, outcomes);
    ClosingPrinter printer;
    sender->setPort(printer.port());
    QSignalSpy done(sender, &PrintSender::sgDone);
    QVERIFY(sender->sendToPrinter(QStringLiteral("127.0.0.1"), QString(size, QLatin1Char('%')),
                                  QStringLiteral("PrintReferenceAfter.txt"), replyExpected));
    QVERIFY(done.wait(kSignalLimit));
    QCOMPARE(done.count(), 1);
    QVERIFY2(outcomes.contains(sender->lastOutcome()),
             qPrintable(PrintSender::outcomeText(sender->lastOutcome())));
    QCOMPARE(done.first().first().toBool(), sender->lastOutcome() == Outcome::Sent);
}

void TestPrintSender::stalledPrinterEndsTheJobAndTheNextStarts_data()
{
    QTest::addColumn<bool>("replyExpected");
    QTest::newRow("reply expected") << true;
    QTest::newRow("no reply expected") << false;
}

// A printer that stops reading a large job ends it as stalled, and a job sent after it still goes out.
void TestPrintSender::stalledPrinterEndsTheJobAndTheNextStarts()
{
    QFETCH(bool, replyExpected);
    StoppedPrinter stopped;
    LocalPrinter next;
    next.replyPieces = {"true\n"};
    sender->setPort(stopped.port());
    // The stopped printer reads nothing more, so the short wait for it to read races nothing.
    sender->setStallTimeout(300);
    QSignalSpy done(sender, &PrintSender::sgDone);
    const QString job(32 << 20, QLatin1Char('%'));
    QVERIFY(
        sender->sendToPrinter(QStringLiteral("127.0.0.1"), job, QStringLiteral("Manage.txt"), replyExpected));
    QVERIFY(done.wait(kSignalLimit));
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(sender->lastOutcome(), Outcome::Stalled);
    QVERIFY(!PrintSender::outcomeText(Outcome::Stalled).isEmpty());
    sender->setPort(next.port());
    QVERIFY(sender->sendToPrinter(QStringLiteral("127.0.0.1"), QStringLiteral("after"),
                                  QStringLiteral("Manage.txt"), true));
    QVERIFY(done.wait(kSignalLimit));
    QCOMPARE(done.at(1).first().toBool(), true);
    QCOMPARE(next.jobs, QList<QByteArray>{QByteArray("after\x1b%-12345X")});
}

// A reply without a newline is rated at its size limit, and only that much reaches the log.
void TestPrintSender::endlessReplyIsReadUpToItsLimit()
{
    StreamingPrinter printer;
    sender->setPort(printer.port());
    QSignalSpy done(sender, &PrintSender::sgDone);
    gMessages.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepMessage);
    QVERIFY(sender->sendToPrinter(QStringLiteral("127.0.0.1"), QStringLiteral("%!"),
                                  QStringLiteral("CSCE.txt"), true));
    const bool ended = done.wait(kSignalLimit);
    qInstallMessageHandler(before);
    QVERIFY(ended);
    QCOMPARE(sender->lastOutcome(), Outcome::Refused);
    const QStringList replies = gMessages.filter(QStringLiteral("Printer reply:"));
    QCOMPARE(replies.size(), 1);
    QVERIFY(replies.first().size() < 2 * PrintSender::replyLimit);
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
    QVERIFY(done.wait(kSignalLimit));
    QCOMPARE(done.first().first().toBool(), true);
    QCOMPARE(printer.jobs, QList<QByteArray>{QByteArray("pending\x1b%-12345X")});
    QVERIFY(QFile::exists(FileUtilities::instance()->userDataPath() + QStringLiteral("NoIP.txt")));

    // A later job without an address goes to the confirmed one.
    QVERIFY(sender->sendToPrinter(QString(), QStringLiteral("later"), QStringLiteral("CSCE.txt"), true));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, kSignalLimit);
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
