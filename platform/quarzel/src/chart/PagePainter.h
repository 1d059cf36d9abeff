#pragma once

#include "chart/TestChartGenerator.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace quarzel::chart {

// An ink's Lab colour (D50) as sRGB, 0 to 1 and clamped: what the ink looks like on screen.
void labToRgb(const double lab[3], double rgb[3]);

// Paints one page of a laid-out chart: patches, strip-reader bar and markers,
// gamut-warning marks, the barcode "<page> <chart name>" and the text lines.
class PagePainter
{
public:
    PagePainter(TestChartGenerator& generator, double pixelsPerMm);

    void paint(QPainter& painter, int page);
    // The pixel rectangle of patch k (on its page), as paint() fills it.
    QRect patchRect(int k) const;
    // What a device value looks like on screen: CMYK inks as a plain
    // separation (1 - min(1, ink + black)), extra inks by their Lab colour.
    QColor previewColor(const std::vector<double>& value) const;

private:
    int px(double mm) const;
    void paintPatches(QPainter& painter, int page);
    void paintStripReaderMarks(QPainter& painter);
    void paintBarcode(QPainter& painter, int page);
    void paintTexts(QPainter& painter, int page);
    // The first pixel row under what the page inks above its footer: patches, marks and barcode.
    int rowUnderInk(int page) const;
    double barcodeTop() const;

    TestChartGenerator& generator_;
    const ChartLayout& layout_;
    double scale_;
};

} // namespace quarzel::chart
