#pragma once

#include "QuarzelDigitalCamera.h"
#include "camera/PatternSearch.h"
#include "chart/PagePixels.h"
#include "icc/ImageFile.h"

#include <QString>

#include <array>

namespace quarzel::chart {
class TestChartGenerator;
}

namespace quarzel::images {

// The engine's work on pictures (chart pages, image files, the camera's
// pattern search) lives in a library of its own beside the engine's, with Qt's
// GUI library and libtiff: a process that never calls one of these functions
// keeps those libraries out of its memory. Each function throws core::Error
// as the one it stands for does.
struct ImageFunctions
{
    chart::PagePixels (*renderPreview)(chart::TestChartGenerator& generator, int page, int widthPx,
                                       int heightPx);
    int (*savePages)(chart::TestChartGenerator& generator, const QString& basePath, int format);
    icc::ImageFile (*readImage)(const QString& path);
    void (*writeImage)(const icc::ImageFile& image, const QString& path);
    void (*transformImage)(const QString& imagePath, const QString& profilePath, const QString& outputPath);
    void (*extractProfile)(const QString& imagePath, const QString& profilePath);
    camera::MatchBox (*findPattern)(const QString& imagePath, const QString& patternPath);
    std::array<KcPoint, 4> (*findTargetField)(const QString& imagePath, const std::array<KcPoint, 4>& area);
};

// The image library's functions, loaded on the first call. Throws
// core::Error 1 when the library cannot be loaded.
const ImageFunctions& imageLibrary();

} // namespace quarzel::images
