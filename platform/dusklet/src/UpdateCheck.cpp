/*
 * Runs one update check: it downloads the feed, follows permitted redirects itself, compares the
 * announced version with the program's and shows the outcome. start() is called once; from then on
 * the reply's signals and the timer drive the object. A timeout or an oversized body aborts the
 * reply, so these failures also arrive in onReplyFinished. A check that has ended goes through
 * finish(), which announces it and deletes the object.
 */
#include "UpdateCheck.h"

#include "os/NativeMessageBox.h"
#include "os/ShellOpener.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// A release feed is a few hundred bytes; anything far larger is not one.
constexpr qint64 maximumFeedBytes = 1024 * 1024;
constexpr int maximumRedirects = 5;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

UpdateCheck::UpdateCheck(QNetworkAccessManager* network, const QUrl& feed, bool interactive, int timeoutMs,
                         DialogClosedCallback dialogClosed)
    : m_network(network), m_feed(feed), m_interactive(interactive), m_dialogClosed(dialogClosed)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, &UpdateCheck::onTimeout);
}

void UpdateCheck::start()
{
    fetch(m_feed);
}

// Serves the first request and each redirect. The timer starts anew for each one and is not
// extended by arriving data, so with 10 s and five redirects a check can wait up to 60 s.
void UpdateCheck::fetch(const QUrl& url)
{
    QNetworkRequest request(url);
    // Redirects are checked here, so none can lead off https or off the host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QCoreApplication::applicationName() +
                                                            QLatin1Char('/') +
                                                            QStringLiteral(DUSKLET_PROGRAM_VERSION));
    // Drops the body of a redirect reply, which would otherwise stand in front of the feed.
    m_body.clear();
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateCheck::onReplyData);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateCheck::onReplyFinished);
    m_timeout.start();
}

void UpdateCheck::onReplyData()
{
    m_body += m_reply->readAll();
    // Tested while data arrives, so a huge reply is cut off early. Exactly 1048576 bytes still
    // pass; one more aborts, and the reply then finishes with an error.
    if (m_body.size() > maximumFeedBytes) {
        m_reply->abort();
    }
}

void UpdateCheck::onReplyFinished()
{
    m_timeout.stop();
    // followRedirect may put a new reply into m_reply, so this one is held locally. It is the
    // sender of the current signal and may only be deleted later.
    QNetworkReply* reply = m_reply;
    reply->deleteLater();
    // Takes what arrived since the last readyRead, hence the second size test.
    m_body += reply->readAll();
    if (reply->error() != QNetworkReply::NoError || m_body.size() > maximumFeedBytes) {
        endUnreachable();
        return;
    }
    // Must come before the status test, which would refuse a redirect for not being 200.
    if (followRedirect(reply)) {
        return;
    }
    // A reply without any HTTP status, as a network answering from memory may give, is accepted.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200) {
        endUnreachable();
        return;
    }
    evaluate(m_body);
    finish();
}

// True when the reply was a redirect that is being followed. A redirect that
// may not be followed ends the check as unreachable.
bool UpdateCheck::followRedirect(QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!isRedirect(status)) {
        return false;
    }
    // A relative target is resolved against the address just read: new.xml from /a/feed.xml gives
    // /a/new.xml.
    const QUrl target =
        reply->url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    // The count goes up first, so five redirects are followed and the sixth is refused. The host
    // is compared with the original feed's, not the previous hop's.
    const bool allowed = ++m_redirects <= maximumRedirects && target.scheme() == QLatin1String("https") &&
                         target.host().compare(m_feed.host(), Qt::CaseInsensitive) == 0;
    if (allowed) {
        fetch(target);
        return true;
    }
    endUnreachable();
    // Also true after a refusal: the check has ended, and the caller must not evaluate the body or
    // finish a second time.
    return true;
}

void UpdateCheck::onTimeout()
{
    if (m_reply) {
        m_reply->abort();
    }
}

void UpdateCheck::evaluate(const QByteArray& xml)
{
    ReleaseFeed release;
    if (!ReleaseFeed::parse(xml, &release)) {
        // Only reports, because onReplyFinished calls finish() after this method; endUnreachable()
        // would finish twice.
        report(unreachableText());
        return;
    }
    // An equal or older release counts as up to date.
    if (release.version.compare(VersionNumber::parse(QStringLiteral(DUSKLET_PROGRAM_VERSION))) > 0) {
        offer(release);
    } else {
        report(tr("You are using the latest version."));
    }
}

void UpdateCheck::offer(const ReleaseFeed& release)
{
    const QMessageBox::StandardButton answer =
        ask(tr("A newer version is available.\n\n%1\n\nOpen the download page in your browser?")
                .arg(release.notes),
            QMessageBox::Open | QMessageBox::Close, QMessageBox::Open);
    if (answer == QMessageBox::Open) {
        os::ShellOpener::openUrl(release.url);
    }
}

// Only a check the user asked for reports anything but a newer release.
void UpdateCheck::report(const QString& text)
{
    // Returning before ask() also means that a silent outcome does not call the host's callback.
    if (!m_interactive) {
        return;
    }
    ask(text, QMessageBox::Ok, QMessageBox::NoButton);
}

// The release notes come from the feed, so the box shows its text as plain
// text; the host hears when the box has closed.
QMessageBox::StandardButton UpdateCheck::ask(const QString& text, QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    os::MessageBoxRequest box{QMessageBox::Information, QCoreApplication::applicationName(), text, buttons,
                              defaultButton};
    box.textFormat = Qt::PlainText;
    const QMessageBox::StandardButton answer = os::NativeMessageBox::ask(box);
    // The host hears of the closing before offer() opens the browser and before sgFinished is
    // emitted.
    if (m_dialogClosed.function) {
        m_dialogClosed.function(m_dialogClosed.context);
    }
    return answer;
}

QString UpdateCheck::unreachableText()
{
    return tr("The update server could not be reached.");
}

void UpdateCheck::endUnreachable()
{
    report(unreachableText());
    finish();
}

// Must run once per check. Deletion waits for the event loop, because callers further up the stack
// are still inside this object.
void UpdateCheck::finish()
{
    emit sgFinished();
    deleteLater();
}
