/*
 * Tests the Dusklet update check through its public calls, with an in-memory network and a
 * recording message box answerer. init() makes both afresh and initialises the library; a test
 * then files answers for the feed address, starts a check and waits for it to end. The outcome is
 * read from the addresses requested, the boxes recorded and the count of dialog-closed calls.
 * cleanup() waits for a running check before it deletes the two helpers.
 */
#include "Dusklet.h"
#include "DuskletTesting.h"
#include "MemoryNetwork.h"

#include "os/RecordingMessageBoxAnswerer.h"

#include <QDesktopServices>
#include <QtTest>

namespace {

const QUrl feedUrl("https://updates.example.com/feed.xml");
const char* const latestText = "You are using the latest version.";
const char* const unreachableText = "The update server could not be reached.";

// Builds a feed with a single release. The values are pasted in unescaped, so a caller with markup
// or quotes in the notes must escape them first.
QByteArray feed(const QByteArray& version, const QByteArray& url = "https://example.com/download",
                const QByteArray& notes = "Faster profiles.")
{
    return "<feed><release version=\"" + version + "\" url=\"" + url + "\" notes=\"" + notes + "\"/></feed>";
}

// Adds step to the last part only, with no carry: 1.4.9 and a step of 1 give 1.4.10, which is
// newer as numbers though not as text.
QByteArray programVersionPlus(int step)
{
    QStringList parts = QString(PROGRAM_VERSION).split('.');
    parts.last() = QString::number(parts.last().toInt() + step);
    return parts.join('.').toUtf8();
}

DuskletSettings settingsFor(const char* address)
{
    // The braces zero every field, so a test that needs the callback must set it and its context.
    // The address is passed as a pointer into the caller's bytes, which must stay alive while the
    // record is used.
    DuskletSettings settings{};
    settings.size = sizeof(DuskletSettings);
    settings.feedAddress = address;
    return settings;
}

int dialogsClosed = 0;
void countDialogClosed(void* context)
{
    ++*static_cast<int*>(context);
}

class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    // Has to be a slot, because QDesktopServices calls its handler by method name.
    void handle(const QUrl& url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

} // namespace

class TestDusklet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initializeChecksTheRecord_data();
    void initializeChecksTheRecord();
    void checkNeedsInitialisationAndRunsOneAtATime();
    void outcomeShowsInOwnDialogs_data();
    void outcomeShowsInOwnDialogs();
    void redirectsStayOnHttpsAndTheFeedHost_data();
    void redirectsStayOnHttpsAndTheFeedHost();
    void newerReleaseOpensOnlyTheAnnouncedLink();
    void silentServerTimesOut();

private:
    bool runCheck(int interactive);

    MemoryNetwork* m_network = nullptr;
    os::RecordingMessageBoxAnswerer* m_answerer = nullptr;
    QByteArray m_address = feedUrl.toString().toUtf8();
};

void TestDusklet::initTestCase()
{
    QCoreApplication::setApplicationName("TestApp");
}

void TestDusklet::init()
{
    m_network = new MemoryNetwork;
    m_answerer = new os::RecordingMessageBoxAnswerer;
    duskletSetNetworkAccessManager(m_network);
    // Longer than the five seconds runCheck() waits, so a check that gets stuck fails the test
    // instead of passing as a timeout.
    duskletSetTimeoutMs(10000);
    DuskletSettings settings = settingsFor(m_address.constData());
    settings.dialogClosed = countDialogClosed;
    settings.context = &dialogsClosed;
    dialogsClosed = 0;
    QCOMPARE(DuskletInitialize(&settings), 0);
}

void TestDusklet::cleanup()
{
    QTRY_VERIFY(!duskletIsChecking());
    // The library lets go of the network before the object is deleted.
    duskletSetNetworkAccessManager(nullptr);
    delete m_answerer;
    delete m_network;
}

// False means either that the check was refused or that it was still running after five seconds.
// The wait runs the event loop, without which no reply would be delivered.
bool TestDusklet::runCheck(int interactive)
{
    if (DuskletCheckForUpdates(interactive) != 0) {
        return false;
    }
    return QTest::qWaitFor([] { return !duskletIsChecking(); }, 5000);
}

