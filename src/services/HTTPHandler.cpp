#include "services/HTTPHandler.h"

#include "logging/Logger.h"
#include "os/NativeMessageBox.h"
#include "services/Customization.h"
#include "services/Utilities.h"

#include <QDebug>
#include <QNetworkReply>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

const int kDefaultTimeoutMs = 10000;
// An attribute page lists a few corrections in a few kilobytes; a printer (or anything answering
// in its place) that sends more is not read further, so no answer can take the program's memory.
constexpr qint64 kMaxPageBytes = 1024 * 1024;
constexpr int kMaxNames = 1000;
constexpr int kMaxNameLength = 255;

// An address is a host with an optional port and nothing else, so that text
// from the printer list cannot change the path or add credentials.
bool isPlainHostAddress(const QString& address)
{
    const QUrl url(QStringLiteral("http://") + address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && url.path().isEmpty() && !url.hasQuery() &&
           !url.hasFragment() && url.userInfo().isEmpty();
}

// The request goes to the checked host (and port) with the path and query set as parts, so no text
// of either can change where it goes.
QUrl pageUrl(const QString& address, const QString& pathAndQuery)
{
    const QUrl host(QStringLiteral("http://") + address, QUrl::StrictMode);
    const int query = pathAndQuery.indexOf(QLatin1Char('?'));
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host.host());
    url.setPort(host.port());
    url.setPath(pathAndQuery.left(query));
    if (query >= 0)
        url.setQuery(pathAndQuery.mid(query + 1));
    return url;
}

// A name longer than a printer keeps is no correction's name, and a list past the limit is not
// grown further: the names after it are dropped.
void addName(QMap<QString, bool>& list, const QString& name, bool cmyk)
{
    if (name.size() > kMaxNameLength || (list.size() >= kMaxNames && !list.contains(name))) {
        return;
    }
    list.insert(name, cmyk);
}

} // namespace

HTTPHandler::HTTPHandler(QObject* parent) : QObject(parent)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kDefaultTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (m_reply) {
            m_reply->abort();
        }
    });
}

HTTPHandler::~HTTPHandler()
{
    abandonReply();
}

void HTTPHandler::setTimeout(int milliseconds)
{
    m_timeout.setInterval(milliseconds);
}

void HTTPHandler::requestPage(const QString& path, const QString& printerAddress)
{
    if (printerAddress.isEmpty()) {
        os::NativeMessageBox::information(Utilities::boxParent(), QString(), tr("No IP address found for the printer!"));
        return;
    }
    abandonReply();
    if (!isPlainHostAddress(printerAddress)) {
        fail(QStringLiteral("Network Error: invalid printer address \"%1\"").arg(printerAddress));
        return;
    }
    QNetworkRequest request(pageUrl(printerAddress, path));
    // Asked for as it is: a compressed answer would be unpacked before any limit could see it.
    request.setRawHeader("Accept-Encoding", "identity");
    m_body.clear();
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &HTTPHandler::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &HTTPHandler::parsePage);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &HTTPHandler::replyError);
    m_timeout.start();
}

void HTTPHandler::abandonReply()
{
    m_timeout.stop();
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

// A failed transfer is reported once, here; its finished signal then finds
// no pending reply.
void HTTPHandler::replyError(QNetworkReply::NetworkError error)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_reply) {
        return;
    }
    const QString text = reply->errorString();
    abandonReply();
    fail(QStringLiteral("Network Error: %1 %2").arg(int(error)).arg(text));
}

// The body is taken as it comes, so that one that grows past the limit is dropped before it is whole.
bool HTTPHandler::takeBody(QNetworkReply* reply)
{
    m_body += reply->read(kMaxPageBytes + 1 - m_body.size());
    if (m_body.size() <= kMaxPageBytes) {
        return true;
    }
    m_body.clear();
    abandonReply();
    fail(QStringLiteral("Network Error: the printer attribute page is larger than %1 bytes")
             .arg(kMaxPageBytes));
    return false;
}

void HTTPHandler::readBody()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply && reply == m_reply) {
        takeBody(reply);
    }
}

void HTTPHandler::parsePage()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_reply || !takeBody(reply)) {
        return;
    }
    m_timeout.stop();
    m_reply = nullptr;
    reply->deleteLater();
    bool malformed = false;
    const QMap<QString, bool> list = parseAttributePage(m_body, &malformed);
    m_body.clear();
    if (malformed) {
        fail(QStringLiteral("Network Error: the printer attribute page is malformed"));
        return;
    }
    emit sgDoneParsing(list, false);
}

QMap<QString, bool> HTTPHandler::parseAttributePage(const QByteArray& page, bool* malformed)
{
    QMap<QString, bool> list;
    bool cmykSection = false;
    QXmlStreamReader reader(page);
    while (!reader.atEnd()) {
        reader.readNext();
        // Only the order of the group names counts, not their nesting: an end tag names its group too.
        if (!reader.isStartElement() && !reader.isEndElement()) {
            continue;
        }
        const QStringRef name = reader.name();
        if (name == QLatin1String("undefined-source-rgb-text-supported")) {
            cmykSection = false;
        } else if (name == QLatin1String("undefined-source-cmyk-text-supported")) {
            cmykSection = true;
        } else if (name == QLatin1String("value") && reader.isStartElement()) {
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                if (attribute.value().contains(QLatin1String("name"))) {
                    addName(list, reader.readElementText(), cmykSection);
                    break;
                }
            }
        }
    }
    if (malformed) {
        *malformed = reader.hasError();
    }
    return list;
}

// Every failure ends the request the same way: logged, and reported to the
// listener as an empty list.
void HTTPHandler::fail(const QString& text)
{
    logError(text);
    emit sgDoneParsing({}, true);
}

void HTTPHandler::logError(const QString& text) const
{
    loggerForFile(Customization::displayLogFileName())->info(text);
    qDebug().noquote() << text;
}
