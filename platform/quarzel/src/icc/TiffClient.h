#pragma once

#include <QString>

typedef struct tiff TIFF;

namespace os {
class CheckedFileWriter;
}

namespace quarzel::icc {

// A new TIFF file that libtiff reaches only through file, an open checked
// writer, which then puts it in place at its commit (after TIFFFlush: the
// close reports nothing). mode as TIFFOpen takes it for writing. Null where
// libtiff refuses; TIFFClose leaves file open.
TIFF* openTiffClient(os::CheckedFileWriter& file, const QString& path, const char* mode);

} // namespace quarzel::icc
