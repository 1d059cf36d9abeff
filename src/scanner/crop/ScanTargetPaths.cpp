/*
 * Answers path questions by passing them on to the settings and the crop mark patterns, keeping
 * nothing itself.
 */
#include "scanner/crop/ScanTargetPaths.h"

#include "assets/FileUtilities.h"
#include "scanner/CropMarkPatterns.h"
#include "services/PalvixSettings.h"

ScanTargetPaths* ScanTargetPaths::instance()
{
    // Made on the first call and never deleted.
    static ScanTargetPaths* paths = new ScanTargetPaths();
    return paths;
}

QString ScanTargetPaths::lastTargetFolder() const
{
    // The pictures folder is handed over as the default.
    return PalvixSettings::instance()->scannerTargetPath(FileUtilities::instance()->picturesPath());
}

QString ScanTargetPaths::cornerImageFolder() const
{
    return CropMarkPatterns::patternFolder();
}

QString ScanTargetPaths::cornerImagePath(int kind, int corner) const
{
    return CropMarkPatterns::patternImagePath(kind, corner);
}
