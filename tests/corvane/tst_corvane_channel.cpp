// The plug-in channel against a peer that misbehaves: frames that arrive in pieces, a peer that
// stops reading or goes, frames that are no message, and answer codes that are no whole number.
#include "CoderBytes.h"
#include "CorvaneDevice.h"
#include "src/PluginChannel.h"
#include "support/PatientWait.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace corvane;

namespace {

QByteArray framed(const QByteArray& payload)
{
    QByteArray frame(4, '\0');
    for (int i = 0; i < 4; ++i)
        frame[i] = char((uint32_t(payload.size()) >> (8 * i)) & 0xff);
    return frame + payload;
}

// A message of the given type whose "blob" holds size bytes.
QByteArray messageFrame(const char* type, int size = 0)
{
    KcDictionaryRef message = KcDictionaryCreate();
    KcStringRef text = KcStringCreateWithCString(type, 0);
    KcDictionarySetObjectForKey(message, text, KcConstStringCreateWithCString("type"));
    const QByteArray bytes(size, 'x');
    KcDataRef blob = KcDataCreate(bytes.constData(), size_t(bytes.size()));
    KcDictionarySetObjectForKey(message, blob, KcConstStringCreateWithCString("blob"));
    const QByteArray frame = framed(encoded(message));
    for (KcTypeRef object : {KcTypeRef(message), KcTypeRef(text), KcTypeRef(blob)})
        KcRelease(object);
    return frame;
}

void writeAll(int fd, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            return;
        written += n;
    }
}

// A helper thread's wait before its last resort: until the flag is set or a patient while has passed,
// which is spent in full only when the code under test blocks.
void sleepUntilSet(const std::atomic<bool>& flag)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatientWaitMs);
    while (!flag && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// The two ends of a socket pair: the channel's and the test's, which plays the peer.
struct Pair
{
    Pair()
    {
        int fds[2];
        QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0);
        channel = std::make_unique<PluginChannel>(fds[0]);
        peer = fds[1];
    }
    ~Pair()
    {
        channel.reset();
        if (peer >= 0)
            ::close(peer);
    }
    std::unique_ptr<PluginChannel> channel;
    int peer = -1;
};

} // namespace

class TestCorvaneChannel : public QObject
{
    Q_OBJECT

private slots:
    void partialFrameLeavesTheLoopRunning();
    void stalledPeerNeverBlocksTheSender();
    void framesSentBeforeTheCloseArrive_data();
    void framesSentBeforeTheCloseArrive();
    void peerThatWentEndsTheChannel_data();
    void peerThatWentEndsTheChannel();
    void framesThatAreNoMessageEndTheChannel_data();
    void framesThatAreNoMessageEndTheChannel();
    void responseCodesThatAreNoWholeNumberFail_data();
    void responseCodesThatAreNoWholeNumberFail();
};

// Half a frame arrives; the rest is sent by a timer of the same event loop, which runs only if
// reading the first half did not wait. Should it wait, a helper thread sends the rest after a while,
// and the message then arrives before the timer ran.
void TestCorvaneChannel::partialFrameLeavesTheLoopRunning()
{
    Pair pair;
    const QByteArray frame = messageFrame("post", 1000);
    const QByteArray first = frame.left(frame.size() / 2);
    const QByteArray rest = frame.mid(first.size());
    auto restSent = std::make_shared<std::atomic<bool>>(false);
    bool timerRan = false;
    bool timerRanFirst = false;
    int messages = 0;
    pair.channel->startReading([&](Ref<__KcDictionary>) {
        ++messages;
        timerRanFirst = timerRan;
    });
    writeAll(pair.peer, first);
    const int peer = pair.peer;
    QTimer::singleShot(50, this, [&, peer, restSent] {
        timerRan = true;
        if (!restSent->exchange(true))
            writeAll(peer, rest);
    });
    std::thread watchdog([peer, rest, restSent] {
        sleepUntilSet(*restSent);
        if (!restSent->exchange(true))
            writeAll(peer, rest);
    });
    QTRY_COMPARE_WITH_TIMEOUT(messages, 1, 2 * kPatientWaitMs);
    watchdog.join();
    QVERIFY(timerRanFirst);
    QVERIFY(pair.channel->isOpen());
}

// The peer reads nothing: sending returns at once, and once the backlog passes its limit the
// channel ends. Should a send wait, a helper thread drains the peer after a while.
void TestCorvaneChannel::stalledPeerNeverBlocksTheSender()
{
    Pair pair;
    QSignalSpy ended(pair.channel.get(), &PluginChannel::ended);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto drained = std::make_shared<std::atomic<bool>>(false);
    const int peer = pair.peer;
    std::thread watchdog([peer, finished, drained] {
        sleepUntilSet(*finished);
        if (*finished)
            return;
        *drained = true;
        char chunk[65536];
        while (!*finished && ::recv(peer, chunk, sizeof chunk, MSG_DONTWAIT) != 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    });
    KcDictionaryRef message = KcDictionaryCreate();
    const QByteArray bytes(1 << 20, 'x');
    KcDataRef blob = KcDataCreate(bytes.constData(), size_t(bytes.size()));
    KcDictionarySetObjectForKey(message, blob, KcConstStringCreateWithCString("blob"));
    int accepted = 0;
    while (accepted < 100 && pair.channel->send(*message))
        ++accepted;
    *finished = true;
    watchdog.join();
    KcRelease(blob);
    KcRelease(message);
    QVERIFY(!*drained);
    QVERIFY(accepted < 100);
    QVERIFY(!pair.channel->isOpen());
    QTRY_COMPARE(ended.size(), 1);
}

void TestCorvaneChannel::framesSentBeforeTheCloseArrive_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("blocking");
    for (int frames = 1; frames <= 3; ++frames) {
        QTest::addRow("%d, blocking", frames) << frames << true;
        QTest::addRow("%d, event loop", frames) << frames << false;
    }
}

