// Scanned target images from outside, loaded the way the scanner page loads a target: the image
// for the screen and the pixel reader, the compression and resolution asked for, and the crop
// marks searched for in images of a size a scan has.
#include "FuzzApplication.h"

#include "scanner/TargetImage.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <memory>

namespace {

// The reflective IT8 target, the page's first choice of kind.
constexpr int kTargetKind = 2;
// Searching the marks costs per pixel: past this the input has shown its readers already.
constexpr qint64 kMaximumSearchedPixels = 1 << 20;

void load(const QString& path)
{
    const std::unique_ptr<TargetImage> image(TargetImage::create(path, kTargetKind));
    if (!image || !image->pixmap() || image->pixmap()->isNull()) {
        return;
    }
    image->isCompressed();
    double x = 0;
    double y = 0;
    image->resolution(x, y);
    if (qint64(image->pixmap()->width()) * image->pixmap()->height() <= kMaximumSearchedPixels) {
        image->autoCrop();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWidgetsApplication();
    // In the program a user has mostly loaded a good TIFF target before a bad one arrives; both
    // image libraries have then read TIFF, so every input meets them in that state.
    const QString good = fuzzOutputPath(".good.tif");
    QImage grey(16, 16, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    if (grey.save(good, "TIFF")) {
        load(good);
    }
    QFile::remove(good);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".tif");
    load(input.path());
    return 0;
}
