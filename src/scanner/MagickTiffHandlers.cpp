#include "scanner/MagickTiffHandlers.h"

namespace {

// The hooks as ImageMagick left them at the end of its last call; none are
// known before its first.
struct MagickHooks
{
    bool known = false;
    TIFFErrorHandler error = nullptr;
    TIFFErrorHandler warning = nullptr;
    TIFFExtendProc extender = nullptr;
};

MagickHooks& magickHooks()
{
    static MagickHooks hooks;
    return hooks;
}

} // namespace

MagickTiffHandlers::MagickTiffHandlers()
{
    const MagickHooks& magick = magickHooks();
    // Before ImageMagick's first call the current hooks stay: its TIFF coder
    // keeps what it finds, to chain to and to restore at its end.
    m_error = TIFFSetErrorHandler(magick.known ? magick.error : nullptr);
    m_warning = TIFFSetWarningHandler(magick.known ? magick.warning : nullptr);
    m_extender = TIFFSetTagExtender(magick.known ? magick.extender : nullptr);
    if (!magick.known) {
        TIFFSetErrorHandler(m_error);
        TIFFSetWarningHandler(m_warning);
        TIFFSetTagExtender(m_extender);
    }
}

MagickTiffHandlers::~MagickTiffHandlers()
{
    MagickHooks& magick = magickHooks();
    magick.error = TIFFSetErrorHandler(m_error);
    magick.warning = TIFFSetWarningHandler(m_warning);
    magick.extender = TIFFSetTagExtender(m_extender);
    magick.known = true;
}
