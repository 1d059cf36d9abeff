#pragma once

#include "VersionNumber.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// The release a feed announces:
// <feed><release version="1.2.0" url="https://…" notes="…"/></feed>
struct ReleaseFeed
{
    VersionNumber version;
    QUrl url;
    QString notes;

    // False for anything but one well-formed feed with a numeric version and
    // an https link.
    static bool parse(const QByteArray& xml, ReleaseFeed* feed);
};
