#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

struct _MagickWand;

// The one place that touches the pixels of a scanned target: one image opened
// through MagickWand. Pixels are read from the image once, in bulk, on the
// first pixel query after an open or rotation, so sampling a whole target
// costs one library call. Every library call holds MagickTiffHandlers. GUI
// thread only.
class ImageProcessor
{
public:
    // The most pixels a scan may declare: an A4 page at 1,000 ppi. Both the screen's copy and this
    // reader hold the whole image, so a file declaring more is refused before either decodes it.
    static constexpr qint64 kMaximumPixels = 100'000'000;

    explicit ImageProcessor(const QString& path);
    ~ImageProcessor();
    ImageProcessor(const ImageProcessor&) = delete;
    ImageProcessor& operator=(const ImageProcessor&) = delete;

    void openImage(const QString& path);
    // Invalid when the point lies outside the image or the image has no pixels.
    QColor getPixelColor(const QPoint& point);
    bool rotateImage(double degrees);
    // The image's resolution in pixels per inch, whatever unit its file keeps it in; false, x and y
    // left alone, when the file states none.
    bool getResolution(double& x, double& y) const;
    bool isCompressed() const;
    bool writeImage(const QString& path) const;
    int width() const;
    int height() const;
    // An open image with pixels; why the open failed: a file that fails its check (os::ImageFileCheck)
    // is never handed to the library, and for the others it is what the library said, or that the image
    // data is damaged when the library reads no pixels without saying why.
    bool hasImage() const;
    const QString& errorText() const { return m_error; }

    bool isFullAreaGrid() const { return m_fullAreaGrid; }
    void setFullAreaGrid(bool fullAreaGrid) { m_fullAreaGrid = fullAreaGrid; }

private:
    bool loadPixels();
    QString libraryError() const;

    _MagickWand* m_wand = nullptr;
    bool m_fullAreaGrid = false;
    std::vector<std::uint16_t> m_pixels; // RGB rows, empty until first read
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    bool m_pixelsFailed = false;
    QString m_error;
};
