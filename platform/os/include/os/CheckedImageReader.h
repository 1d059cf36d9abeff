#pragma once

#include "os/ImageFileCheck.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace os {

// The image of a file from outside through Qt's readers: once the file has passed its check, its
// first page decoded by the reader of the format found and by no other. Only the programs and
// libraries that decode link Qt's GUI library, which the base library does not: so this half of
// the reader lives in its header alone.
class CheckedImageReader
{
public:
    CheckedImageReader(const QString& path, qint64 maximumPixels) : m_check(path, maximumPixels)
    {
        // The plug-in that decodes reads the header once more, alone, before it is let decode: a
        // format the check reads without the decoder's library (BMP) is held to the decoder's size.
        if (m_check.passed()) {
            QImageReader decoder(path, m_check.qtFormat());
            decoder.setAutoDetectImageFormat(false);
            m_check.compareDecoderSize(decoder.size());
        }
    }

    const ImageFileCheck& check() const { return m_check; }

    // The first page, or a null image with why it was not read, worded to follow "cannot be read: ".
    QImage read(QString& refusal) const
    {
        if (!m_check.passed()) {
            refusal = m_check.refusal();
            return {};
        }
        QImageReader decoder(m_check.path(), m_check.qtFormat());
        decoder.setAutoDetectImageFormat(false);
        QImage image = decoder.read();
        if (image.isNull())
            refusal = decoder.errorString();
        return image;
    }

private:
    ImageFileCheck m_check;
};

} // namespace os
