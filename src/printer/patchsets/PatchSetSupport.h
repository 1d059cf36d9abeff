#pragma once

#include <QString>

class Logger;

// Small helpers the patch-set models share.
Logger* patchSetLog();
// A critical message through the current workflow object; logged when the
// program runs without one (headless use).
void showPatchSetCritical(const QString& text);

// The wait cursor for the lifetime of the object.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
