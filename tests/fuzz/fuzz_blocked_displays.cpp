// The list of displays kept from automatic display control ("DDC-BlockedDisplays.txt" in the
// workspace), as a user or another program leaves it: asked for a display it names and one it does
// not.
#include "FuzzApplication.h"

#include "assets/FileUtilities.h"
#include "display/calibration/DDCBlockedDisplays.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWidgetsApplication();
    QDir().mkpath(FileUtilities::instance()->workspaceRootPath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path =
        FileUtilities::instance()->workspaceRootPath() + QStringLiteral("DDC-BlockedDisplays.txt");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    DDCBlockedDisplays::isBlocked(QString::fromUtf8(bytes.left(bytes.indexOf('\n'))));
    DDCBlockedDisplays::isBlocked(QStringLiteral("Display 1"));
    QFile::remove(path);
    return 0;
}
