#include "shell/ApplicationVersion.h"

namespace {
struct Version
{
    int major = 1;
    int minor = 0;
    int build = 0;
    int revision = 0;
};

Version& version()
{
    static Version v;
    return v;
}
} // namespace

void setApplicationVersion(int major, int minor, int build, int revision)
{
    version() = {major, minor, build, revision};
}

QString applicationVersionString()
{
    const Version& v = version();
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.build);
}

QString applicationVersionStringFull()
{
    const Version& v = version();
    return QStringLiteral("%1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.build).arg(v.revision);
}
