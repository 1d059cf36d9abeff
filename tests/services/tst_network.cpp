#include "ServicesTestEnvironment.h"

#include "logging/Logger.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/AutoUpdater.h"
#include "services/Customization.h"
#include "services/HTTPHandler.h"
#include "services/NetworkLaunchManager.h"
#include "services/PalvixSettings.h"
#include "services/VideoLink.h"

#include <DuskletTesting.h>

#include <QDesktopServices>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWidget>
#include <QtTest>

#include <memory>

// The longest the test waits for a signal it expects; it goes on as soon as the signal comes, so the
// limit only has to outlast a sanitized build on a busy machine.
constexpr int kSignalLimit = 30000;

namespace {

// Answers each request path with a canned HTTP answer on 127.0.0.1; a path
// without an answer is read and left hanging.
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    LocalHttpServer()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
    }

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }

    void answer(const QByteArray& path, int status, const QByteArray& body,
                const QByteArray& extraHeaders = QByteArray())
    {
        m_answers.insert(path, "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + extraHeaders +
                                   "Content-Type: text/xml\r\nContent-Length: " +
                                   QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    }

    // Sends the start of a long answer and then nothing more.
    void answerPartly(const QByteArray& path)
    {
        m_partial.insert(path);
        m_answers.insert(path, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(10, 'x'));
    }

    QList<QByteArray> requestedPaths;

private slots:
    void onNewConnection()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                const QByteArray request = socket->readAll();
                const QByteArray path = request.split(' ').value(1);
                requestedPaths << path;
                if (m_answers.contains(path)) {
                    socket->write(m_answers.value(path));
                    if (!m_partial.contains(path)) {
                        socket->disconnectFromHost();
                    }
                }
            });
        }
    }

private:
    QTcpServer m_server;
    QHash<QByteArray, QByteArray> m_answers;
    QSet<QByteArray> m_partial;
};

class ProbeReceiver : public QObject
{
    Q_OBJECT
public:
    QList<bool> answers;
signals:
    void sgReported();
public slots:
    void onFinished(bool success)
    {
        answers << success;
        emit sgReported();
    }
};

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void onOpen(const QUrl& url) { opened << url; }
};

const QByteArray kAttributePath = "/get-printer-attributes?requested-attributes=undefined-source-cmyk-text-"
                                  "supported,undefined-source-rgb-text-"
                                  "supported";

const QByteArray kPage = "<attributes>"
                         "<undefined-source-cmyk-text-supported>"
                         "<value type=\"name\">Coated</value><value type=\"keyword\">Ignored</value>"
                         "</undefined-source-cmyk-text-supported>"
                         "<undefined-source-rgb-text-supported>"
                         "<value type=\"nameWithoutLanguage\">Photo</value>"
                         "</undefined-source-rgb-text-supported>"
                         "</attributes>";

} // namespace

using Attributes = QMap<QString, bool>;

class tst_Network : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void attributePages_data();
    void attributePages();
    void printerPageRequests_data();
    void printerPageRequests();
    void emptyAddressAsksNothing();
    void newerRequestReplacesOlder();

    void probes_data();
    void probes();
    void firstDataIsEnough();
    void unansweredProbeTimesOut();

    void videoAddresses_data();
    void videoAddresses();
    void openVideoUsesTheBrowser();

    void updateFeedAddress_data();
    void updateFeedAddress();
    void updaterStartsTheLibrary_data();
    void updaterStartsTheLibrary();

private:
    std::unique_ptr<ServicesTestEnvironment> m_env;
};

void tst_Network::initTestCase()
{
    m_env = std::make_unique<ServicesTestEnvironment>();
    qRegisterMetaType<Attributes>("QMap<QString,bool>");
}

void tst_Network::attributePages_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<Attributes>("expected");
    QTest::addColumn<bool>("malformed");
    QTest::newRow("both sections") << kPage << Attributes{{"Coated", true}, {"Photo", false}} << false;
    QTest::newRow("rgb later wins")
        << QByteArray("<a><undefined-source-cmyk-text-supported/><value n=\"name\">X</value>"
                      "<undefined-source-rgb-text-supported/><value n=\"name\">X</value></a>")
        << Attributes{{"X", false}} << false;
    QTest::newRow("before any section is rgb")
        << QByteArray("<a><value kind=\"name\">Plain</value></a>") << Attributes{{"Plain", false}} << false;
    // A group element's end tag starts its group again, like its start tag.
    QTest::newRow("end tag of the cmyk group")
        << QByteArray("<a><undefined-source-cmyk-text-supported><undefined-source-rgb-text-supported/>"
                      "<value n=\"name\">Inner</value></undefined-source-cmyk-text-supported>"
                      "<value n=\"name\">After</value></a>")
        << Attributes{{"After", true}, {"Inner", false}} << false;
    QTest::newRow("matching attribute inside a word, case kept")
        << QByteArray("<a><undefined-source-cmyk-text-supported/><value t=\"filenames\">b</value>"
                      "<value t=\"x\" u=\"rename\">B</value><value t=\"Name\">c</value></a>")
        << Attributes{{"B", true}, {"b", true}} << false;
    QTest::newRow("unclosed") << QByteArray("<a><value t=\"name\">Open</value>")
                              << Attributes{{"Open", false}} << true;
}

