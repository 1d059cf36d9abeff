#pragma once

#include <QString>

class Logger;

// Small helpers the patch-set models share.
Logger* patchSetLog();
// A critical message through the current workflow object; logged when the
// program runs without one (headless use).
void showPatchSetCritical(const QString& text);
// The engine colour space of a chart colour space (RGB 5, CMYK 9, CMYK + 1
// to + 4 13 to 16, none 29).
int engineColorSpace(int chartColorSpace);

// The wait cursor for the lifetime of the object.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
