#pragma once

#include <QString>

class Logger;
class PlusNColor;
class QColor;

// Small helpers the patch-set models share.
Logger* patchSetLog();
// A critical message through the current workflow object; logged when the
// program runs without one (headless use).
void showPatchSetCritical(const QString& text);
// The sRGB colour of an extra ink's L*a*b*, which its button shows; a failed conversion is logged and
// answers false, and the ink is then not to be stored.
bool extraInkSrgb(const PlusNColor& ink, QColor& colour);

// The wait cursor for the lifetime of the object.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
