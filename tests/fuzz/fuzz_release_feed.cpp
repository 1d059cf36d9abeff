// The update check's release feed as a server answers it, and version numbers as text: parsed, and
// the versions compared as the check compares them.
#include "FuzzInput.h"

#include "ReleaseFeed.h"
#include "VersionNumber.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const VersionNumber running = VersionNumber::parse(QStringLiteral("1.4.12"));
    ReleaseFeed feed;
    if (ReleaseFeed::parse(bytes, &feed))
        feed.version.compare(running);
    const VersionNumber version = VersionNumber::parse(QString::fromUtf8(bytes));
    version.compare(running);
    running.compare(version);
    return 0;
}
