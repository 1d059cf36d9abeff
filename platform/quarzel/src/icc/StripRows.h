#pragma once

#include <QtGlobal>

#include <algorithm>

namespace quarzel::icc {

// Where a TIFF's reader or writer stands in the image's rows. Rows go a
// whole strip at a time from a strip's first row while the rows asked for
// hold the strip, straight between the caller's buffer and the file; once a
// row has gone alone, the rest go row by row, as libtiff's scanline calls
// cannot go back to strips.
struct StripRows
{
    int height = 0;
    // 0: the image is not stored in strips.
    int perStrip = 0;
    int next = 0;
    bool byScanline = false;

    // The rows of the strip at the next row where `count` rows take it
    // whole and no row went alone before, else 0.
    int wholeStrip(int count) const
    {
        if (byScanline || perStrip == 0 || next % perStrip != 0) {
            return 0;
        }
        const int rows = std::min(perStrip, height - next);
        return rows <= count ? rows : 0;
    }

    // Takes the next `count` rows of `rowBytes` each from `buffer` on:
    // strip(first row, rows, data) for whole strips, line(row, data) for
    // rows alone; both throw where the file refuses.
    template <class Data, class Strip, class Line>
    void walk(int count, Data* buffer, qint64 rowBytes, Strip strip, Line line)
    {
        while (count > 0) {
            const int rows = wholeStrip(count);
            if (rows > 0) {
                strip(next, rows, buffer);
            } else {
                byScanline = true;
                line(next, buffer);
            }
            const int taken = std::max(rows, 1);
            buffer += taken * rowBytes;
            count -= taken;
            next += taken;
        }
    }
};

} // namespace quarzel::icc
