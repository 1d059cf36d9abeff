#pragma once

#include "icc/ImageFile.h"
#include "icc/StripRows.h"
#include "os/CheckedFileWriter.h"

#include <QByteArray>
#include <QString>

#include <memory>

typedef struct tiff TIFF;

namespace quarzel::icc {

// A TIFF file written row by row through the checked writer and put in place
// by commit(), so that a failure never leaves a partial image. Each call's
// rows start going to the disk at once, so that the commit's wait for the
// disk is short. Files whose pixels reach past what a classic TIFF can
// address are written as BigTIFF.
class TiffWriter
{
public:
    struct Shape
    {
        int width = 0;
        int height = 0;
        ImageFile::Layout layout = ImageFile::Layout::Rgb;
        int rowsPerStrip = 1;
        // BigTIFF even when a classic file would do, to keep the input's form.
        bool bigTiff = false;
    };

    // Throws core::Error 71 when the file cannot be made.
    TiffWriter(const QString& path, const Shape& shape, const QByteArray& iccProfile);
    ~TiffWriter();

    // Appends `count` rows from `buffer`; throws 71 when they cannot be written.
    void writeRows(int count, const char* buffer);
    // Completes the file and puts it in place; throws 71 when it cannot.
    void commit();

private:
    [[noreturn]] void refuse() const;
    struct Closer
    {
        void operator()(TIFF* tiff) const;
    };
    QString m_path;
    os::CheckedFileWriter m_file;
    std::unique_ptr<TIFF, Closer> m_tiff;
    // Bytes written between starts of the writeback.
    static constexpr qint64 kWritebackBytes = qint64(8) << 20;
    qint64 m_writebackFrom = 0;
    qint64 m_rowBytes = 0;
    StripRows m_rows;
};

} // namespace quarzel::icc
