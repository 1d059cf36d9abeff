#pragma once

#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

// Fetches a network printer's attribute page and reads from it which colour
// corrections the printer offers, each name flagged true for CMYK sources and
// false for RGB sources. Every request ends in exactly one sgDoneParsing,
// unless a newer request replaces it first.
class HTTPHandler : public QObject
{
    Q_OBJECT
public:
    explicit HTTPHandler(QObject* parent = nullptr);
    ~HTTPHandler() override;

    // Asks http://<printerAddress><path>; a request still running is abandoned.
    void requestPage(const QString& path, const QString& printerAddress);
    // Abandons the running request without a report; a late answer is ignored.
    void cancel() { abandonReply(); }
    // How long a request may take before it counts as failed.
    void setTimeout(int milliseconds);

    // The names of an attribute page (at most 1000, each at most 255 characters; longer ones are
    // left out); malformed is set when the page is no well-formed XML.
    static QMap<QString, bool> parseAttributePage(const QByteArray& page, bool* malformed);

signals:
    void sgDoneParsing(QMap<QString, bool> list, bool error);

private slots:
    void readBody();
    void parsePage();
    void replyError(QNetworkReply::NetworkError error);

private:
    bool takeBody(QNetworkReply* reply);
    void fail(const QString& text);
    void logError(const QString& text) const;
    void abandonReply();

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QTimer m_timeout;
};
