// Frames on the plug-in channel as a plug-in may send them: the bytes go down a
// socket to a channel, whose every message is also decoded as a response; and
// the same bytes decoded by the coder, whose every answer must encode, decode
// and encode again to the same bytes.
#include "FuzzInput.h"

#include "CorvaneDevice.h"
#include "src/PluginChannel.h"

#include <cstdlib>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace corvane;

namespace {

QByteArray bytesOf(KcDataRef data)
{
    return data ? QByteArray(static_cast<const char*>(KcDataGetBytes(data)), int(KcDataGetLength(data)))
                : QByteArray();
}

void checkCoderRoundTrip(const std::uint8_t* data, std::size_t size)
{
    KcDataRef bytes = KcDataCreate(data, size);
    KcTypeRef decoded = KcCoderCopyDecodedObjectFromData(bytes);
    KcRelease(bytes);
    if (!decoded)
        return;
    KcDataRef encoded = KcCoderCopyEncodedDataWithRootObject(decoded);
    KcTypeRef again = encoded ? KcCoderCopyDecodedObjectFromData(encoded) : nullptr;
    KcDataRef encodedAgain = again ? KcCoderCopyEncodedDataWithRootObject(again) : nullptr;
    if (!encodedAgain || bytesOf(encoded) != bytesOf(encodedAgain))
        std::abort();
    for (KcTypeRef object : {decoded, KcTypeRef(encoded), again, KcTypeRef(encodedAgain)})
        KcRelease(object);
}

void readThroughTheChannel(const std::uint8_t* data, std::size_t size)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return;
    std::thread writer([data, size, fds] {
        std::size_t written = 0;
        while (written < size) {
            const ssize_t n = ::send(fds[1], data + written, size - written, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            written += std::size_t(n);
        }
        ::close(fds[1]);
    });
    {
        PluginChannel channel(fds[0]);
        static const KcStringRef key = KcConstStringCreateWithCString("response");
        while (Ref<__KcDictionary> message = channel.receive()) {
            KcTypeRef response = KcDictionaryGetValueForKey(message.get(), key);
            if (KcGetTypeID(response) == KcDictionaryGetTypeID())
                channel::decodeResponse(*static_cast<KcDictionaryRef>(response));
        }
    }
    writer.join();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkCoderRoundTrip(data, size);
    readThroughTheChannel(data, size);
    return 0;
}