void TestDusklet::initializeChecksTheRecord_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<int>("sizeChange");
    QTest::addColumn<int>("result");
    QTest::newRow("https feed") << QByteArray("https://updates.example.com/feed.xml") << 0 << 0;
    QTest::newRow("plain http refused") << QByteArray("http://updates.example.com/feed.xml") << 0 << 1;
    QTest::newRow("empty address") << QByteArray("") << 0 << 1;
    QTest::newRow("not an address") << QByteArray("updates.example.com") << 0 << 1;
    QTest::newRow("file address") << QByteArray("file:///etc/passwd") << 0 << 1;
    // The column holds a difference, so the size sent is 36 whatever the real one is. For a
    // 48-byte record the unsigned subtraction wraps, the cast gives -12, and 48 - 12 is 36. A
    // wrong size gives 2, a refused address 1.
    QTest::newRow("36-byte record of another system")
        << QByteArray("https://updates.example.com/feed.xml") << int(36 - sizeof(DuskletSettings)) << 2;
}

void TestDusklet::initializeChecksTheRecord()
{
    QFETCH(QByteArray, address);
    QFETCH(int, sizeChange);
    QFETCH(int, result);
    DuskletSettings settings = settingsFor(address.constData());
    settings.size += sizeChange;
    // init() has already initialised the library, so a refused record must also undo that earlier
    // success.
    QCOMPARE(DuskletInitialize(&settings), result);
    // A refused record leaves the library unable to check.
    QCOMPARE(DuskletCheckForUpdates(1) == 0, result == 0);
}

void TestDusklet::checkNeedsInitialisationAndRunsOneAtATime()
{
    QCOMPARE(DuskletInitialize(nullptr), 2);
    QCOMPARE(DuskletCheckForUpdates(1), -1);
    QVERIFY(m_network->requested().isEmpty());

    DuskletSettings settings = settingsFor(m_address.constData());
    QCOMPARE(DuskletInitialize(&settings), 0);
    m_network->answer(feedUrl, {200, feed("0.0.1"), {}, QNetworkReply::NoError, false});
    QCOMPARE(DuskletCheckForUpdates(0), 0);
    // Nothing has run the event loop since the first call, so that check is still waiting for its
    // reply and the second must be refused.
    QCOMPARE(DuskletCheckForUpdates(0), -1);
    QTRY_VERIFY(!duskletIsChecking());
    // One entry shows that the refused call sent no request of its own.
    QCOMPARE(m_network->requested(), QList<QUrl>{feedUrl});
}

void TestDusklet::outcomeShowsInOwnDialogs_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("interactive");
    QTest::addColumn<QString>("shown");
    // An empty text stands for no box at all.
    const QString none;
    QTest::newRow("same version, asked") << 200 << feed(PROGRAM_VERSION) << 1 << latestText;
    // A missing part counts as zero, so 1.4 and 1.4.0 are the same version.
    QTest::newRow("same version with zero part") << 200 << feed(PROGRAM_VERSION ".0") << 1 << latestText;
    QTest::newRow("older, at start-up") << 200 << feed("0.9.9") << 0 << none;
    QTest::newRow("newer, at start-up") << 200 << feed(programVersionPlus(1)) << 0 << "Faster profiles.";
    // The literals join up, so a program version of 1.4 would be announced as 01.4.00 and must
    // still count as equal.
    QTest::newRow("leading zeros are numbers") << 200 << feed("0" PROGRAM_VERSION ".00") << 1 << latestText;
    QTest::newRow("server error, asked") << 500 << QByteArray("oops") << 1 << unreachableText;
    // The same failure as the row above, but a check the user did not ask for stays quiet about
    // it.
    QTest::newRow("server error, at start-up") << 500 << QByteArray("oops") << 0 << none;
    QTest::newRow("not xml") << 200 << QByteArray("<html>") << 1 << unreachableText;
    QTest::newRow("version not numeric") << 200 << feed("2.0-beta") << 1 << unreachableText;
    QTest::newRow("link not https") << 200 << feed("99.0", "http://example.com/setup") << 1
                                    << unreachableText;
    // Cuts off exactly the closing feed tag, 7 characters, leaving a complete newer release inside
    // an unfinished document.
    QTest::newRow("unclosed feed") << 200 << feed("99.0").chopped(7) << 1 << unreachableText;
    // The padding is white space before an otherwise good feed, so the size is what gets it
    // refused.
    QTest::newRow("oversized feed") << 200 << QByteArray(2 * 1024 * 1024, ' ') + feed("99.0") << 1
                                    << unreachableText;
}

