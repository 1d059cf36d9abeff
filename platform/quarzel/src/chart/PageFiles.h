#pragma once

#include "chart/PagePixels.h"
#include "chart/TestChartGenerator.h"

#include <QString>

namespace quarzel::chart {

constexpr int kFileResolution = 300;

// A page rendered at widthPx x heightPx for previews (ARGB32).
PagePixels renderPreview(TestChartGenerator& generator, int page, int widthPx, int heightPx);

// Writes every page (format 0 TIFF, 1 PDF, 2 EPS) at 300 dpi: one page at the
// path, more as <base>_<i>_<n><ext>. Each file goes to a temporary name first
// and is renamed once whole. Answers the number of files written.
int savePages(TestChartGenerator& generator, const QString& basePath, int format);

// The file name of page i of n.
QString pageFileName(const QString& basePath, int format, int page, int pages);

} // namespace quarzel::chart
