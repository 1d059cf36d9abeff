#pragma once

#include <QTemporaryDir>

// HOME and the XDG data and config folders point into one temporary folder
// while the object lives, so tests that write settings or files never touch
// the user's own.
class TemporaryHome : public QTemporaryDir
{
public:
    TemporaryHome()
    {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qputenv(name, path().toUtf8());
    }
};
