#pragma once

#include "icc/ImageFile.h"

namespace quarzel::icc {

// The image library's readers and writers behind ImageFile::read and
// ImageFile::write: TIFF through libtiff, other formats through Qt's image
// readers and writers.
ImageFile readImageFile(const QString& path);
void writeImageFile(const ImageFile& image, const QString& path);

} // namespace quarzel::icc
