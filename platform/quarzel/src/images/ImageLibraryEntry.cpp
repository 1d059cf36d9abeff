// The image library's one entry point, which the engine looks up when it
// loads the library.
#include "camera/PatternSearch.h"
#include "chart/PageFiles.h"
#include "icc/ImageFileIo.h"
#include "icc/ImageTransform.h"
#include "images/ImageLibrary.h"

extern "C" const quarzel::images::ImageFunctions* quarzelImageFunctions()
{
    using namespace quarzel;
    static const images::ImageFunctions functions{
        &chart::renderPreview, &chart::savePages,    &icc::readImageFile,  &icc::writeImageFile,
        &icc::transformImage,  &icc::extractProfile, &camera::findPattern, &camera::findTargetField};
    return &functions;
}
