// C entry points of image files through profiles.
#include "KcImage.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "icc/DominantColors.h"
#include "icc/ImageTransform.h"

using namespace quarzel::core;

extern "C" {

void KcImageTransform(KcUniStringRef imagePath, KcUniStringRef profilePath, KcUniStringRef outputPath,
                      int* status)
{
    guardedCall("KcImageTransform", status, [&] {
        quarzel::icc::transformImage(resolve<UniString>(imagePath, "image path").toQString(),
                                     resolve<UniString>(profilePath, "profile path").toQString(),
                                     resolve<UniString>(outputPath, "output path").toQString());
    });
}

void KcPixelMapExtractProfileFromImage(KcUniStringRef imagePath, KcUniStringRef profilePath, int* status)
{
    guardedCall("KcPixelMapExtractProfileFromImage", status, [&] {
        quarzel::icc::extractProfile(resolve<UniString>(imagePath, "image path").toQString(),
                                     resolve<UniString>(profilePath, "profile path").toQString());
    });
}

void KcSetMaximumColorCountForImageExtraction(int count)
{
    quarzel::icc::setMaximumColorCount(count);
}

void KcExtractColorsFromImage(KcUniStringRef imagePath, double* lab, int* status)
{
    guardedCall("KcExtractColorsFromImage", status, [&] {
        requirePointer(lab, "lab");
        const QString path = resolve<UniString>(imagePath, "image path").toQString();
        const auto colours = quarzel::icc::dominantColors(path, quarzel::icc::maximumColorCount());
        for (std::size_t i = 0; i < colours.size(); ++i) {
            std::copy(colours[i].begin(), colours[i].end(), lab + 3 * i);
        }
    });
}

} // extern "C"
