#include "LocalTlsIdentity.h"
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
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWidget>
#include <QtTest>

#include <memory>

#include <zlib.h>

// The longest the test waits for a signal it expects; it goes on as soon as the signal comes, so the
// limit only has to outlast a sanitized build on a busy machine.
constexpr int kSignalLimit = 30000;

namespace {

// A listening socket that speaks TLS with the tests' own certificate when asked to.
class LocalTcpServer : public QTcpServer
{
public:
    explicit LocalTcpServer(bool tls) : m_tls(tls) {}

protected:
    // Qt calls this for each accepted connection. With TLS a QSslSocket takes over the descriptor,
    // and the data it later hands out is already decrypted, so LocalHttpServer treats both kinds
    // of socket alike.
    void incomingConnection(qintptr descriptor) override
    {
        if (!m_tls) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        // Key and certificate have to be in place before startServerEncryption, since the
        // handshake presents them. The key's algorithm is named because QSslKey does not work it
        // out from the data.
        socket->setPrivateKey(QSslKey(kLocalTlsKey, QSsl::Ec));
        socket->setLocalCertificate(QSslCertificate(kLocalTlsCertificate));
        socket->startServerEncryption();
        // Queues the socket for nextPendingConnection; an overridden incomingConnection has to do
        // this itself, or the connection would never be handed out.
        addPendingConnection(socket);
    }

private:
    bool m_tls;
};

// Answers each request path with a canned HTTP answer on 127.0.0.1, over TLS when asked to; a path
// without an answer is read and left hanging.
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit LocalHttpServer(bool tls = false) : m_server(tls), m_scheme(tls ? "https" : "http")
    {
        // No port is given, so the system picks a free one and servers in one test do not collide;
        // port() and address() mean something only after this.
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
    }

    // Host and port without a scheme, the form requestPage is given; url() adds the scheme for
    // callers that need a whole address.
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString& path) const { return m_scheme + "://" + address() + path; }

    // Each extra header must end in its own line break, as it is placed straight before
    // Content-Type. The length is that of the body as sent, so a compressed body counts its
    // compressed bytes. A second answer for the same path replaces the first.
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
        // The header promises 100000 bytes and ten follow. As the path is also in m_partial the
        // socket stays open, so the client sees neither the end of the answer nor a closed
        // connection.
        m_answers.insert(path, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(10, 'x'));
    }

    // Sends a body that never ends, for as long as the other side reads it.
    void answerEndlessly(const QByteArray& path) { m_endless.insert(path); }

    // Paths in order of arrival with their query strings, including those left without an answer,
    // so tests can count exactly what reached the server.
    QList<QByteArray> requestedPaths;
    QList<QByteArray> requests;

private slots:
    void onNewConnection()
    {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                const QByteArray request = socket->readAll();
                // The path is the second word of the request line: "GET /video HTTP/1.1" gives
                // "/video". value(1) yields an empty path where there is no second word.
                const QByteArray path = request.split(' ').value(1);
                requests << request;
                requestedPaths << path;
                if (m_endless.contains(path)) {
                    pourEndlessly(socket);
                } else if (m_answers.contains(path)) {
                    socket->write(m_answers.value(path));
                    if (!m_partial.contains(path)) {
                        // Closes only after the queued bytes have gone out, so the answer is not
                        // cut short.
                        socket->disconnectFromHost();
                    }
                }
            });
        }
    }

private:
    static void pourEndlessly(QTcpSocket* socket)
    {
        // There is no Content-Length, so the client can learn the end of the body only from the
        // connection closing, which this side does not do.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n<a>");
        // One chunk is 31 bytes repeated 2048 times, or 63488 bytes.
        const QByteArray chunk = QByteArray("<value t=\"name\">Endless</value>").repeated(2048);
        auto pour = [socket, chunk] {
            // Stops once four chunks are waiting, so memory stays bounded when the client reads
            // slowly; bytesWritten calls it again as data leaves. A client that disconnects ends
            // the loop through the state check.
            while (socket->state() == QAbstractSocket::ConnectedState &&
                   socket->bytesToWrite() < 4 * chunk.size())
                socket->write(chunk);
        };
        QObject::connect(socket, &QIODevice::bytesWritten, socket, pour);
        pour();
    }

    LocalTcpServer m_server;
    QString m_scheme;
    QHash<QByteArray, QByteArray> m_answers;
    QSet<QByteArray> m_partial;
    QSet<QByteArray> m_endless;
};

