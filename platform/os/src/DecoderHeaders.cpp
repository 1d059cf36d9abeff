#include "DecoderHeaders.h"

#include <QFile>

#include <tiffio.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

namespace os {

namespace {

QFile& fileOf(thandle_t handle)
{
    return *static_cast<QFile*>(handle);
}

tmsize_t tiffRead(thandle_t handle, void* data, tmsize_t size)
{
    return tmsize_t(fileOf(handle).read(static_cast<char*>(data), qint64(size)));
}

tmsize_t tiffWrite(thandle_t, void*, tmsize_t)
{
    return -1;
}

toff_t tiffSeek(thandle_t handle, toff_t offset, int whence)
{
    QFile& file = fileOf(handle);
    const qint64 base = whence == SEEK_CUR ? file.pos() : whence == SEEK_END ? file.size() : 0;
    const qint64 target = base + qint64(offset);
    return target >= 0 && file.seek(target) ? toff_t(target) : toff_t(-1);
}

int tiffClose(thandle_t)
{
    return 0;
}

toff_t tiffSize(thandle_t handle)
{
    return toff_t(fileOf(handle).size());
}

// Handled, so libtiff passes it to no process-wide handler: the check's verdict says what matters.
int tiffQuiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct TiffOptions
{
    TiffOptions() : options(TIFFOpenOptionsAlloc())
    {
        TIFFOpenOptionsSetErrorHandlerExtR(options, tiffQuiet, nullptr);
        TIFFOpenOptionsSetWarningHandlerExtR(options, tiffQuiet, nullptr);
        // A directory's tables are what the check reads; no honest one needs more at a time.
        TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(256) << 20);
    }
    ~TiffOptions() { TIFFOpenOptionsFree(options); }
    TiffOptions(const TiffOptions&) = delete;
    TiffOptions& operator=(const TiffOptions&) = delete;
    TIFFOpenOptions* options;
};

void sumStrips(TIFF* tiff, quint64 fileBytes, TiffDirectory& directory)
{
    // Each strip's place takes at least two bytes of the file, so a count the file cannot hold is
    // not walked to its end.
    const quint64 pieces = std::min<quint64>(
        TIFFIsTiled(tiff) ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff), fileBytes / 2 + 1);
    for (quint64 k = 0; k < pieces; ++k) {
        int failed = 0;
        const quint64 start = TIFFGetStrileOffsetWithErr(tiff, uint32_t(k), &failed);
        const quint64 length = TIFFGetStrileByteCountWithErr(tiff, uint32_t(k), &failed);
        if (failed)
            break;
        if (start < fileBytes)
            directory.data += double(std::min(length, fileBytes - start));
    }
}

// libjpeg's state and where its errors leave to, kept outside the frame that calls setjmp so that what
// libjpeg read before an error is still there after the jump.
struct JpegFailure
{
    // First, so that libjpeg's pointer to it is a pointer to the whole.
    jpeg_error_mgr manager;
    jpeg_decompress_struct info;
    std::jmp_buf jump;
};

void jpegLeave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// libjpeg's source over the open file, a block at a time; past the end an end marker, as libjpeg's own
// file source gives, so a file cut short ends its header read with an error and not a wait.
struct JpegSource
{
    jpeg_source_mgr manager;
    QFile* file;
    JOCTET block[4096];
};

void jpegStart(j_decompress_ptr) {}

boolean jpegFill(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<JpegSource*>(info->src);
    qint64 got = source->file->read(reinterpret_cast<char*>(source->block), qint64(sizeof source->block));
    if (got <= 0) {
        source->block[0] = 0xff;
        source->block[1] = JPEG_EOI;
        got = 2;
    }
    source->manager.next_input_byte = source->block;
    source->manager.bytes_in_buffer = std::size_t(got);
    return TRUE;
}

void jpegSkip(j_decompress_ptr info, long count)
{
    jpeg_source_mgr& manager = *info->src;
    if (count <= 0)
        return;
    while (count > long(manager.bytes_in_buffer)) {
        count -= long(manager.bytes_in_buffer);
        jpegFill(info);
    }
    manager.next_input_byte += count;
    manager.bytes_in_buffer -= std::size_t(count);
}

void jpegTerminate(j_decompress_ptr) {}

// Only plain data between setjmp and a jump: libjpeg leaves by longjmp, which runs no destructor.
void readJpegHeader(JpegSource& source, JpegFailure& failure)
{
    jpeg_decompress_struct& info = failure.info;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpegLeave;
    failure.manager.emit_message = jpegQuiet;
    jpeg_create_decompress(&info);
    if (setjmp(failure.jump))
        return;
    info.src = &source.manager;
    jpeg_read_header(&info, TRUE);
}

void pngFail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void pngQuiet(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep data, png_size_t size)
{
    QFile& file = *static_cast<QFile*>(png_get_io_ptr(png));
    if (file.read(reinterpret_cast<char*>(data), qint64(size)) != qint64(size))
        png_error(png, "cut short");
}

void readPngInfo(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return;
    // The check judges the size itself, so the header is read whatever it declares.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_read_info(png, info);
}

} // namespace

bool readTiffDirectory(QFile& file, TiffDirectory& directory)
{
    if (!file.seek(0))
        return false;
    const TiffOptions options;
    TIFF* tiff = TIFFClientOpenExt("image", "r", &file, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize,
                                   nullptr, nullptr, options.options);
    if (!tiff)
        return false;
    uint32_t width = 0;
    uint32_t height = 0;
    const bool sized = TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) == 1 &&
                       TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) == 1;
    directory.width = width;
    directory.height = height;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &directory.bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &directory.samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &directory.compression);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &directory.photometric);
    if (sized)
        sumStrips(tiff, quint64(file.size()), directory);
    TIFFClose(tiff);
    return sized;
}

bool readJpegFrame(QFile& file, JpegFrame& frame)
{
    if (!file.seek(0))
        return false;
    JpegSource source{};
    source.file = &file;
    source.manager.init_source = jpegStart;
    source.manager.fill_input_buffer = jpegFill;
    source.manager.skip_input_data = jpegSkip;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = jpegTerminate;
    JpegFailure failure{};
    readJpegHeader(source, failure);
    // The size of a frame header libjpeg has read, though the header ends in an error after it: the
    // data of a file cut short is judged against it.
    frame.width = failure.info.image_width;
    frame.height = failure.info.image_height;
    frame.arithmetic = failure.info.arith_code;
    jpeg_destroy_decompress(&failure.info);
    return frame.width > 0 && frame.height > 0;
}

bool readPngHeader(QFile& file, PngHeader& header)
{
    if (!file.seek(0))
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info) {
        png_set_read_fn(png, &file, pngRead);
        readPngInfo(png, info);
        // The image header as libpng took it, though a chunk after it failed: the data of a file cut
        // short is judged against it. A header libpng refused (its checksum wrong) leaves no size.
        header.width = png_get_image_width(png, info);
        header.height = png_get_image_height(png, info);
        header.depth = png_get_bit_depth(png, info);
        header.colourType = png_get_color_type(png, info);
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return header.width > 0 && header.height > 0;
}

} // namespace os
