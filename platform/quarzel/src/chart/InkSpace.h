#pragma once

#include "chart/TestChartGenerator.h"

#include <QByteArray>

#include <array>
#include <string>
#include <vector>

namespace quarzel::chart {

// The inks of a separated page, by name: the process inks, then the chart's extra inks. A page
// file with extra inks names every ink in a DeviceN colour space, so that a press makes a plate of
// each, and maps the inks to CMYK for a device without such plates; there each extra ink prints as
// its own colour (its Lab colour as sRGB, then as CMY), not as black or nothing.
class InkSpace
{
public:
    InkSpace(const TestChartGenerator& generator, int inks);

    int inks() const { return int(names_.size()); }
    bool hasExtraInks() const { return inks() > 4; }
    // The names as the TIFF InkNames tag holds them, each ended by a NUL.
    std::string tiffInkNames() const;
    // [/DeviceN [/Cyan ...] /DeviceCMYK <function>] with the tint transform as a PDF object.
    QByteArray pdfColorSpace(int functionObject) const;
    // The body of that object: a PostScript calculator function (FunctionType 4).
    QByteArray pdfFunction() const;
    // The same colour space for PostScript's setcolorspace (LanguageLevel 3).
    QByteArray postScriptColorSpace() const;
    // The DSC header lines of the inks: process colours, custom colours and their CMYK.
    QByteArray dscComments() const;

private:
    QByteArray tintTransform() const;

    std::vector<std::string> names_;
    // The CMYK (0 to 1) that stands for each extra ink on a CMYK device.
    std::vector<std::array<double, 4>> process_;
};

} // namespace quarzel::chart
