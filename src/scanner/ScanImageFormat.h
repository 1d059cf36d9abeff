#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

class QImageReader;
class QSize;

// The image formats a scan of a target comes in (TIFF, PNG, JPEG and BMP), told by the signature a
// file begins with and never by its name. The pixel reader hands ImageMagick only these, each
// named to its own coder: left to guess, ImageMagick tries every coder it has on a file from
// outside, and some of them keep memory for the rest of the session when they fail.
class ScanImageFormat
{
    Q_DECLARE_TR_FUNCTIONS(ScanImageFormat)

public:
    // ImageMagick's coder for a file beginning with these bytes ("TIFF", "PNG", "JPEG" or "BMP"),
    // or empty for any other file.
    static QByteArray coderOf(const QByteArray& head);
    // The same for the file at the path; empty with the reason the file is not read as a scan, worded
    // to follow "cannot be read: ", when it does not exist, cannot be opened or is of another kind.
    static QByteArray coderOfFile(const QString& path, QString& refusal);
    // The coder of the four that a file name's suffix asks for ("tif", "png", "jpg", ...; any case),
    // or empty for any other suffix.
    static QByteArray coderOfSuffix(const QString& suffix);
    // A reader of the file for the screen through Qt's reader of the coder's format alone: Qt left
    // to choose tries every reader it has, by name and by content, and some of them (GIF, MNG)
    // allocate a size they never report before a single pixel is read.
    static std::unique_ptr<QImageReader> qtReader(const QString& path, const QByteArray& coder);
    // The size in pixels the file declares, asked of the reader of its coder, or invalid when the
    // header does not tell.
    static QSize declaredSize(const QString& path, const QByteArray& coder, QImageReader& reader);
};
