#pragma once

#include "KcInputProfile.h"

#include <QString>
#include <QVector>

// What a scanner profile build needs, copied from the workflow on the GUI
// thread so the build thread never touches the workflow's patches or target
// image, and what it hands back.
struct ScannerBuildJob
{
    struct Patch
    {
        double rgb[3];
        double lab[3];
        int row;
        int column;
    };
    QVector<Patch> patches;
    int engineKind = -1;
    int version = 4;
    QString profilePath;
};

struct ScannerBuildResult
{
    bool built = false; // the engine was called
    bool succeeded = false;
    int status = 0;
    KcInputProfileRef profile = nullptr; // owned by whoever takes the result
    double figures[6] = {-1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
};

// Runs on any thread: logs the build record, builds through the engine and
// writes the profile. The status is untouched when the data cannot be
// handed to the engine.
ScannerBuildResult runScannerBuild(const ScannerBuildJob& job, int* status);
