#pragma once

#include "ReleaseFeed.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// What a check tells the program when one of its dialogs closes.
struct DialogClosedCallback
{
    void (*function)(void* context) = nullptr;
    void* context = nullptr;
};

// One run of the update check: fetches the feed (following redirects only to
// https on the feed's own host), compares its release with the program's
// version and shows the outcome. Deletes itself when done.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    UpdateCheck(QNetworkAccessManager* network, const QUrl& feed, bool interactive, int timeoutMs,
                DialogClosedCallback dialogClosed);

    void start();

signals:
    void sgFinished();

private slots:
    void onReplyData();
    void onReplyFinished();
    void onTimeout();

private:
    void fetch(const QUrl& url);
    bool followRedirect(QNetworkReply* reply);
    void evaluate(const QByteArray& xml);
    void offer(const ReleaseFeed& release);
    void report(const QString& text);
    QMessageBox::StandardButton ask(const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton);
    static QString unreachableText();
    void endUnreachable();
    void finish();

    QNetworkAccessManager* m_network;
    QUrl m_feed;
    bool m_interactive;
    DialogClosedCallback m_dialogClosed;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeout;
    QByteArray m_body;
    int m_redirects = 0;
};
