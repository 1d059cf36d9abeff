#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Writes small TIFF files of the kinds chart pages come in (and some they never do), for the
// reader and the printing routes.
struct TiffFixture
{
    int width = 25;
    int height = 2;
    int samples = 4;
    int bits = 8;
    int photometric = 5;
    int compression = 1;
    int orientation = 1;
    int resolutionUnit = 2;
    float resolution = 300;
    bool tiled = false;
    // The value of a sample at (x, y), 0 to 255 (scaled up for 16 bits).
    std::function<int(int x, int y, int sample)> value = [](int x, int y, int sample) {
        return (x * 7 + y * 50 + sample * 60) % 256;
    };

    bool write(const QString& path) const;
};

// The PostScript page of a fixture written with the named preamble fixture ("preamble_upright.ps"
// or "preamble_rotated.ps") and the physical size texts.
QByteArray expectedPostScriptPage(const TiffFixture& tiff, const char* preamble, const QByteArray& width,
                                  const QByteArray& height);