void tst_Network::attributePages()
{
    QFETCH(QByteArray, page);
    QFETCH(Attributes, expected);
    QFETCH(bool, malformed);
    bool wasMalformed = false;
    QCOMPARE(HTTPHandler::parseAttributePage(page, &wasMalformed), expected);
    QCOMPARE(wasMalformed, malformed);
}

void tst_Network::printerPageRequests_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("error");
    QTest::addColumn<Attributes>("expected");
    QTest::newRow("success") << 200 << kPage << true << false
                             << Attributes{{"Coated", true}, {"Photo", false}};
    QTest::newRow("http error") << 500 << kPage << true << true << Attributes{};
    QTest::newRow("malformed xml") << 200 << QByteArray("<a><value t=\"name\">x</b>") << true << true
                                   << Attributes{};
    QTest::newRow("no answer") << 200 << QByteArray() << false << true << Attributes{};
}

void tst_Network::printerPageRequests()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, answers);
    QFETCH(bool, error);
    QFETCH(Attributes, expected);
    LocalHttpServer server;
    if (answers) {
        server.answer(kAttributePath, status, body);
    }
    HTTPHandler handler;
    handler.setTimeout(300);
    QSignalSpy done(&handler, &HTTPHandler::sgDoneParsing);
    handler.requestPage(QString::fromLatin1(kAttributePath), server.address());
    QVERIFY(done.wait(kSignalLimit));
    // Any second report would come from the same reply's later signals.
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).value<Attributes>(), expected);
    QCOMPARE(done.first().at(1).toBool(), error);
    QCOMPARE(server.requestedPaths, QList<QByteArray>{kAttributePath});
}

void tst_Network::emptyAddressAsksNothing()
{
    os::RecordingMessageBoxAnswerer answerer;
    HTTPHandler handler;
    QSignalSpy done(&handler, &HTTPHandler::sgDoneParsing);
    handler.requestPage("/page", QString());
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().text, QString("No IP address found for the printer!"));
    QCOMPARE(done.count(), 0);

    // An address that would change the path or carry credentials is refused.
    handler.requestPage("/page", "user@127.0.0.1/other");
    QCOMPARE(done.count(), 1);
    QVERIFY(done.first().at(1).toBool());
}

void tst_Network::newerRequestReplacesOlder()
{
    LocalHttpServer server;
    server.answer("/second", 200, kPage);
    HTTPHandler handler;
    QSignalSpy done(&handler, &HTTPHandler::sgDoneParsing);
    handler.requestPage("/first", server.address());
    QTRY_COMPARE(server.requestedPaths.size(), 1);
    handler.requestPage("/second", server.address());
    QVERIFY(done.wait(kSignalLimit));
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
    QVERIFY(!done.first().at(1).toBool());
}

void tst_Network::probes_data()
{
    QTest::addColumn<bool>("redirects");
    QTest::addColumn<int>("finalStatus");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("requests");
    QTest::newRow("two redirects") << true << 200 << true << 3;
    QTest::newRow("direct") << false << 200 << true << 1;
    QTest::newRow("missing page") << false << 404 << false << 1;
}

void tst_Network::probes()
{
    QFETCH(bool, redirects);
    QFETCH(int, finalStatus);
    QFETCH(bool, success);
    QFETCH(int, requests);
    LocalHttpServer server;
    server.answer("/start", 302, "", "Location: /middle\r\n");
    server.answer("/middle", 301, "", "Location: http://" + server.address().toLatin1() + "/video\r\n");
    server.answer("/video", finalStatus, QByteArray(2000, 'v'));

    ProbeReceiver receiver;
    QSignalSpy reported(&receiver, &ProbeReceiver::sgReported);
    const QString path = redirects ? "/start" : "/video";
    NetworkLaunchManager::instance()->get("http://" + server.address() + path, &receiver,
                                          SLOT(onFinished(bool)));
    QVERIFY(reported.wait(kSignalLimit));
    QTest::qWait(50);
    QCOMPARE(receiver.answers, QList<bool>{success});
    QCOMPARE(server.requestedPaths.size(), requests);
}

