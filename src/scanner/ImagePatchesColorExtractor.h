#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointF>

class ImageProcessor;

// One averaged colour per patch of a grid laid between four crop points
// (top-left, top-right, bottom-left, bottom-right), and the outlines of the
// sampling areas for drawing. Results are row-major. With the inset frame the
// crop points sit one cell pitch outside the outer patch centres; the full-area
// frame covers the whole quadrilateral.
class ImagePatchesColorExtractor
{
public:
    static ImagePatchesColorExtractor* instance();

    // Empty on any failure; pixels outside the image are left out of their
    // patch, and a patch without a readable pixel fails the extraction.
    QList<QColor> extractColors(int rows, int columns, const QPoint& topLeft, const QPoint& topRight,
                                const QPoint& bottomLeft, const QPoint& bottomRight,
                                ImageProcessor& image) const;
    // rows x columns x 4 corners; a patch whose area cannot be formed keeps
    // four null points.
    QList<QPointF> samplingAreaCorners(int rows, int columns, const QPoint& topLeft, const QPoint& topRight,
                                       const QPoint& bottomLeft, const QPoint& bottomRight,
                                       bool fullAreaGrid) const;

private:
    ImagePatchesColorExtractor() = default;
};