void TestDusklet::outcomeShowsInOwnDialogs()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, interactive);
    QFETCH(QString, shown);
    m_network->answer(feedUrl, {status, body, {}, QNetworkReply::NoError, false});
    // Planned before the check starts, because a box is answered while runCheck() is still
    // waiting.
    m_answerer->planAnswer(QMessageBox::Close);
    QVERIFY(runCheck(interactive));

    const QList<os::MessageBoxRequest> boxes = m_answerer->requests();
    if (shown.isEmpty()) {
        QVERIFY(boxes.isEmpty());
        QCOMPARE(dialogsClosed, 0);
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.contains(shown), qPrintable(boxes[0].text));
    QCOMPARE(boxes[0].caption, QString("TestApp"));
    // Notes come from the feed, so the box must show them as plain text and not render markup in
    // them.
    QCOMPARE(boxes[0].textFormat, Qt::PlainText);
    QCOMPARE(dialogsClosed, 1);
}

void TestDusklet::redirectsStayOnHttpsAndTheFeedHost_data()
{
    QTest::addColumn<QUrl>("target");
    QTest::addColumn<bool>("followed");
    QTest::newRow("same host, https") << QUrl("https://updates.example.com/v2/feed.xml") << true;
    QTest::newRow("relative") << QUrl("/v2/feed.xml") << true;
    QTest::newRow("plain http") << QUrl("http://updates.example.com/v2/feed.xml") << false;
    QTest::newRow("other host") << QUrl("https://evil.example.net/feed.xml") << false;
}

void TestDusklet::redirectsStayOnHttpsAndTheFeedHost()
{
    QFETCH(QUrl, target);
    QFETCH(bool, followed);
    const QUrl resolved = feedUrl.resolved(target);
    m_network->answer(feedUrl, {302, {}, target, QNetworkReply::NoError, false});
    // The target has a good answer even in the rows where it must not be followed. A wrongly
    // followed redirect would therefore show the latest-version text and a second request.
    m_network->answer(resolved, {200, feed(PROGRAM_VERSION), {}, QNetworkReply::NoError, false});
    QVERIFY(runCheck(1));

    QCOMPARE(m_network->requested().size(), followed ? 2 : 1);
    QCOMPARE(m_answerer->requests().size(), 1);
    QCOMPARE(m_answerer->requests()[0].text, QString(followed ? latestText : unreachableText));
}

void TestDusklet::newerReleaseOpensOnlyTheAnnouncedLink()
{
    UrlRecorder browser;
    QDesktopServices::setUrlHandler("https", &browser, "handle");
    // Escaped when put into the feed, so that the XML parser gives back this exact text; the box
    // must then show the tag as written, and its link must never be opened.
    const QByteArray notes = "<a href='https://elsewhere.example'>Click</a>";
    m_network->answer(feedUrl,
                      {200,
                       feed("99.0", "https://example.com/download", QString(notes).toHtmlEscaped().toUtf8()),
                       {},
                       QNetworkReply::NoError,
                       false});

    // First round: closing the box must open nothing. The second round answers Open, and only the
    // release's own link may reach the handler.
    m_answerer->planAnswer(QMessageBox::Close);
    QVERIFY(runCheck(0));
    QVERIFY(browser.urls.isEmpty());

    m_answerer->planAnswer(QMessageBox::Open);
    QVERIFY(runCheck(0));
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(browser.urls, QList<QUrl>{QUrl("https://example.com/download")});
    // Index 1 is the box of the second check, the one answered with Open.
    QVERIFY(m_answerer->requests()[1].text.contains(QString(notes)));
    QCOMPARE(m_answerer->requests()[1].buttons, QMessageBox::Open | QMessageBox::Close);
    // Only the feed was fetched: nothing is downloaded.
    QCOMPARE(m_network->requested(), (QList<QUrl>{feedUrl, feedUrl}));
}

void TestDusklet::silentServerTimesOut()
{
    // Replaces the ten seconds set by init() and ends well inside the wait in runCheck(). The next
    // init() puts the longer limit back.
    duskletSetTimeoutMs(50);
    MemoryAnswer silent;
    // The reply never delivers by itself, so the check can only end through the library's own time
    // limit.
    silent.hang = true;
    m_network->answer(feedUrl, silent);
    QVERIFY(runCheck(1));
    QCOMPARE(m_answerer->requests().size(), 1);
    QCOMPARE(m_answerer->requests()[0].text, QString(unreachableText));
}

QTEST_MAIN(TestDusklet)
#include "tst_dusklet.moc"
