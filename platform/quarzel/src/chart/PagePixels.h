#pragma once

#include <QByteArray>

namespace quarzel::chart {

// A rendered page's pixels (ARGB32, rows of bytesPerLine bytes), held apart
// from the painting library that drew them.
struct PagePixels
{
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    QByteArray bits;
};

} // namespace quarzel::chart
