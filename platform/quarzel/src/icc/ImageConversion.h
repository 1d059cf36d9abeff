#pragma once

#include "icc/ImageFile.h"
#include "icc/LcmsHandles.h"
#include "icc/ParallelResampling.h"
#include "icc/ParallelRows.h"

#include <QByteArray>
#include <QString>

namespace quarzel::icc {

// One lcms2 transform from an image's embedded profile to a destination
// profile, for 8-bit pixels, made without its one-pixel cache so that every
// worker may call it at once. Each pixel comes out as lcms2's own 8-bit
// transform between the two profiles gives it.
class ImageConversion
{
public:
    // Throws core::Error: 100 without an embedded profile, 94 for a damaged
    // one, 19 when the destination's colour space does not fit the format
    // (`tiff` allows CMYK), 65 when lcms2 links no transform. The table is
    // made on `workers` here; the conversion keeps no hold of them.
    ImageConversion(const QByteArray& embedded, ImageFile::Layout input, bool tiff,
                    const QString& profilePath, const ParallelRows& workers);
    ~ImageConversion();

    ImageFile::Layout input() const { return m_input; }
    ImageFile::Layout output() const { return m_output; }
    const QByteArray& destinationBytes() const { return m_destinationBytes; }

    // Rows of `width` pixels, on every core; `kernel` evaluates the table
    // where the transform comes down to one (ByteTable.h).
    void apply(const ParallelRows& workers, const char* in, char* out, int width, int rows,
               ByteTable::Kernel kernel = ByteTable::fastest()) const;

private:
    // The transform, its table made on `workers`, and the output's layout
    // from the destination's colour space.
    void makeTransform(const QByteArray& embedded, bool tiff, const ParallelRows& workers);

    // The table of the transform where its pixels are that table's alone
    // (no channel passed on beside it), else null.
    const ByteTable* byteTable() const;

    QByteArray m_destinationBytes;
    ImageFile::Layout m_input;
    ImageFile::Layout m_output = ImageFile::Layout::Rgb;
    // Before the context, which reads it while the transform is made.
    ResamplingJob m_job;
    // Before the transform, which lcms2 ties to it.
    ContextPtr m_context;
    TransformPtr m_transform;
};

} // namespace quarzel::icc