// The body compressed as HTTP's "deflate" (zlib) or "gzip" coding.
QByteArray compressed(const QByteArray& body, bool gzip)
{
    z_stream stream{};
    // In zlib 15 window bits give the zlib wrapper, which HTTP calls "deflate", and adding 16 for
    // 31 gives the gzip wrapper.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 31 : 15, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the result can have, so the single deflate call with
    // Z_FINISH has room to complete. It needs the stream set up first, as the bound depends on the
    // settings.
    QByteArray out(int(deflateBound(&stream, uLong(body.size()))), Qt::Uninitialized);
    // zlib's input pointer is not const by default, but deflate only reads through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// An attribute page of many short names, about 8 MiB in all.
QByteArray hugePage()
{
    QByteArray page = "<attributes><undefined-source-cmyk-text-supported>";
    // The size ends the loop, at most one element past 8 MiB; the counter only keeps the names
    // distinct.
    for (int i = 0; page.size() < 8 * 1024 * 1024; ++i)
        page += "<value type=\"name\">N" + QByteArray::number(i) + "</value>";
    return page + "</undefined-source-cmyk-text-supported></attributes>";
}

// The probe reports to a slot named by string, which a QSignalSpy cannot wait on, so the slot
// passes each report on as a signal. Keeping a list and not a single flag shows a second report as
// well.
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

// QDesktopServices calls a URL handler by slot name, so a QObject with a matching slot is needed
// to receive the address in place of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void onOpen(const QUrl& url) { opened << url; }
};

// Serves both as the page to request and as the server's key, compared byte for byte with the
// query included; a request that differed in any way would be left hanging.
const QByteArray kAttributePath = "/get-printer-attributes?requested-attributes=undefined-source-cmyk-text-"
                                  "supported,undefined-source-rgb-text-"
                                  "supported";

// Coated comes from the cmyk group and maps to true, Photo from the rgb group and maps to false.
// Ignored is left out because "keyword" does not contain "name", while "nameWithoutLanguage" does.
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
    void oversizedAttributePages_data();
    void oversizedAttributePages();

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
    // Registered under the type's spelled-out name as well as the alias, so that a signal spy can
    // store the argument and value() can read it back.
    qRegisterMetaType<Attributes>("QMap<QString,bool>");
    // The local https server's certificate is trusted by this process alone.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(QSslCertificate(kLocalTlsCertificate));
    // Requests without a configuration of their own use the default one, so this reaches the
    // classes under test without touching them, provided it runs before their first request.
    QSslConfiguration::setDefaultConfiguration(tls);
}

void tst_Network::attributePages_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<Attributes>("expected");
    QTest::addColumn<bool>("malformed");
    QTest::newRow("both sections") << kPage << Attributes{{"Coated", true}, {"Photo", false}} << false;
    // Empty group elements switch the group too. X is listed in both, and the later rgb entry
    // overwrites the true from cmyk with false.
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
    // The match looks for "name" in lower case anywhere in any attribute's value: "filenames" lets
    // b in and the second attribute "rename" lets B in, but "Name" leaves c out. b and B stay two
    // separate names.
    QTest::newRow("matching attribute inside a word, case kept")
        << QByteArray("<a><undefined-source-cmyk-text-supported/><value t=\"filenames\">b</value>"
                      "<value t=\"x\" u=\"rename\">B</value><value t=\"Name\">c</value></a>")
        << Attributes{{"B", true}, {"b", true}} << false;
    // Names read before the error are still returned, next to the malformed flag; the request test
    // below shows that they are not passed on from there.
    QTest::newRow("unclosed") << QByteArray("<a><value t=\"name\">Open</value>")
                              << Attributes{{"Open", false}} << true;
    // A name longer than any printer keeps is left out; the list stops growing at 1000 names, and a
    // name already listed still takes its later group.
    QTest::newRow("overlong name") << "<a><value t=\"name\">" + QByteArray(256, 'L') +
                                          "</value><value t=\"name\">" + QByteArray(255, 'K') + "</value></a>"
                                   << Attributes{{QString(255, 'K'), false}} << false;
    QByteArray many = "<a><undefined-source-cmyk-text-supported/>";
    Attributes first;
    // The names run from N100000 to N299999, all of one length and all distinct, so only the limit
    // on the list can shorten it.
    for (int i = 0; i < 200000; ++i) {
        const QByteArray name = "N" + QByteArray::number(100000 + i);
        many += "<value t=\"name\">" + name + "</value>";
        // Expects N100000 to N100999. The first one is false because the rgb group at the end
        // lists N100000 again after the list is full, and a name already held still changes group.
        if (i < 1000)
            first.insert(QString::fromLatin1(name), i != 0);
    }
    many += "<undefined-source-rgb-text-supported/><value t=\"name\">N100000</value></a>";
    QTest::newRow("200000 names") << many << first << false;
}

