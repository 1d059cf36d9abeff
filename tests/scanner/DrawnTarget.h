#pragma once

#include "support/ScanTargetModel.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPolygonF>
#include <QString>
#include <QTransform>

// Targets drawn the way a scanner would see them: an IT8 field of 12 x 22
// colours from the known scanner model with the 24-step grey ramp below it and
// a corner mark at each crop point, the VJX grid of 22 x 29 cells, and the two
// Referix grids. Saved as TIFF with a resolution.
namespace drawn {

constexpr int kDotsPerMeter300 = 11811;

inline QColor rgbColor(const std::array<double, 3>& rgb)
{
    return QColor(int(rgb[0]), int(rgb[1]), int(rgb[2]));
}

// The IT8 page at a scale: crop points, ramp margin and height in pixels.
struct It8Page
{
    double scale = 1.0;
    int margin = 45;
    int rampHeight = 120;
    QSize size() const { return QSize(int(1100 * scale), int(800 * scale)); }
    QPointF cropPoint(int corner) const
    {
        const double x = corner % 2 ? 1020 : 100;
        const double y = corner / 2 ? 590 : 70;
        return QPointF(x * scale, y * scale);
    }
    QList<QPoint> cropPoints() const
    {
        QList<QPoint> points;
        for (int c = 0; c < 4; ++c)
            points.append(cropPoint(c).toPoint());
        return points;
    }
};

inline QString marksFolder()
{
    return QStringLiteral(TINTORRA_FIXTURES "/../../resources/scanner/IT8/");
}

// Draws the field, the ramp and the marks; `view` maps the upright page onto
// the image (a perspective, a half turn).
inline QImage drawIt8(const It8Page& page, const QTransform& view = QTransform())
{
    QImage image(page.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(kDotsPerMeter300);
    image.setDotsPerMeterY(kDotsPerMeter300);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(view);
    const QPointF tl = page.cropPoint(0);
    const QPointF br = page.cropPoint(3);
    const double pitchX = (br.x() - tl.x()) / 23;
    const double pitchY = (br.y() - tl.y()) / 13;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 22; ++c)
            painter.fillRect(QRectF(tl.x() + (c + 0.5) * pitchX, tl.y() + (r + 0.5) * pitchY, pitchX, pitchY),
                             rgbColor(scanmodel::fieldRgb(r, c)));
    const double rampLeft = tl.x() - page.margin;
    const double rampPitch = (br.x() - tl.x() + 2 * page.margin) / 25;
    for (int s = 0; s < 24; ++s) {
        const int v = int(scanmodel::rampLevel(s));
        painter.fillRect(QRectF(rampLeft + (s + 0.5) * rampPitch, br.y() + page.rampHeight * 0.25, rampPitch,
                                page.rampHeight * 0.5),
                         QColor(v, v, v));
    }
    // Each mark's inner corner sits 5 pixels inside its crop point.
    static const char* const kFiles[4] = {"top-left.png", "top-right.png", "bottom-left.png",
                                          "bottom-right.png"};
    for (int corner = 0; corner < 4; ++corner) {
        const QImage mark(marksFolder() + kFiles[corner]);
        const QPointF crop = page.cropPoint(corner);
        const double inX = corner % 2 ? -5 : 5;
        const double inY = corner / 2 ? -5 : 5;
        const QPointF inner(crop.x() + inX, crop.y() + inY);
        const QPointF topLeft(corner % 2 ? inner.x() : inner.x() - 32,
                              corner / 2 ? inner.y() : inner.y() - 32);
        painter.drawImage(QRectF(topLeft, QSizeF(32, 32)), mark);
    }
    return image;
}

// A grid of rows x columns cells, each filling the cell rectangle [u0, u1] x
// [v0, v1] of the quadrilateral's unit square, coloured by the known model in
// row-major order.
inline QImage drawGrid(QSize size, const QRectF& unitToImage, int rows, int columns, double u0, double u1,
                       double v0, double v1, const std::function<QColor(int)>& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(kDotsPerMeter300);
    image.setDotsPerMeterY(kDotsPerMeter300);
    QPainter painter(&image);
    const double cw = (u1 - u0) / columns * unitToImage.width();
    const double ch = (v1 - v0) / rows * unitToImage.height();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            painter.fillRect(QRectF(unitToImage.left() + u0 * unitToImage.width() + c * cw,
                                    unitToImage.top() + v0 * unitToImage.height() + r * ch, cw, ch),
                             colour(r * columns + c));
    return image;
}

inline QColor modelColour(int index)
{
    return rgbColor(scanmodel::fieldRgb(index / 22, index % 22));
}

} // namespace drawn
