#pragma once

#include <QtGlobal>

class QFile;

namespace os {

// A file's header as the libraries that decode it read it: libtiff's first directory, libjpeg's
// frame header and libpng's image header. The checked reader sizes an image by these alone, so that
// a header a hand-written parser would read another way (a tag given twice, bytes between markers)
// can never pass at one size and decode at another. Each answers false where its library refuses
// the header; none decodes a pixel or reports to the terminal.

struct TiffDirectory
{
    quint32 width = 0;
    quint32 height = 0;
    quint16 bits = 1;
    quint16 samples = 1;
    quint16 compression = 1;
    quint16 photometric = 0;
    // The bytes of the strips (or tiles), each counted as far as the file holds it.
    double data = 0;
};

struct JpegFrame
{
    quint32 width = 0;
    quint32 height = 0;
    bool arithmetic = false;
};

struct PngHeader
{
    quint32 width = 0;
    quint32 height = 0;
    int depth = 0;
    int colourType = 0;
};

bool readTiffDirectory(QFile& file, TiffDirectory& directory);
bool readJpegFrame(QFile& file, JpegFrame& frame);
bool readPngHeader(QFile& file, PngHeader& header);

} // namespace os
