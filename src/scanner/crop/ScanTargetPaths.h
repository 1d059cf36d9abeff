#pragma once

#include <QString>

// Where the scanner pages find the user's scans and the corner templates of
// each target kind. Stateless; GUI thread only.
class ScanTargetPaths
{
public:
    static ScanTargetPaths* instance();

    // The folder of the scan opened last, the user's Pictures folder before.
    QString lastTargetFolder() const;
    QString cornerImageFolder() const;
    // Corner 0 top left to 3 bottom right; empty for a kind without
    // templates or a corner outside 0 to 3.
    QString cornerImagePath(int kind, int corner) const;

private:
    ScanTargetPaths() = default;
};
