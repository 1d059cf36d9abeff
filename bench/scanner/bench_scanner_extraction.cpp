// Extraction of the 288 patches of a drawn IT8 target from a 4000 x 3000 scan:
// the image is opened, then its field and ramp are sampled; the first pixel
// query reads the whole image once.
#include "DrawnTarget.h"
#include "scanner/TargetImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    drawn::It8Page page;
    page.scale = 3000.0 / 800.0;
    // The scale of 3.75 enlarges the drawn page, and the copy from its top left corner then fixes
    // the size at exactly 4000 x 3000.
    QImage drawnPage = drawn::drawIt8(page).copy(0, 0, 4000, 3000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.tif"));
    drawnPage.save(path);

    QElapsedTimer open;
    open.start();
    std::unique_ptr<TargetImage> image(TargetImage::create(path, 10));
    const qint64 openMs = open.elapsed();
    QList<QPoint> field = page.cropPoints();
    const double m = page.margin * page.scale;
    const double h = page.rampHeight * page.scale;
    const QPointF bl = page.cropPoint(2);
    const QPointF br = page.cropPoint(3);
    // The ramp's corners go top left, top right, bottom left, bottom right. It starts at the
    // field's bottom edge, is h tall, and reaches one margin further out on both sides.
    QList<QPoint> ramp{QPointF(bl.x() - m, bl.y()).toPoint(), QPointF(br.x() + m, br.y()).toPoint(),
                       QPointF(bl.x() - m, bl.y() + h).toPoint(), QPointF(br.x() + m, br.y() + h).toPoint()};
    QElapsedTimer extraction;
    extraction.start();
    // The field gives 22 x 12 = 264 colours and the ramp 24, in that order, which the loop below
    // and the final count of 288 rely on.
    const QList<QColor> colours =
        image->imageColorExtraction(field, 22, 12) + image->imageColorExtraction(ramp, 24, 1);
    const qint64 extractionMs = extraction.elapsed();
    int worst = 0;
    // Only the field is compared, row by row: i = 23 is row 1, column 1.
    for (int i = 0; i < 264 && i < colours.size(); ++i) {
        const auto rgb = scanmodel::fieldRgb(i / 22, i % 22);
        worst =
            std::max({worst, std::abs(colours[i].red() - int(rgb[0])),
                      std::abs(colours[i].green() - int(rgb[1])), std::abs(colours[i].blue() - int(rgb[2]))});
    }
    std::printf("image %dx%d, patches %d, open %lld ms, extraction %lld ms, largest channel error %d/255\n",
                drawnPage.width(), drawnPage.height(), int(colours.size()), openMs, extractionMs, worst);
    // The exit code checks the number of patches; the channel error is only printed.
    return colours.size() == 288 ? 0 : 1;
}
