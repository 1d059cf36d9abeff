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
    CheckedImageReader(const QString& path, qint64 maximumPixels) : m_check(path, maximumPixels) {}

    const ImageFileCheck& check() const { return m_check; }

    // The first page, or a null image with why it was not read, worded to follow "cannot be read: ".
    QImage read(QString& refusal) const
    {
        if (!m_check.passed()) {
            refusal = m_check.refusal();
            return {};
        }
        QImageReader reader(m_check.path(), m_check.qtFormat());
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull())
            refusal = reader.errorString();
        return image;
    }

private:
    ImageFileCheck m_check;
};

} // namespace os