// The peer sends its last frames and closes at once, so they arrive together with the close:
// every one of them is handed out, then the channel ends.
void TestCorvaneChannel::framesSentBeforeTheCloseArrive()
{
    QFETCH(int, frames);
    QFETCH(bool, blocking);
    Pair pair;
    QSignalSpy ended(pair.channel.get(), &PluginChannel::ended);
    QByteArray bytes;
    for (int i = 0; i < frames; ++i)
        bytes += messageFrame("post", 100 * i);
    writeAll(pair.peer, bytes);
    ::close(pair.peer);
    pair.peer = -1;
    int messages = 0;
    if (blocking) {
        while (pair.channel->receive())
            ++messages;
    } else {
        pair.channel->startReading([&](Ref<__KcDictionary>) { ++messages; });
        QTRY_VERIFY(!pair.channel->isOpen());
    }
    QCOMPARE(messages, frames);
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(!pair.channel->isOpen());
}

void TestCorvaneChannel::peerThatWentEndsTheChannel_data()
{
    QTest::addColumn<QString>("use");
    QTest::newRow("receiving") << QStringLiteral("receive");
    QTest::newRow("sending") << QStringLiteral("send");
    QTest::newRow("sending while reading") << QStringLiteral("send, reading");
}

// However the channel finds that its peer has gone, its owner hears of it once.
void TestCorvaneChannel::peerThatWentEndsTheChannel()
{
    QFETCH(QString, use);
    Pair pair;
    QSignalSpy ended(pair.channel.get(), &PluginChannel::ended);
    ::close(pair.peer);
    pair.peer = -1;
    if (use.endsWith(QLatin1String("reading")))
        pair.channel->startReading([](Ref<__KcDictionary>) {});
    if (use == QLatin1String("receive")) {
        QVERIFY(!pair.channel->receive());
    } else {
        KcDictionaryRef message = KcDictionaryCreate();
        pair.channel->send(*message);
        KcRelease(message);
    }
    QVERIFY(!pair.channel->isOpen());
    QTRY_COMPARE(ended.size(), 1);
}

void TestCorvaneChannel::framesThatAreNoMessageEndTheChannel_data()
{
    QTest::addColumn<QByteArray>("frame");
    QByteArray bools("a\x00\x10\x00\x00", 5);
    for (int i = 0; i < 4096; ++i)
        bools += QByteArray("b\x01", 2);
    QTest::newRow("array of booleans") << framed(bools);
    QTest::newRow("string root") << framed(QByteArray("s\x01\0\0\0x", 6));
    QTest::newRow("dictionary cut short") << framed(QByteArray("m\x02\0\0\0s\x01\0\0\0k", 11));
    QTest::newRow("beyond the frame limit") << QByteArray("\x01\x00\x00\x01m", 5);
}

void TestCorvaneChannel::framesThatAreNoMessageEndTheChannel()
{
    QFETCH(QByteArray, frame);
    Pair pair;
    QSignalSpy ended(pair.channel.get(), &PluginChannel::ended);
    int messages = 0;
    pair.channel->startReading([&](Ref<__KcDictionary>) { ++messages; });
    writeAll(pair.peer, messageFrame("post") + frame + messageFrame("post"));
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(messages, 1);
    QVERIFY(!pair.channel->isOpen());
}

void TestCorvaneChannel::responseCodesThatAreNoWholeNumberFail_data()
{
    QTest::addColumn<double>("code");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole") << 7.0 << 7;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("nan") << std::nan("") << int(kKcDeviceErrorInternal);
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << int(kKcDeviceErrorInternal);
    QTest::newRow("beyond int64") << 1e300 << int(kKcDeviceErrorInternal);
    QTest::newRow("beyond int") << 4294967296.0 << int(kKcDeviceErrorInternal);
    QTest::newRow("fraction") << 0.5 << int(kKcDeviceErrorInternal);
}

// A response frame's code as a plug-in may send it, read by the host.
void TestCorvaneChannel::responseCodesThatAreNoWholeNumberFail()
{
    QFETCH(double, code);
    QFETCH(int, expected);
    KcDictionaryRef message = KcDictionaryCreate();
    KcNumberRef number = KcNumberCreateWithDouble(code);
    KcDictionarySetObjectForKey(message, number, KcConstStringCreateWithCString("code"));
    KcTypeRef frame = decoded(encoded(message));
    QVERIFY(frame);
    Ref<__KcDeviceCommandResponse> response = channel::decodeResponse(*static_cast<KcDictionaryRef>(frame));
    QCOMPARE(KcDeviceCommandResponseGetCode(response.get()), expected);
    for (KcTypeRef object : {KcTypeRef(message), KcTypeRef(number), frame})
        KcRelease(object);
}

QTEST_GUILESS_MAIN(TestCorvaneChannel)
#include "tst_corvane_channel.moc"
