// Images from outside through the display profile page's before/after preview: the file checked,
// transformed by the engine to a display profile and the output read back as the page's picture.
// Inputs of TIFF, PNG and JPEG are named as the page names them, so that the output takes the
// input's format as it does there.
#include "FuzzApplication.h"

#include "engine/QuarzelSDKWrapper.h"
#include "os/ImageFileCheck.h"

#include <QPixmap>

#include <lcms2.h>

#include <algorithm>

namespace {

QString displayProfile()
{
    static const QString path = [] {
        const QString file = fuzzOutputPath(".display.icc");
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsSaveProfileToFile(srgb, file.toLocal8Bit().constData());
        cmsCloseProfile(srgb);
        return file;
    }();
    return path;
}

const char* suffixOf(const std::uint8_t* data, std::size_t size)
{
    const QByteArray head(reinterpret_cast<const char*>(data), int(std::min<std::size_t>(size, 16)));
    switch (os::ImageFileCheck::formatOf(head)) {
    case os::ImageFileCheck::Format::Png:
        return ".png";
    case os::ImageFileCheck::Format::Jpeg:
        return ".jpg";
    case os::ImageFileCheck::Format::Bmp:
        return ".bmp";
    default:
        return ".tif";
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWidgetsApplication();
    displayProfile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* suffix = suffixOf(data, size);
    const FuzzInput input(data, size, suffix);
    const QString output = fuzzOutputPath(suffix);
    const QPixmap shown =
        QuarzelSDKWrapper::instance()->transformImageToPixmap(input.path(), output, displayProfile());
    // The page draws the picture: its pixels are read.
    shown.toImage();
    QFile::remove(output);
    return 0;
}
