#pragma once

#include <QString>

namespace KcCT {

// Paths of the reference profiles that stand for the colour spaces of the
// colour values, in the program's "Profiles" folder.
class ReferenceProfiles
{
public:
    static QString folder();
    // Tests and tools that do not run from the program folder point it elsewhere.
    static void setFolder(const QString& folder);

    static QString xyzProfilePath();
    static QString labProfilePath();
    static QString srgbProfilePath();
    // extraInks 0 gives the CMYK profile, 1 to 4 the CMYK+1 to CMYK+4 profiles.
    // Those four are made anew from the user's extra inks in a writable folder
    // (the program's folder may be read-only); a copy there wins, so screen
    // colours follow the inks.
    static QString cmykProfilePath(int extraInks = 0);
    static void setExtraInkFolder(const QString& folder);
    // The print preview's pair: the L*a*b* profile images are taken to, and
    // the CMYK printer the preview separates for.
    static QString labPreviewProfilePath();
    static QString cmykPreviewProfilePath();
    // The profile the system assigns to a monitor; empty when the display
    // layer cannot answer, so screen colours go through the sRGB profile.
    static QString displayProfilePath(int monitorIndex);
};

} // namespace KcCT