void tst_Network::attributePages()
{
    QFETCH(QByteArray, page);
    QFETCH(Attributes, expected);
    QFETCH(bool, malformed);
    bool wasMalformed = false;
    // The parser is called directly on the bytes, so these rows need neither a server nor the
    // event loop.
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
    // The body is a good page, so only the status can make this row fail, and its names must not
    // be reported.
    QTest::newRow("http error") << 500 << kPage << true << true << Attributes{};
    // The end tag does not match, so the name x, already read by then, has to be dropped.
    QTest::newRow("malformed xml") << 200 << QByteArray("<a><value t=\"name\">x</b>") << true << true
                                   << Attributes{};
    // Nothing is registered with the server in this row, so status and body go unused and the
    // request ends by its time limit.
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
    // A server that answers is waited for longer than the test waits, so that a busy machine cannot
    // turn its late answer into a time-out; only the silent one meets the short limit.
    handler.setTimeout(answers ? 10 * kSignalLimit : 300);
    QSignalSpy done(&handler, &HTTPHandler::sgDoneParsing);
    handler.requestPage(QString::fromLatin1(kAttributePath), server.address());
    QVERIFY(done.wait(kSignalLimit));
    // Any second report would come from the same reply's later signals.
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).value<Attributes>(), expected);
    QCOMPARE(done.first().at(1).toBool(), error);
    // One request with path and query unchanged; a retry or a rewritten query would show here.
    QCOMPARE(server.requestedPaths, QList<QByteArray>{kAttributePath});
}

void tst_Network::emptyAddressAsksNothing()
{
    // Made before the request, so that the message box raised by the empty address is recorded and
    // its text can be compared.
    os::RecordingMessageBoxAnswerer answerer;
    HTTPHandler handler;
    QSignalSpy done(&handler, &HTTPHandler::sgDoneParsing);
    handler.requestPage("/page", QString());
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().text, QString("No IP address found for the printer!"));
    // An empty address is answered by the message box alone: a listener waiting for sgDoneParsing
    // hears nothing.
    QCOMPARE(done.count(), 0);

    // An address that would change the path or carry credentials is refused.
    handler.requestPage("/page", "user@127.0.0.1/other");
    // There is no wait before this check, so a refused address has to be reported before
    // requestPage returns. Unlike the empty address it does emit the signal, with the error flag
    // set.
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
    // "/first" has no answer and hangs. Waiting until the server has seen it makes sure that the
    // second request replaces one under way and not one still unsent.
    QTRY_COMPARE(server.requestedPaths.size(), 1);
    handler.requestPage("/second", server.address());
    QVERIFY(done.wait(kSignalLimit));
    QTest::qWait(50);
    // The replaced request must not report at all, not even as a failure, so the single report is
    // the success of "/second".
    QCOMPARE(done.count(), 1);
    QVERIFY(!done.first().at(1).toBool());
}

void tst_Network::oversizedAttributePages_data()
{
    QTest::addColumn<QByteArray>("coding");
    QTest::addColumn<bool>("endless");
    QTest::newRow("8 MiB plain") << QByteArray() << false;
    QTest::newRow("8 MiB deflated") << QByteArray("deflate") << false;
    QTest::newRow("8 MiB gzip") << QByteArray("gzip") << false;
    // The plain row announces its length and this one does not, so the limit has to hold both with
    // and without a Content-Length.
    QTest::newRow("endless") << QByteArray() << true;
}