void tst_Network::firstDataIsEnough()
{
    LocalHttpServer server;
    server.answerPartly("/long");
    ProbeReceiver receiver;
    QSignalSpy reported(&receiver, &ProbeReceiver::sgReported);
    NetworkLaunchManager::instance()->get("http://" + server.address() + "/long", &receiver,
                                          SLOT(onFinished(bool)));
    QVERIFY(reported.wait(kSignalLimit));
    QTest::qWait(50);
    QCOMPARE(receiver.answers, QList<bool>{true});
}

void tst_Network::unansweredProbeTimesOut()
{
    LocalHttpServer server;
    ProbeReceiver receiver;
    QSignalSpy reported(&receiver, &ProbeReceiver::sgReported);
    NetworkLaunchManager::instance()->setTimeout(200);
    NetworkLaunchManager::instance()->get("http://" + server.address() + "/silent", &receiver,
                                          SLOT(onFinished(bool)));
    QVERIFY(reported.wait(kSignalLimit));
    NetworkLaunchManager::instance()->setTimeout(15000);
    QCOMPARE(receiver.answers, QList<bool>{false});
}

void tst_Network::videoAddresses_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("german") << "de"
                            << "name=Intro%20Film&lang=DE&type=PC&product=QUMVAT";
    QTest::newRow("traditional chinese") << "ZH-CHT"
                                         << "name=Intro%20Film&lang=zh-cht&type=PC&product=QUMVAT";
    QTest::newRow("simplified chinese") << "ZH-CHS"
                                        << "name=Intro%20Film&lang=zh-chs&type=PC&product=QUMVAT";
}

void tst_Network::videoAddresses()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QWidget parent;
    const QString address = VideoLink::instance(&parent)->videoAddress("Intro Film", language);
    QCOMPARE(address.section(QLatin1Char('?'), 1), expected);
}

void tst_Network::openVideoUsesTheBrowser()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "onOpen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QWidget parent;
    VideoLink::instance(&parent)->openVideo("calibrate");
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(QUrlQuery(catcher.opened.first()).queryItemValue("lang"), QString("DE"));
    QCOMPARE(QUrlQuery(catcher.opened.first()).queryItemValue("name"), QString("calibrate"));
}

void tst_Network::updateFeedAddress_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("used");
    const QString base = "https://updates.example/feed.xml?pad=";
    QTest::newRow("absent") << QString() << false;
    QTest::newRow("https") << "https://updates.example/feed.xml" << true;
    QTest::newRow("plain http") << "http://updates.example/feed.xml" << false;
    QTest::newRow("no address") << "not an address" << false;
    QTest::newRow("longest kept") << base + QString(10239 - base.size(), 'a') << true;
    QTest::newRow("too long") << base + QString(10240 - base.size(), 'a') << false;
}

void tst_Network::updateFeedAddress()
{
    QFETCH(QString, stored);
    QFETCH(bool, used);
    PalvixSettings* settings = PalvixSettings::instance();
    if (stored.isEmpty()) {
        settings->remove("UpdateServer");
    } else {
        settings->setValue("UpdateServer", stored);
    }
    const QByteArray expected =
        used ? stored.toUtf8() : QByteArray(Customization::instance()->updateFeedAddress());
    QCOMPARE(AutoUpdater::feedAddress(), expected);
    settings->remove("UpdateServer");
}

void tst_Network::updaterStartsTheLibrary_data()
{
    QTest::addColumn<QString>("builtInFeed");
    QTest::addColumn<bool>("started");
    QTest::newRow("https feed") << "https://127.0.0.1:1/feed.xml" << true;
    QTest::newRow("no feed") << "" << false;
}

void tst_Network::updaterStartsTheLibrary()
{
    QFETCH(QString, builtInFeed);
    QFETCH(bool, started);
    Customization* customization = Customization::instance();
    const QByteArray productFeed = customization->updateFeedAddress();
    customization->setUpdateFeedAddress(builtInFeed);
    const QString mainLog = loggerForFile(Customization::mainLogFileName())->filePath();
    auto errorLines = [&] {
        QFile file(mainLog);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).count("initialization failure")
                   : 0;
    };
    const int before = errorLines();

    AutoUpdater updater;
    QCOMPARE(updater.initialize(), started);
    QCOMPARE(errorLines() - before, started ? 0 : 1);
    if (started) {
        // A quiet check of a feed nobody serves starts, fails silently and ends.
        QCOMPARE(updater.checkForUpdates(false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!duskletIsChecking(), 5000);
    }
    customization->setUpdateFeedAddress(QString::fromUtf8(productFeed));
}

QTEST_MAIN(tst_Network)
#include "tst_network.moc"
