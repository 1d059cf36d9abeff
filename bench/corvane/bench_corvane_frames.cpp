// Decode time of a frame's dictionary by its number of keys, the peak memory of decoding the
// largest frames the channel takes, and what the process keeps after many frames of new keys.
#include "CorvaneDevice.h"
#include "src/PluginChannel.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

void appendU32(QByteArray& bytes, quint32 value)
{
    bytes.append(reinterpret_cast<const char*>(&value), 4);
}

// A dictionary of count distinct keys, each holding true; the key prefix makes each frame's keys new.
QByteArray dictionaryOfBooleans(int count, const QByteArray& prefix)
{
    QByteArray bytes("m", 1);
    appendU32(bytes, quint32(count));
    for (int i = 0; i < count; ++i) {
        const QByteArray key = prefix + QByteArray::number(i, 36);
        bytes += 's';
        appendU32(bytes, quint32(key.size()));
        bytes += key;
        bytes += QByteArray("b\x01", 2);
    }
    return bytes;
}

KcTypeRef decode(const QByteArray& bytes)
{
    KcDataRef data = KcDataCreate(bytes.constData(), size_t(bytes.size()));
    KcTypeRef root = KcCoderCopyDecodedObjectFromData(data);
    KcRelease(data);
    return root;
}

long residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4096 / (1 << 20) : -1;
}

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A frame whose root is an array of booleans, the channel's whole limit of them, read by a channel.
void arrayFrameThroughTheChannel()
{
    const quint32 count = ((16u << 20) - 5) / 2;
    QByteArray frame;
    appendU32(frame, 5 + count * 2);
    frame += 'a';
    appendU32(frame, count);
    for (quint32 i = 0; i < count; ++i)
        frame += QByteArray("b\x01", 2);
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        return;
    std::thread writer([&frame, fds] {
        qint64 written = 0;
        while (written < frame.size()) {
            const ssize_t n =
                ::send(fds[1], frame.constData() + written, size_t(frame.size() - written), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            written += n;
        }
        ::close(fds[1]);
    });
    const long peakBefore = peakMegabytes();
    corvane::PluginChannel channel(fds[0]);
    const bool refused = !channel.receive();
    writer.join();
    std::printf("16 MiB frame, an array of %u booleans, through the channel: %s; peak %ld MB before, "
                "%ld MB after\n",
                count, refused ? "refused" : "taken", peakBefore, peakMegabytes());
}

} // namespace

// Arguments: the most keys of one decoded dictionary (1000000) and the keys of each of 300 frames
// (10000); smaller ones let slow builds finish.
int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int mostKeys = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int frameKeys = argc > 2 ? std::atoi(argv[2]) : 10000;
    const long before = residentMegabytes();
    for (int frame = 0; frame < 300; ++frame) {
        KcTypeRef root = decode(dictionaryOfBooleans(frameKeys, "frame" + QByteArray::number(frame) + "-"));
        KcRelease(root);
    }
    std::printf("300 frames of %d new keys: resident %ld MB before, %ld MB after\n", frameKeys, before,
                residentMegabytes());
    arrayFrameThroughTheChannel();

    for (int count : {1000, 10000, 40000, 200000, 1000000}) {
        if (count > mostKeys)
            break;
        const QByteArray bytes = dictionaryOfBooleans(count, "k");
        QElapsedTimer clock;
        clock.start();
        KcTypeRef root = decode(bytes);
        std::printf("decode %7d keys (%5.1f MiB): %8.1f ms%s\n", count, bytes.size() / 1048576.0,
                    clock.nsecsElapsed() / 1e6, root ? "" : " (refused)");
        KcRelease(root);
    }

    if (mostKeys < 1000000)
        return 0;
    const int largest = (16 << 20) / 10;
    const long peakBefore = peakMegabytes();
    KcTypeRef root = decode(dictionaryOfBooleans(largest, "q"));
    std::printf("16 MiB frame of %d booleans: peak %ld MB before, %ld MB after decoding\n", largest,
                peakBefore, peakMegabytes());
    KcRelease(root);
    return 0;
}