// A printer page past 1 MiB, however it is sent, is not read further: the request ends at once as a
// failure, and a compressed answer is neither asked for nor unpacked.
void tst_Network::oversizedAttributePages()
{
    QFETCH(QByteArray, coding);
    QFETCH(bool, endless);
    LocalHttpServer server;
    if (endless) {
        server.answerEndlessly(kAttributePath);
    } else if (coding.isEmpty()) {
        // The page is well formed, so a failure can come only from its size and not from the XML.
        server.answer(kAttributePath, 200, hugePage());
    } else {
        // The server compresses although it was not asked to, which the client has to cope with on
        // top of asking for identity.
        server.answer(kAttributePath, 200, compressed(hugePage(), coding == "gzip"),
                      "Content-Encoding: " + coding + "\r\n");
    }
    HTTPHandler handler;
    // Longer than the wait below: only a reply cut off at its limit reports in time.
    handler.setTimeout(10 * kSignalLimit);
    QSignalSpy done(&handler, &HTTPHandler::sgDoneParsing);
    handler.requestPage(QString::fromLatin1(kAttributePath), server.address());
    QVERIFY(done.wait(kSignalLimit));
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).value<Attributes>(), Attributes{});
    QVERIFY(done.first().at(1).toBool());
    // A single request shows that the client did not ask again after cutting the answer off.
    QCOMPARE(server.requests.size(), 1);
    // Lower-cased first because header names may come in any case; the line breaks on both sides
    // make it match the whole header line, so no other coding can stand beside identity.
    QVERIFY2(server.requests.first().toLower().contains("\r\naccept-encoding: identity\r\n"),
             server.requests.first().constData());
}

void tst_Network::probes_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("success");
    // Counts what reaches the https server, the first request included; a refused redirect
    // therefore leaves it at 1.
    QTest::addColumn<int>("requests");
    // The three requests are "/start", "/middle" and "/video".
    QTest::newRow("two redirects") << "/start" << true << 3;
    QTest::newRow("direct") << "/video" << true << 1;
    QTest::newRow("missing page") << "/missing" << false << 1;
    // A probe keeps to https on its own host, and to a few redirects.
    QTest::newRow("redirect to plain http") << "/to-http" << false << 1;
    QTest::newRow("redirect to a local file") << "/to-file" << false << 1;
    QTest::newRow("redirect to another host") << "/to-other-host" << false << 1;
    // The first request and five followed redirects make six; the next redirect is not followed
    // and the probe fails.
    QTest::newRow("endless redirects") << "/loop" << false << 6;
    // The "http:" in front is this table's own mark for the plain server and not part of an
    // address. No request may reach either server.
    QTest::newRow("plain http address") << "http:/video" << false << 0;
}

void tst_Network::probes()
{
    QFETCH(QString, start);
    QFETCH(bool, success);
    QFETCH(int, requests);
    LocalHttpServer server(true);
    LocalHttpServer plain;
    // A file that really exists, so the redirect to it fails because local files are refused and
    // not because there is nothing to open.
    QTemporaryFile local;
    QVERIFY(local.open());
    // This redirect gives a bare path and the next one a whole address on the same host; both
    // forms have to be followed.
    server.answer("/start", 302, "", "Location: /middle\r\n");
    server.answer("/middle", 301, "", "Location: " + server.url("/video").toLatin1() + "\r\n");
    server.answer("/video", 200, QByteArray(2000, 'v'));
    // Sends as many bytes as the good answer does, so the probe has to judge by the status and not
    // by data having arrived.
    server.answer("/missing", 404, QByteArray(2000, 'v'));
    server.answer("/to-http", 302, "", "Location: " + plain.url("/video").toLatin1() + "\r\n");
    server.answer("/to-file", 302, "",
                  "Location: " + QUrl::fromLocalFile(local.fileName()).toEncoded() + "\r\n");
    server.answer("/to-other-host", 302, "",
                  "Location: https://localhost:" + QByteArray::number(server.port()) + "/video\r\n");
    server.answer("/loop", 302, "", "Location: /loop\r\n");
    // The plain server would answer with success, so a probe that did go there would be caught
    // both by its result and by the request count.
    plain.answer("/video", 200, QByteArray(2000, 'v'));

    ProbeReceiver receiver;
    QSignalSpy reported(&receiver, &ProbeReceiver::sgReported);
    // Drops the five characters of the "http:" mark, so "http:/video" asks the plain server for
    // "/video".
    const QString address = start.startsWith("http:") ? plain.url(start.mid(5)) : server.url(start);
    NetworkLaunchManager::instance()->get(address, &receiver, SLOT(onFinished(bool)));
    QVERIFY(reported.wait(kSignalLimit));
    QTest::qWait(50);
    // Compares the whole list, so a probe that reported twice within the extra wait fails as well.
    QCOMPARE(receiver.answers, QList<bool>{success});
    QCOMPARE(server.requestedPaths.size(), requests);
    QCOMPARE(plain.requestedPaths.size(), 0);
}

