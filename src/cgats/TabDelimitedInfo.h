#pragma once

// Which blocks a tab-delimited colour text holds: the device values of the
// ink colour space (0 RGB, 1 CMYK, 2 to 5 CMYK with one to four extra inks),
// L*a*b* and the 36-value spectrum.
class TabDelimitedInfo
{
public:
    int inkColorSpace = 1;
    bool inks = true;
    bool lab = false;
    bool spectrum = false;
};
