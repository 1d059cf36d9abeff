#include "icc/TiffClient.h"

#include "icc/TiffReader.h"
#include "os/CheckedFileWriter.h"

#include <QFile>

#include <tiffio.h>

namespace quarzel::icc {

namespace {

// The file is write-only: libtiff reads nothing back from a file it makes.
tmsize_t readNothing(thandle_t, void*, tmsize_t)
{
    return -1;
}

tmsize_t writeTo(thandle_t file, void* data, tmsize_t size)
{
    return static_cast<os::CheckedFileWriter*>(file)->write(static_cast<const char*>(data), qint64(size))
               ? size
               : tmsize_t(-1);
}

toff_t seekIn(thandle_t handle, toff_t offset, int whence)
{
    os::CheckedFileWriter& file = *static_cast<os::CheckedFileWriter*>(handle);
    const qint64 base = whence == SEEK_CUR ? file.pos() : whence == SEEK_END ? file.size() : 0;
    const qint64 target = base + qint64(offset);
    return file.seek(target) ? toff_t(target) : toff_t(-1);
}

toff_t sizeOf(thandle_t file)
{
    return toff_t(static_cast<os::CheckedFileWriter*>(file)->size());
}

// The checked writer closes the file at its commit.
int leaveOpen(thandle_t)
{
    return 0;
}

} // namespace

TIFF* openTiffClient(os::CheckedFileWriter& file, const QString& path, const char* mode)
{
    // Each failure reaches the caller with the writer's reason: libtiff's own
    // words would only go to the terminal.
    silenceTiff();
    return TIFFClientOpen(QFile::encodeName(path).constData(), mode, &file, readNothing, writeTo, seekIn,
                          leaveOpen, sizeOf, nullptr, nullptr);
}

} // namespace quarzel::icc