void tst_Network::firstDataIsEnough()
{
    LocalHttpServer server(true);
    // This answer never finishes, so a success can come only from the first bytes and not from the
    // end of the reply.
    server.answerPartly("/long");
    ProbeReceiver receiver;
    QSignalSpy reported(&receiver, &ProbeReceiver::sgReported);
    NetworkLaunchManager::instance()->get(server.url("/long"), &receiver, SLOT(onFinished(bool)));
    QVERIFY(reported.wait(kSignalLimit));
    QTest::qWait(50);
    QCOMPARE(receiver.answers, QList<bool>{true});
}

void tst_Network::unansweredProbeTimesOut()
{
    LocalHttpServer server(true);
    ProbeReceiver receiver;
    QSignalSpy reported(&receiver, &ProbeReceiver::sgReported);
    // The instance is shared by all the probe tests, so the short limit would stay in force for
    // whatever ran afterwards.
    NetworkLaunchManager::instance()->setTimeout(200);
    NetworkLaunchManager::instance()->get(server.url("/silent"), &receiver, SLOT(onFinished(bool)));
    QVERIFY(reported.wait(kSignalLimit));
    // Set before the result is compared, so a wrong answer does not leave the short limit behind.
    NetworkLaunchManager::instance()->setTimeout(15000);
    QCOMPARE(receiver.answers, QList<bool>{false});
}

void tst_Network::videoAddresses_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("german") << "de"
                            << "name=Intro%20Film&lang=DE&type=PC&product=QUMVAT";
    // The Chinese codes are given in capitals and expected in small letters, whereas "de" is
    // expected in capitals.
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
    // Takes everything after the first question mark, so the rows fix the query, its order and the
    // space written as %20, but not the server or page in front.
    QCOMPARE(address.section(QLatin1Char('?'), 1), expected);
}

void tst_Network::openVideoUsesTheBrowser()
{
    UrlCatcher catcher;
    // Sends https addresses to the catcher, so no browser starts. The handler is taken out again
    // before the catcher goes out of scope, as Qt would otherwise keep pointing to it.
    QDesktopServices::setUrlHandler("https", &catcher, "onOpen");
    // openVideo is given no language, so the default locale has to be set before the call; German
    // gives the "DE" checked below.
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
    // The base has 37 characters, so 10202 letters bring the address to 10239, the longest
    // accepted; one more makes 10240, which is refused.
    QTest::newRow("longest kept") << base + QString(10239 - base.size(), 'a') << true;
    QTest::newRow("too long") << base + QString(10240 - base.size(), 'a') << false;
}

void tst_Network::updateFeedAddress()
{
    QFETCH(QString, stored);
    QFETCH(bool, used);
    PalvixSettings* settings = PalvixSettings::instance();
    // The empty row removes the key, so it tests a setting that is absent and not one that holds
    // an empty text.
    if (stored.isEmpty()) {
        settings->remove("UpdateServer");
    } else {
        settings->setValue("UpdateServer", stored);
    }
    // A refused setting is neither an error nor an empty address: the feed falls back to the one
    // built into the customization.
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
    // Kept as a copy of its own, because the shared customization is about to get another address
    // and needs this one back at the end.
    const QByteArray productFeed = customization->updateFeedAddress();
    customization->setUpdateFeedAddress(builtInFeed);
    const QString mainLog = loggerForFile(Customization::mainLogFileName())->filePath();
    // Counts the failure message in the main log, taking a file that cannot be opened as none. The
    // log may hold lines from earlier on, so only the difference between two counts is used.
    auto errorLines = [&] {
        QFile file(mainLog);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).count("initialization failure")
                   : 0;
    };
    const int before = errorLines();

    AutoUpdater updater;
    QCOMPARE(updater.initialize(), started);
    // An updater without a feed has to say so in the log exactly once, and one that starts must
    // not write the message.
    QCOMPARE(errorLines() - before, started ? 0 : 1);
    if (started) {
        // A quiet check of a feed nobody serves starts, fails silently and ends.
        QCOMPARE(updater.checkForUpdates(false), 0);
        // The check goes on after checkForUpdates returns, so the test waits for its end before
        // the updater is destroyed and the feed address is put back.
        QTRY_VERIFY_WITH_TIMEOUT(!duskletIsChecking(), kSignalLimit);
    }
    customization->setUpdateFeedAddress(QString::fromUtf8(productFeed));
}

// Classes with Q_OBJECT are defined in this source file and not in a header, so the moc output has
// to be included here, after their definitions.
QTEST_MAIN(tst_Network)
#include "tst_network.moc"
