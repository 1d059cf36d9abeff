#pragma once

#include <tiffio.h>

// ImageMagick's TIFF coder installs libtiff's process-wide error and warning
// handlers and a tag extender that only work inside ImageMagick's own calls:
// a libtiff error met later by any other reader of TIFF files (Qt's image
// plug-in, the colour engine, the simulated world) would reach them without
// ImageMagick's context and abort the program. Held around every ImageMagick
// call, this gives ImageMagick its hooks for the call and gives everyone else
// theirs back afterwards. GUI thread only, like the calls it guards.
class MagickTiffHandlers
{
public:
    MagickTiffHandlers();
    ~MagickTiffHandlers();
    MagickTiffHandlers(const MagickTiffHandlers&) = delete;
    MagickTiffHandlers& operator=(const MagickTiffHandlers&) = delete;

private:
    TIFFErrorHandler m_error;
    TIFFErrorHandler m_warning;
    TIFFExtendProc m_extender;
};
